// The .non and .xml readers on hand-written files as found in the wild, the broken files they
// refuse with the place named, and the format table's choice by extension.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "address_space_limit.h"
#include "puzzle/board_setup.h"
#include "puzzle/format_codecs.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"
#include "puzzle_fixtures.h"

namespace {

// A flag: black pole, red cloth; comments, a doctype, a title, an author and a goal picture.
const char* const colorFlagXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE puzzleset SYSTEM "puzzleset.dtd">
<!-- drawn by hand for the tests -->
<puzzleset>
<source>hand-made</source>
<puzzle type="grid" defaultcolor="black">
<source>the tests</source>
<title>Flag</title>
<author>Ana</author>
<copyright>free to use</copyright>
<color name="white" char=".">fff</color>
<color name="black" char="X">000000</color>
<color name="red" char="r">e01</color>
<clues type="columns">
<line><count>2</count></line>
<line><count color="red">1</count><count>1</count></line>
<line><count color="red">2</count></line>
</clues>
<clues type="rows">
<!-- the top row -->
<line><count>1</count><count color="red">2</count></line>
<line>
  <count> 2 </count>
  <count color="red">1</count>
</line>
</clues>
<solution type="goal">
<image>
|Xrr|
|XXr|
</image>
</solution>
</puzzle>
</puzzleset>
)";

// The flag's clues: black matches palette entry 14 exactly, red (ee0011) entry 1.
const char* const colorFlagClues = "1:14 2:1/2:14 1:1/2:14/1:1 1:14/2:1";

// A house with a catalogue line whose quoted "#" is no comment, CRLF line ends, a comment
// line, blank lines before the sections and a goal line after them.
const char* const houseNon =
    "catalogue \"hand #1\"\r\n"
    "title \"Little House\"\r\n"
    "by \"Ana Costa\"\r\n"
    "copyright \"CC0\"\r\n"
    "# drawn for the tests\r\n"
    "width 4\r\n"
    "height 3\r\n"
    "\r\n"
    "rows\r\n"
    "2\r\n"
    "4\r\n"
    "1,1\r\n"
    "\r\n"
    "columns\r\n"
    "1\r\n"
    "2\r\n"
    "2\r\n"
    "1 # the right wall\r\n"
    "goal \"011011111001\"\r\n";

// 17 colours besides the background, one run each in a single row.
std::string seventeenColorsXml() {
    // The board is 1 x 17: one row of 17 runs and 17 columns of one run each. Runs of different
    // colours need no gap, so the clues fit and the number of colours is the one thing left to
    // refuse.
    std::string colors;
    std::string row;
    std::string columns;
    for (int i = 0; i < 17; ++i) {
        const std::string name = "c" + std::to_string(i);
        char hex[4];
        // The largest value is 16 * 200 = 3200, or c80, so three digits and the terminator fill
        // the buffer exactly. The step of 200 makes the 17 colours differ, and none of them is
        // fff, the white of the background.
        std::snprintf(hex, sizeof hex, "%03x", i * 200);
        colors += "<color name=\"" + name + "\">" + hex + "</color>";
        row += "<count color=\"" + name + "\">1</count>";
        columns += "<line><count color=\"" + name + "\">1</count></line>";
    }
    return "<puzzleset><puzzle>" + colors + "<clues type=\"rows\"><line>" + row +
           "</line></clues><clues type=\"columns\">" + columns + "</clues></puzzle></puzzleset>";
}

struct ReadCase {
    const char* name;
    const char* extension;  // ".non", ".xml", ".pzl" or ".cpzl"
    std::string text;
    // Compared after a successful read; for a refused file the value plays no part.
    bool colorMode;
    const char* clues;    // describeClues after the clues are installed; "" for a refused file
    const char* failure;  // the reader's message for a refused file
};

