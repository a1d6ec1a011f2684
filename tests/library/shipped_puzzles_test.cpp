// Every puzzle the game ships, as the build copies it beside the game: its index line reads,
// its picture reads at the index's size, the complete solver finds exactly one answer, which
// is the picture, and the grade is the index's.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "library/difficulty.h"
#include "library/puzzle_index.h"

namespace {

const std::string puzzlesFolder = GRILO_PUZZLES_FOLDER;

// The shipped index's entries; none when it does not read (IndexReads then fails).
std::vector<LibraryEntry> shippedEntries() {
    try {
        return readPuzzleIndexFile(puzzlesFolder);
    } catch (const PuzzleFormatError&) {
        return {};
    }
}

TEST(ShippedIndex, IndexReads) {
    std::vector<LibraryEntry> entries;
    ASSERT_NO_THROW(entries = readPuzzleIndexFile(puzzlesFolder));
    EXPECT_GE(entries.size(), 20u);
}

TEST(ShippedIndex, EveryFileOnceInAKnownCollection) {
    const std::set<std::string> collections = {"animals",  "plants",  "food",
                                               "objects",  "tools",   "buildings",
                                               "vehicles", "symbols", "faces"};
    std::set<std::string> files;
    for (const LibraryEntry& entry : shippedEntries()) {
        EXPECT_TRUE(files.insert(entry.file).second) << entry.file << " is listed twice";
        EXPECT_EQ(collections.count(entry.collection), 1u) << entry.file;
    }
}

class ShippedPuzzle : public ::testing::TestWithParam<LibraryEntry> {};

TEST_P(ShippedPuzzle, HasOneAnswerThePictureAndTheIndexsGrade) {
    const LibraryEntry& entry = GetParam();
    LibraryPicture picture;
    ASSERT_NO_THROW(picture = readLibraryPicture(puzzlesFolder, entry));
    EXPECT_EQ(picture.width, entry.width);
    EXPECT_EQ(picture.height, entry.height);
    const PuzzleClues clues = libraryPuzzleClues(picture, entry.title);
    EXPECT_EQ(clues.title, entry.title);

    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOf(clues), clues.width, clues.height, clues.colorMode);
    const CompleteAnswer answer = solveComplete(puzzle, {});
    ASSERT_EQ(answer.verdict, Verdict::Unique);
    // The one answer is the picture: the clues are the picture's own.
    ASSERT_EQ(answer.solutions[0].size(), picture.cells.size());
    for (std::size_t i = 0; i < picture.cells.size(); ++i) {
        const Cell& cell = answer.solutions[0][i];
        const std::int32_t index = cell.state == CellState::Filled ? cell.color : -1;
        ASSERT_EQ(index, picture.cells[i]) << "cell " << i;
    }
    EXPECT_EQ(gradePuzzle(clues).stars, entry.stars);
}

// "animals/cat.txt" as "animals_cat_txt": a case name of letters, digits and '_'.
std::string caseName(const ::testing::TestParamInfo<LibraryEntry>& info) {
    std::string name = info.param.file;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Library, ShippedPuzzle, ::testing::ValuesIn(shippedEntries()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedPuzzle);

}  // namespace
