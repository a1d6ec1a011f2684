// The About page's words stand clear of the menu's items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzle/game_state.h"
#include "screens/menu.h"
#include "screens/menu_settings.h"
#include "shell/draw/about_text.h"
#include "tests/shell/draw/menu_render_test.h"

namespace {

class AboutDraw : public MenuRenderTest {
  protected:
    // The menu over the light background, where its black letters are the only dark pixels.
    Frame drawnPage(int page, const std::string& name) {
        gameState.menuPage = page;
        return drawnMenu(name);
    }
};

// The items' letters (page Back: items and credit line only) and the About page's own dark
// pixels (those it adds) share no pixel, nor a column within the items' rows.
TEST_F(AboutDraw, TheAboutWordsStandClearOfTheItems) {
    const Frame items = drawnPage(static_cast<int>(MenuItemId::Back), "about_items_only");
    const Frame about = drawnPage(static_cast<int>(MenuItemId::About), "about_page_alone");
    const auto dark = [](Color c) { return c.red < 80 && c.green < 80 && c.blue < 80; };
    // The items fill the rows from pixel 84 (top 6) to 336 (top 0, one unit tall).
    PixelBox itemBox{items.width, items.height, -1, -1, 0};
    for (int y = 84; y <= 336; ++y) {
        for (int x = 0; x < items.width; ++x) {
            if (dark(items.at(x, y))) {
                itemBox.left = std::min(itemBox.left, x);
                itemBox.right = std::max(itemBox.right, x);
                ++itemBox.count;
            }
        }
    }
    ASSERT_GT(itemBox.count, 500);
    int aboutPixels = 0;
    int overItems = 0;
    for (int y = 0; y < about.height; ++y) {
        for (int x = 0; x < about.width; ++x) {
            if (!dark(about.at(x, y)) || dark(items.at(x, y))) {
                continue;
            }
            ++aboutPixels;
            if (y >= 84 && y <= 336 && x <= itemBox.right + 5) {
                ++overItems;
            }
        }
    }
    EXPECT_GT(aboutPixels, 2000);
    EXPECT_EQ(overItems, 0) << "the items end at pixel " << itemBox.right;
}

// Every line of the About page ends above the credit line, with a row of light pixels between
// them: the fourteen lines' spacing is what keeps them clear of it.
TEST_F(AboutDraw, TheAboutLinesEndAboveTheCreditLine) {
    const Frame items = drawnPage(static_cast<int>(MenuItemId::Back), "about_items_and_credit");
    const Frame about = drawnPage(static_cast<int>(MenuItemId::About), "about_page_alone");
    const auto dark = [](Color c) { return c.red < 80 && c.green < 80 && c.blue < 80; };
    // Below the items (which end at pixel 336) the Back page's only letters are the credit line.
    int creditTop = items.height;
    for (int y = items.height - 1; y > 400; --y) {
        for (int x = 0; x < items.width; ++x) {
            if (dark(items.at(x, y))) {
                creditTop = y;
            }
        }
    }
    ASSERT_LT(creditTop, items.height);
    int lowestAboutRow = -1;
    for (int y = 0; y < about.height; ++y) {
        for (int x = 0; x < about.width; ++x) {
            if (dark(about.at(x, y)) && !dark(items.at(x, y))) {
                lowestAboutRow = std::max(lowestAboutRow, y);
            }
        }
    }
    EXPECT_LT(lowestAboutRow, creditTop - 1) << "the credit line starts at pixel " << creditTop;
}

// The page names the view's controls: the wheel, + and -, the middle drag and Home; and every
// line keeps to the 28 letters the page has room for beside the items.
TEST(AboutText, NamesTheViewsControlsInShortLines) {
    std::string all;
    for (const char* line : aboutLines) {
        EXPECT_LE(std::string(line).size(), 28u) << line;
        all += std::string(line) + "\n";
    }
    for (const char* words : {"Wheel", "+ and -", "Middle drag", "Home"}) {
        EXPECT_NE(all.find(words), std::string::npos) << words;
    }
}

}  // namespace
