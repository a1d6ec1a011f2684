// The Windows entry point: the Win32 backend under the game's start-up and frame loop.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/platform/platform.h"
#include "shell/platform/win32_platform.h"
#include "shell/program_folder.h"
#include "shell/seed_from_environment.h"
#include "shell/win_main.h"

namespace {

// The folder of grilo.exe, ending in '\', in the ANSI code page the C runtime's file calls take
// (as %APPDATA% and the arguments come), which the manifest makes UTF-8; empty when Windows
// cannot tell.
std::string programFolder() {
    std::vector<wchar_t> wide(MAX_PATH);
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()))) ==
           wide.size()) {
        wide.resize(wide.size() * 2);
    }
    if (length == 0) {
        return {};
    }
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(length), nullptr,
                                          0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(length), path.data(), bytes,
                        nullptr, nullptr);
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A windowed program has no standard output of its own: the text goes where the caller
// redirected it, else to the console it was started from, if any.
void printText(const std::string& text) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
    }
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

// The command line's first argument, split by the runtime's standard rules, is the puzzle to
// start on (a file dropped on grilo.exe arrives there), or --help or --version. The window is
// always shown.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const CommandLine line = readCommandLine(__argc - 1, __argv + 1);
    if (line.action != CommandLineAction::Play) {
        printText(line.action == CommandLineAction::Help ? helpText() : versionText());
        return 0;
    }
    useProgramFolder(programFolder());
    useSeedFromEnvironment();
    Win32Platform backend(instance);
    usePlatform(backend);
    return winMain(line.puzzle);
}
