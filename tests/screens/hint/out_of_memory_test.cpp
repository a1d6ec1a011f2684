// The hint's and Check's workers on a board whose search does not fit in the memory left: each
// tells the player so, and the game goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "address_space_limit.h"
#include "puzzle/game_state.h"
#include "puzzle/picture_clues.h"
#include "screens/hint/hint.h"
#include "screens/hint/mark_check.h"
#include "screens/session/line_notice.h"

namespace {

// A random 1000 x 1000 picture's clues on a board of no marks: its search allocates some 190 MB.
void setLargePuzzle() {
    constexpr std::int32_t side = 1000;
    gameState = GameState{};
    CellGrid picture(static_cast<std::size_t>(side) * side);
    std::uint32_t next = 1;
    for (Cell& cell : picture) {
        next = next * 1103515245u + 12345u;
        cell.state = (next >> 16) % 2 == 0 ? CellState::Filled : CellState::Empty;
    }
    gameState.width = side;
    gameState.height = side;
    gameState.clueTable = clueTableOfPicture(picture, side, side, false);
    gameState.board.assign(picture.size(), Cell{CellState::Unknown, 0, 0});
    ++gameState.cellChanges;
}

// Room for the worker's thread and the question it copies, not for the search.
constexpr std::uint64_t roomBytes = std::uint64_t{96} << 20;

TEST(OutOfMemory, EachWorkerSaysSoAndTheGameGoesOn) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a cap";
    }
    struct Case {
        const char* name;
        void (*start)();
        void (*await)();
        void (*take)();
        std::string (*shown)();  // what the player reads after
        const char* text;
    };
    const Case cases[] = {
        {"Check",
         [] {
             gameState.helpers.check = true;
             refreshMarkCheck();
         },
         awaitMarkCheck, [] { refreshMarkCheck(); }, [] { return lineNoticeText(); },
         "Check: not enough memory for this puzzle's answers"},
        {"hint", hintKey, awaitPendingHint, [] { takeFinishedHint(); },
         [] { return gameState.hint.message; }, "No hint: not enough memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLargePuzzle();
        {
            const AddressSpaceLimit limit(roomBytes);
            c.start();
            c.await();
        }
        c.take();
        EXPECT_EQ(c.shown(), c.text);
        EXPECT_FALSE(hintPending());
        EXPECT_FALSE(markCheckPending());
        EXPECT_TRUE(wrongMarks().empty());
        dropMarkCheck();
        dropPendingHint();
    }
}

}  // namespace
