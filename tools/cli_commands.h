// grilo-cli's commands. Each lives in its own file and is listed once in grilo_cli.cpp.
#pragma once

#include <string>
#include <vector>

// The words after the command's name.
using CliArguments = std::vector<std::string>;

// One command: runs with its arguments and gives the exit status; throws CliError (or
// UsageError) to report a failure, after which nothing it was asked to write has changed.
struct CliCommand {
    const char* name;       // the first word on the command line
    const char* arguments;  // what follows the name, for the usage text
    const char* summary;    // one line for the usage text
    int (*run)(const CliArguments& arguments);
};

// clues PICTURE OUT: writes the clues of a grid-text picture to the puzzle file OUT.
int cluesCommand(const CliArguments& arguments);

// convert IN OUT: reads the puzzle IN and writes it to OUT, each in its extension's format.
int convertCommand(const CliArguments& arguments);

// generate [--color] [--seed N] [--unique]: the game's Generate action into the working
// directory, with --unique repeated until the puzzle has one answer.
int generateCommand(const CliArguments& arguments);

// check PUZZLE [--board BOARD] [--max-seconds S] [--stats] [--trace]: whether the puzzle (with
// the board's marks as givens) has one answer, several or none, by the complete solver; with
// --stats its counts after the answer, with --trace each of its steps before. Given several
// puzzles it checks them on --jobs N threads (a processor each by default), a line each.
int checkCommand(const CliArguments& arguments);

// import PICTURE OUT [--width W] [--height H] [--colors N] [--unique] [--max-seconds S]: a PNG
// or JPEG picture scaled to the puzzle's size and turned into cells (black and white by a
// threshold, or N colours of the palette), with --unique mended to one answer; OUT is grid
// text (NAME.txt) or a puzzle file.
int importCommand(const CliArguments& arguments);

// grade PUZZLE_OR_PICTURE [--stats]: the stars the library gives the puzzle (a grid-text
// picture when its name ends in .txt), with --stats the solver's counts they come from.
int gradeCommand(const CliArguments& arguments);

// solve PUZZLE [--board BOARD]: the game's Solve action on a puzzle file, the board printed.
int solveCommand(const CliArguments& arguments);
