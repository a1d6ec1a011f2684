// The user's folders on Windows: one folder under %APPDATA% for saves and settings alike.
#include <cstdlib>

#include "library/user_folders.h"

std::string userDataFolder() {
    const char* appData = std::getenv("APPDATA");
    if (appData == nullptr || appData[0] == '\0') {
        return {};
    }
    return std::string(appData) + "\\Grilo";
}

std::string userConfigFolder() {
    return userDataFolder();
}
