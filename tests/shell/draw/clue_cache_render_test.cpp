// The clue picture kept band by band: which band a change of the view or of the clues redraws,
// and that a frame drawn with a band kept is the frame drawn afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "screens/board/board_edits.h"
#include "screens/board/board_view.h"
#include "shell/draw/clue_cache.h"
#include "shell/render/gl_setup.h"
#include "tests/shell/draw/zoomed_stripes_render_test.h"

namespace {

// The bands the cache asked to draw, in order.
std::vector<ClueBand> drawnBands;

void recordBand(ClueBand band) {
    drawnBands.push_back(band);
}

class ClueCacheDraw : public ZoomedStripesRenderTest {
  protected:
    ClueCacheDraw() : ZoomedStripesRenderTest("clue_cache_stripes.pzl") {}

    // Twice as far in again: the gap between the bands and the grid grows to 4.35 pixels (0.15 of
    // a 29-pixel slot), so that the two bands' pixels stand apart and each is made on its own.
    void SetUp() override {
        ZoomedStripesRenderTest::SetUp();
        zoomAbout(BoardPoint{0.0f, 0.0f}, 2.0f);
    }

    // The bands one frame's preparation redraws.
    std::vector<ClueBand> bandsRedrawn() {
        drawnBands.clear();
        beginFrame();
        prepareClueCache(recordBand);
        return drawnBands;
    }

    // The frame as drawn with the picture as it stands, and as drawn with a new one (a new GL
    // set-up makes every band again): they must be the same pixels.
    void expectSameAsAfresh(const std::string& name) {
        const Frame kept = drawnBoard(name + "_kept");
        initGL(viewWidth, viewHeight);
        const Frame afresh = drawnBoard(name + "_afresh");
        int differing = 0;
        for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
            differing += kept.pixels[i] == afresh.pixels[i] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << name;
    }
};

using Bands = std::vector<ClueBand>;

TEST_F(ClueCacheDraw, OnlyTheBandWhoseLookChangedIsRedrawn) {
    EXPECT_EQ(bandsRedrawn(), (Bands{ClueBand::Rows, ClueBand::Columns}));
    EXPECT_EQ(bandsRedrawn(), Bands{});  // nothing changed
    selectRectangle(CellRectangle{BoardCell{30, 30}, BoardCell{45, 41}});
    paintOrClear(CellRectangle{BoardCell{30, 30}, BoardCell{45, 41}});
    EXPECT_EQ(bandsRedrawn(), Bands{});  // a drag and its paint change only cells
    panBy(0.5f, 0.0f);                   // the rows stay where they were
    EXPECT_EQ(bandsRedrawn(), Bands{ClueBand::Columns});
    panBy(0.0f, 0.5f);  // the columns stay where they were
    EXPECT_EQ(bandsRedrawn(), Bands{ClueBand::Rows});
    gameState.clueTable[3].front().length += 1;  // a row's clue
    EXPECT_EQ(bandsRedrawn(), Bands{ClueBand::Rows});
    gameState.clueTable[80 + 3].front().length += 1;  // a column's clue
    EXPECT_EQ(bandsRedrawn(), Bands{ClueBand::Columns});
    gameState.clueTable[80 + 3].pop_back();  // one clue fewer
    EXPECT_EQ(bandsRedrawn(), Bands{ClueBand::Columns});
    panBy(0.5f, 0.5f);
    EXPECT_EQ(bandsRedrawn(), (Bands{ClueBand::Rows, ClueBand::Columns}));
    gameState.colorMode = !gameState.colorMode;
    EXPECT_EQ(bandsRedrawn(), (Bands{ClueBand::Rows, ClueBand::Columns}));
}

// Bands whose pixels meet are drawn together: on the 80 x 80 board fitted, slots of 5 pixels
// leave a gap of under a pixel between them.
TEST_F(ClueCacheDraw, BandsThatMeetAreRedrawnTogether) {
    fitWholeBoard();
    bandsRedrawn();
    gameState.clueTable[3].front().length += 1;
    EXPECT_EQ(bandsRedrawn(), (Bands{ClueBand::Rows, ClueBand::Columns}));
}

TEST_F(ClueCacheDraw, AFrameWithABandKeptIsTheFrameDrawnAfresh) {
    drawnBoard("zoomed");
    panBy(0.5f, 0.0f);
    expectSameAsAfresh("sideways");
    panBy(0.0f, 0.5f);
    expectSameAsAfresh("upwards");
    gameState.clueTable[3].front().length += 1;
    expectSameAsAfresh("row_clue");
    gameState.clueTable[80 + 3].pop_back();
    expectSameAsAfresh("column_clue");
    fitWholeBoard();
    drawnBoard("fitted");
    gameState.clueTable[5].front().length += 1;
    expectSameAsAfresh("fitted_row_clue");
}

}  // namespace