// A read case has clues and an empty failure, a refused one the reverse. As an example of the fit
// check, two runs of one cell in a row of 2 cells need 1 + 1 and a gap between them, 3 cells in
// all, so row 1 is named. Clue strings give rows before columns, even for the flag, whose file
// lists its columns first.
const ReadCase readCases[] = {
    {"colour xml with comments and a goal", ".xml", colorFlagXml, true, colorFlagClues, ""},
    {"colour xml from its goal picture alone", ".xml",
     R"(<puzzleset><puzzle defaultcolor="black">
<color name="black" char="X">000</color><color name="red" char="r">e01</color>
<solution type="goal"><image>
|Xrr|
|XXr|
</image></solution></puzzle></puzzleset>)",
     true, colorFlagClues, ""},
    {"black only is black-and-white, the colours implied", ".xml",
     "<puzzleset><puzzle><clues type=\"rows\"><line><count>1</count></line><line/></clues>"
     "<clues type=\"columns\"><line/><line><count>1</count></line></clues></puzzle></puzzleset>",
     false, "1/0/0/1", ""},
    {"a puzzle without a set, another background and default", ".xml",
     "<puzzle backgroundcolor=\"paper\" defaultcolor=\"ink\"><color name=\"paper\" "
     "char=\"-\">ffffee</color><color name=\"ink\">00f</color><clues type=\"rows\"><line>"
     "<count>2</count></line></clues><clues type=\"columns\"><line><count>1</count></line>"
     "<line><count>1</count></line></clues></puzzle>",
     true, "2:3/1:3/1:3", ""},
    {".non with title, author, comments and CRLF", ".non", houseNon, false, "2/4/1 1/1/2/2/1", ""},
    {".non empty lines as 0 and as nothing, spaces after commas", ".non",
     "height 2\nwidth 3\nrows\n0\n1, 1\ncolumns\n1\n\n1\n", false, "0/1 1/1/0/1", ""},

    {"xml not well-formed", ".xml", "<puzzleset><puzzle>\n<clues type=\"rows\">\n</puzzle>", false,
     "", "line 3: not well-formed XML (Start-end tags mismatch)"},
    {"xml count of an undeclared colour", ".xml",
     "<puzzleset><puzzle>\n<clues type=\"rows\"><line>\n<count color=\"green\">1</count>"
     "</line></clues><clues type=\"columns\"/></puzzle></puzzleset>",
     false, "", "line 3, <count>: colour 'green' is not declared"},
    {"xml colour of 4 hex digits", ".xml",
     "<puzzleset>\n<puzzle>\n<color name=\"red\" char=\"r\">ff00</color></puzzle></puzzleset>",
     false, "", "line 3, <color>: colour 'red' is 'ff00', not 3 or 6 hex digits"},
    {"xml with two puzzles", ".xml", "<puzzleset><puzzle/>\n<puzzle/></puzzleset>", false, "",
     "line 2, <puzzle>: a second puzzle in the file; which one to open is unclear"},
    {"xml count that is no number", ".xml",
     "<puzzleset><puzzle><clues type=\"rows\"><line><count>two</count></line></clues>"
     "<clues type=\"columns\"/></puzzle></puzzleset>",
     false, "", "line 1, <count>: 'two' is not a run length (1 to 4096)"},
    {"xml rows without columns", ".xml",
     "<puzzleset><puzzle>\n<clues type=\"rows\"/></puzzle></puzzleset>", false, "",
     "line 2, <clues>: no columns clues beside these"},
    {"xml run in the background colour", ".xml",
     "<puzzleset><puzzle><clues type=\"rows\"><line><count color=\"white\">1</count></line>"
     "</clues><clues type=\"columns\"/></puzzle></puzzleset>",
     false, "", "line 1, <count>: a run in the background colour 'white'"},
    {"xml goal row without its marks", ".xml",
     "<puzzleset><puzzle><solution><image>\n|X.|\nX.\n</image></solution></puzzle></puzzleset>",
     false, "", "line 1, <image>: a picture row not between '|' marks: 'X.'"},
    {"xml without clues or picture", ".xml", "<puzzleset><puzzle/></puzzleset>", false, "",
     "line 1, <puzzle>: neither clues nor a goal picture"},
    {"xml runs longer than their line", ".xml",
     "<puzzle><clues type=\"rows\"><line><count>1</count><count>1</count></line></clues>"
     "<clues type=\"columns\"><line><count>1</count></line><line/></clues></puzzle>",
     false, "", "the clues of row 1 need more than its 2 cells"},
    {"xml with more colours than the palette", ".xml", seventeenColorsXml(), false, "",
     "it has 17 colours besides the background; the game has 16"},
    {".non rows before the height", ".non", "width 3\nrows\n1\n", false, "",
     "line 2: 'rows' before the 'height' line"},
    {".non section cut short by a key", ".non", "width 2\nheight 2\nrows\n1\ncolumns\n1\n1\n",
     false, "", "line 5: 'rows' has 1 lines where 2 are needed"},
    {".non negative run", ".non", "width 2\nheight 1\nrows\n1,-1\ncolumns\n1\n1\n", false, "",
     "line 4: '-1' is not a run length (whole numbers from 1 to 4096, or a lone 0)"},
    {".non zero among runs", ".non", "width 3\nheight 1\nrows\n1,0,1\ncolumns\n1\n0\n1\n", false,
     "", "line 4: '0' is not a run length (whole numbers from 1 to 4096, or a lone 0)"},
    {".non two different widths", ".non", "width 2\nheight 2\nwidth 3\n", false, "",
     "line 3: a second width that differs from the first"},
    {".non without columns", ".non", "width 1\nheight 1\nrows\n1\n", false, "",
     "no 'columns' section"},
    {".non ends inside a section", ".non", "width 1\nheight 2\nrows\n1\n", false, "",
     "line 4: the file ends inside 'rows', which needs 2 lines"},
    {".non side too long", ".non", "width 5000\n", false, "",
     "line 1: width '5000' is not a whole number from 0 to 4096"},
    {".non too many cells", ".non", "width 4096\nheight 4096\nrows\ncolumns\n", false, "",
     "a board of 4096 x 4096 cells is too large"},
    {".non run too long for its row", ".non", "width 2\nheight 1\nrows\n3\ncolumns\n1\n0\n", false,
     "", "the clues of row 1 need more than its 2 cells"},
    {".non clue numbers outside a section", ".non", "width 1\nheight 1\n1\n", false, "",
     "line 3: clue numbers outside a rows or columns section"},
    {".non size too large for 32 bits", ".non", "width 99999999999999999999\n", false, "",
     "line 1: width '99999999999999999999' is not a whole number from 0 to 4096"},
    {".non run too large for 32 bits", ".non",
     "width 1\nheight 1\nrows\n99999999999999999999\ncolumns\n1\n", false, "",
     "line 4: '99999999999999999999' is not a run length (whole numbers from 1 to 4096, or a "
     "lone 0)"},
    {".non runs past the row's cells are still checked", ".non",
     "width 2\nheight 1\nrows\n1 1 1 1 x\ncolumns\n1\n1\n", false, "",
     "line 4: 'x' is not a run length (whole numbers from 1 to 4096, or a lone 0)"},
    {"pzl zero runs are none, a line of them given the placeholder", ".cpzl",
     "1\n2\n0 0 \n\n1 3 \n0 15\n", true, "0:15/1:3/0:15", ""},
    {"pzl unreadable sizes give no lines", ".pzl", "abc\n", false, "",
     "the clues do not have one line per row and per column"},
    {"pzl height alone out of range", ".pzl", "5000\n", false, "",
     "it cannot be opened, or its sizes are out of range"},
    {"pzl cut short", ".pzl", "3\n4\n2 1 \n0 \n", false, "",
     "the clues do not have one line per row and per column"},
    {"pzl colour outside the palette", ".cpzl", "1\n1\n1 16 \n\n1 0 \n", true, "",
     "line 3: colour 16 is outside the palette (0 to 15)"},
    {"xml count too large for 32 bits", ".xml",
     "<puzzle><clues type=\"rows\"><line><count>99999999999999999999</count></line></clues>"
     "<clues type=\"columns\"><line/></clues></puzzle>",
     false, "", "line 1, <count>: '99999999999999999999' is not a run length (1 to 4096)"},
};

