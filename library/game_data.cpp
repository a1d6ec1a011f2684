// Finding the game's files from its program's folder, by the layout the build and the
// installation share: data beside the program, or in ../share/grilo.
#include "library/game_data.h"

#include <filesystem>
#include <system_error>

#include "library/user_folders.h"
#include "puzzle/utf8_path.h"

namespace {

std::string programFolder;

// The separator the program's folder ends in: the system's own.
char separator() {
    return programFolder.empty() ? '/' : programFolder.back();
}

std::string shareFolder() {
    const char s = separator();
    return programFolder + ".." + s + "share" + s + "grilo" + s;
}

bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(pathOf(path), error);
}

}  // namespace

void setProgramFolder(const std::string& folder) {
    programFolder = folder;
}

std::string gameDataPath(const std::string& name) {
    if (programFolder.empty()) {
        return name;
    }
    if (exists(programFolder + name)) {
        return programFolder + name;
    }
    if (exists(shareFolder() + name)) {
        return shareFolder() + name;
    }
    return name;
}

bool runsInstalled() {
    std::error_code error;
    return !programFolder.empty() && std::filesystem::is_directory(pathOf(shareFolder()), error);
}

std::string gameWriteFolder() {
    if (!runsInstalled()) {
        return {};
    }
    const std::string folder = userDataFolder();
    if (folder.empty()) {
        return {};
    }
    // A folder that cannot be made shows when the file in it cannot be written.
    std::error_code error;
    std::filesystem::create_directories(pathOf(folder), error);
    return folder + separator();
}
