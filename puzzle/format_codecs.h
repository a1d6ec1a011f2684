// The readers and writers the format table lists, one format per file.
#pragma once

#include <string>

#include "puzzle/puzzle_clues.h"

// Ours (.pzl, .cpzl): read by the game's puzzle file reader, written as its writer writes.
PuzzleClues readPzlPuzzle(const std::string& name);
std::string writePzlPuzzle(const PuzzleClues& clues);
// A .cpzl is read as colour, so a black-and-white puzzle is written there in colour 0.
std::string writeCpzlPuzzle(const PuzzleClues& clues);

// The plain-text .non format, black-and-white.
PuzzleClues readNonPuzzle(const std::string& name);
std::string writeNonPuzzle(const PuzzleClues& clues);
// The .non reader on the file's text; errors name the line.
PuzzleClues parseNonText(const std::string& text);

// The XML puzzle format, black-and-white and colour.
PuzzleClues readXmlPuzzle(const std::string& name);
std::string writeXmlPuzzle(const PuzzleClues& clues);
// The .xml reader on the file's text; errors name the element and its line.
PuzzleClues parseXmlText(const std::string& text);
