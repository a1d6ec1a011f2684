// The Linux entry point: the SDL backend under the game's start-up and frame loop.
#include "shell/platform.h"
#include "shell/sdl_platform.h"
#include "shell/win_main.h"

int main() {
    SdlPlatform backend;
    usePlatform(backend);
    return winMain();
}
