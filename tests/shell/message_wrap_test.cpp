// Wrapping a message box's text: breaks at spaces, inside paths, inside any long word, and
// around the text's own line ends and its UTF-8 letters.
#include "shell/platform/message_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

TEST(MessageWrap, LinesBreakWhereTheyFit) {
    struct Case {
        const char* text;
        std::size_t columns;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Short.", 10, "Short."},
        {"", 10, ""},
        {"abc def", 7, "abc def"},                          // an exact fit stays whole
        {"abc def ghi", 7, "abc def\nghi"},                 // the space at the break goes
        {"one two three four", 9, "one two\nthree\nfour"},  // at the last space that fits
        {"ab    cd", 3, "ab\ncd"},                          // no spaces lead the next line
        {"/home/ana/puzzles/big.non", 10, "/home/ana/\npuzzles/\nbig.non"},
        {"C:\\games\\puzzle.non", 9, "C:\\games\\\npuzzle.no\nn"},
        {"abcdefghijklmno", 6, "abcdef\nghijkl\nmno"},  // no break anywhere: after 6
        {"ab cd\nef gh ij", 5, "ab cd\nef gh\nij"},     // each own line wrapped alone
        {"see /a/very/long/name", 12, "see /a/very/\nlong/name"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3,
         "\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapMessage(c.text, c.columns), c.wrapped) << c.text;
    }
}

// The box's own width on the game's longest kind of message: a refused file with a deep path.
TEST(MessageWrap, ARefusedFileWithADeepPathFitsTheBox) {
    const std::string path =
        "/home/player/Downloads/puzzle-collections/2024/very-large-ones/"
        "a-puzzle-with-a-long-name-of-its-own-1234567890.xml";
    const std::string text = "Cannot open the puzzle \"" + path +
                             "\": line 12 (element <count>): the run of 5 cells does not fit "
                             "its line of 4.";
    const std::string wrapped = wrapMessage(text, messageBoxColumns);
    std::istringstream lines(wrapped);
    std::string line;
    std::string joined;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), messageBoxColumns) << line;
        joined += line;
        ++count;
    }
    EXPECT_GE(count, 4);
    // Only spaces at the breaks were dropped: every other character is there, in order.
    std::string withoutSpaces;
    for (char c : text) {
        if (c != ' ') {
            withoutSpaces += c;
        }
    }
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, withoutSpaces);
}

}  // namespace