// The case's name in place of its bytes, in test names and failures.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class PuzzleFormats : public ::testing::TestWithParam<ReadCase> {
  protected:
    // installPuzzleClues writes into the global state, so each case starts from the default board
    // and not from the puzzle of the case before it.
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
    }
};

TEST_P(PuzzleFormats, ReadsOrRefusesSayingWhere) {
    const ReadCase& c = GetParam();
    // The extension is what selects the reader, so it comes from the case; the rest of the name is
    // shared and the file is overwritten from case to case.
    const std::string name = std::string("formats_test") + c.extension;
    writeBytes(name, c.text);
    try {
        const PuzzleClues clues = readAnyPuzzle(name);
        // Reached when nothing was thrown, so a case with a failure message fails here. The
        // opposite mistake, refusing a good file, fails in the handler, where the message is
        // compared with an empty string.
        EXPECT_STREQ(c.failure, "") << "read, though it should be refused";
        installPuzzleClues(clues);
        EXPECT_EQ(gameState.colorMode, c.colorMode);
        EXPECT_EQ(describeClues(), c.clues);
    } catch (const PuzzleFormatError& error) {
        EXPECT_EQ(std::string(error.what()), c.failure);
    }
}

INSTANTIATE_TEST_SUITE_P(HandWrittenFiles, PuzzleFormats, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name and wants the names of a suite to differ. Other characters
                             // become underscores, so two cases must not differ in punctuation
                             // alone.
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can have; the cast rules them out.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// A file may declare and use colours by the hundred thousand: each is looked up at once, not
// searched for among the others (which took minutes), and more than the palette holds refused.
TEST(PuzzleFormatsXml, ManyColoursAreCheckedInLinearTime) {
    const int count = 200000;
    std::string declarations;
    std::string runs;
    for (int i = 0; i < count; ++i) {
        char hex[7];
        // 199999 is 030d3f, so six digits are enough for each i and the colours all differ.
        std::snprintf(hex, sizeof hex, "%06x", i);
        declarations += "<color name=\"c" + std::to_string(i) + "\">" + hex + "</color>";
        runs += "<count color=\"c" + std::to_string(i) + "\">1</count>";
    }
    // The common end of the three texts: a single column with one black cell, then the closing
    // tags.
    const std::string oneCell =
        "<clues type=\"columns\"><line><count>1</count></line></clues></puzzle></puzzleset>";
    const PuzzleClues declaredOnly =
        parseXmlText("<puzzleset><puzzle>" + declarations +
                     "<clues type=\"rows\"><line><count>1</count></line></clues>" + oneCell);
    // Colours that are declared but not used count neither towards the limit of 16 nor towards
    // making this a colour puzzle. The two lines are the one row and the one column.
    EXPECT_FALSE(declaredOnly.colorMode);
    EXPECT_EQ(declaredOnly.lines.size(), 2u);
    try {
        // The row's 200000 runs could not fit its single cell either, but the colours are what
        // gets reported. c0 is 000000, the same shade as the implied black, yet the two names
        // count separately, which gives 200001.
        parseXmlText("<puzzleset><puzzle>" + declarations + "<clues type=\"rows\"><line>" + runs +
                     "</line></clues>" + oneCell);
        ADD_FAILURE() << "read 200000 colours";
    } catch (const PuzzleFormatError& error) {
        // The column's count is black, by default.
        EXPECT_STREQ(error.what(), "it has 200001 colours besides the background; the game has 16");
    }
    try {
        parseXmlText("<puzzleset><puzzle>" + declarations + "\n<color name=\"c7\">fff</color>" +
                     oneCell);
        ADD_FAILURE() << "read a colour declared twice";
    } catch (const PuzzleFormatError& error) {
        EXPECT_STREQ(error.what(), "line 2, <color>: colour 'c7' declared twice");
    }
}

// pugixml's document takes some 64 bytes an element or attribute: a file of tiny ones is refused
// once it would take many times its own size, while the densest real puzzle, one-digit counts
// without white space, is read whole.
TEST(PuzzleFormatsXml, MemoryStaysWithinAFewTimesTheFileSize) {
    const std::string tinyElements = "<puzzleset><puzzle>" + std::string(1 << 20, ' ') + "\n" + [] {
        std::string elements;
        for (int i = 0; i < (1 << 20); ++i) {
            elements += "<a/>";
        }
        return elements;
    }() + "</puzzle></puzzleset>";
    const std::string tinyAttributes = "<puzzleset><puzzle>\n<a" + [] {
        std::string attributes;
        for (int i = 0; i < (1 << 19); ++i) {
            attributes += " b=''";  // pugixml leaves repeated names to the reader
        }
        return attributes;
    }() + "/></puzzle></puzzleset>";
    // Pointers keep the list from copying two strings of several megabytes.
    for (const std::string* text : {&tinyElements, &tinyAttributes}) {
        try {
            parseXmlText(*text);
            ADD_FAILURE() << "read";
        } catch (const PuzzleFormatError& error) {
            EXPECT_STREQ(error.what(),
                         "line 2: more XML elements and attributes than a puzzle file of its size "
                         "can need");
        }
    }
    // 1024 x 1024 cells, every other one filled: 512 runs in each of the 2048 lines.
    std::string line = "<line>";
    // 512 runs of one cell with 511 gaps take 1023 of the 1024 cells. Over the 2048 lines this
    // makes 1048576 counts, as many as the tiny elements above, but each takes 16 bytes of the
    // file. It is the share of elements in the size that gets a file refused, not their number.
    for (int i = 0; i < 512; ++i) {
        line += "<count>1</count>";
    }
    line += "</line>";
    std::string lines;
    for (int i = 0; i < 1024; ++i) {
        lines += line;
    }
    const PuzzleClues dense =
        parseXmlText("<puzzleset><puzzle><clues type=\"rows\">" + lines +
                     "</clues><clues type=\"columns\">" + lines + "</clues></puzzle></puzzleset>");
    EXPECT_EQ(dense.width, 1024);
    EXPECT_EQ(dense.height, 1024);
    // The last line is the last column, so its 512 runs show that the file was read to its end.
    EXPECT_EQ(dense.lines.back().size(), 512u);
}

TEST(PuzzleFormatsKept, TitleAndAuthorOfBothFormats) {
    // The quotes around the values are not part of them, and the 'by' line gives the author.
    const PuzzleClues house = parseNonText(houseNon);
    EXPECT_EQ(house.title, "Little House");
    EXPECT_EQ(house.author, "Ana Costa");
    const PuzzleClues flag = parseXmlText(colorFlagXml);
    EXPECT_EQ(flag.title, "Flag");
    EXPECT_EQ(flag.author, "Ana");
}

// Every writer indexes the palette by a run's colour or drops it: clues it cannot carry back are
// refused before any format writes them.
TEST(PuzzleFormatWriters, RefuseRunsNoReaderGives) {
    // Run is written with a leading :: because inside a TEST body the plain name finds the member
    // function Run of ::testing::Test.
    struct Case {
        bool colorMode;
        ::Run run;  // the only run, in row 1 of a 1 x 2 board
        const char* refusal;
    };
    // 16 and -1 are the nearest values on either side of the palette. Colour 3 is a valid entry,
    // but a black-and-white puzzle may not carry it. A length must be at least 1: an empty line is
    // a line without runs, not a run of length 0.
    const Case cases[] = {
        {true, {1, 16}, "the clues of row 1 have colour 16, outside the palette (0 to 15)"},
        {true, {1, -1}, "the clues of row 1 have colour -1, outside the palette (0 to 15)"},
        {true, {1, 1000}, "the clues of row 1 have colour 1000, outside the palette (0 to 15)"},
        {false, {1, 3}, "the clues of row 1 have colour 3 in a black-and-white puzzle"},
        {false, {0, 0}, "the clues of row 1 have a run of length 0"},
        {true, {-1, 2}, "the clues of row 1 have a run of length -1"},
    };
    for (const Case& c : cases) {
        PuzzleClues clues;
        clues.height = 1;
        clues.width = 2;
        clues.colorMode = c.colorMode;
        // Lines hold the rows first and then the columns, height + width in all: here one row with
        // the run and two empty columns.
        clues.lines = {{c.run}, {}, {}};
        // The refusal has the same words for each format, also where the name does not suit the
        // mode, such as colour clues for w.pzl.
        for (const char* name : {"w.pzl", "w.cpzl", "w.non", "w.xml"}) {
            SCOPED_TRACE(name);
            try {
                puzzleFileBytes(name, clues);
                ADD_FAILURE() << "written";
            } catch (const PuzzleFormatError& error) {
                EXPECT_EQ(std::string(error.what()), c.refusal);
            }
        }
    }
}

// A puzzle without rows or columns: our own format's separator stands after the last row, so
// a file without rows has none, or its first column would be read from it.
TEST(PuzzleFormatWriters, PuzzlesWithoutRowsOrColumnsReadBack) {
    struct Case {
        const char* name;
        std::int32_t height;
        std::int32_t width;
        const char* bytes;
    };
    // The bytes are the height, the width, the rows, a blank line and the columns. With no rows
    // the columns follow the width at once; with 2 rows and no columns the blank line comes last.
    // An empty line is written as a placeholder, 0 in .pzl and 0 15 in .cpzl, and the file name
    // alone makes that difference here.
    const Case cases[] = {
        {"zero.pzl", 0, 3, "0\n3\n0 \n0 \n0 \n"},
        {"zero.cpzl", 0, 2, "0\n2\n0 15\n0 15\n"},
        {"zero.pzl", 2, 0, "2\n0\n0 \n0 \n\n"},
        {"zero.pzl", 0, 0, "0\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " x " + std::to_string(c.width));
        PuzzleClues clues;
        clues.height = c.height;
        clues.width = c.width;
        // Gives one empty line per row and column, the number the readers insist on.
        clues.lines.resize(static_cast<std::size_t>(c.height + c.width));
        const std::string bytes = puzzleFileBytes(c.name, clues);
        EXPECT_EQ(bytes, c.bytes);
        writeBytes(c.name, bytes);
        const PuzzleClues back = readAnyPuzzle(c.name);
        EXPECT_EQ(back.height, c.height);
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.lines.size(), clues.lines.size());
    }
}

// Titles and authors may hold any bytes; each format writes them so that its reader, and for
// .xml any XML tool, takes the file.
TEST(PuzzleFormatWriters, TitlesAndAuthorsStayInsideTheirPlace) {
    PuzzleClues clues;
    clues.height = 1;
    clues.width = 1;
    // One row and one column, each with a single run of one cell, so that nothing but the title
    // and the author can trouble the formats.
    clues.lines = {{{1, 0}}, {{1, 0}}};
    clues.title = "Flag\x01 & \"pole\"\n2 <x>";
    // The length is given because the text holds a zero byte, at which a plain conversion from the
    // literal would stop. The seven bytes are "Ana ", CB, the zero byte and z.
    clues.author = std::string("Ana \xCB\0z", 7);
    // U+FFFD, the replacement character, in UTF-8.
    const std::string replaced = "\xEF\xBF\xBD";

    // XML 1.0 cannot hold the bytes 01 and 00 even when escaped, and CB without a continuation
    // byte is broken UTF-8, so each becomes one replacement character. Ampersands and angle
    // brackets are escaped; quotes may stay as they are in element text.
    const std::string xml = writeXmlPuzzle(clues);
    EXPECT_NE(xml.find("<title>Flag" + replaced + " &amp; \"pole\"\n2 &lt;x&gt;</title>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<author>Ana " + replaced + replaced + "z</author>"), std::string::npos)
        << xml;
    // Reading undoes the escapes but not the replacements, so a title or author with such bytes
    // does not come back as it was.
    const PuzzleClues fromXml = parseXmlText(xml);
    EXPECT_EQ(fromXml.title, "Flag" + replaced + " & \"pole\"\n2 <x>");
    EXPECT_EQ(fromXml.author, "Ana " + replaced + replaced + "z");

    // A .non value stands between double quotes on one line, so an inner double quote turns into a
    // single one and the newline into a space. Other bytes are written as they are, the zero byte
    // included.
    const std::string non = writeNonPuzzle(clues);
    EXPECT_EQ(non.substr(0, non.find("width")),
              "title \"Flag\x01 & 'pole' 2 <x>\"\nby \"Ana \xCB" + std::string(1, '\0') + "z\"\n");
    const PuzzleClues fromNon = parseNonText(non);
    EXPECT_EQ(fromNon.title, "Flag\x01 & 'pole' 2 <x>");
    // This author holds neither a quote nor a line end, so it returns byte for byte.
    EXPECT_EQ(fromNon.author, clues.author);
}

// True when both hold the same sizes, colour mode, runs, title and author.
bool sameClues(const PuzzleClues& a, const PuzzleClues& b) {
    return a.width == b.width && a.height == b.height && a.colorMode == b.colorMode &&
           a.title == b.title && a.author == b.author && a.lines == b.lines;
}

// Every format reads from the file's bytes alone: read over and over on another thread, each
// file gives its clues, while this thread keeps changing the game state's puzzle and finds
// every change as it made it.
TEST(PuzzleFormatTable, ReadingLeavesTheGameStateAlone) {
    // The loop below first expects colour 0 in cell 7, which the fresh default board provides.
    gameState = GameState{};
    setupDefaultBoard();
    const std::pair<const char*, const char*> files[] = {
        {"alone.pzl", "3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n"},
        {"alone.cpzl", "2\n3\n2 2 1 5 \n0 15\n\n1 2 \n1 2 \n1 5 \n"},
        {"alone.non", houseNon},
        {"alone.xml", colorFlagXml},
    };
    std::vector<PuzzleClues> expected;
    // The clues to compare with are read here, before the second thread starts, so the later reads
    // are checked against an undisturbed one.
    for (const auto& [name, text] : files) {
        writeBytes(name, text);
        expected.push_back(readAnyPuzzle(name));
    }
    // The flag is atomic because one thread polls it while the other sets it. allRead can be a
    // plain bool: the reader thread alone writes it, and it is looked at after join.
    std::atomic<bool> done{false};
    bool allRead = true;
    std::thread reader([&] {
        for (int round = 0; round < 200; ++round) {
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // The read stands on the left of && so that it still happens after a first
                // mismatch.
                allRead = sameClues(readAnyPuzzle(files[i].first), expected[i]) && allRead;
            }
        }
        done = true;
    });
    bool changesKept = true;
    // Before each write the cell must still hold the number of the step before. A reader that used
    // gameState as its workspace, even if it put it back afterwards, could be caught in between.
    for (std::int32_t step = 1; !done; ++step) {
        changesKept = gameState.board[7].color == step - 1 && changesKept;
        gameState.board[7].color = step;
        gameState.currentColor = step % 16;
    }
    reader.join();
    EXPECT_TRUE(allRead);
    EXPECT_TRUE(changesKept);
    // 26 x 10 is the default board. None of the four files has that size, so a puzzle installed by
    // a reader would show here.
    EXPECT_EQ(gameState.width, 26);
    EXPECT_EQ(gameState.height, 10);
    EXPECT_EQ(gameState.board.size(), 260u);
}

