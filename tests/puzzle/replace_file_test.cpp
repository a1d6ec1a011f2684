// Replacing a file through a temporary one: whatever sits at the name is replaced, never
// written through or waited on, and a failed write leaves the old file whole.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "hang_guard.h"
#include "puzzle/replace_file.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const char* const folder = "replace_test";
const std::string target = std::string(folder) + "/out.pzl";
// A name another writer's temporary file might have: replaceFile never writes there.
const std::string othersTemporary = target + ".grilo-tmp";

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

// What may sit at the file's name, or at a temporary-looking one beside it, before the
// replacement, and the names besides out.pzl and victim.txt that stay after it.
struct Planted {
    const char* what;
    void (*plant)();
    std::vector<std::string> staying;
};

const Planted plantedCases[] = {
    {"nothing", [] {}, {}},
    {"an old file", [] { writeBytes(target, std::string(300, 'z')); }, {}},
    {"a link to the victim", [] { fs::create_symlink("victim.txt", target); }, {}},
    {"a FIFO", [] { ASSERT_EQ(mkfifo(target.c_str(), 0600), 0); }, {}},
    {"a FIFO at a temporary name",
     [] { ASSERT_EQ(mkfifo(othersTemporary.c_str(), 0600), 0); },
     {"out.pzl.grilo-tmp"}},
    {"a link at a temporary name",
     [] { fs::create_symlink("victim.txt", othersTemporary); },
     {"out.pzl.grilo-tmp"}},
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
        std::vector<std::string> expected = planted.staying;
        expected.push_back("out.pzl");
        expected.push_back("victim.txt");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(files(), expected);
    }
}

// The file replaced has the permissions a new file gets (the umask's), not the owner-only ones
// of a temporary file.
TEST_F(ReplaceFile, TheFileHasANewFilesPermissions) {
    const mode_t mask = umask(027);
    std::string problem;
    EXPECT_TRUE(replaceFileBytes(target, "x", problem));
    umask(mask);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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

// A folder that takes no new file: no temporary file, which is a failed write.
TEST_F(ReplaceFile, ATemporaryFileThatCannotBeMadeIsAFailedWrite) {
    std::string problem = "old";
    EXPECT_FALSE(replaceFileBytes(std::string(folder) + "/missing/out.pzl", "new", problem));
    EXPECT_EQ(problem, "");
    EXPECT_EQ(files(), std::vector<std::string>{});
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
