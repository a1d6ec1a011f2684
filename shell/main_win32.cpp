// The Windows entry point: the Win32 backend under the game's start-up and frame loop.
#include <windows.h>

#include "shell/platform/platform.h"
#include "shell/platform/win32_platform.h"
#include "shell/seed_from_environment.h"
#include "shell/win_main.h"

// Only the instance is used: the game takes no command line and always shows its window.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    useSeedFromEnvironment();
    Win32Platform backend(instance);
    usePlatform(backend);
    return winMain();
}
