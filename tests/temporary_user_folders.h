// A fresh data and configuration folder for one test: XDG_DATA_HOME and XDG_CONFIG_HOME point
// into a new temporary folder while it lives, so no test reads or writes the real home.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

class TemporaryUserFolders {
  public:
    TemporaryUserFolders() {
        char pattern[] = "/tmp/grilo-home-XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made != nullptr ? made : "/tmp/grilo-home-unmade";
        point("XDG_DATA_HOME", root_ + "/data", oldData_);
        point("XDG_CONFIG_HOME", root_ + "/config", oldConfig_);
    }
    TemporaryUserFolders(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;
    ~TemporaryUserFolders() {
        restore("XDG_DATA_HOME", oldData_);
        restore("XDG_CONFIG_HOME", oldConfig_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The folder both live in.
    const std::string& root() const { return root_; }
    // The game's folders in them, as userDataFolder and userConfigFolder give them.
    std::string dataFolder() const { return root_ + "/data/grilo"; }
    std::string configFolder() const { return root_ + "/config/grilo"; }

  private:
    static void point(const char* name, const std::string& value, std::optional<std::string>& old) {
        if (const char* was = getenv(name)) {
            old = was;
        }
        setenv(name, value.c_str(), 1);
    }
    static void restore(const char* name, const std::optional<std::string>& old) {
        if (old) {
            setenv(name, old->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::string root_;
    std::optional<std::string> oldData_;
    std::optional<std::string> oldConfig_;
};
