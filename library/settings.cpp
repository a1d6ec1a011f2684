// The settings file's lines: written in a fixed order, read one by one, bad values skipped.
#include "library/settings.h"

#include <charconv>
#include <sstream>

#include "library/user_file_read.h"
#include "library/user_file_write.h"
#include "library/user_folders.h"
#include "puzzle/line_end.h"

namespace {

// Far more than the settings need: a bound on what a stray file can make the game read.
constexpr std::int64_t maxSettingsBytes = 1 << 20;

// The text without the spaces, tabs and carriage returns around it: a line's stray CR (one
// ending in "\r\r\n") is no part of its value.
std::string trimmed(const std::string& text) {
    const char* const blank = " \t\r";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

void readSwitch(const std::string& value, bool& setting) {
    // Other spellings, such as "ON" or "1", leave the setting as it was.
    if (value == "on" || value == "off") {
        setting = value == "on";
    }
}

void readSide(const std::string& value, std::int32_t& setting) {
    // The number is read into a local so that a refused one cannot touch the setting. Stopping
    // before the end refuses "800px", and the limits themselves, 200 and 16384, are accepted.
    std::int32_t side = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, side);
    if (!value.empty() && result.ec == std::errc() && result.ptr == end &&
        side >= minSettingsWindowSide && side <= maxSettingsWindowSide) {
        setting = side;
    }
}

// Takes one known key's value; false for a key this game does not know.
bool readSetting(const std::string& key, const std::string& value, Settings& settings) {
    // A known key gives true even when its value is refused. The bad line is therefore not kept in
    // otherLines, and the next write replaces it with the value in force. A new setting needs a
    // branch here and a line in settingsText, under the same key.
    if (key == "mode") {
        if (value == "black-white" || value == "color") {
            settings.colorMode = value == "color";
        }
    } else if (key == "aids") {
        readSwitch(value, settings.aids);
    } else if (key == "oneLineDrag") {
        readSwitch(value, settings.oneLineDrag);
    } else if (key == "check") {
        readSwitch(value, settings.check);
    } else if (key == "windowWidth") {
        readSide(value, settings.windowWidth);
    } else if (key == "windowHeight") {
        readSide(value, settings.windowHeight);
    } else if (key == "fullscreen") {
        readSwitch(value, settings.fullscreen);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string settingsText(const Settings& settings) {
    std::ostringstream out;
    const char* end = puzzleLineEnd;
    out << "# The Grilo's settings, one \"key = value\" a line." << end;
    out << "mode = " << (settings.colorMode ? "color" : "black-white") << end;
    out << "aids = " << onOff(settings.aids) << end;
    out << "oneLineDrag = " << onOff(settings.oneLineDrag) << end;
    out << "check = " << onOff(settings.check) << end;
    out << "windowWidth = " << settings.windowWidth << end;
    out << "windowHeight = " << settings.windowHeight << end;
    out << "fullscreen = " << onOff(settings.fullscreen) << end;
    for (const std::string& line : settings.otherLines) {
        // A line's own last CR would be read as part of a "\r\n" line end and lost.
        out << line << (!line.empty() && line.back() == '\r' ? "\r\n" : end);
    }
    return out.str();
}

void readSettingsText(const std::string& text, Settings& settings) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string content = trimmed(line);
        const std::size_t equals = content.find('=');
        if (content.empty() || content[0] == '#' || equals == std::string::npos) {
            continue;
        }
        const std::string key = trimmed(content.substr(0, equals));
        if (key.empty()) {
            continue;
        }
        if (!readSetting(key, trimmed(content.substr(equals + 1)), settings)) {
            settings.otherLines.push_back(line);
        }
    }
}

std::string settingsFileName() {
    const std::string folder = userConfigFolder();
    // An empty folder is passed on as an empty name; adding "/settings" to it would name a file at
    // the root.
    return folder.empty() ? folder : folder + "/settings";
}

Settings loadSettings() {
    Settings settings;
    const std::string name = settingsFileName();
    std::string bytes;
    std::string problem;
    if (!name.empty() &&
        readUserFile(name, maxSettingsBytes, bytes, problem) == UserFileRead::Read) {
        readSettingsText(bytes, settings);
    }
    return settings;
}

bool storeSettings(const Settings& settings, std::string& problem) {
    // This comes first because it also refuses an empty folder, giving the reason for it, before a
    // file name is built and written to.
    if (!makeUserFolder(userConfigFolder(),
                        "there is no folder for settings (neither XDG_CONFIG_HOME nor HOME is set)",
                        problem)) {
        return false;
    }
    return writeUserFile(settingsFileName(), settingsText(settings), problem);
}
