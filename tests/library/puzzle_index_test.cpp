// The puzzle index's lines and the pictures it names: what reads, and each way a line or a
// picture is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/puzzle_index.h"
#include "test_files.h"

namespace {

// Feeds index text and small picture files to the readers and checks both what comes back and the
// wording of the refusals, which arrive as PuzzleFormatError. The index-text tests work on strings
// alone; the picture tests use a fixture that writes files under one folder, which
// readLibraryPicture then reads against an index entry's size. The last test takes a picture built
// in memory on to its clues. The fixture's folder is a fixed name relative to the working
// directory and is emptied before each of its tests, so two of them must not run at once in the
// same directory.
TEST(PuzzleIndex, LinesReadInOrderSkippingBlanksAndComments) {
    const std::vector<LibraryEntry> entries = readPuzzleIndex(
        "# file, title, size, stars\n"
        "\n"
        "animals/cat.txt\tSitting Cat\t10x12\t1\r\n"
        "food/sweets/plum.txt\tPlum \xC3\xA0 la mode\t40x40\t5");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].file, "animals/cat.txt");
    // The collection is the file's path up to its last '/': "animals" here, "food/sweets" for the
    // plum below.
    EXPECT_EQ(entries[0].collection, "animals");
    EXPECT_EQ(entries[0].title, "Sitting Cat");
    EXPECT_EQ(entries[0].width, 10);
    EXPECT_EQ(entries[0].height, 12);
    EXPECT_EQ(entries[0].stars, 1);
    // The last line needs no line end; a title keeps its spaces and UTF-8.
    EXPECT_EQ(entries[1].collection, "food/sweets");
    EXPECT_EQ(entries[1].title, "Plum \xC3\xA0 la mode");
    EXPECT_EQ(entries[1].stars, 5);
    // Empty text is an index of no entries, not an error.
    EXPECT_TRUE(readPuzzleIndex("").empty());
}

TEST(PuzzleIndex, ABadLineIsRefusedByItsNumber) {
    struct Case {
        const char* line;
        // A part of the expected error, looked for anywhere in it, so a case may leave out the
        // start or the end.
        const char* message;
    };
    // Only tabs part the fields: the line with spaces counts as one field, and a tab at the end
    // adds an empty fifth. 4097x1 has few cells but a long side, while 2049x2049 has shorter sides
    // but 4,198,401 cells, so the two cover length and area apart.
    const Case cases[] = {
        {"animals/cat.txt\tCat\t10x10",
         "line 2: it has 3 fields, not 4 (file, title, size, stars)"},
        {"animals/cat.txt\tCat\t10x10\t1\t", "line 2: it has 5 fields, not 4"},
        {"animals/cat.txt Cat 10x10 1", "line 2: it has 1 fields, not 4"},
        {"\tCat\t10x10\t1", "line 2: its file is empty"},
        {"animals/cat.txt\t\t10x10\t1", "line 2: its title is empty"},
        {"cat.txt\tCat\t10x10\t1", "line 2: its file 'cat.txt' is not in a collection folder"},
        {"/animals/cat.txt\tCat\t10x10\t1", "is not in a collection folder"},
        {"../animals/cat.txt\tCat\t10x10\t1", "is not in a collection folder"},
        {"animals/../cat.txt\tCat\t10x10\t1", "is not in a collection folder"},
        {"animals//cat.txt\tCat\t10x10\t1", "is not in a collection folder"},
        {"animals\\cat.txt\tCat\t10x10\t1", "is not in a collection folder"},
        {"animals/\tCat\t10x10\t1", "is not in a collection folder"},
        {"animals/cat.txt\tCat\t10X10\t1", "line 2: its size '10X10' is not WIDTHxHEIGHT"},
        {"animals/cat.txt\tCat\t10x\t1", "its size '10x' is not"},
        {"animals/cat.txt\tCat\t0x10\t1", "its size '0x10' is not"},
        {"animals/cat.txt\tCat\t-5x10\t1", "its size '-5x10' is not"},
        {"animals/cat.txt\tCat\t10x10x10\t1", "its size '10x10x10' is not"},
        {"animals/cat.txt\tCat\t4097x1\t1", "its size '4097x1' is not"},
        {"animals/cat.txt\tCat\t2049x2049\t1", "its size '2049x2049' is not"},
        {"animals/cat.txt\tCat\t99999x1\t1", "its size '99999x1' is not"},
        {"animals/cat.txt\tCat\t10x10\t0", "line 2: its stars '0' are not 1 to 5"},
        {"animals/cat.txt\tCat\t10x10\t6", "its stars '6' are not 1 to 5"},
        {"animals/cat.txt\tCat\t10x10\t", "its stars '' are not 1 to 5"},
        {"animals/cat.txt\tCat\t10x10\t 3", "its stars ' 3' are not 1 to 5"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("# a comment\n") + c.line + "\n";
        try {
            readPuzzleIndex(text);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.line << " was read";
        } catch (const PuzzleFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.line << ": " << error.what();
        }
    }
}

// A puzzles folder of its own for the picture tests, emptied first.
class LibraryPictureFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // remove_all takes a missing folder as nothing to do, so a first run needs no special
        // case.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/animals");
    }

    // The entry of animals/NAME with the size.
    static LibraryEntry entry(const std::string& name, std::int32_t width, std::int32_t height) {
        LibraryEntry entry;
        entry.file = "animals/" + name;
        entry.collection = "animals";
        entry.title = "A Test";
        // The size is what the index claims; readLibraryPicture compares the picture's real size
        // with it.
        entry.width = width;
        entry.height = height;
        entry.stars = 1;
        return entry;
    }

    // The expected errors below spell this name out, so changing it means changing them too.
    const std::string folder = "library_picture_files";
};

