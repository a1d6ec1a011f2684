// The settings between the file and the game state, with the last ones written to compare with.
#include "shell/game_settings.h"

#include <string>

#include "puzzle/game_state.h"
#include "screens/session/line_notice.h"

namespace {

// The settings as last taken in, and as last written or tried.
Settings& taken() {
    static Settings settings;
    return settings;
}

Settings& written() {
    static Settings settings;
    return settings;
}

// A field missing from this comparison could change without keepSettingsUp writing it; only the
// write at exit would then store it.
bool sameSettings(const Settings& one, const Settings& other) {
    return one.colorMode == other.colorMode && one.aids == other.aids &&
           one.oneLineDrag == other.oneLineDrag && one.check == other.check &&
           one.windowWidth == other.windowWidth && one.windowHeight == other.windowHeight &&
           one.fullscreen == other.fullscreen && one.otherLines == other.otherLines;
}

void write(const Settings& settings) {
    // Noted before the attempt, so a failed store is not tried again, with another notice, on
    // every keepSettingsUp; the next try waits for a change or the exit.
    written() = settings;
    std::string problem;
    if (!storeSettings(settings, problem)) {
        showLineNotice("Settings not saved (" + problem + ")");
    }
}

}  // namespace

Settings startWithSettings() {
    const Settings settings = loadSettings();
    gameState.colorMode = settings.colorMode;
    gameState.helpers.aids = settings.aids;
    gameState.helpers.oneLineDrag = settings.oneLineDrag;
    gameState.helpers.check = settings.check;
    // Whole copies, so otherLines, which keepSettingsUp never touches, goes back out with each
    // write.
    taken() = settings;
    written() = settings;
    return settings;
}

void keepSettingsUp(bool fullscreen) {
    Settings& settings = taken();
    settings.colorMode = gameState.colorMode;
    settings.aids = gameState.helpers.aids;
    settings.oneLineDrag = gameState.helpers.oneLineDrag;
    settings.check = gameState.helpers.check;
    settings.fullscreen = fullscreen;
    const WindowSize& window = gameState.window;
    // Fullscreen or a side out of range leaves the last good window size in place, both sides
    // together.
    if (!fullscreen && window.width >= minSettingsWindowSide &&
        window.height >= minSettingsWindowSide && window.width <= maxSettingsWindowSide &&
        window.height <= maxSettingsWindowSide) {
        settings.windowWidth = window.width;
        settings.windowHeight = window.height;
    }
    if (!sameSettings(settings, written())) {
        write(settings);
    }
}

void writeSettingsAtExit() {
    // Reads nothing from gameState: a change since the last keepSettingsUp is lost, and without
    // startWithSettings first, default settings would be stored.
    write(taken());
}
