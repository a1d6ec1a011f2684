// The settings reader on any bytes, then the settings written and read back: every value and
// every kept line comes back byte for byte, and writing again gives the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/settings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool sameSettings(const Settings& a, const Settings& b) {
    return a.colorMode == b.colorMode && a.aids == b.aids && a.oneLineDrag == b.oneLineDrag &&
           a.check == b.check && a.windowWidth == b.windowWidth &&
           a.windowHeight == b.windowHeight && a.fullscreen == b.fullscreen &&
           a.otherLines == b.otherLines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings read;
    readSettingsText(text, read);
    require(read.windowWidth >= minSettingsWindowSide &&
                read.windowWidth <= maxSettingsWindowSide &&
                read.windowHeight >= minSettingsWindowSide &&
                read.windowHeight <= maxSettingsWindowSide,
            "the window's sides read are within the bounds");
    for (const std::string& line : read.otherLines) {
        require(line.find('\n') == std::string::npos, "a kept line holds no line end");
    }
    const std::string written = settingsText(read);
    Settings back;
    readSettingsText(written, back);
    require(sameSettings(back, read), "the settings written read back the same, kept lines too");
    require(settingsText(back) == written, "written again, they are the same text");
    return 0;
}
