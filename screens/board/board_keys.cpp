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

// True when the cursor's cell lies in the part of the grid the view shows.
bool cursorInView() {
    const BoardLayout shown = shownLayout();
    const CellSpan columns = shownColumns(shown);
    const CellSpan rows = shownRows(shown);
    const BoardCell c = gameState.cursor;
    return c.column >= columns.first && c.column <= columns.last && c.row >= rows.first &&
           c.row <= rows.last;
}

// The cell of the view nearest the cursor: where an arrow puts a cursor the view left behind.
// The first and last lines shown may be cut by the window or a frozen band: they are taken only
// when nothing else shows.
BoardCell nearestShownCell() {
    const BoardLayout shown = shownLayout();
    const auto inner = [](CellSpan span) {
        return span.last - span.first >= 2 ? CellSpan{span.first + 1, span.last - 1} : span;
    };
    const CellSpan columns = inner(shownColumns(shown));
    const CellSpan rows = inner(shownRows(shown));
    const BoardCell c = gameState.cursor;
    if (columns.last < columns.first || rows.last < rows.first) {
        return c;
    }
    return BoardCell{std::clamp(c.column, columns.first, columns.last),
                     std::clamp(c.row, rows.first, rows.last)};
}

// Moves the cursor by the step; true when the view is to follow it. After the view moved away
// from the cursor, the arrow brings the cursor to the view instead, and the view stays.
bool moveCursor(int columns, int rows, bool stretch) {
    if (!cursorInView()) {
        dropKeyRectangle();
        gameState.cursor = nearestShownCell();
        return false;
    }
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
    return true;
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
    bool followCursor = false;
    switch (virtualKey) {
        case BoardKey::Left:
            followCursor = moveCursor(-1, 0, modifiers.shift);
            break;
        case BoardKey::Right:
            followCursor = moveCursor(1, 0, modifiers.shift);
            break;
        case BoardKey::Up:
            followCursor = moveCursor(0, -1, modifiers.shift);
            break;
        case BoardKey::Down:
            followCursor = moveCursor(0, 1, modifiers.shift);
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
            }
            return;  // a colour or no action: the cursor and the view stay as they were
    }
    gameState.cursorShown = true;
    // Only a key that moves the cursor moves the view, to follow it.
    if (followCursor) {
        keepCellInView(gameState.cursor);
    }
}
