// A play session on any puzzle file: the file is opened as a drop opens it, then the input's
// bytes play keys, pointer drags, hints, undo, redo, Solve and further opens, and after each step
// the board must be whole, its cells valid, the cursor on it, and the history true to what the
// session saw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "screens/board/board_keys.h"
#include "screens/board/board_pointer.h"
#include "screens/board/key_repeats.h"
#include "screens/hint/hint.h"
#include "screens/menu.h"
#include "shell/puzzle_opening.h"
#include "tests/fuzz/board_timeline.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/shell/recording_platform.h"

namespace {

const char* const extensions[] = {".non", ".xml", ".pzl", ".cpzl"};

// The menu's "Back" and "Solve" items, as pixels of the window.
constexpr int menuItemX = 100;
constexpr int backItemY = 102;
constexpr int solveItemY = 174;

// Hints run the complete solver: a few, on small boards, keep each input quick.
constexpr int hintsPerSession = 3;
constexpr std::size_t hintBoardCells = 225;

// A 3 x 2 puzzle of our own, the board the game shows before the drop:
//   # # .
//   # . #
const char startPuzzle[] = "width 3\nheight 2\nrows\n2\n1,1\ncolumns\n2\n1\n1\n";

// The input's bytes, taken one at a time; zero once they are used up.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }
    // The next `count` bytes as a block of their own, fewer when fewer are left.
    std::string take(std::size_t count) {
        const std::size_t taken = count < size_ - at_ ? count : size_ - at_;
        std::string block(reinterpret_cast<const char*>(data_ + at_), taken);
        at_ += taken;
        return block;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A board-plane point from two bytes, spread over the board and a cell beyond each edge, so
// presses land in the grid, on the clues, in the margins and on the "Menu" label.
BoardPoint pointFrom(Bytes& bytes) {
    const BoardLayout& l = gameState.layout;
    const float left = l.boardLeft - l.cellSize;
    const float right = l.gridLeft + static_cast<float>(gameState.width + 1) * l.cellSize;
    const float top = l.boardTop + l.cellSize;
    const float bottom = l.gridTop - static_cast<float>(gameState.height + 1) * l.cellSize;
    const float across = static_cast<float>(bytes.next()) / 255.0f;
    const float down = static_cast<float>(bytes.next()) / 255.0f;
    return BoardPoint{left + across * (right - left), top + down * (bottom - top)};
}

bool insideBoard(const BoardCell& cell) {
    if (gameState.width == 0 || gameState.height == 0) {
        return cell.column == 0 && cell.row == 0;
    }
    return 0 <= cell.column && cell.column < gameState.width && 0 <= cell.row &&
           cell.row < gameState.height;
}

void checkBoard() {
    const GameState& g = gameState;
    require(g.width >= 0 && g.height >= 0, "the sizes are not negative");
    require(
        g.board.size() == static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height),
        "the board is width x height");
    require(cellStatesValid(), "every cell state is valid");
    require(insideBoard(g.cursor), "the cursor is on the board");
    require(insideBoard(g.keyRectangleStart), "the key rectangle starts on the board");
}

class Session {
  public:
    Session(RecordingPlatform& system, std::string dropped, std::string start)
        : system_(system), dropped_(std::move(dropped)), start_(std::move(start)) {}

    // Opens the name as a drop does: a failure shows one box and leaves the game as it was.
    void open(const std::string& name) {
        const std::uint64_t before = boardDigest();
        const std::size_t boxes = system_.boxes.size();
        const bool opened = openPuzzleOrSayWhy(name.c_str());
        require(system_.boxes.size() == boxes + (opened ? 0 : 1), "only a failed open says why");
        require(opened || boardDigest() == before, "a failed open changes nothing");
    }

    void play(Bytes& bytes, BoardTimeline& timeline) {
        while (!bytes.empty()) {
            // The window routes keys and the pointer to the board only while it shows.
            if (gameState.mode == AppMode::Menu) {
                menuClick(menuItemX, backItemY);
            }
            const std::uint8_t op = bytes.next();
            const HistoryMark before = historyMark();
            const bool historyKey = step(op, bytes);
            timeline.afterStep(before, historyKey);
            checkBoard();
        }
    }

