// The saves folder: saves read back, summaries follow the writes, a save that cannot be read is
// told apart from a malformed one, and every failure leaves the old save whole.
#include "library/progress_store.h"

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "library/puzzle_key.h"
#include "library/user_file_write.h"
#include "test_files.h"
#include "tests/address_space_limit.h"
#include "tests/file_size_limit.h"
#include "tests/hang_guard.h"
#include "tests/injected_open_failure.h"
#include "tests/temporary_user_folders.h"

namespace {

// A 3 x 2 puzzle, "##." over "#.#", with the board given.
PuzzleSave hookSave(const char* board) {
    PuzzleSave save;
    save.origin = "hook.non";
    save.clues.width = 3;
    save.clues.height = 2;
    save.clues.lines = {{{2, 0}}, {{1, 0}, {1, 0}}, {{2, 0}}, {{1, 0}}, {{1, 0}}};
    save.board = parseGridText(board);
    return save;
}

// A 1 x 1 puzzle of one filled cell.
PuzzleSave dotSave() {
    PuzzleSave save;
    save.clues.width = 1;
    save.clues.height = 1;
    save.clues.lines = {{{1, 0}}, {{1, 0}}};
    save.board = parseGridText("?\n");
    return save;
}

class ProgressStore : public ::testing::Test {
  protected:
    std::string saveName(const std::string& key) const {
        return folders.dataFolder() + "/saves/" + key;
    }
    // Stores the save under its own key; the key.
    std::string store(const PuzzleSave& save) {
        const std::string key = puzzleKeyOf(save.clues);
        std::string problem;
        EXPECT_TRUE(storePuzzleSave(key, save, problem)) << problem;
        return key;
    }

    TemporaryUserFolders folders;
};

TEST_F(ProgressStore, ASaveReadsBackWithItsSummary) {
    const std::string key = store(hookSave("##?\n#..\n"));
    EXPECT_TRUE(std::filesystem::is_regular_file(saveName(key)));
    PuzzleSave read;
    std::string problem;
    ASSERT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Read) << problem;
    EXPECT_EQ(read.origin, "hook.non");
    EXPECT_EQ(read.board.cells[2].state, CellState::Unknown);
    // Five of the six cells are decided.
    const ProgressSummary summary = progressSummaryOf(key);
    EXPECT_TRUE(summary.played);
    EXPECT_FALSE(summary.solved);
    EXPECT_DOUBLE_EQ(summary.doneFraction, 5.0 / 6.0);
}

TEST_F(ProgressStore, APuzzleWithoutASaveIsUnplayed) {
    const std::string key = puzzleKeyOf(dotSave().clues);
    PuzzleSave read;
    std::string problem;
    EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Missing);
    EXPECT_EQ(problem, "");
    const ProgressSummary summary = progressSummaryOf(key);
    EXPECT_FALSE(summary.played);
    EXPECT_EQ(summary.doneFraction, 0.0);
    EXPECT_FALSE(progressSummaryOf("../settings").played) << "not a key";
}

// The summaries are remembered, and a write by the game replaces what was remembered.
TEST_F(ProgressStore, ASummaryFollowsTheGamesWrites) {
    EXPECT_FALSE(progressSummaryOf(puzzleKeyOf(hookSave("???\n???\n").clues)).played);
    PuzzleSave solved = hookSave("##.\n#.#\n");
    solved.solved = true;
    solved.bestMilliseconds = 61000;
    const std::string key = store(solved);
    const ProgressSummary summary = progressSummaryOf(key);
    EXPECT_TRUE(summary.played);
    EXPECT_TRUE(summary.solved);
    EXPECT_EQ(summary.bestMilliseconds, 61000u);
    EXPECT_DOUBLE_EQ(summary.doneFraction, 1.0);
}

TEST_F(ProgressStore, TheLastPuzzleIsRemembered) {
    EXPECT_EQ(lastPuzzleKey(), "");
    const std::string key = puzzleKeyOf(dotSave().clues);
    std::string problem;
    ASSERT_TRUE(storeLastPuzzle(key, problem)) << problem;
    EXPECT_EQ(lastPuzzleKey(), key);
    // A "last" file that holds no key names nothing, not a path.
    writeBytes(folders.dataFolder() + "/last", "../../etc/passwd\n");
    EXPECT_EQ(lastPuzzleKey(), "");
}

