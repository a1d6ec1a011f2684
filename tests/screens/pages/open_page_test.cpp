// The Open page: which names a folder lists, and browsing, opening and refusing through it.
#include "screens/pages/open_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/pages/folder_listing.h"
#include "screens/pages/page_keys.h"
#include "screens/pages/puzzle_file_opener.h"
#include "screens/session/notice.h"
#include "tests/screens/pages/page_test_folder.h"

namespace {

// A 2 x 2 puzzle in the widely used plain-text format: rows "1" and "2", columns "2" and "1".
constexpr char twoByTwo[] = "width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\n";

std::vector<std::string> shownNames(const FolderListing& listing) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : listing.entries) {
        names.push_back(entry.folder ? entry.name + "/" : entry.name);
    }
    return names;
}

// Folders first, then the files of a puzzle extension in any case, each by name whatever its
// case; hidden names and other files are left out.
TEST(FolderListing, ListsFoldersThenPuzzleFilesByNameAndNothingElse) {
    const PageTestFolder folder;
    for (const char* name : {"b.pzl", "A.non", "c.CPZL", "d.xml", "notes.txt", "picture.tga",
                             ".hidden.pzl", "zoo/x.pzl", "Apes/y.txt", ".git/z.pzl"}) {
        folder.write(name, "");
    }
    const FolderListing listing = listFolder(folder.path());
    EXPECT_EQ(listing.problem, "");
    EXPECT_EQ(shownNames(listing),
              (std::vector<std::string>{"Apes/", "zoo/", "A.non", "b.pzl", "c.CPZL", "d.xml"}));
}

TEST(FolderListing, AFolderThatCannotBeReadIsAProblemNamingIt) {
    const PageTestFolder folder;
    const std::string missing = folder.path() + "/missing";
    const FolderListing listing = listFolder(missing);
    EXPECT_TRUE(listing.entries.empty());
    EXPECT_NE(listing.problem.find("\"" + missing + "\""), std::string::npos) << listing.problem;
}

TEST(FolderListing, TheParentFolderStopsAtTheTop) {
    const struct {
        const char* folder;
        const char* parent;
    } cases[] = {
        {"/a/b", "/a"},
        {"/a/b/", "/a"},
        {"/a", "/"},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parentFolder(c.folder), c.parent) << c.folder;
    }
}

class OpenPage : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        gameState.mode = AppMode::Library;
        openPage() = OpenPageState{};
        setNoticeShower([this](const char* text) { notices.emplace_back(text); });
    }
    void TearDown() override {
        setNoticeShower(nullptr);
        setPuzzleFileOpener(nullptr);
    }

    std::string selectedName() const {
        const OpenPageState& page = openPage();
        return page.listing.entries.at(static_cast<std::size_t>(page.selected)).name;
    }

    PageTestFolder folder;
    std::vector<std::string> notices;
};

// Return lists a folder; Backspace goes back up, to the folder it came from.
TEST_F(OpenPage, ReturnEntersAFolderAndBackspaceReturnsToIt) {
    folder.write("alpha/one.non", twoByTwo);
    folder.write("beta/two.non", twoByTwo);
    folder.write("top.non", twoByTwo);
    showOpenPage();
    EXPECT_EQ(openPage().folder, folder.path());
    EXPECT_EQ(selectedName(), "alpha");
    EXPECT_EQ(openPageKey(PageKey::Down), OpenRequest::Stay);
    EXPECT_EQ(selectedName(), "beta");
    openPageKey(PageKey::Return);
    EXPECT_EQ(openPage().folder, folder.path() + "/beta");
    EXPECT_EQ(selectedName(), "two.non");
    openPageKey(PageKey::Backspace);
    EXPECT_EQ(openPage().folder, folder.path());
    EXPECT_EQ(selectedName(), "beta");
    EXPECT_EQ(gameState.mode, AppMode::Library);
}