TEST(PuzzleFormatTable, ChoosesByExtensionWithoutRegardToCase) {
    // Case is ignored in the name, while the format found reports its own extension in lower case.
    EXPECT_STREQ(puzzleFormatOf("a/b.PZL").extension, ".pzl");
    EXPECT_STREQ(puzzleFormatOf("x.CPzl").extension, ".cpzl");
    EXPECT_STREQ(puzzleFormatOf("house.Non").extension, ".non");
    EXPECT_STREQ(puzzleFormatOf("flag.xml").extension, ".xml");
    // findPuzzleFormat gives nullptr for an unknown extension; puzzleFormatOf, in the next test,
    // falls back to one of our own formats.
    EXPECT_EQ(findPuzzleFormat("picture.txt"), nullptr);
}

TEST(PuzzleFormatTable, OtherNamesAreOursByTheColourNameRule) {
    // These names end in none of the four extensions and still get a format, .cpzx the colour one.
    // openPuzzle is stricter and refuses picture.txt by its extension.
    EXPECT_STREQ(puzzleFormatOf("picture.txt").extension, ".pzl");
    EXPECT_STREQ(puzzleFormatOf("puzzle").extension, ".pzl");
    EXPECT_STREQ(puzzleFormatOf("shape.cpzx").extension, ".cpzl");
}