// A save that does not read is reported as malformed and left where it is until it is set aside
// as .bad; the other puzzles' saves stay.
TEST_F(ProgressStore, ACorruptSaveIsReportedThenSetAside) {
    const std::string other = store(dotSave());
    const std::string otherBytes = readBytes(saveName(other));
    const std::string key = store(hookSave("##?\n#..\n"));
    EXPECT_TRUE(progressSummaryOf(key).played);
    const std::string corrupt = "grilo save 1\norigin\ntime twelve\n";
    writeBytes(saveName(key), corrupt);
    PuzzleSave read;
    std::string problem;
    EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Malformed);
    EXPECT_NE(problem.find("line 3"), std::string::npos) << problem;
    EXPECT_EQ(readBytes(saveName(key)), corrupt) << "reading changes nothing";
    EXPECT_FALSE(progressSummaryOf(key).played);
    ASSERT_TRUE(setAsidePuzzleSave(key));
    EXPECT_FALSE(std::filesystem::exists(saveName(key)));
    EXPECT_EQ(readBytes(saveName(key) + ".bad"), corrupt);
    EXPECT_FALSE(setAsidePuzzleSave(key)) << "nothing left to set aside";
    EXPECT_EQ(readBytes(saveName(other)), otherBytes);
    EXPECT_EQ(loadPuzzleSave(other, read, problem), SaveLoad::Read);
}

// A save under another puzzle's key (copied by hand, say) is not taken for that puzzle.
TEST_F(ProgressStore, ASaveOfOtherCluesIsMalformed) {
    const std::string dotKey = store(dotSave());
    const std::string hookKey = puzzleKeyOf(hookSave("???\n???\n").clues);
    std::filesystem::copy_file(saveName(dotKey), saveName(hookKey));
    PuzzleSave read;
    std::string problem;
    EXPECT_EQ(loadPuzzleSave(hookKey, read, problem), SaveLoad::Malformed);
    EXPECT_NE(problem.find("clues"), std::string::npos) << problem;
    EXPECT_EQ(loadPuzzleSave(dotKey, read, problem), SaveLoad::Read);
}

// A save that is there but cannot be read is not taken for a missing one, nor for a malformed
// one: it is left as it is, and the system's reason is given. The faults come through the reading
// layer's test hook; once it is gone, the same save reads.
TEST_F(ProgressStore, ASaveThatCannotBeReadIsLeftAsItIs) {
    struct Fault {
        int error;
        const char* words;
    };
    const Fault faults[] = {{EACCES, "permission denied"}, {EIO, "input/output error"}};
    const std::string key = store(hookSave("##?\n#..\n"));
    const std::string bytes = readBytes(saveName(key));
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.words);
        PuzzleSave read;
        std::string problem;
        {
            const InjectedOpenFailure refused(saveName(key), fault.error);
            EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Unreadable);
            EXPECT_FALSE(progressSummaryOf(key).played);
        }
        EXPECT_EQ(problem, fault.words);
        EXPECT_EQ(readBytes(saveName(key)), bytes);
        EXPECT_FALSE(std::filesystem::exists(saveName(key) + ".bad"));
        EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Read);
        EXPECT_TRUE(progressSummaryOf(key).played);
    }
}

// The same with a save of mode 000, which stops every player but root.
TEST_F(ProgressStore, ASaveOfNoPermissionsIsLeftAsItIs) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file of any mode";
    }
    const std::string key = store(hookSave("##?\n#..\n"));
    std::filesystem::permissions(saveName(key), std::filesystem::perms::none);
    PuzzleSave read;
    std::string problem;
    EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Unreadable);
    EXPECT_EQ(problem, "permission denied");
    EXPECT_TRUE(std::filesystem::exists(saveName(key)));
    EXPECT_FALSE(std::filesystem::exists(saveName(key) + ".bad"));
}

