// The Linux entry point: the SDL backend under the game's start-up and frame loop.
#include "shell/platform/platform.h"
#include "shell/platform/sdl_platform.h"
#include "shell/seed_from_environment.h"
#include "shell/win_main.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The first argument, if any, is the puzzle to start on.
int main(int argc, char** argv) {
    useSeedFromEnvironment();
    SdlPlatform backend;
    usePlatform(backend);
    const int exitCode = winMain(argc > 1 ? argv[1] : nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // Shutting SDL down closes the display, which unloads Mesa's driver; its leaks would then
    // have no library name to be suppressed by. So leaks are checked while it is loaded.
    __lsan_do_leak_check();
#endif
    return exitCode;
}
