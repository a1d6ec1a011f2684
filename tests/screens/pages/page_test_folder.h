// A temporary folder for the library pages' tests: the working folder while it lives, with the
// XDG data and configuration folders inside it, so no test writes into the real home.
#pragma once

#include <filesystem>
#include <string>

#include "tests/temporary_user_folders.h"
#include "tests/test_files.h"

class PageTestFolder {
  public:
    PageTestFolder() : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folders_.root());
    }
    PageTestFolder(const PageTestFolder&) = delete;
    PageTestFolder& operator=(const PageTestFolder&) = delete;
    ~PageTestFolder() { std::filesystem::current_path(before_); }

    // The folder's absolute path.
    const std::string& path() const { return folders_.root(); }

    // Writes the file (a path inside the folder), making its folders first.
    void write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = std::filesystem::path(path()) / name;
        std::filesystem::create_directories(file.parent_path());
        writeBytes(file.string(), bytes);
    }

  private:
    TemporaryUserFolders folders_;  // made first, so the working folder can move into it
    std::filesystem::path before_;  // the working folder before
};
