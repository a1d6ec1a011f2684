// What the game's command line asks for: a game (on a puzzle file or not), its help or version.
#pragma once

#include <string>

// What the program is to do.
enum class CommandLineAction {
    Play,     // run the game
    Help,     // print helpText() and exit
    Version,  // print versionText() and exit
};

// The command line, read.
struct CommandLine {
    CommandLineAction action = CommandLineAction::Play;
    const char* puzzle = nullptr;  // the puzzle file to start on, or none
};

// Reads the arguments after the program's name (count of them, then the array): "--help" or
// "-h", and "--version", as the first argument; any other first argument is a puzzle file (so
// a file dropped on the program opens). Later arguments are ignored.
CommandLine readCommandLine(int count, const char* const* arguments);

// The usage and the arguments, as `grilo --help` prints them (ending in a new line).
std::string helpText();

// The program's name and version, as `grilo --version` prints them (ending in a new line).
std::string versionText();
