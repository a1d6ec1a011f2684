// Programs run in a Windows build's Wine prefix by the installer's tests, which need the
// launcher's path as GRILO_RUN_WINDOWS.
#pragma once

#include <cstdlib>
#include <string>

// Runs a Windows program of the build folder's prefix with no display (nothing here opens a
// window), then waits until every program of the prefix has ended: an uninstaller runs on as a
// copy of itself after the one started returns. True when the program exited with status 0.
inline bool runInWinePrefix(const std::string& build, const std::string& arguments) {
    const std::string run = "env -u DISPLAY -u WAYLAND_DISPLAY '" GRILO_RUN_WINDOWS "' '" + build +
                            "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(run.c_str());
    const std::string wait = "WINEPREFIX='" + build + "/wineprefix' wineserver --wait";
    return std::system(wait.c_str()) == 0 && status == 0;
}

// Ends the prefix's server, which a game ran on a session's display that is gone now; a server
// ended already fails the kill, which is as good.
inline void endWineServer(const std::string& build) {
    const std::string kill = "WINEPREFIX='" + build + "/wineprefix' wineserver --kill";
    [[maybe_unused]] const int killed = std::system(kill.c_str());
}