// A save is refused by its size, unread, once it is larger than any board's save can be; one of
// the bound's size is read (and these bytes are no save). The file of a terabyte is sparse: it
// takes no room, but reading it would take hours.
TEST_F(ProgressStore, ASaveLargerThanAnyBoardsIsRefusedUnread) {
    struct Size {
        std::uintmax_t bytes;
        const char* problem;
    };
    const Size sizes[] = {
        {static_cast<std::uintmax_t>(maxSaveBytes), "line 1: not a save"},
        {static_cast<std::uintmax_t>(maxSaveBytes) + 1, "it is larger than 46158080 bytes"},
        {std::uintmax_t{1} << 40, "it is larger than 46158080 bytes"},
    };
    const std::string key = puzzleKeyOf(dotSave().clues);
    std::filesystem::create_directories(folders.dataFolder() + "/saves");
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.bytes);
        writeBytes(saveName(key), "");
        std::filesystem::resize_file(saveName(key), size.bytes);
        const HangGuard guard;
        PuzzleSave read;
        std::string problem;
        EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Malformed);
        EXPECT_EQ(problem.rfind(size.problem, 0), 0u) << problem;
    }
}

// A save of line ends alone, just under the bound, is refused at its first line: reading it
// takes its own bytes, not a string for each of its 46 million lines (2 GB).
TEST_F(ProgressStore, ASaveOfLineEndsIsRefusedInLittleMemory) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a cap";
    }
    const std::string key = puzzleKeyOf(dotSave().clues);
    std::filesystem::create_directories(folders.dataFolder() + "/saves");
    writeBytes(saveName(key), std::string(static_cast<std::size_t>(maxSaveBytes), '\n'));
    PuzzleSave read;
    std::string problem;
    {
        const AddressSpaceLimit limit(3 * static_cast<std::uint64_t>(maxSaveBytes));
        EXPECT_EQ(loadPuzzleSave(key, read, problem), SaveLoad::Malformed);
    }
    EXPECT_EQ(problem.rfind("line 1: not a save", 0), 0u) << problem;
}

// A full disk: the writer cannot finish the new save, and the old one stays as it was.
TEST_F(ProgressStore, AFullDiskKeepsTheOldSave) {
    const std::string key = store(hookSave("##?\n#..\n"));
    const std::string old = readBytes(saveName(key));
    PuzzleSave longer = hookSave("##.\n#.#\n");
    longer.origin = std::string(4096, 'x');
    std::string problem;
    {
        const FileSizeLimit limit(old.size() + 100);
        EXPECT_FALSE(storePuzzleSave(key, longer, problem));
    }
    EXPECT_NE(problem, "");
    EXPECT_EQ(readBytes(saveName(key)), old);
    EXPECT_EQ(temporaryFilesBeside(saveName(key)), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(progressSummaryOf(key).doneFraction, 5.0 / 6.0);
}

// Two writers of one save and a reader of it, side by side: each writer replaces the save with its
// own text again and again while the reader reads it.
class WritersOfOneSave : public ProgressStore {
  protected:
    static constexpr int writesEach = 1500;

    WritersOfOneSave() {
        std::filesystem::create_directories(folders.dataFolder() + "/saves");
        PuzzleSave shortOne = hookSave("##?\n#..\n");
        PuzzleSave longOne = hookSave(".#?\n#?.\n");
        longOne.origin = std::string(3000, 'w');
        saves = {shortOne, longOne};
        key = puzzleKeyOf(shortOne.clues);
        texts = {saveText(shortOne), saveText(longOne)};
        std::string problem;
        EXPECT_TRUE(storePuzzleSave(key, saves[0], problem)) << problem;
    }

    // Reads the save until done() says the writers have finished; each read must be one of the
    // writers' saves whole. How many reads there were.
    template <typename Done>
    int readWhileWritten(Done done) {
        int reads = 0;
        while (!done()) {
            PuzzleSave read;
            std::string problem;
            const SaveLoad load = loadPuzzleSave(key, read, problem);
            EXPECT_EQ(load, SaveLoad::Read) << problem;
            if (load != SaveLoad::Read) {
                break;
            }
            const std::string text = saveText(read);
            EXPECT_TRUE(text == texts[0] || text == texts[1]) << text;
            ++reads;
        }
        return reads;
    }

    // After the writers: the save is one of theirs, and no temporary file is left.
    void expectOneWritersSave() {
        const std::string last = readBytes(saveName(key));
        EXPECT_TRUE(last == texts[0] || last == texts[1]) << last;
        EXPECT_EQ(temporaryFilesBeside(saveName(key)), std::vector<std::string>{});
    }

    std::vector<PuzzleSave> saves;
    std::string key;
    std::vector<std::string> texts;
};

TEST_F(WritersOfOneSave, InTwoThreadsEveryWriteSucceedsAndEveryReadIsWhole) {
    std::atomic<int> failures{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> writers;
    for (const std::string& text : texts) {
        writers.emplace_back([&, text] {
            for (int i = 0; i < writesEach; ++i) {
                std::string problem;
                if (!writeUserFile(saveName(key), text, problem)) {
                    ++failures;
                }
            }
            ++finished;
        });
    }
    const int reads = readWhileWritten([&] { return finished == 2; });
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(reads, 0);
    expectOneWritersSave();
}

TEST_F(WritersOfOneSave, InTwoProcessesEveryWriteSucceedsAndEveryReadIsWhole) {
    std::vector<pid_t> writers;
    for (const PuzzleSave& save : saves) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < writesEach; ++i) {
                std::string problem;
                failures += storePuzzleSave(key, save, problem) ? 0 : 1;
            }
            _exit(failures > 0 ? 1 : 0);
        }
        writers.push_back(child);
    }
    std::vector<int> statuses(writers.size(), -1);
    const auto done = [&] {
        bool all = true;
        for (std::size_t i = 0; i < writers.size(); ++i) {
            if (statuses[i] == -1) {
                int status = 0;
                if (waitpid(writers[i], &status, WNOHANG) == writers[i]) {
                    statuses[i] = status;
                }
            }
            all = all && statuses[i] != -1;
        }
        return all;
    };
    const int reads = readWhileWritten(done);
    while (!done()) {
        usleep(1000);
    }
    for (const int status : statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    EXPECT_GT(reads, 0);
    expectOneWritersSave();
}