TEST_F(OpenPage, ReturnOnAPuzzleFileOpensItOnTheBoard) {
    folder.write("small.non", twoByTwo);
    showOpenPage();
    openPageKey(PageKey::Return);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.width, 2);
    EXPECT_EQ(gameState.height, 2);
}

// Without the shell's opener the page says what openPuzzle says; the board stays as it was.
TEST_F(OpenPage, AFileThatDoesNotReadIsRefusedWithTheOpenersWords) {
    folder.write("broken.non", "width 2\nheight x\n");
    showOpenPage();
    const std::int32_t width = gameState.width;
    openPageKey(PageKey::Return);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].rfind("Cannot open the puzzle \"" + folder.path() + "/broken.non\": ", 0),
              0u)
        << notices[0];
    EXPECT_EQ(gameState.mode, AppMode::Library);
    EXPECT_EQ(gameState.width, width);
}

// The shell's opener, once installed, is what opens the file, by its whole path.
TEST_F(OpenPage, TheInstalledOpenerIsGivenTheFilesPath) {
    folder.write("small.non", twoByTwo);
    std::vector<std::string> asked;
    setPuzzleFileOpener([&asked](const std::string& name) {
        asked.push_back(name);
        return false;
    });
    showOpenPage();
    openPageKey(PageKey::Return);
    EXPECT_EQ(asked, std::vector<std::string>{folder.path() + "/small.non"});
    EXPECT_TRUE(notices.empty());
}

// Pixels of the 800 x 600 window (36 a unit, the plane's top 8.33 units above pixel 300): the
// list's first row spans units 5.53 down to 4.83, pixels 101 to 126; the buttons span y 11 to
// 40, "Menu" x 15 to 94 (where the board's "Menu" label is), "Back" 105 to 184, "Up" 195 to 259.
TEST_F(OpenPage, AClickOnARowOpensItAndTheButtonsAct) {
    folder.write("inner/small.non", twoByTwo);
    showOpenPage();
    EXPECT_EQ(openPageClick(300, 113), OpenRequest::Stay);
    EXPECT_EQ(openPage().folder, folder.path() + "/inner");
    EXPECT_EQ(openPageClick(225, 25), OpenRequest::Stay);
    EXPECT_EQ(openPage().folder, folder.path());
    EXPECT_EQ(openPageClick(50, 25), OpenRequest::Menu);
    EXPECT_EQ(openPageClick(150, 25), OpenRequest::Library);
    EXPECT_EQ(openPageClick(300, 113), OpenRequest::Stay);
    EXPECT_EQ(openPageClick(300, 113), OpenRequest::Stay);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.width, 2);
}

TEST_F(OpenPage, EscapeAsksForTheLibraryAndOtherKeysStayOnThePage) {
    showOpenPage();
    EXPECT_EQ(openPageKey(PageKey::Escape), OpenRequest::Library);
    EXPECT_EQ(openPageKey('Q'), OpenRequest::Stay);
}

// A list longer than the page: the selection stays on the list and in sight, the wheel stops
// at either end.
TEST_F(OpenPage, TheSelectionAndTheWheelStayOnTheList) {
    for (int i = 0; i < 40; ++i) {
        folder.write("file" + std::to_string(100 + i) + ".non", twoByTwo);
    }
    showOpenPage();
    const auto rows = static_cast<std::int32_t>(openPageLayout().rows.size());
    ASSERT_LT(rows, 40);
    openPageKey(PageKey::Up);
    EXPECT_EQ(openPage().selected, 0);
    for (int i = 0; i < 3; ++i) {
        openPageKey(PageKey::PageDown);
    }
    EXPECT_EQ(openPage().selected, 39);
    EXPECT_EQ(openPage().firstShown, 40 - rows);
    openPageWheel(-120);
    EXPECT_EQ(openPage().firstShown, 40 - rows);
    openPageWheel(120);
    EXPECT_EQ(openPage().firstShown, 40 - rows - 3);
    openPageWheel(120 * 40);
    EXPECT_EQ(openPage().firstShown, 0);
    openPageKey(PageKey::Down);
    EXPECT_EQ(openPage().selected, 39);
    EXPECT_EQ(openPage().firstShown, 40 - rows);
}

