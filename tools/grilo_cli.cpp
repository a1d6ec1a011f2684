// grilo-cli: the companion tool for puzzle makers, built on the game's own library.
#include <exception>
#include <iostream>
#include <new>

#include "grilo_version.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"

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
    {"import", "PICTURE OUT [--width W] [--height H] [--colors N] [--unique] [--max-seconds S]",
     "turn a PNG or JPEG picture into a puzzle: scaled to W x H cells (one side given keeps\n"
     "      the picture's shape; neither, 30 on the longer side), black and white, or N colours\n"
     "      of the palette; --unique changes cells until it has one answer; OUT is grid text\n"
     "      (NAME.txt) or a puzzle file",
     importCommand},
    {"solve", "PUZZLE [--board BOARD]", "print what the game's Solve action settles", solveCommand},
};

// The exit status of every failure.
constexpr int failureStatus = 2;

// The stream is the caller's choice: stdout when help was asked for, stderr when the command is
// missing. The list comes from the same table main searches, so a new entry there is both shown
// and runnable.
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

// Hands back the status so that main can report and leave in one statement.
int fail(const std::string& message) {
    std::cerr << "grilo-cli: " << message << '\n';
    return failureStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before argv[1] is read, and it also ensures that argv + 2 below doesn't pass the
    // end of the arguments.
    if (argc < 2) {
        printUsage(std::cerr);
        return failureStatus;
    }
    const std::string name = argv[1];
    // These words are compared before the table, so a command named "help" could not be reached.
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
        // Leaves out the program's and the command's names; the range is empty when nothing
        // follows them.
        const CliArguments arguments(argv + 2, argv + argc);
        const std::string usage =
            std::string("usage: grilo-cli ") + command.name + ' ' + command.arguments;
        // Asked before the command runs, so "convert a.pzl b.non --help" writes no file, and
        // parseArguments doesn't refuse "--help" as an unknown option.
        if (asksForHelp(arguments)) {
            std::cout << usage << "\n      " << command.summary << '\n';
            return 0;
        }
        try {
            // The command's own status becomes the tool's, such as check's 1 or 3. The handlers
            // below go from the narrow type to the wide one: UsageError and bad_alloc are both
            // std::exceptions, and the last handler would take them if it stood first.
            return command.run(arguments);
        } catch (const UsageError& error) {
            // One line, as every failure: the reason first when there is one.
            const std::string reason = error.what();
            // An empty reason, as from a bare UsageError(), leaves just the usage. Otherwise
            // "grade --fast" gives "grade: unknown option '--fast'; usage: grilo-cli grade ...".
            // The inner parentheses make a std::string first, since two C strings can't be added.
            return fail(reason.empty() ? usage : command.name + (": " + reason + "; " + usage));
        } catch (const std::bad_alloc&) {
            return fail(std::string("not enough memory to run ") + command.name);
        } catch (const std::exception& error) {
            // A CliError arrives here with its message ready to show, as does any other standard
            // exception.
            return fail(error.what());
        }
    }
    // Reached only when no name in the table matched, because a matching command returns on each
    // of its paths.
    return fail("unknown command '" + name + "' (grilo-cli --help lists the commands)");
}
