// Writing one of the player's own files, with the reasons a failure gives.
#include "library/user_file_write.h"

#include <filesystem>
#include <system_error>

#include "puzzle/replace_file.h"
#include "puzzle/utf8_path.h"

// Two steps a caller runs in order to save a player's file: the folder is made, then the file
// replaced whole. Both answer false on failure and put the cause in problem.
bool makeUserFolder(const std::string& folder, const std::string& noFolder, std::string& problem) {
    if (folder.empty()) {
        problem = noFolder;
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(pathOf(folder), error);
    // The error code decides, since create_directories also returns false for a folder that
    // already exists.
    if (error) {
        problem = "cannot make its folder: " + error.message();
        return false;
    }
    return true;
}

bool writeUserFile(const std::string& name, const std::string& bytes, std::string& problem) {
    if (replaceFileBytes(name, bytes, problem)) {
        return true;
    }
    if (problem.empty()) {
        problem = "the file could not be written";
    }
    return false;
}