// A folder that cannot be listed, and is gone or is no folder, gives way to the nearest folder
// above it that lists: a page whose folder and the folders above it have gone is not stuck on
// their listing, and Up goes on from where it lands.
TEST_F(OpenPage, AFolderThatCannotBeListedGivesWayToTheNearestAboveThatLists) {
    enum class Act { Up, ShowAgain, OpenTheEntryB, Browse };
    const struct {
        const char* what;
        const char* shown;    // the folder listed first, in the case's tree
        const char* removed;  // then removed, with everything in it
        Act act;
        const char* browsed;  // for Act::Browse: the folder asked for
        const char* asked;    // the folder the problem names
        const char* landed;   // the folder listed after
        bool gone;            // the problem says the folder is gone, else it is the listing's
    } cases[] = {
        {"its folder and the parent gone, Up", "a/b/c", "a/b", Act::Up, "", "a/b", "a", true},
        {"three folders gone, Up", "a/b/c", "a", Act::Up, "", "a/b", "", true},
        {"its folder gone, shown again", "a/b/c", "a/b", Act::ShowAgain, "", "a/b/c", "a", true},
        {"a folder listed gone before it opens", "a", "a/b", Act::OpenTheEntryB, "", "a/b", "a",
         true},
        {"a puzzle file asked for as a folder", "a", "", Act::Browse, "top.non", "top.non", "",
         false},
    };
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const auto& c = cases[i];
        const std::string root = folder.path() + "/case" + std::to_string(i);
        const auto in = [&root](const std::string& name) {
            return name.empty() ? root : root + "/" + name;
        };
        folder.write("case" + std::to_string(i) + "/top.non", twoByTwo);
        folder.write("case" + std::to_string(i) + "/a/b/c/deep.non", twoByTwo);
        folder.write("case" + std::to_string(i) + "/a/other/small.non", twoByTwo);
        openPage() = OpenPageState{};
        browseFolder(in(c.shown));
        ASSERT_EQ(openPage().folder, in(c.shown)) << c.what;
        if (c.removed[0] != '\0') {
            std::filesystem::remove_all(in(c.removed));
        }
        switch (c.act) {
            case Act::Up:
                openPageKey(PageKey::Backspace);
                break;
            case Act::ShowAgain:
                showOpenPage();
                break;
            case Act::OpenTheEntryB:
                ASSERT_EQ(selectedName(), "b") << c.what;
                openPageKey(PageKey::Return);
                break;
            case Act::Browse:
                browseFolder(in(c.browsed));
                break;
        }
        const OpenPageState& page = openPage();
        EXPECT_EQ(page.folder, in(c.landed)) << c.what;
        const std::string problem =
            c.gone ? "The folder \"" + in(c.asked) + "\" is gone: showing \"" + in(c.landed) + "\"."
                   : listFolder(in(c.asked)).problem;
        EXPECT_EQ(page.problem, problem) << c.what;
        EXPECT_EQ(shownNames(page.listing), shownNames(listFolder(in(c.landed)))) << c.what;
        openPageKey(PageKey::Backspace);
        EXPECT_EQ(page.folder, parentFolder(in(c.landed))) << c.what;
        EXPECT_EQ(page.problem, "") << c.what;
    }
}

// Only where no folder above the one asked for lists either, as above a relative name, does the
// listing stay as it was, saying why.
TEST_F(OpenPage, WhenNoFolderAboveListsTheListingStays) {
    folder.write("small.non", twoByTwo);
    showOpenPage();
    browseFolder("missing/deeper");
    EXPECT_EQ(openPage().folder, folder.path());
    EXPECT_EQ(selectedName(), "small.non");
    EXPECT_NE(openPage().problem.find("\"missing/deeper\""), std::string::npos)
        << openPage().problem;
}

}  // namespace
