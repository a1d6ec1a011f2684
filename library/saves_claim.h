// One running game's claim on the saves: a lock on the data folder's "lock" file, so two games
// on one data folder never both write saves, one over the other's.
#pragma once

#include <string>

// How claiming the saves ended.
enum class SavesClaimState {
    Claimed,    // this game holds the lock: its saves are its own
    OtherGame,  // another game (or another claim in this one) holds it
    NoLock,     // no lock file can be made or opened (no data folder, one that refuses it)
};

// The claim: held from claimSaves until it is destroyed or the program ends, however it ends.
class SavesClaim {
  public:
    SavesClaim() = default;
    SavesClaim(const SavesClaim&) = delete;
    SavesClaim& operator=(const SavesClaim&) = delete;
    SavesClaim(SavesClaim&& other) noexcept;
    SavesClaim& operator=(SavesClaim&& other) noexcept;
    ~SavesClaim();

    SavesClaimState state() const { return state_; }

  private:
    friend SavesClaim claimSaves();
    void release();

    SavesClaimState state_ = SavesClaimState::NoLock;
    int descriptor_ = -1;
};

// The data folder's lock file, "lock" in userDataFolder(); empty when there is no data folder.
std::string savesLockName();

// Makes the data folder when missing and takes the lock on its lock file, never waiting.
SavesClaim claimSaves();