TEST(PuzzleFormatTable, RefusesMissingAndOversizedFiles) {
    std::filesystem::remove("missing_test.non");
    EXPECT_THROW(readAnyPuzzle("missing_test.non"), PuzzleFormatError);
    {
        // A sparse file: its size is asked for, so none of it is read.
        std::ofstream big("big_test.xml", std::ios::binary);
        // Writing one byte at this offset makes the file exactly one byte larger than the bound.
        // The block closes the stream, so the full size is in place before the file is read.
        big.seekp(static_cast<std::streamoff>(maxPuzzleFileBytes));
        big.put('x');
    }
    try {
        readAnyPuzzle("big_test.xml");
        ADD_FAILURE() << "read a file larger than the bound";
    } catch (const PuzzleFormatError& error) {
        EXPECT_STREQ(error.what(), "it is larger than 64 MiB");
    }
    std::filesystem::remove("big_test.xml");
    // A file with no size to ask for and no end: read no further than the bound.
    for (const char* name : {"endless_test.xml", "endless_test.non"}) {
        // A link left by a broken-off run would make create_symlink throw.
        std::filesystem::remove(name);
        std::filesystem::create_symlink("/dev/zero", name);
        EXPECT_THROW(readAnyPuzzle(name), PuzzleFormatError) << name;
        std::filesystem::remove(name);
    }
}

