// grilo-cli convert between every format, round trips that give back the same bytes, what a
// format cannot hold refused, and clues and solve on the other formats.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli_process.h"

namespace {

using Convert = CliProcessTest;

// The Windows build has no .xml format (Debian has no pugixml for mingw-w64): the cases that go
// through .xml run against the Linux build only.
const char* const noXmlOnWindows = "the Windows build refuses .xml puzzles";

// The picture #.# / ### / .#. and its clues in our format.
const char* const crossPicture = "#.#\n###\n.#.\n";
const char* const crossPzl = "3\n3\n1 1 \n3 \n1 \n\n2 \n2 \n2 \n";
const char* const crossNon = "width 3\nheight 3\n\nrows\n1,1\n3\n1\n\ncolumns\n2\n2\n2\n";

TEST_F(Convert, BlackAndWhiteRoundTripThroughEveryFormat) {
    if (windowsBuild()) {
        GTEST_SKIP() << noXmlOnWindows;
    }
    writeBytes(file("cross.txt"), crossPicture);
    ASSERT_EQ(run("clues cross.txt cross.pzl").status, 0);
    ASSERT_EQ(readBytes(file("cross.pzl")), puzzleBytes(crossPzl));
    EXPECT_EQ(run("convert cross.pzl cross.non").status, 0);
    EXPECT_EQ(readBytes(file("cross.non")), crossNon);
    EXPECT_EQ(run("convert cross.non cross.xml").status, 0);
    EXPECT_EQ(run("convert cross.xml back.pzl").status, 0);
    EXPECT_EQ(readBytes(file("back.pzl")), puzzleBytes(crossPzl));
    EXPECT_EQ(run("convert cross.xml back.non").status, 0);
    EXPECT_EQ(readBytes(file("back.non")), crossNon);
    // A black-and-white puzzle in our colour format is painted in colour 0.
    EXPECT_EQ(run("convert cross.non cross.cpzl").status, 0);
    EXPECT_EQ(readBytes(file("cross.cpzl")),
              puzzleBytes("3\n3\n1 0 1 0 \n3 0 \n1 0 \n\n2 0 \n2 0 \n2 0 \n"));
}

TEST_F(Convert, ColourRoundTripAndNonRefusesColour) {
    if (windowsBuild()) {
        GTEST_SKIP() << noXmlOnWindows;
    }
    writeBytes(file("two.txt"), "13\n.3\n");
    ASSERT_EQ(run("clues two.txt two.cpzl").status, 0);
    const std::string cpzl = puzzleBytes("2\n2\n1 1 1 3 \n1 3 \n\n1 1 \n2 3 \n");
    ASSERT_EQ(readBytes(file("two.cpzl")), cpzl);
    EXPECT_EQ(run("convert two.cpzl two.xml").status, 0);
    EXPECT_EQ(run("convert two.xml back.cpzl").status, 0);
    EXPECT_EQ(readBytes(file("back.cpzl")), cpzl);
    EXPECT_EQ(failure(run("convert two.xml two.non")),
              "grilo-cli: cannot write two.non: a colour puzzle cannot be written as .non "
              "(black-and-white only)\n");
    EXPECT_EQ(failure(run("convert two.cpzl two.pzl")),
              "grilo-cli: cannot write two.pzl: a colour puzzle cannot be written as .pzl "
              "(black-and-white only)\n");
    EXPECT_EQ(run("solve two.xml").out, "13\n.3\nsolved\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"back.cpzl", "two.cpzl", "two.txt", "two.xml"}));
}

TEST_F(Convert, TitleAndAuthorSurviveBetweenNonAndXml) {
    if (windowsBuild()) {
        GTEST_SKIP() << noXmlOnWindows;
    }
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
    if (windowsBuild()) {
        GTEST_SKIP() << noXmlOnWindows;
    }
    write("odd.non",
          std::string("title \"Flag\x01\x1B[1m & <pole>\"\nby \"Ana \xCB\xFF\"\nwidth 1\n"
                      "height 1\nrows\n1\ncolumns\n1\n"));
    ASSERT_EQ(run("convert odd.non odd.xml").status, 0);
    // xmllint (scripts/install-deps installs it) refuses control characters and malformed UTF-8.
    EXPECT_EQ(std::system(("xmllint --noout " + file("odd.xml").string()).c_str()), 0);
}

TEST_F(Convert, UnreadableInputsAndWrongNamesWriteNothing) {
    writeBytes(file("broken.non"), "width 2\nrows\n");
    writeBytes(file("cross.pzl"), crossPzl);
    EXPECT_EQ(failure(run("convert broken.non out.pzl")),
              "grilo-cli: cannot read broken.non: line 2: 'rows' before the 'height' line\n");
    EXPECT_EQ(failure(run("solve broken.non")),
              "grilo-cli: cannot read broken.non: line 2: 'rows' before the 'height' line\n");
    EXPECT_EQ(failure(run("convert cross.pzl")), "grilo-cli: usage: grilo-cli convert IN OUT\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"broken.non", "cross.pzl"}));
}

TEST_F(Convert, ColoursOutsideThePaletteAreRefusedBeforeAnyWrite) {
    const char* const colors[] = {"-1", "16", "63", "255", "1000", "2147483647", "-2147483648"};
    for (const char* color : colors) {
        SCOPED_TRACE(color);
        write("bad.cpzl", std::string("2\n1\n1 3 \n0 15\n\n1 ") + color + " \n");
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
    EXPECT_EQ(readBytes(file("out.txt")), puzzleBytes(crossPzl));
}

TEST_F(Convert, CluesWritesTheOtherFormatsByName) {
    if (windowsBuild()) {
        GTEST_SKIP() << noXmlOnWindows;
    }
    writeBytes(file("cross.txt"), crossPicture);
    EXPECT_EQ(run("clues cross.txt cross.non").status, 0);
    EXPECT_EQ(readBytes(file("cross.non")), crossNon);
    EXPECT_EQ(run("clues cross.txt cross.xml").status, 0);
    EXPECT_EQ(run("solve cross.xml").out, "#.#\n###\n.#.\nsolved\n");
    writeBytes(file("two.txt"), "13\n.3\n");
    EXPECT_EQ(run("clues two.txt two.xml").status, 0);
    EXPECT_EQ(run("solve two.xml").out, "13\n.3\nsolved\n");
    // As under a black-and-white name of ours, the colours are ignored.
    EXPECT_EQ(run("clues two.txt two.non").status, 0);
    EXPECT_EQ(readBytes(file("two.non")), "width 2\nheight 2\n\nrows\n2\n1\n\ncolumns\n1\n2\n");
}

}  // namespace