  private:
    // One step of the session; true when it was an undo or redo key.
    bool step(std::uint8_t op, Bytes& bytes) {
        const bool repeat = (op & 0x80) != 0;
        const bool shift = (op & 0x40) != 0;
        switch (op & 0x0F) {
            case 0: {
                const std::uint32_t arrows[] = {BoardKey::Left, BoardKey::Up, BoardKey::Right,
                                                BoardKey::Down};
                boardKeyDown(arrows[(op >> 4) & 3], KeyModifiers{shift, false}, repeat);
                break;
            }
            case 1:
                boardKeyDown(BoardKey::Space, KeyModifiers{false, false}, repeat);
                break;
            case 2:
                boardKeyDown('X', KeyModifiers{false, false}, repeat);
                break;
            case 3:
                if (gameState.board.size() <= hintBoardCells && hintsLeft_ > 0) {
                    hintsLeft_ -= repeat ? 0 : 1;
                    boardKeyDown('H', KeyModifiers{false, false}, repeat);
                    // No frame loop here to take the worker's answer: wait for it.
                    finishPendingHint();
                }
                break;
            case 4:
                boardKeyDown('Z', KeyModifiers{shift, true}, repeat);
                return true;
            case 5:
                boardKeyDown(shift ? 'Z' : 'Y', KeyModifiers{shift, true}, repeat);
                return true;
            case 6:
                boardKeyDown('0' + bytes.next() % 10, KeyModifiers{false, false}, repeat);
                break;
            case 7:
            case 8:
                drag(op & 1, bytes);
                break;
            case 9:
            case 10:
            case 11:
            case 12:
            case 13:
                pointer(op & 0x0F, pointFrom(bytes));
                break;
            case 14:
                // The menu's Solve, reached as the player reaches it: the "Menu" label, then the
                // item.
                gameState.mode = AppMode::Menu;
                menuClick(menuItemX, solveItemY);
                break;
            default:
                if (repeat) {
                    keyRepeatsFrameShown();
                } else {
                    reopen(bytes.next());
                }
                break;
        }
        return false;
    }

    // A whole drag, left (paint) or right (mark), from one point to another.
    static void drag(int left, Bytes& bytes) {
        const BoardPoint from = pointFrom(bytes);
        const BoardPoint to = pointFrom(bytes);
        if (left != 0) {
            boardLeftPress(from.x, from.y);
            boardPointerMove(to.x, to.y);
            boardLeftRelease(to.x, to.y);
        } else {
            boardRightPress(from.x, from.y);
            boardRightRelease(to.x, to.y);
        }
    }

    // One pointer message on its own, so a press and its release may have other steps between.
    static void pointer(int kind, BoardPoint point) {
        switch (kind) {
            case 9:
                boardLeftPress(point.x, point.y);
                break;
            case 10:
                boardLeftRelease(point.x, point.y);
                break;
            case 11:
                boardRightPress(point.x, point.y);
                break;
            case 12:
                boardRightRelease(point.x, point.y);
                break;
            default:
                boardPointerMove(point.x, point.y);
                break;
        }
    }

    // Another drop: the same file, the start puzzle, a file that is not there, or a name of no
    // puzzle format.
    void reopen(std::uint8_t which) {
        switch (which % 4) {
            case 0:
                open(dropped_);
                break;
            case 1:
                open(start_);
                break;
            case 2:
                open(scratchFile(".missing.non"));
                break;
            default:
                open(scratchFile(".txt"));
                break;
        }
    }

    RecordingPlatform& system_;
    std::string dropped_;
    std::string start_;
    int hintsLeft_ = hintsPerSession;
};

}  // namespace

// The first byte picks the dropped file's extension, the next two its length (little-endian);
// then come its bytes, and the rest plays the session.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RecordingPlatform system;
    system.calls.clear();
    system.boxes.clear();
    Bytes bytes(data, size);
    const char* extension = extensions[bytes.next() % 4];
    const std::size_t length = bytes.next() | static_cast<std::size_t>(bytes.next()) << 8;
    const std::string file = bytes.take(length);
    const std::string dropped = scratchFile(extension);
    writeScratch(dropped, reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    const std::string start = scratchFile(".start.non");
    writeScratch(start, reinterpret_cast<const std::uint8_t*>(startPuzzle), sizeof startPuzzle - 1);

    // Start-up: a puzzle on the board with no history before it, then the drop.
    resetGame();
    buildMenu();
    require(openPuzzleOrSayWhy(start.c_str()), "the start puzzle opens");
    clearBoardHistory();
    BoardTimeline timeline;
    Session session(system, dropped, start);
    const HistoryMark before = historyMark();
    session.open(dropped);
    timeline.afterStep(before, false);
    checkBoard();

    session.play(bytes, timeline);
    timeline.walkBackAndForth();
    checkBoard();
    return 0;
}
