// The game's command line: only a first argument of --help, -h or --version is an option;
// anything else first is a puzzle file, as a file dropped on the program arrives.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LineCase {
    std::vector<const char*> arguments;  // after the program's name
    CommandLineAction action;
    const char* puzzle;  // or null
};

TEST(CommandLine, OptionsFirstElseAPuzzleFile) {
    const LineCase cases[] = {
        {{}, CommandLineAction::Play, nullptr},
        {{"cat.pzl"}, CommandLineAction::Play, "cat.pzl"},
        {{"--help"}, CommandLineAction::Help, nullptr},
        {{"-h"}, CommandLineAction::Help, nullptr},
        {{"--version"}, CommandLineAction::Version, nullptr},
        {{"--version", "cat.pzl"}, CommandLineAction::Version, nullptr},
        // An option after the puzzle is not read: the game starts on the puzzle, as it did.
        {{"cat.pzl", "--help"}, CommandLineAction::Play, "cat.pzl"},
        // Near misses are file names, opened (or refused) as any other.
        {{"--Version"}, CommandLineAction::Play, "--Version"},
        {{"-help"}, CommandLineAction::Play, "-help"},
    };
    for (const LineCase& c : cases) {
        const CommandLine line =
            readCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data());
        const char* first = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(line.action, c.action) << first;
        if (c.puzzle == nullptr) {
            EXPECT_EQ(line.puzzle, nullptr) << first;
        } else {
            EXPECT_STREQ(line.puzzle, c.puzzle) << first;
        }
    }
}

}  // namespace
