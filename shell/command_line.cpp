// Reading the game's arguments, and the texts of --help and --version.
#include "shell/command_line.h"

#include <cstring>

#include "grilo_version.h"

CommandLine readCommandLine(int count, const char* const* arguments) {
    CommandLine line;
    // With no arguments the defaults stand, Play and a null puzzle, and arguments[0] is not read.
    if (count < 1) {
        return line;
    }
    const char* first = arguments[0];
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
        line.action = CommandLineAction::Help;
    } else if (std::strcmp(first, "--version") == 0) {
        line.action = CommandLineAction::Version;
    } else {
        // Keeps the caller's pointer, not a copy, so the argument's text must outlive the result;
        // any other word, even "--foo", lands here with the action still Play.
        line.puzzle = first;
    }
    return line;
}

std::string helpText() {
    return "usage: grilo [PUZZLE]\n"
           "       grilo --help | --version\n"
           "\n"
           "The Grilo, a game of Japanese picture puzzles.\n"
           "\n"
           "  PUZZLE       a puzzle file to start on (.pzl, .cpzl, .non or .xml); without one\n"
           "               the game starts on a new random puzzle\n"
           "  --help, -h   print this help and exit\n"
           "  --version    print the version and exit\n";
}

std::string versionText() {
    // The leading std::string makes each + join text instead of acting on a bare literal.
    return std::string("grilo ") + griloVersion + "\n";
}
