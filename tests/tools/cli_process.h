// Running the built grilo-cli as a process, each test in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"

struct CliRun {
    int status;       // the exit status
    std::string out;  // what it printed on stdout
    std::string err;  // what it printed on stderr
};

// Gives every test an empty folder named after it, in which grilo-cli runs: the Linux build's,
// or the Windows build's under Wine when GRILO_WINDOWS_BUILD names that build's folder.
class CliProcessTest : public ::testing::Test {
  protected:
    void SetUp() override;

    std::filesystem::path file(const std::string& name) const { return folder_ / name; }

    // Runs grilo-cli in the folder with the arguments (already quoted for the shell). The
    // Windows build (GRILO_WINDOWS_BUILD set) runs under Wine, whose console ends lines in
    // "\r\n": its output is compared by lines, so those become "\n".
    CliRun run(const std::string& arguments) const;

    // Writes the text to the folder's file `name`.
    void write(const std::string& name, const std::string& text) const {
        writeBytes(file(name), text);
    }

    // Writes the picture's puzzle file `name` with grilo-cli clues.
    void writePuzzle(const std::string& picture, const std::string& name) const {
        write("picture.txt", picture);
        ASSERT_EQ(run("clues picture.txt " + name).status, 0);
    }

    // The folder's file names, sorted.
    std::vector<std::string> files() const;

    // Whether the tool under test is the Windows build, under Wine.
    static bool windowsBuild();

    // The bytes of a puzzle file with these lines (ended in "\n") as the tool under test writes
    // it: unchanged from the Linux build, with "\r\n" line ends from the Windows build.
    static std::string puzzleBytes(const std::string& lines);

    // A failure: status 2, nothing on stdout, one line on stderr, which it gives.
    static std::string failure(const CliRun& result);

  private:
    std::filesystem::path folder_;
};
