// The readers and writers the format table lists, one format per file. Every reader takes a
// whole file's bytes and nothing else: none touches the game state, so any thread may read.
#pragma once

#include <string>

#include "puzzle/puzzle_clues.h"

// Ours (.pzl black-and-white, .cpzl colour), as the game's reader reads them; errors name the
// line, and sizes out of range are "it cannot be opened, or its sizes are out of range".
PuzzleClues parsePzlText(const std::string& bytes);
PuzzleClues parseCpzlText(const std::string& bytes);
std::string writePzlPuzzle(const PuzzleClues& clues);
// A .cpzl is read as colour, so a black-and-white puzzle is written there in colour 0.
std::string writeCpzlPuzzle(const PuzzleClues& clues);

// Our own format's text, the one writer of it: the sizes, each row's line, an empty separator
// line after the last row, then each column's line; a run is its length and a space, and in
// colour its colour and a space; a line without runs is "0 " ("0 15" in colour). Lines end in
// the system's puzzleLineEnd. With no rows the separator follows the sizes only when
// separatorWithoutRows: the game's reader then takes it for a first column, so the table's
// writer leaves it out; the board's writer (writePuzzleFile) writes it.
std::string pzlFileText(const PuzzleClues& clues, bool colorMode, bool separatorWithoutRows);

// The plain-text .non format, black-and-white; errors name the line.
PuzzleClues parseNonText(const std::string& text);
std::string writeNonPuzzle(const PuzzleClues& clues);

// The XML puzzle format, black-and-white and colour; errors name the element and its line.
PuzzleClues parseXmlText(const std::string& text);
std::string writeXmlPuzzle(const PuzzleClues& clues);
