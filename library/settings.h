// The player's settings: a small text file of "key = value" lines in the configuration folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Smallest and largest window sides a settings file may ask for, in pixels.
constexpr std::int32_t minSettingsWindowSide = 200;
constexpr std::int32_t maxSettingsWindowSide = 16384;

// What the settings keep, each with the value the game has without a file.
struct Settings {
    bool colorMode = false;               // "mode": black-white or color
    bool aids = true;                     // "aids": the helpers, on or off
    bool oneLineDrag = false;             // "oneLineDrag": on or off
    bool check = false;                   // "check": wrong marks crossed out, on or off
    std::int32_t windowWidth = 800;       // "windowWidth": the window's size in pixels, out of
    std::int32_t windowHeight = 600;      // "windowHeight": the fullscreen
    bool fullscreen = false;              // "fullscreen": on or off
    std::vector<std::string> otherLines;  // lines of keys this game does not know, byte for
                                          // byte without their line end, for the game that
                                          // wrote them
};

// The settings as text: a comment line, then one "key = value" line each, then otherLines, each
// ended so that readSettingsText gives it back byte for byte (one ending in a carriage return
// ends in "\r\n" on every system).
std::string settingsText(const Settings& settings);

// Reads "key = value" lines (spaces, tabs and carriage returns around either side, "\r\n" line
// ends, blank lines and lines starting with '#' taken) over the settings: each known key with a
// value it can hold replaces that value; a bad value is ignored, leaving the one before; a line
// of an unknown key is kept in otherLines, as it is but for its line end ("\n", or "\r\n"
// taken as one); anything else is ignored.
void readSettingsText(const std::string& text, Settings& settings);

// userConfigFolder()'s "settings" file; empty when there is no configuration folder.
std::string settingsFileName();

// The settings of settingsFileName() over the defaults; the defaults when it cannot be read.
Settings loadSettings();

// Writes the settings to settingsFileName(), making its folder first, through a temporary file
// renamed over the old one; false with the reason in problem.
bool storeSettings(const Settings& settings, std::string& problem);