// Unmounts on the way out, before the folders are removed.
class ReadOnlyBind {
  public:
    explicit ReadOnlyBind(const std::string& folder) : folder_(folder) {
        if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            problem_ = std::strerror(errno);
            return;
        }
        bound_ = true;
        if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0) {
            problem_ = std::strerror(errno);
        }
    }
    ReadOnlyBind(const ReadOnlyBind&) = delete;
    ReadOnlyBind& operator=(const ReadOnlyBind&) = delete;
    ~ReadOnlyBind() {
        if (bound_) {
            umount(folder_.c_str());
        }
    }
    // Empty once the folder is read-only; else why it is not.
    const std::string& problem() const { return problem_; }

  private:
    std::string folder_;
    std::string problem_;
    bool bound_ = false;
};

// Root writes through permissions, so the folder is made read-only by a read-only bind of
// itself, where the system lets the test mount.
TEST_F(ProgressStore, AReadOnlyFolderKeepsTheOldSave) {
    const std::string key = store(hookSave("##?\n#..\n"));
    const std::string old = readBytes(saveName(key));
    const ReadOnlyBind readOnly(folders.dataFolder() + "/saves");
    if (!readOnly.problem().empty()) {
        GTEST_SKIP() << "cannot bind the saves folder read-only here: " << readOnly.problem();
    }
    std::string problem;
    EXPECT_FALSE(storePuzzleSave(key, hookSave("##.\n#.#\n"), problem));
    EXPECT_NE(problem, "");
    EXPECT_EQ(readBytes(saveName(key)), old);
}

// A file where the saves folder should be: no folder can be made, and the write says why.
TEST_F(ProgressStore, AFileInPlaceOfTheFolderFailsTheWrite) {
    std::filesystem::create_directories(folders.dataFolder());
    writeBytes(folders.dataFolder() + "/saves", "not a folder");
    std::string problem;
    EXPECT_FALSE(storePuzzleSave(puzzleKeyOf(dotSave().clues), dotSave(), problem));
    EXPECT_NE(problem.find("folder"), std::string::npos) << problem;
    EXPECT_EQ(readBytes(folders.dataFolder() + "/saves"), "not a folder");
}

}  // namespace