TEST_F(LibraryPictureFile, BlackAndWhiteAndColourPicturesRead) {
    writeBytes(folder + "/animals/mono.txt", "#.#\r\n.##\r\n");
    const LibraryPicture mono = readLibraryPicture(folder, entry("mono.txt", 3, 2));
    EXPECT_EQ(mono.width, 3);
    EXPECT_EQ(mono.height, 2);
    EXPECT_FALSE(mono.colorMode);
    // Cells go row by row, -1 for an empty one and the colour's index for a filled one: "#.#"
    // gives 0, -1, 0 and ".##" gives -1, 0, 0.
    EXPECT_EQ(mono.cells, (std::vector<std::int32_t>{0, -1, 0, -1, 0, 0}));

    // '0' is colour 0 as '#' is; any other digit makes it a colour picture.
    writeBytes(folder + "/animals/color.txt", "0f\n.a");
    const LibraryPicture color = readLibraryPicture(folder, entry("color.txt", 2, 2));
    EXPECT_TRUE(color.colorMode);
    // The digits are hexadecimal, so 'f' is 15 and 'a' is 10; the last row needs no line end.
    EXPECT_EQ(color.cells, (std::vector<std::int32_t>{0, 15, -1, 10}));

    writeBytes(folder + "/animals/zero.txt", "0#\n..\n");
    EXPECT_FALSE(readLibraryPicture(folder, entry("zero.txt", 2, 2)).colorMode);
}

