// grilo-cli convert between every format, round trips that give back the same bytes, what a
// format cannot hold refused, and clues and solve on the other formats.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli_process.h"

namespace {

using Convert = CliProcessTest;

// The picture #.# / ### / .#. and its clues in our format.
const char* const crossPicture = "#.#\n###\n.#.\n";
// Row count, column count, one clue line per row, an empty line, then one per column. Each number
// is followed by a space: row 0, "#.#", gives "1 1 ", and column 0, filled in rows 0 and 1, gives
// "2 ".
const char* const crossPzl = "3\n3\n1 1 \n3 \n1 \n\n2 \n2 \n2 \n";
// Here the width comes before the height, and the runs of a line are parted by commas, with no
// space at the end.
const char* const crossNon = "width 3\nheight 3\n\nrows\n1,1\n3\n1\n\ncolumns\n2\n2\n2\n";

TEST_F(Convert, BlackAndWhiteRoundTripThroughEveryFormat) {
    writeBytes(file("cross.txt"), crossPicture);
    ASSERT_EQ(run("clues cross.txt cross.pzl").status, 0);
    // Every later step starts from this file, so a wrong one ends the test here.
    ASSERT_EQ(readBytes(file("cross.pzl")), puzzleBytes(crossPzl));
    EXPECT_EQ(run("convert cross.pzl cross.non").status, 0);
    EXPECT_EQ(readBytes(file("cross.non")), crossNon);
    EXPECT_EQ(run("convert cross.non cross.xml").status, 0);
    // The XML's own bytes are not compared; what counts is that both formats come back from it
    // unchanged.
    EXPECT_EQ(run("convert cross.xml back.pzl").status, 0);
    EXPECT_EQ(readBytes(file("back.pzl")), puzzleBytes(crossPzl));
    EXPECT_EQ(run("convert cross.xml back.non").status, 0);
    EXPECT_EQ(readBytes(file("back.non")), crossNon);
    // A black-and-white puzzle in our colour format is painted in colour 0.
    EXPECT_EQ(run("convert cross.non cross.cpzl").status, 0);
    // Each run is now a pair of length and colour: "1 0 1 0 " is two runs of one cell, both in
    // colour 0.
    EXPECT_EQ(readBytes(file("cross.cpzl")),
              puzzleBytes("3\n3\n1 0 1 0 \n3 0 \n1 0 \n\n2 0 \n2 0 \n2 0 \n"));
}

TEST_F(Convert, ColourRoundTripAndNonRefusesColour) {
    writeBytes(file("two.txt"), "13\n.3\n");
    ASSERT_EQ(run("clues two.txt two.cpzl").status, 0);
    // Row 0, "13", is one cell of colour 1 and one of colour 3, hence "1 1 1 3 ": runs of
    // different colours may touch. Column 1 holds colour 3 twice, hence "2 3 ".
    const std::string cpzl = puzzleBytes("2\n2\n1 1 1 3 \n1 3 \n\n1 1 \n2 3 \n");
    ASSERT_EQ(readBytes(file("two.cpzl")), cpzl);
    EXPECT_EQ(run("convert two.cpzl two.xml").status, 0);
    EXPECT_EQ(run("convert two.xml back.cpzl").status, 0);
    EXPECT_EQ(readBytes(file("back.cpzl")), cpzl);
    // The refusal must not depend on where the colours were read from, so it is tried from XML
    // here and from our own colour format below.
    EXPECT_EQ(failure(run("convert two.xml two.non")),
              "grilo-cli: cannot write two.non: a colour puzzle cannot be written as .non "
              "(black-and-white only)\n");
    EXPECT_EQ(failure(run("convert two.cpzl two.pzl")),
              "grilo-cli: cannot write two.pzl: a colour puzzle cannot be written as .pzl "
              "(black-and-white only)\n");
    EXPECT_EQ(run("solve two.xml").out, "13\n.3\nsolved\n");
    // Neither two.non nor two.pzl is listed: a refused conversion leaves no partly written output.
    EXPECT_EQ(files(), (std::vector<std::string>{"back.cpzl", "two.cpzl", "two.txt", "two.xml"}));
}

TEST_F(Convert, TitleAndAuthorSurviveBetweenNonAndXml) {
    // The input has no empty lines before "rows" and "columns" but the result does, so this
    // compares with the writer's layout, not with the input's bytes.
    writeBytes(
        file("house.non"),
        "title \"Little House\"\nby \"Ana Costa\"\nwidth 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
    EXPECT_EQ(run("convert house.non house.xml").status, 0);
    EXPECT_EQ(run("convert house.xml back.non").status, 0);
    EXPECT_EQ(readBytes(file("back.non")),
              "title \"Little House\"\nby \"Ana Costa\"\nwidth 2\nheight 1\n\nrows\n2\n\ncolumns\n"
              "1\n1\n");
}

TEST_F(Convert, TitlesOfAnyBytesGiveAnXmlThatXmlToolsTake) {
    // The title holds two control characters and the markup characters & and <, which XML cannot
    // take as they are. In the author, \xCB opens a two-byte UTF-8 sequence that \xFF cannot
    // continue.
    write("odd.non",
          std::string("title \"Flag\x01\x1B[1m & <pole>\"\nby \"Ana \xCB\xFF\"\nwidth 1\n"
                      "height 1\nrows\n1\ncolumns\n1\n"));
    ASSERT_EQ(run("convert odd.non odd.xml").status, 0);
    // xmllint (scripts/install-deps installs it) refuses control characters and malformed UTF-8.
    EXPECT_EQ(std::system(("xmllint --noout " + file("odd.xml").string()).c_str()), 0);
}

TEST_F(Convert, UnreadableInputsAndWrongNamesWriteNothing) {
    writeBytes(file("broken.non"), "width 2\nrows\n");
    // Written with plain "\n" ends for both builds, so the Windows build has to read those as
    // well.
    writeBytes(file("cross.pzl"), crossPzl);
    EXPECT_EQ(failure(run("convert broken.non out.pzl")),
              "grilo-cli: cannot read broken.non: line 2: 'rows' before the 'height' line\n");
    EXPECT_EQ(failure(run("solve broken.non")),
              "grilo-cli: cannot read broken.non: line 2: 'rows' before the 'height' line\n");
    EXPECT_EQ(failure(run("convert cross.pzl")), "grilo-cli: usage: grilo-cli convert IN OUT\n");
    // Only the two inputs remain: out.pzl was never created, not even empty.
    EXPECT_EQ(files(), (std::vector<std::string>{"broken.non", "cross.pzl"}));
}

TEST_F(Convert, ColoursOutsideThePaletteAreRefusedBeforeAnyWrite) {
    // -1 and 16 lie just outside the range 0 to 15; the last two are the limits of a 32-bit int.
    const char* const colors[] = {"-1", "16", "63", "255", "1000", "2147483647", "-2147483648"};
    for (const char* color : colors) {
        SCOPED_TRACE(color);
        write("bad.cpzl", std::string("2\n1\n1 3 \n0 15\n\n1 ") + color + " \n");
        // The second output is the input itself, converted to its own format, so reading and
        // writing share one name.
        for (const char* out : {"bad.xml", "bad.cpzl"}) {
            EXPECT_EQ(failure(run(std::string("convert bad.cpzl ") + out)),
                      std::string("grilo-cli: cannot read bad.cpzl: line 6: colour ") + color +
                          " is outside the palette (0 to 15)\n");
        }
        EXPECT_EQ(files(), std::vector<std::string>{"bad.cpzl"});
    }
}

TEST_F(Convert, ANameOfNoFormatIsOurs) {
    writeBytes(file("cross.pzl"), crossPzl);
    EXPECT_EQ(run("convert cross.pzl out.txt").status, 0);
    // The extension .txt names no puzzle format, so the output is our black-and-white one.
    EXPECT_EQ(readBytes(file("out.txt")), puzzleBytes(crossPzl));
}

TEST_F(Convert, CluesWritesTheOtherFormatsByName) {
    writeBytes(file("cross.txt"), crossPicture);
    EXPECT_EQ(run("clues cross.txt cross.non").status, 0);
    EXPECT_EQ(readBytes(file("cross.non")), crossNon);
    EXPECT_EQ(run("clues cross.txt cross.xml").status, 0);
    // The XML is checked by solving it: the picture that comes out must be the one the clues were
    // made from.
    EXPECT_EQ(run("solve cross.xml").out, "#.#\n###\n.#.\nsolved\n");
    writeBytes(file("two.txt"), "13\n.3\n");
    EXPECT_EQ(run("clues two.txt two.xml").status, 0);
    EXPECT_EQ(run("solve two.xml").out, "13\n.3\nsolved\n");
    // As under a black-and-white name of ours, the colours are ignored.
    EXPECT_EQ(run("clues two.txt two.non").status, 0);
    // Row 0, "13", becomes a single run of 2, where the colour formats keep two runs of 1.
    EXPECT_EQ(readBytes(file("two.non")), "width 2\nheight 2\n\nrows\n2\n1\n\ncolumns\n1\n2\n");
}

// Each system parses XML with its own library (pugixml, XmlLite); a file is read or refused
// alike, in the same words: broken XML, a colour never declared, one clue set alone, and a file
// of so many tiny elements that its document would take many times its size.
TEST_F(Convert, XmlIsReadAndRefusedAlikeOnEverySystem) {
    std::string tinyElements = "<puzzleset><puzzle>" + std::string(1 << 19, ' ') + "\n";
    for (int i = 0; i < (1 << 19); ++i) {
        tinyElements += "<a/>";
    }
    tinyElements += "</puzzle></puzzleset>";
    struct Case {
        const char* name;
        std::string text;
        const char* refusal;  // after "cannot read NAME: "; "" for a file read
    };
    const Case cases[] = {
        {"doctype.xml",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE puzzleset SYSTEM \"puzzleset.dtd\">\n"
         "<!-- a comment -->\n<puzzleset><puzzle><color name=\"red\">e01</color>"
         "<clues type=\"rows\"><line><count color=\"red\"> 1 </count></line></clues>"
         "<clues type=\"columns\"><line><count color=\"red\"><![CDATA[1]]></count></line>"
         "</clues></puzzle></puzzleset>\n",
         ""},
        {"broken.xml", "<puzzleset><puzzle>\n<clues type=\"rows\">\n</puzzle>",
         "line 3: not well-formed XML (Start-end tags mismatch)"},
        {"undeclared.xml",
         "<puzzle><clues type=\"rows\"><line><count color=\"blue\">1</count></line></clues>"
         "<clues type=\"columns\"><line/></clues></puzzle>",
         "line 1, <count>: colour 'blue' is not declared"},
        {"rows.xml", "<puzzle>\n<clues type=\"rows\"><line/></clues></puzzle>",
         "line 2, <clues>: no columns clues beside these"},
        {"tiny.xml", tinyElements,
         "line 2: more XML elements and attributes than a puzzle file of its size can need"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.text);
        const CliRun result = run(std::string("solve ") + c.name);
        // An empty refusal marks a file that must be read; its 1 x 1 puzzle solves to one cell of
        // colour 1.
        if (*c.refusal == '\0') {
            EXPECT_EQ(result.out, "1\nsolved\n");
            continue;
        }
        EXPECT_EQ(failure(result),
                  std::string("grilo-cli: cannot read ") + c.name + ": " + c.refusal + "\n");
    }
}

}  // namespace
