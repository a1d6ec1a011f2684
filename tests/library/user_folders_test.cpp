// The user's folders follow the XDG variables, fall back on HOME, and are empty when unknown.
#include <gtest/gtest.h>

#include "library/user_folders.h"
#include "tests/scoped_variable.h"

namespace {

struct FolderCase {
    const char* xdgData;
    const char* xdgConfig;
    const char* home;
    const char* dataFolder;
    const char* configFolder;
};

TEST(UserFolders, FollowTheXdgRules) {
    const FolderCase cases[] = {
        {"/x/data", "/x/config", "/home/p", "/x/data/grilo", "/x/config/grilo"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/grilo", "/home/p/.config/grilo"},
        // A relative or empty XDG variable is ignored, as the rules say.
        {"data", "", "/home/p", "/home/p/.local/share/grilo", "/home/p/.config/grilo"},
        {nullptr, nullptr, nullptr, "", ""},
        {nullptr, nullptr, "relative/home", "", ""},
        {"/x/data", nullptr, nullptr, "/x/data/grilo", ""},
    };
    for (const FolderCase& c : cases) {
        const ScopedVariable data("XDG_DATA_HOME", c.xdgData);
        const ScopedVariable config("XDG_CONFIG_HOME", c.xdgConfig);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(userDataFolder(), c.dataFolder) << (c.home ? c.home : "(no HOME)");
        EXPECT_EQ(userConfigFolder(), c.configFolder) << (c.home ? c.home : "(no HOME)");
    }
}

}  // namespace
