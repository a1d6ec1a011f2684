// The saves' lock file, held through the system's lock (lockSystemFile).
#include "library/saves_claim.h"

#include <system_error>
#include <utility>

#include "library/progress_store.h"
#include "library/user_file_write.h"
#include "library/user_folders.h"
#include "puzzle/system_file.h"

SavesClaim::SavesClaim(SavesClaim&& other) noexcept
    : state_(other.state_),
      problem_(std::move(other.problem_)),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

SavesClaim& SavesClaim::operator=(SavesClaim&& other) noexcept {
    if (this != &other) {
        release();
        state_ = other.state_;
        problem_ = std::move(other.problem_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

SavesClaim::~SavesClaim() {
    release();
}

void SavesClaim::release() {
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
    SavesClaim claim;
    if (!makeUserFolder(userDataFolder(), noSavesFolderProblem, claim.problem_)) {
        return claim;
    }
    int error = 0;
    switch (lockSystemFile(savesLockName(), claim.descriptor_, error)) {
        case SystemLock::Held:
            claim.state_ = SavesClaimState::Claimed;
            break;
        case SystemLock::HeldElsewhere:
            claim.state_ = SavesClaimState::OtherGame;
            break;
        case SystemLock::Failed:
            claim.problem_ =
                "cannot lock " + savesLockName() + ": " + std::generic_category().message(error);
            break;
    }
    return claim;
}
