// The user's folders by the XDG base directory rules.
#include <cstdlib>

#include "library/user_folders.h"

namespace {

// The variable's value when it names an absolute folder, else "$HOME/fallback"; empty when
// neither is known.
std::string baseFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return {};
    }
    return std::string(home) + "/" + fallback;
}

std::string gameFolderIn(const std::string& base) {
    return base.empty() ? base : base + "/grilo";
}

}  // namespace

std::string userDataFolder() {
    return gameFolderIn(baseFolder("XDG_DATA_HOME", ".local/share"));
}

std::string userConfigFolder() {
    return gameFolderIn(baseFolder("XDG_CONFIG_HOME", ".config"));
}
