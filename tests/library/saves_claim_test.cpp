// The saves' claim: one holder at a time, in one process or two; it goes when its holder does, and
// no program the game starts takes it along.
#include "library/saves_claim.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "test_files.h"
#include "tests/temporary_user_folders.h"

namespace {

class SavesClaimTest : public ::testing::Test {
  protected:
    TemporaryUserFolders folders;
};

TEST_F(SavesClaimTest, IsOneHoldersAtATimeInOneProcess) {
    EXPECT_EQ(savesLockName(), folders.dataFolder() + "/lock");
    SavesClaim first = claimSaves();
    EXPECT_EQ(first.state(), SavesClaimState::Claimed);
    EXPECT_TRUE(std::filesystem::is_regular_file(savesLockName()));
    EXPECT_EQ(claimSaves().state(), SavesClaimState::OtherGame);
    // A claim moved keeps the lock; the one moved from holds nothing.
    SavesClaim moved = std::move(first);
    EXPECT_EQ(claimSaves().state(), SavesClaimState::OtherGame);
    moved = SavesClaim{};
    EXPECT_EQ(claimSaves().state(), SavesClaimState::Claimed);
}

// A second game, a process of its own, finds the saves taken while the first lives, and free once
// it has gone, killed without a word.
TEST_F(SavesClaimTest, IsTurnedAwayWhileAnotherProcessHoldsIt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const SavesClaim held = claimSaves();
        const char state = held.state() == SavesClaimState::Claimed ? 'c' : 'x';
        (void)!write(ready[1], &state, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    close(ready[0]);
    EXPECT_EQ(state, 'c');
    EXPECT_EQ(claimSaves().state(), SavesClaimState::OtherGame);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(claimSaves().state(), SavesClaimState::Claimed);
}

// A program started while the game holds the claim (a web browser) does not hold it on: once the
// game lets go, it is free though that program still runs.
TEST_F(SavesClaimTest, IsNotTakenAlongByAProgramTheGameStarts) {
    SavesClaim held = claimSaves();
    ASSERT_EQ(held.state(), SavesClaimState::Claimed);
    const pid_t started = fork();
    ASSERT_GE(started, 0);
    if (started == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Long enough for the exec to have run, when it ran at all.
    usleep(200 * 1000);
    held = SavesClaim{};
    EXPECT_EQ(claimSaves().state(), SavesClaimState::Claimed);
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

// With no data folder to be had, there is no lock.
TEST_F(SavesClaimTest, IsNoLockWhereNoDataFolderCanBeMade) {
    std::filesystem::create_directories(folders.root() + "/data");
    writeBytes(folders.dataFolder(), "a file where the folder should be");
    const SavesClaim claim = claimSaves();
    EXPECT_EQ(claim.state(), SavesClaimState::NoLock);
}

}  // namespace
