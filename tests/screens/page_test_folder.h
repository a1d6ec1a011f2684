// A temporary folder for the library pages' tests: the working folder while it lives, with the
// XDG data and configuration folders inside it, so no test writes into the real home.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/test_files.h"

class PageTestFolder {
  public:
    PageTestFolder() {
        char pattern[] = "/tmp/grilo-pages-XXXXXX";
        path_ = mkdtemp(pattern);
        before_ = std::filesystem::current_path();
        keep("XDG_DATA_HOME", dataBefore_);
        keep("XDG_CONFIG_HOME", configBefore_);
        setenv("XDG_DATA_HOME", (path_ + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
        std::filesystem::current_path(path_);
    }
    PageTestFolder(const PageTestFolder&) = delete;
    PageTestFolder& operator=(const PageTestFolder&) = delete;
    ~PageTestFolder() {
        std::filesystem::current_path(before_);
        restore("XDG_DATA_HOME", dataBefore_);
        restore("XDG_CONFIG_HOME", configBefore_);
        std::filesystem::remove_all(path_);
    }

    // The folder's absolute path.
    const std::string& path() const { return path_; }

    // Writes the file (a path inside the folder), making its folders first.
    void write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(file.parent_path());
        writeBytes(file.string(), bytes);
    }

  private:
    static void keep(const char* name, std::optional<std::string>& value) {
        if (const char* set = getenv(name)) {
            value = set;
        }
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::string path_;
    std::filesystem::path before_;
    std::optional<std::string> dataBefore_;
    std::optional<std::string> configBefore_;
};
