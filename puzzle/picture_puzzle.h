// Turning the board's picture into its blank puzzle in memory, with no file in between.
#pragma once

// Makes the board's picture (width, height, colorMode and the cells' state and colour) the blank
// puzzle that writing its clues with writePuzzleFile and reading them back with readPuzzleFile
// gives: the same clue table, slot counts, blank board and layout. The picture needs at least one
// row and one column.
void turnPictureIntoPuzzle();
