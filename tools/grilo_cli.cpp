// grilo-cli: the companion tool for puzzle makers, built on the game's own library.
#include <exception>
#include <iostream>
#include <new>

#include "grilo_version.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"

namespace {

// Every command, in the order the usage text lists them.
const CliCommand commands[] = {
    {"check", "PUZZLE [--board BOARD] [--max-seconds S] [--stats] [--trace]",
     "tell whether the puzzle has one answer (printed), several (two printed) or none;\n"
     "      PUZZLE... [--jobs N] [--max-seconds S] checks many, a line each, N at once;\n"
     "      one PUZZLE with --jobs N runs N searches at once, the first to finish answering;\n"
     "      as many as the memory holds when that is fewer, saying on stderr how many",
     checkCommand},
    {"clues", "PICTURE OUT", "write the clues of a grid-text picture to the puzzle file OUT",
     cluesCommand},
    {"convert", "IN OUT", "convert the puzzle IN to OUT, each in the format of its extension",
     convertCommand},
    {"generate", "[--color] [--seed N] [--unique]",
     "write a random puzzle to generated.pzl (generated.cpzl) here", generateCommand},
    {"grade", "PUZZLE_OR_PICTURE [--stats]",
     "print the stars the game's library gives the puzzle (a grid-text picture: NAME.txt)",
     gradeCommand},
    {"solve", "PUZZLE [--board BOARD]", "print what the game's Solve action settles", solveCommand},
};

// The exit status of every failure.
constexpr int failureStatus = 2;

void printUsage(std::ostream& out) {
    out << "usage: grilo-cli COMMAND [ARGUMENTS]\n       grilo-cli --help | --version\n\n"
           "commands:\n";
    for (const CliCommand& command : commands) {
        out << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary
            << '\n';
    }
    out << "\nPuzzle formats, by extension: .pzl (black-and-white) and .cpzl (colour), ours;\n"
           ".non (black-and-white); .xml (black-and-white or colour). clues writes any other\n"
           "name in our format. Grid text (pictures, boards) has one line per row and one\n"
           "character per cell: ? unknown, . empty, # filled, 0-9 a-f filled in that colour.\n";
}

int fail(const std::string& message) {
    std::cerr << "grilo-cli: " << message << '\n';
    return failureStatus;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        return failureStatus;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        printUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "grilo-cli " << griloVersion << '\n';
        return 0;
    }
    for (const CliCommand& command : commands) {
        if (name != command.name) {
            continue;
        }
        try {
            return command.run(CliArguments(argv + 2, argv + argc));
        } catch (const UsageError&) {
            return fail(std::string("usage: grilo-cli ") + command.name + ' ' + command.arguments);
        } catch (const std::bad_alloc&) {
            return fail(std::string("not enough memory to run ") + command.name);
        } catch (const std::exception& error) {
            return fail(error.what());
        }
    }
    return fail("unknown command '" + name + "' (grilo-cli --help lists the commands)");
}