// Files at their bound made of tiny lines or tiny runs are read, and refused, within a small
// multiple of their size: no string per line, no run past what a line can hold.
TEST(PuzzleFormatsMemory, FilesOfTinyLinesOrRunsAreReadInAFewTimesTheirSize) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a cap";
    }
    const auto nonBytes = static_cast<std::size_t>(maxPuzzleFileBytes);
    const auto pzlBytes = static_cast<std::size_t>(maxPzlFileBytes);
    // 16 MiB of one-cell runs: a line's worth of runs by the million.
    std::string runs;
    // The shift comes before the comparison: 8388608 rounds of two bytes each, 16 MiB.
    for (int i = 0; i < 8 << 20; ++i) {
        runs += "1 ";
    }
    struct Case {
        const char* name;
        std::string text;
        const char* failure;
    };
    const Case cases[] = {
        {"newlines.non", std::string(nonBytes, '\n'), "no 'width' line"},
        {"runs.non", "width 2\nheight 1\nrows\n" + runs + "\ncolumns\n1\n1\n",
         "the clues of row 1 need more than its 2 cells"},
        {"newlines.pzl", "1\n1\n" + std::string(pzlBytes - 4, '\n'),
         "line 7: more lines than the 1 rows and 1 columns"},
        {"runs.cpzl", "1\n2\n" + runs, "line 3: more runs than its 2 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.name, c.text);
        // Stays as it is if nothing is thrown, so a file that is read shows up as a mismatch
        // below.
        std::string failure = "read";
        {
            // The cap holds in this block alone; the check and the clean-up after it run without
            // it. Text and file are made beforehand, so the reader's own needs are what the cap
            // measures.
            const AddressSpaceLimit limit(3 * c.text.size());
            try {
                readAnyPuzzle(c.name);
            } catch (const PuzzleFormatError& error) {
                failure = error.what();
            } catch (const std::bad_alloc&) {
                // Turned into a text, running out of memory fails the comparison with the case
                // named, instead of ending the whole test.
                failure = "out of memory";
            }
        }
        EXPECT_EQ(failure, c.failure);
        // The files are 16 to 64 MiB each, so each is removed before the next is written.
        std::filesystem::remove(c.name);
    }
}

}  // namespace
