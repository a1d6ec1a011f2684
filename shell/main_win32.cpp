// The Windows entry point: the Win32 backend under the game's start-up and frame loop.
#include <windows.h>

#include <cstdlib>

#include "shell/platform/platform.h"
#include "shell/platform/win32_platform.h"
#include "shell/seed_from_environment.h"
#include "shell/win_main.h"

// The command line's first argument, split by the runtime's standard rules, is the puzzle to
// start on: a file dropped on grilo.exe arrives there. The window is always shown.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    useSeedFromEnvironment();
    Win32Platform backend(instance);
    usePlatform(backend);
    return winMain(__argc > 1 ? __argv[1] : nullptr);
}
