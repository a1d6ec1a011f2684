// The Linux entry point: the SDL backend under the game's start-up and frame loop.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "shell/command_line.h"
#include "shell/platform/platform.h"
#include "shell/platform/sdl_platform.h"
#include "shell/platform/termination_signals.h"
#include "shell/program_folder.h"
#include "shell/seed_from_environment.h"
#include "shell/win_main.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The program's folder as SDL finds it (ending in '/'), or empty when it cannot tell.
std::string programFolder() {
    char* path = SDL_GetBasePath();
    if (path == nullptr) {
        return {};
    }
    const std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace

// The first argument, if any, is the puzzle to start on, or --help or --version.
int main(int argc, char** argv) {
    const CommandLine line = readCommandLine(argc - 1, argv + 1);
    if (line.action != CommandLineAction::Play) {
        const std::string text =
            line.action == CommandLineAction::Help ? helpText() : versionText();
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    // First, while the game has no other thread: each one made later keeps the signals blocked.
    watchTerminationSignals();
    useProgramFolder(programFolder());
    useSeedFromEnvironment();
    SdlPlatform backend;
    usePlatform(backend);
    const int exitCode = winMain(line.puzzle);
#if defined(__SANITIZE_ADDRESS__)
    // Shutting SDL down closes the display, which unloads Mesa's driver; its leaks would then
    // have no library name to be suppressed by. So leaks are checked while it is loaded.
    __lsan_do_leak_check();
#endif
    return exitCode;
}
