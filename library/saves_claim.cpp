// The saves' lock file, held through the system's lock (lockSystemFile).
#include "library/saves_claim.h"

#include <utility>

#include "library/user_file_write.h"
#include "library/user_folders.h"
#include "puzzle/system_file.h"

// The source is left with -1, so only one of the two closes the descriptor. Its state_ is not
// reset, so do not ask it after the move.
SavesClaim::SavesClaim(SavesClaim&& other) noexcept
    : state_(other.state_), descriptor_(std::exchange(other.descriptor_, -1)) {}

SavesClaim& SavesClaim::operator=(SavesClaim&& other) noexcept {
    // Moving a claim onto itself would otherwise release the lock it holds.
    if (this != &other) {
        release();
        state_ = other.state_;
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

SavesClaim::~SavesClaim() {
    release();
}

void SavesClaim::release() {
    // 0 is a valid descriptor, so -1 stands for none; setting it back makes a second release do
    // nothing.
    if (descriptor_ >= 0) {
        closeSystemFile(descriptor_);
        descriptor_ = -1;
    }
}

std::string savesLockName() {
    const std::string folder = userDataFolder();
    return folder.empty() ? folder : folder + "/lock";
}

SavesClaim claimSaves() {
    // Starts as NoLock, so the early return and the Failed case need not set a state.
    SavesClaim claim;
    // Without a lock the claim is NoLock, whatever the reason: the saves' own writes give theirs.
    std::string problem;
    if (!makeUserFolder(userDataFolder(), "", problem)) {
        return claim;
    }
    int error = 0;
    // The descriptor goes straight into the claim, whose destructor closes it.
    switch (lockSystemFile(savesLockName(), claim.descriptor_, error)) {
        case SystemLock::Held:
            claim.state_ = SavesClaimState::Claimed;
            break;
        case SystemLock::HeldElsewhere:
            claim.state_ = SavesClaimState::OtherGame;
            break;
        case SystemLock::Failed:
            break;
    }
    return claim;
}
