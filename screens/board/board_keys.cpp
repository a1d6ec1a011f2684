// The board's key handler: the cursor's moves and the keys' actions on the cells.
#include "screens/board/board_keys.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "puzzle/held_cells.h"
#include "screens/board/board_area.h"
#include "screens/board/board_edits.h"
#include "screens/board/board_view.h"
#include "screens/board/key_repeats.h"
#include "screens/hint/hint.h"
#include "screens/session/puzzle_session.h"

namespace {

constexpr std::uint32_t keyH = 'H';
constexpr std::uint32_t keyX = 'X';
constexpr std::uint32_t keyY = 'Y';
constexpr std::uint32_t keyZ = 'Z';

void dropKeyRectangle() {
    if (gameState.keyRectangle) {
        gameState.keyRectangle = false;
        clearSelection();
    }
}

CellRectangle keyTarget() {
    if (gameState.keyRectangle) {
        return rectangleBetween(gameState.keyRectangleStart, gameState.cursor);
    }
    return CellRectangle{gameState.cursor, gameState.cursor};
}

void moveCursor(int columns, int rows, bool stretch) {
    if (stretch && !gameState.keyRectangle) {
        gameState.keyRectangle = true;
        gameState.keyRectangleStart = gameState.cursor;
    } else if (!stretch) {
        dropKeyRectangle();
    }
    gameState.cursor.column += columns;
    gameState.cursor.row += rows;
    keepHeldCellsOnBoard();
    if (gameState.keyRectangle) {
        selectRectangle(keyTarget());
    }
}

// The colours of the clue table in the order of their first use.
std::vector<int> clueColorsInOrder() {
    std::vector<int> colors;
    for (const ClueList& line : gameState.clueTable) {
        for (const Clue& clue : line) {
            if (clue.length > 0 &&
                std::find(colors.begin(), colors.end(), clue.color) == colors.end()) {
                colors.push_back(clue.color);
            }
        }
    }
    return colors;
}

void pickNumberedColor(std::uint32_t number) {
    if (!gameState.colorMode) {
        return;
    }
    const std::vector<int> colors = clueColorsInOrder();
    if (number <= colors.size()) {
        gameState.currentColor = colors[number - 1];
    }
}

// Undo and redo replace the board: a rectangle the keys were stretching no longer applies. A
// step of a whole puzzle moves the puzzle's session along with it.
void stepHistory(bool forward) {
    dropKeyRectangle();
    const std::deque<HistoryStep>& steps =
        forward ? gameState.history.redoSteps : gameState.history.undoSteps;
    const bool wholePuzzle = !steps.empty() && steps.back().puzzle.has_value();
    if (forward ? redoBoardChange() : undoBoardChange()) {
        if (wholePuzzle) {
            followPuzzleThroughHistory(forward);
        }
    }
}

void applyToTarget(void (*rule)(CellRectangle)) {
    const CellRectangle target = keyTarget();
    dropKeyRectangle();
    rule(target);
}

// Keys of no action are light: they do nothing, and nothing waits on them.
KeyWork workOf(std::uint32_t virtualKey, KeyModifiers modifiers) {
    if (modifiers.control) {
        return virtualKey == keyZ || virtualKey == keyY ? KeyWork::Action : KeyWork::Light;
    }
    if (virtualKey == BoardKey::Space || virtualKey == keyX) {
        return KeyWork::Action;
    }
    return virtualKey == keyH ? KeyWork::Heavy : KeyWork::Light;
}

}  // namespace

void boardKeyDown(std::uint32_t virtualKey, KeyModifiers modifiers, bool repeat) {
    if (!keyMayAct(workOf(virtualKey, modifiers), repeat)) {
        return;
    }
    const bool onGrid = gameState.width > 0 && gameState.height > 0;
    if (modifiers.control) {
        if (virtualKey == keyZ) {
            stepHistory(modifiers.shift);
        } else if (virtualKey == keyY) {
            stepHistory(true);
        }
        return;
    }
    if (!onGrid || boardViewKey(virtualKey)) {
        return;
    }
    keepHeldCellsOnBoard();
    switch (virtualKey) {
        case BoardKey::Left:
            moveCursor(-1, 0, modifiers.shift);
            break;
        case BoardKey::Right:
            moveCursor(1, 0, modifiers.shift);
            break;
        case BoardKey::Up:
            moveCursor(0, -1, modifiers.shift);
            break;
        case BoardKey::Down:
            moveCursor(0, 1, modifiers.shift);
            break;
        case BoardKey::Space:
            applyToTarget(paintOrClear);
            break;
        case keyX:
            applyToTarget(markOrUnmark);
            break;
        case keyH:
            dropKeyRectangle();
            hintKey();
            return;  // a hint shows its own cell, not the cursor
        default:
            if (virtualKey >= '1' && virtualKey <= '9') {
                pickNumberedColor(virtualKey - '0');
                break;
            }
            return;  // every other key: nothing, and the cursor stays as it was
    }
    gameState.cursorShown = true;
    keepCellInView(gameState.cursor);
}
