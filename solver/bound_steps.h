// The steps that narrow island currentIsland's bounds from the line's cells.
#pragma once

// Moves the island's bounds to its first and last placement between them that the cells
// allow; raises lineChanged if a bound moved. An island that fits nowhere keeps its bounds.
void Check_bound();

// Pulls the island's bounds onto the cells of its colour that no neighbouring island can
// reach, unless a foreign cell lies between the bounds; raises lineChanged if a bound moved.
void Press_bound();
