// Replacing a file through a temporary one: whatever sits at the name is replaced, never
// written through or waited on, and a failed write leaves the old file whole.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "file_size_limit.h"
#include "hang_guard.h"
#include "puzzle/replace_file.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const char* const folder = "replace_test";
const std::string target = std::string(folder) + "/out.pzl";
const std::string temporary = target + ".grilo-tmp";

class ReplaceFile : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    // The folder's file names, sorted.
    static std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// What may sit at the file's name, or at its temporary one, before the replacement.
struct Planted {
    const char* what;
    void (*plant)();
};

const Planted plantedCases[] = {
    {"nothing", [] {}},
    {"an old file", [] { writeBytes(target, std::string(300, 'z')); }},
    {"a link to the victim", [] { fs::create_symlink("victim.txt", target); }},
    {"a FIFO", [] { ASSERT_EQ(mkfifo(target.c_str(), 0600), 0); }},
    {"a FIFO at the temporary name", [] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
    {"a link at the temporary name", [] { fs::create_symlink("victim.txt", temporary); }},
};

TEST_F(ReplaceFile, WhateverSitsAtTheNameIsReplacedAndNeverWrittenThrough) {
    for (const Planted& planted : plantedCases) {
        SCOPED_TRACE(planted.what);
        SetUp();
        const std::string victim = std::string(folder) + "/victim.txt";
        writeBytes(victim, "keep me");
        planted.plant();
        const HangGuard guard;
        std::string problem = "old";
        EXPECT_TRUE(replaceFileBytes(target, "new bytes\n", problem));
        EXPECT_EQ(problem, "");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_EQ(readBytes(target), "new bytes\n");
        EXPECT_EQ(readBytes(victim), "keep me");
        EXPECT_EQ(files(), (std::vector<std::string>{"out.pzl", "victim.txt"}));
    }
}

TEST_F(ReplaceFile, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
    writeBytes(target, "the old puzzle\n");
    std::string problem = "old";
    {
        // A disk that fills after 4 bytes of the new file.
        const FileSizeLimit full(4);
        EXPECT_FALSE(replaceFileBytes(target, "a longer new puzzle\n", problem));
    }
    EXPECT_EQ(problem, "");
    EXPECT_EQ(readBytes(target), "the old puzzle\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"out.pzl"}));
    // A writer that gives up is a failed write too.
    const auto givesUp = [](const std::string& name) {
        writeBytes(name, "half");
        return false;
    };
    EXPECT_FALSE(replaceFile(target, givesUp, problem));
    EXPECT_EQ(readBytes(target), "the old puzzle\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"out.pzl"}));
}

TEST_F(ReplaceFile, AFailedRenameIsToldInTheSystemsWords) {
    fs::create_directories(target + "/inside");
    std::string problem;
    EXPECT_FALSE(replaceFileBytes(target, "new", problem));
    EXPECT_NE(problem, "");
    EXPECT_TRUE(fs::is_directory(target + "/inside"));
    EXPECT_EQ(files(), (std::vector<std::string>{"out.pzl"}));
}

}  // namespace
