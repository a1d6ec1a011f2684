// Pictures of the menu screen: the hovered item, the mode marker and the About block.
#include "shell/draw/menu_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/game_state.h"
#include "screens/menu.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/menu_render_test.h"

namespace {

constexpr double textDepth = -20.0;
constexpr double aboutDepth = -10.0;

const Color black{0, 0, 0};
const Color hoverGrey{153, 153, 153};  // (0.6, 0.6, 0.6)
const Color red{255, 0, 0};            // palette 1, the mode marker

// A world rectangle on the plane at `depth`: left, top, right, bottom.
struct Area {
    double left, top, right, bottom, depth;
};

// Where each item's letters stand: from its left edge, between its top and one unit lower.
Area itemArea(double left, double top) {
    return {left, top, left + 4, top - 1, textDepth};
}
const Area backArea = itemArea(-10, 6);
const Area generateArea = itemArea(-10, 5);
const Area blackWhiteArea = itemArea(-2, 6);
// The marker stands one unit left of "Black-White" (y 6) or of "Color" (y 5).
const Area blackWhiteMarker{-3, 6, -2, 5, textDepth};
const Area colorMarker{-3, 5, -2, 4, textDepth};
// The same marker one unit left of each helper that is on: "Helpers" (x 5, y 6), "One line"
// (y 5), "Check" (y 4).
const Area helpersMarker{4, 6, 5, 5, textDepth};
const Area oneLineDragMarker{4, 5, 5, 4, textDepth};
const Area checkMarker{4, 4, 5, 3, textDepth};
const Area helpersArea{5, 6, 9, 3, textDepth};
// The About block's lines, centred on x = 0.5 of the plane at depth -10, from y 3.5 down.
const Area aboutArea{-3.5, 3.5, 4.5, -2.5, aboutDepth};
// The credit line, centred on x = 0.5 of the text plane, its letters below y -6.5.
const Area creditArea{-9, -6.5, 10, -7.5, textDepth};

class MenuDraw : public MenuRenderTest {
  protected:
    // Where the pixels of `color` inside the area lie, and how many there are.
    static PixelBox boxIn(const Frame& frame, Color color, Area area) {
        const PixelPosition from = pixelOf(area.left, area.top, area.depth);
        const PixelPosition to = pixelOf(area.right, area.bottom, area.depth);
        return findPixels(frame,
                          PixelRect{static_cast<int>(from.x), static_cast<int>(from.y),
                                    static_cast<int>(to.x), static_cast<int>(to.y)},
                          [color](Color c) { return near(c, color); });
    }

    static int countIn(const Frame& frame, Color color, Area area) {
        return boxIn(frame, color, area).count;
    }
};

TEST_F(MenuDraw, TheHoveredItemIsGreyAndTheOthersBlack) {
    gameState.hoverItemId = static_cast<int>(MenuItemId::Generate);
    gameState.menuPage = 0;
    const Frame frame = drawnMenu("menu_hover");
    EXPECT_GT(countIn(frame, hoverGrey, generateArea), 50);
    EXPECT_EQ(countIn(frame, black, generateArea), 0);
    EXPECT_GT(countIn(frame, black, backArea), 50);
    EXPECT_EQ(countIn(frame, hoverGrey, backArea), 0);
    EXPECT_GT(countIn(frame, black, creditArea), 50);
}

TEST_F(MenuDraw, TheMarkerStandsOnTheLineOfTheModeInForceOnTheOptionsPageOnly) {
    gameState.menuPage = 5;
    Frame frame = drawnMenu("menu_options_black_white");
    EXPECT_GT(countIn(frame, red, blackWhiteMarker), 10);
    EXPECT_EQ(countIn(frame, red, colorMarker), 0);
    EXPECT_GT(countIn(frame, black, blackWhiteArea), 50);

    gameState.colorMode = true;
    frame = drawnMenu("menu_options_color");
    EXPECT_EQ(countIn(frame, red, blackWhiteMarker), 0);
    EXPECT_GT(countIn(frame, red, colorMarker), 10);

    gameState.menuPage = 0;
    frame = drawnMenu("menu_page_0");
    EXPECT_EQ(findPixels(frame, [](Color c) { return near(c, red); }).count, 0);
    EXPECT_EQ(countIn(frame, black, blackWhiteArea), 0);  // drawn on the Options page only
    gameState.menuPage = 9;
    frame = drawnMenu("menu_page_9");
    EXPECT_EQ(findPixels(frame, [](Color c) { return near(c, red); }).count, 0);
}

TEST_F(MenuDraw, TheAboutBlockShowsOnTheAboutPageOnlyCentredHalfAUnitRight) {
    gameState.menuPage = 9;
    Frame frame = drawnMenu("menu_about");
    EXPECT_GT(countIn(frame, black, aboutArea), 500);
    // The title's letters, right of the item column: centred on x = 0.5 of the plane at -10,
    // which is pixel 400 + 0.5 x 72.4 = 436.
    const PixelBox title = boxIn(frame, black, Area{-2.2, 3.5, 5.5, 2.5, aboutDepth});
    EXPECT_NEAR(title.centerX(), 436.2, 6.0);
    for (int page : {0, 5}) {
        gameState.menuPage = page;
        frame = drawnMenu("menu_page_" + std::to_string(page) + "_no_about");
        EXPECT_EQ(countIn(frame, black, Area{-2.2, 1.5, 4.5, -2.5, aboutDepth}), 0) << page;
    }
}

// The helper items show on the Options page only, each with the marker while it is on: by
// default the helpers' item alone.
TEST_F(MenuDraw, EachHelperThatIsOnHasTheMarkerOnItsLine) {
    gameState.menuPage = 5;
    Frame frame = drawnMenu("menu_options_helpers_default");
    EXPECT_GT(countIn(frame, black, helpersArea), 100);
    EXPECT_GT(countIn(frame, red, helpersMarker), 10);
    EXPECT_EQ(countIn(frame, red, oneLineDragMarker), 0);
    EXPECT_EQ(countIn(frame, red, checkMarker), 0);

    gameState.helpers = HelperOptions{false, true, true};
    frame = drawnMenu("menu_options_helpers_switched");
    EXPECT_EQ(countIn(frame, red, helpersMarker), 0);
    EXPECT_GT(countIn(frame, red, oneLineDragMarker), 10);
    EXPECT_GT(countIn(frame, red, checkMarker), 10);

    gameState.menuPage = 0;
    frame = drawnMenu("menu_page_0_helpers");
    EXPECT_EQ(countIn(frame, black, helpersArea), 0);
    EXPECT_EQ(countIn(frame, red, checkMarker), 0);
}

}  // namespace
