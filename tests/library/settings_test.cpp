// The settings file: how it reads to a person, that each bad value is passed over alone, and
// where it is kept.
#include "library/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_files.h"
#include "tests/file_size_limit.h"
#include "tests/temporary_user_folders.h"

namespace {

const char* const defaultText =
    "# The Grilo's settings, one \"key = value\" a line.\n"
    "mode = black-white\n"
    "aids = on\n"
    "oneLineDrag = off\n"
    "check = off\n"
    "windowWidth = 800\n"
    "windowHeight = 600\n"
    "fullscreen = off\n";

TEST(Settings, AreWrittenAsAPersonReadsThem) {
    EXPECT_EQ(settingsText(Settings{}), defaultText);
    Settings changed;
    changed.colorMode = true;
    changed.aids = false;
    changed.oneLineDrag = true;
    changed.check = true;
    changed.windowWidth = 1024;
    changed.windowHeight = 700;
    changed.fullscreen = true;
    Settings read;
    readSettingsText(settingsText(changed), read);
    EXPECT_TRUE(read.colorMode);
    EXPECT_FALSE(read.aids);
    EXPECT_TRUE(read.oneLineDrag);
    EXPECT_TRUE(read.check);
    EXPECT_EQ(read.windowWidth, 1024);
    EXPECT_EQ(read.windowHeight, 700);
    EXPECT_TRUE(read.fullscreen);
    EXPECT_TRUE(read.otherLines.empty());
}

// Each line stands alone: a bad value leaves its setting as it was and the next line is read.
TEST(Settings, ABadValueIsPassedOverAlone) {
    struct Line {
        const char* text;
        bool colorMode;
        bool aids;
        std::int32_t windowWidth;
    };
    // A refused line is expected to show the defaults: black-white, aids on, width 800. The width
    // cases sit at the limits: 200 is taken, 199 and 16385 are not, and digits followed by letters
    // are refused whole.
    const Line lines[] = {
        {"mode = color", true, true, 800},
        {"  mode=color  ", true, true, 800},
        {"mode = colour", false, true, 800},
        {"aids = off", false, false, 800},
        {"aids = no", false, true, 800},
        {"aids = OFF", false, true, 800},
        {"aids =", false, true, 800},
        {"windowWidth = 1280", false, true, 1280},
        {"windowWidth = 200", false, true, 200},
        {"windowWidth = 199", false, true, 800},
        {"windowWidth = 16385", false, true, 800},
        {"windowWidth = 1280px", false, true, 800},
        {"windowWidth = -1280", false, true, 800},
        {"windowWidth = 99999999999", false, true, 800},
        {"# aids = off", false, true, 800},
        {"aids off", false, true, 800},
    };
    for (const Line& line : lines) {
        // A fresh Settings for each case, so no value carries over from the line before.
        Settings settings;
        readSettingsText(std::string(line.text) + "\nfullscreen = on\n", settings);
        EXPECT_EQ(settings.colorMode, line.colorMode) << line.text;
        EXPECT_EQ(settings.aids, line.aids) << line.text;
        EXPECT_EQ(settings.windowWidth, line.windowWidth) << line.text;
        // Fullscreen is off by default, so true proves that reading went on past the tested line.
        EXPECT_TRUE(settings.fullscreen) << "the line after " << line.text;
    }
}

TEST(Settings, TakeWindowsLineEndsAndTheLastOfTwoValues) {
    Settings settings;
    readSettingsText("\r\naids = off\r\n\r\naids = on\r\nwindowHeight = 480\r\n", settings);
    EXPECT_TRUE(settings.aids);
    EXPECT_EQ(settings.windowHeight, 480);
}

// A key this game does not know (one a later game writes) is written back as it was.
TEST(Settings, KeepTheLinesOfOtherKeys) {
    Settings settings;
    readSettingsText("theme = dark\naids = off\nsoundVolume = 7 \n", settings);
    ASSERT_EQ(settings.otherLines.size(), 2u);
    EXPECT_EQ(settings.otherLines[0], "theme = dark");
    EXPECT_EQ(settings.otherLines[1], "soundVolume = 7 ");
    const std::string text = settingsText(settings);
    EXPECT_NE(text.find("\ntheme = dark\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nsoundVolume = 7 \n"), std::string::npos) << text;
}

// Every kept line comes back byte for byte however often the settings are written and read: its
// spaces, tabs, carriage returns and UTF-8 are its own, and only its line end is the writer's.
TEST(Settings, KeepOddLinesByteForByteThroughEveryWrite) {
    struct Odd {
        const char* what;
        std::string file;  // the line as it is in the file, its line end too
        std::string kept;  // the line kept
    };
    const Odd odds[] = {
        {"a Windows line end", "theme = dark\r\n", "theme = dark"},
        {"a carriage return of its own", "theme = dark\r\r\n", "theme = dark\r"},
        {"two of its own", "theme = dark\r\r\r\n", "theme = dark\r\r"},
        {"a blank line after", "theme = dark\r\n\n", "theme = dark"},
        {"a carriage return inside", "theme = da\rrk\n", "theme = da\rrk"},
        {"trailing spaces", "theme = dark   \n", "theme = dark   "},
        {"leading spaces", "   theme = dark\n", "   theme = dark"},
        {"tabs", "\ttheme\t=\tdark\t\n", "\ttheme\t=\tdark\t"},
        {"no final line end", "theme = dark", "theme = dark"},
        {"UTF-8", "th\xc3\xa8me = \xe2\x98\xbe \xf0\x9f\x8c\x99\n",
         "th\xc3\xa8me = \xe2\x98\xbe \xf0\x9f\x8c\x99"},
        {"an empty value", "theme =\n", "theme ="},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(odd.what);
        Settings settings;
        readSettingsText("aids = off\n" + odd.file, settings);
        ASSERT_EQ(settings.otherLines, std::vector<std::string>{odd.kept});
        for (int round = 0; round < 3; ++round) {
            Settings again;
            readSettingsText(settingsText(settings), again);
            EXPECT_EQ(again.otherLines, settings.otherLines) << "round " << round;
            EXPECT_FALSE(again.aids);
            settings = again;
        }
    }
}

// A known key's value is read past the stray carriage returns of a line, as past its spaces.
TEST(Settings, ReadAValuePastItsLinesCarriageReturns) {
    Settings settings;
    readSettingsText("mode = color\r\r\naids = off \r\r\r\n", settings);
    EXPECT_TRUE(settings.colorMode);
    EXPECT_FALSE(settings.aids);
    EXPECT_TRUE(settings.otherLines.empty());
}

TEST(Settings, LiveInTheConfigurationFolder) {
    const TemporaryUserFolders folders;
    EXPECT_EQ(settingsFileName(), folders.configFolder() + "/settings");
    EXPECT_EQ(settingsText(loadSettings()), defaultText) << "no file: the defaults";
    Settings changed;
    changed.oneLineDrag = true;
    std::string problem;
    ASSERT_TRUE(storeSettings(changed, problem)) << problem;
    EXPECT_TRUE(loadSettings().oneLineDrag);
    EXPECT_EQ(readBytes(folders.configFolder() + "/settings"), settingsText(changed));
}

TEST(Settings, AFailedWriteKeepsTheOldFile) {
    const TemporaryUserFolders folders;
    std::string problem;
    ASSERT_TRUE(storeSettings(Settings{}, problem));
    Settings changed;
    changed.aids = false;
    changed.otherLines = {std::string(4096, 'x') + " = 1"};
    {
        // A disk that fills after 100 bytes of the new file, which stops root as well.
        const FileSizeLimit full(100);
        EXPECT_FALSE(storeSettings(changed, problem));
    }
    EXPECT_NE(problem, "");
    EXPECT_EQ(readBytes(folders.configFolder() + "/settings"), defaultText);
    EXPECT_EQ(temporaryFilesBeside(folders.configFolder() + "/settings"),
              std::vector<std::string>{});
}

}  // namespace