TEST_F(LibraryPictureFile, AnUnreadablePictureIsRefusedByName) {
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no such file
        std::int32_t width;
        std::int32_t height;
        const char* message;
    };
    // Sizes in the messages are width x height: two rows of "###" are 3 x 2. The last three cases
    // check only that the error names the file, leaving its reason free.
    const Case cases[] = {
        {"missing.txt", nullptr, 2, 2, "cannot read library_picture_files/animals/missing.txt"},
        {"wide.txt", "###\n###\n", 2, 2, "animals/wide.txt: it is 3 x 2, the index says 2 x 2"},
        {"tall.txt", "##\n##\n##\n", 2, 2, "animals/tall.txt: it is 2 x 3, the index says 2 x 2"},
        {"unknown.txt", "#.\n.?\n", 2, 2,
         "animals/unknown.txt: line 2, column 2: '?' is no cell of a picture"},
        {"ragged.txt", "##\n#\n", 2, 2, "animals/ragged.txt: "},
        {"letter.txt", "#g\n..\n", 2, 2, "animals/letter.txt: "},
        {"empty.txt", "", 2, 2, "animals/empty.txt: "},
    };
    for (const Case& c : cases) {
        // Nothing is written for a null, and SetUp has emptied the folder, so the reader meets a
        // name that does not exist.
        if (c.bytes != nullptr) {
            writeBytes(folder + "/animals/" + c.name, c.bytes);
        }
        try {
            readLibraryPicture(folder, entry(c.name, c.width, c.height));
            ADD_FAILURE() << c.name << " was read";
        } catch (const PuzzleFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // A folder in the file's place is refused at once, never read.
    std::filesystem::create_directories(folder + "/animals/folder.txt");
    EXPECT_THROW(readLibraryPicture(folder, entry("folder.txt", 2, 2)), PuzzleFormatError);
}

TEST_F(LibraryPictureFile, TheIndexFileIsReadFromTheFolder) {
    // No cat.txt is ever written: reading the index does not need the pictures it lists.
    writeBytes(folder + "/index.txt", "animals/cat.txt\tCat\t3x2\t2\n");
    ASSERT_EQ(readPuzzleIndexFile(folder).size(), 1u);
    writeBytes(folder + "/index.txt", "animals/cat.txt\tCat\n");
    try {
        readPuzzleIndexFile(folder);
        ADD_FAILURE() << "a line of two fields was read";
    } catch (const PuzzleFormatError& error) {
        // The whole message is compared here, to show that the index file's path is put before the
        // line's own error.
        EXPECT_EQ(std::string(error.what()),
                  "library_picture_files/index.txt: line 1: it has 2 fields, not 4 (file, "
                  "title, size, stars)");
    }
    // A missing index file is an error, whereas empty index text gives an empty list.
    std::filesystem::remove(folder + "/index.txt");
    EXPECT_THROW(readPuzzleIndexFile(folder), PuzzleFormatError);
}

TEST(LibraryPuzzle, TheCluesAreThePicturesWithItsTitle) {
    // Row 0 "1.2", row 1 "11.": colour runs split where the colour changes.
    const LibraryPicture picture{3, 2, true, {1, -1, 2, 1, 1, -1}};
    const PuzzleClues clues = libraryPuzzleClues(picture, "Two Reds");
    EXPECT_EQ(clues.title, "Two Reds");
    EXPECT_EQ(clues.width, 3);
    EXPECT_EQ(clues.height, 2);
    EXPECT_TRUE(clues.colorMode);
    // Two rows and then three columns make five lines. The assertion ends the test on any other
    // count, before the indexing below could run past the end.
    ASSERT_EQ(clues.lines.size(), 5u);
    // Writes a line's runs as "length:colour " each, so one string comparison covers their number,
    // order and values.
    const auto runs = [](const RunLine& line) {
        std::string text;
        // The leading :: is needed because a test body is a member of a class derived from
        // testing::Test, whose own member Run would be found first.
        for (const ::Run& run : line) {
            text += std::to_string(run.length) + ":" + std::to_string(run.color) + " ";
        }
        return text;
    };
    EXPECT_EQ(runs(clues.lines[0]), "1:1 1:2 ");
    EXPECT_EQ(runs(clues.lines[1]), "2:1 ");
    EXPECT_EQ(runs(clues.lines[2]), "2:1 ");
    EXPECT_EQ(runs(clues.lines[3]), "1:1 ");
    EXPECT_EQ(runs(clues.lines[4]), "1:2 ");
}

}  // namespace
