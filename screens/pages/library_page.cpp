// The library page's shelf: reading it, laying it out on the text plane, and the pointer's and
// the keys' work on it.
#include "screens/pages/library_page.h"

#include <algorithm>
#include <cmath>

#include "library/endless_puzzle.h"
#include "library/puzzle_key.h"
#include "puzzle/board_check.h"
#include "puzzle/game_state.h"
#include "puzzle/open_puzzle.h"
#include "puzzle/puzzle_clues.h"
#include "screens/pages/endless_maker.h"
#include "screens/pages/library_folder.h"
#include "screens/pages/page_keys.h"
#include "screens/session/notice.h"
#include "screens/session/puzzle_session.h"

namespace {

// The page's measures in text-plane units (36 pixels each in the 800 x 600 window).
constexpr float margin = 0.4f;
constexpr float buttonHeight = 0.8f;
constexpr float firstRowDown = 0.3f;   // from the plane's top to the first row of buttons
constexpr float secondRowDown = 1.3f;  // and to the endless controls' row
constexpr float shelfDown = 2.4f;      // and to the shelf's window
constexpr float headingHeight = 0.8f;
constexpr float thumbnailSide = 2.6f;
constexpr float captionHeight = 1.0f;
constexpr float columnGap = 0.45f;
constexpr float rowGap = 0.4f;
constexpr float rowStep = thumbnailSide + captionHeight + rowGap;

// A button of the given id and words whose box starts at `left` on the row at `top`.
PageButton button(LibraryButton id, const char* text, float left, float width, float top) {
    return PageButton{static_cast<std::int32_t>(id), text,
                      PlaneBox{left, top, left + width, top - buttonHeight}};
}

std::int32_t shelfSize() {
    return static_cast<std::int32_t>(libraryPage().shelf.size());
}

// The shelf's order: collections as the index first names them, then by cells, then by width.
void sortShelf(std::vector<ShelfPuzzle>& shelf) {
    std::vector<std::string> collections;
    for (const ShelfPuzzle& puzzle : shelf) {
        if (std::find(collections.begin(), collections.end(), puzzle.entry.collection) ==
            collections.end()) {
            collections.push_back(puzzle.entry.collection);
        }
    }
    const auto rank = [&collections](const ShelfPuzzle& puzzle) {
        return std::find(collections.begin(), collections.end(), puzzle.entry.collection) -
               collections.begin();
    };
    std::stable_sort(shelf.begin(), shelf.end(),
                     [&rank](const ShelfPuzzle& a, const ShelfPuzzle& b) {
                         if (rank(a) != rank(b)) {
                             return rank(a) < rank(b);
                         }
                         const std::int64_t cellsA = std::int64_t{a.entry.width} * a.entry.height;
                         const std::int64_t cellsB = std::int64_t{b.entry.width} * b.entry.height;
                         return cellsA != cellsB ? cellsA < cellsB : a.entry.width < b.entry.width;
                     });
}

ShelfPuzzle readShelfPuzzle(const std::string& folder, const LibraryEntry& entry) {
    ShelfPuzzle puzzle;
    puzzle.entry = entry;
    try {
        puzzle.picture = readLibraryPicture(folder, entry);
        puzzle.key = puzzleKeyOf(libraryPuzzleClues(puzzle.picture, entry.title));
        puzzle.progress = progressSummaryOf(puzzle.key);
    } catch (const PuzzleFormatError& error) {
        puzzle.picture = LibraryPicture{};
        puzzle.problem = error.what();
    }
    return puzzle;
}

float shelfScrollLimit() {
    const LibraryLayout layout = libraryLayout();
    const float shown = layout.shelfArea.top - layout.shelfArea.bottom;
    return std::max(0.0f, layout.shelfHeight - shown);
}

void scrollShelf(float scroll) {
    libraryPage().scroll = std::max(0.0f, std::min(scroll, shelfScrollLimit()));
}

// Scrolls just enough that the selected puzzle's thumbnail and caption show whole.
void keepSelectionInSight() {
    LibraryPageState& page = libraryPage();
    if (page.selected < 0 || page.selected >= shelfSize()) {
        return;
    }
    const LibraryLayout layout = libraryLayout();
    const PlaneBox& thumbnail = layout.thumbnails[static_cast<std::size_t>(page.selected)];
    const PlaneBox& caption = layout.captions[static_cast<std::size_t>(page.selected)];
    // A heading just above the first row of its collection comes into sight with it.
    const float above = thumbnail.top + headingHeight - layout.shelfArea.top;
    const float below = layout.shelfArea.bottom - caption.bottom;
    if (above > 0) {
        scrollShelf(page.scroll - above);
    } else if (below > 0) {
        scrollShelf(page.scroll + below);
    }
}

// The puzzle of the row above (rows -1) or below (rows 1) whose middle is nearest the
// selected one's; the selection itself when there is no such row.
std::int32_t nearestInNextRow(std::int32_t rows) {
    const LibraryLayout layout = libraryLayout();
    const std::int32_t from = libraryPage().selected;
    const PlaneBox& at = layout.thumbnails[static_cast<std::size_t>(from)];
    const float middle = (at.left + at.right) / 2;
    std::int32_t best = from;
    for (std::int32_t i = 0; i < shelfSize(); ++i) {
        const PlaneBox& box = layout.thumbnails[static_cast<std::size_t>(i)];
        const float step = rows < 0 ? box.top - at.top : at.top - box.top;
        if (step < rowStep / 2) {
            continue;
        }
        if (best == from) {
            best = i;
            continue;
        }
        const PlaneBox& chosen = layout.thumbnails[static_cast<std::size_t>(best)];
        const float chosenStep = rows < 0 ? chosen.top - at.top : at.top - chosen.top;
        const float distance = std::fabs((box.left + box.right) / 2 - middle);
        const float chosenDistance = std::fabs((chosen.left + chosen.right) / 2 - middle);
        if (step < chosenStep - rowStep / 2 ||
            (std::fabs(step - chosenStep) < rowStep / 2 && distance < chosenDistance)) {
            best = i;
        }
    }
    return best;
}

void select(std::int32_t index) {
    LibraryPageState& page = libraryPage();
    page.selectionShown = true;
    if (shelfSize() == 0) {
        return;
    }
    page.selected = std::max(0, std::min(index, shelfSize() - 1));
    page.chosen = shelfPuzzleHasProgress(page.selected) ? page.selected : -1;
    keepSelectionInSight();
}

std::int32_t puzzleAt(BoardPoint point) {
    const LibraryLayout layout = libraryLayout();
    if (!boxHolds(layout.shelfArea, point)) {
        return -1;
    }
    for (std::int32_t i = 0; i < shelfSize(); ++i) {
        const PlaneBox& thumbnail = layout.thumbnails[static_cast<std::size_t>(i)];
        const PlaneBox& caption = layout.captions[static_cast<std::size_t>(i)];
        if (boxHolds(PlaneBox{thumbnail.left, thumbnail.top, thumbnail.right, caption.bottom},
                     point)) {
            return i;
        }
    }
    return -1;
}

// The endless puzzles' row at `top`: the size and the stars with their buttons and "Play", or
// the making's progress and "Stop" while it runs.
void layEndlessRow(LibraryLayout& layout, float left, float top) {
    const float bottom = top - buttonHeight;
    layout.endlessLabel = PlaneBox{left, top, left + 3.0f, bottom};
    if (endlessPending()) {
        layout.progressBox = PlaneBox{left + 3.2f, top, left + 12.2f, bottom};
        layout.buttons.push_back(button(LibraryButton::Stop, "Stop", left + 12.5f, 2.2f, top));
        return;
    }
    layout.buttons.push_back(button(LibraryButton::SizeDown, "-", left + 3.2f, 0.8f, top));
    layout.sizeBox = PlaneBox{left + 4.1f, top, left + 6.7f, bottom};
    layout.buttons.push_back(button(LibraryButton::SizeUp, "+", left + 6.8f, 0.8f, top));
    layout.buttons.push_back(button(LibraryButton::StarsDown, "-", left + 8.0f, 0.8f, top));
    layout.starsBox = PlaneBox{left + 8.9f, top, left + 11.2f, bottom};
    layout.buttons.push_back(button(LibraryButton::StarsUp, "+", left + 11.3f, 0.8f, top));
    layout.buttons.push_back(button(LibraryButton::Make, "Play", left + 12.5f, 2.2f, top));
}

// The start over's question and its "Yes" at the row's right end, away from "Start over" above,
// so that a double click on "Start over" asks and then takes the question away.
void layQuestionRow(LibraryLayout& layout, float left, float right, float top) {
    constexpr float yesWidth = 4.6f;
    layout.questionBox = PlaneBox{left, top, right - yesWidth - 0.3f, top - buttonHeight};
    layout.buttons.push_back(button(LibraryButton::ConfirmStartOver, "Yes, start over",
                                    right - yesWidth, yesWidth, top));
}

// The shelf's puzzle on the board, or -1.
std::int32_t puzzleOnBoard() {
    const std::string key = puzzleKeyOf(cluesOfGame());
    for (std::int32_t i = 0; i < shelfSize(); ++i) {
        if (libraryPage().shelf[static_cast<std::size_t>(i)].key == key) {
            return i;
        }
    }
    return -1;
}

// Opens the shelf's puzzle on a blank board with its time from none, keeping its solves and best
// time, as one step of the history: undo brings back the puzzle that was on the board.
void startShelfPuzzleOver(std::int32_t index) {
    const ShelfPuzzle& puzzle = libraryPage().shelf[static_cast<std::size_t>(index)];
    const bool onBoard = puzzle.key == puzzleKeyOf(cluesOfGame());
    // The puzzle on the board, installed once more, starts afresh in its session.
    playPuzzleClues(libraryPuzzleClues(puzzle.picture, puzzle.entry.title));
    const CellGrid blank = gameState.board;
    beginPuzzleSession(libraryOrigin(puzzle.entry.file));
    if (!onBoard) {
        // Any other comes back from its save, with no step of the history: its marks and time
        // go the same way, so the session takes in the blank board at its next tick.
        gameState.board = blank;
        gameState.timer.milliseconds = 0;
        ++gameState.cellChanges;
        gameState.solved = boardAgreesWithClues();
    }
}

void stepEndless(std::int32_t& value, std::int32_t step, std::int32_t least, std::int32_t most) {
    value = std::max(least, std::min(value + step, most));
}

LibraryRequest pressButton(LibraryButton id) {
    LibraryPageState& page = libraryPage();
    switch (id) {
        case LibraryButton::Back:
            return LibraryRequest::Back;
        case LibraryButton::Continue:
            if (continueLastPuzzle()) {
                gameState.mode = AppMode::Playing;
                gameState.puzzleReady = true;
            }
            break;
        case LibraryButton::Open:
            return LibraryRequest::Open;
        case LibraryButton::SizeDown:
            stepEndless(page.endlessSize, -endlessSizeStep, minEndlessSize, maxEndlessSize);
            break;
        case LibraryButton::SizeUp:
            stepEndless(page.endlessSize, endlessSizeStep, minEndlessSize, maxEndlessSize);
            break;
        case LibraryButton::StarsDown:
            stepEndless(page.endlessStars, -1, 1, 5);
            break;
        case LibraryButton::StarsUp:
            stepEndless(page.endlessStars, 1, 1, 5);
            break;
        case LibraryButton::Make:
            startEndlessPuzzle(page.endlessSize, page.endlessStars);
            break;
        case LibraryButton::Stop:
            dropEndlessPuzzle();
            break;
        case LibraryButton::StartOver:
            page.askedStartOver = page.chosen;
            break;
        case LibraryButton::ConfirmStartOver:
            // Shown only while the question is asked, whose answer libraryPageClick takes.
            break;
    }
    return LibraryRequest::None;
}

}  // namespace

LibraryPageState& libraryPage() {
    static LibraryPageState page;
    return page;
}

LibraryLayout libraryLayout() {
    const PlaneBox plane = pagePlane();
    const float left = plane.left + margin;
    const float right = plane.right - margin;
    const LibraryPageState& page = libraryPage();
    LibraryLayout layout;
    const float first = plane.top - firstRowDown;
    layout.buttons.push_back(button(LibraryButton::Back, "Back", left, 2.2f, first));
    if (page.continueShown) {
        layout.buttons.push_back(
            button(LibraryButton::Continue, "Continue", left + 2.5f, 3.4f, first));
    }
    layout.buttons.push_back(button(LibraryButton::Open, "Open...", left + 6.2f, 3.0f, first));
    if (page.chosen >= 0 || page.askedStartOver >= 0) {
        layout.buttons.push_back(
            button(LibraryButton::StartOver, "Start over", left + 9.5f, 3.6f, first));
    }

    const float second = plane.top - secondRowDown;
    if (page.askedStartOver >= 0) {
        layQuestionRow(layout, left, right, second);
    } else {
        layEndlessRow(layout, left, second);
    }

    layout.shelfArea = PlaneBox{left, plane.top - shelfDown, right, plane.bottom + margin};
    const std::int32_t columns = std::max(
        1, static_cast<std::int32_t>((right - left + columnGap) / (thumbnailSide + columnGap)));
    const std::vector<ShelfPuzzle>& shelf = page.shelf;
    float y = layout.shelfArea.top + page.scroll;
    std::int32_t column = 0;
    for (std::size_t i = 0; i < shelf.size(); ++i) {
        if (i == 0 || shelf[i].entry.collection != shelf[i - 1].entry.collection) {
            // Below the last row of the collection before, full or not.
            if (i != 0) {
                y -= rowStep;
            }
            layout.headings.push_back(ShelfHeading{shelf[i].entry.collection,
                                                   PlaneBox{left, y, right, y - headingHeight}});
            y -= headingHeight;
            column = 0;
        } else if (column == columns) {
            y -= rowStep;
            column = 0;
        }
        const float x = left + column * (thumbnailSide + columnGap);
        layout.thumbnails.push_back(PlaneBox{x, y, x + thumbnailSide, y - thumbnailSide});
        layout.captions.push_back(
            PlaneBox{x, y - thumbnailSide, x + thumbnailSide, y - thumbnailSide - captionHeight});
        ++column;
    }
    if (!shelf.empty()) {
        y -= thumbnailSide + captionHeight;
    }
    layout.shelfHeight = layout.shelfArea.top + page.scroll - y;
    return layout;
}

bool shelfPuzzleHasProgress(std::int32_t index) {
    const LibraryPageState& page = libraryPage();
    if (index < 0 || index >= shelfSize()) {
        return false;
    }
    const ShelfPuzzle& puzzle = page.shelf[static_cast<std::size_t>(index)];
    if (!puzzle.problem.empty()) {
        return false;
    }
    if (index == page.playing) {
        // The board and its time are what would go; an untouched board's time has no save.
        const bool marked =
            std::any_of(gameState.board.begin(), gameState.board.end(),
                        [](const Cell& cell) { return cell.state != CellState::Unknown; });
        return marked || gameState.timer.milliseconds > 0;
    }
    return puzzle.progress.played;
}

std::string startOverQuestion() {
    const LibraryPageState& page = libraryPage();
    if (page.askedStartOver < 0 || page.askedStartOver >= shelfSize()) {
        return "";
    }
    const std::string& title =
        page.shelf[static_cast<std::size_t>(page.askedStartOver)].entry.title;
    return "Start " + title + " over? Its marks and time go.";
}

void showLibraryPage() {
    LibraryPageState& page = libraryPage();
    const std::string folder = libraryFolder();
    page.shelf.clear();
    page.problem.clear();
    page.hovered = -1;
    page.hoveredButton = -1;
    // Asked once: nothing is saved while the page shows.
    page.continueShown = hasLastPuzzle();
    try {
        for (const LibraryEntry& entry : readPuzzleIndexFile(folder)) {
            page.shelf.push_back(readShelfPuzzle(folder, entry));
        }
    } catch (const PuzzleFormatError& error) {
        page.problem = error.what();
    }
    sortShelf(page.shelf);
    page.selected = std::max(0, std::min(page.selected, shelfSize() - 1));
    page.playing = puzzleOnBoard();
    page.askedStartOver = -1;
    page.chosen = page.selectionShown && shelfPuzzleHasProgress(page.selected) ? page.selected : -1;
    scrollShelf(page.scroll);
}

void libraryPagePointerMove(int pixelX, int pixelY) {
    const BoardPoint point = pagePoint(pixelX, pixelY);
    LibraryPageState& page = libraryPage();
    page.hoveredButton = buttonAt(libraryLayout().buttons, point);
    page.hovered = puzzleAt(point);
    page.selectionShown = false;
    if (shelfPuzzleHasProgress(page.hovered)) {
        page.chosen = page.hovered;
    }
}

LibraryRequest libraryPageClick(int pixelX, int pixelY) {
    const BoardPoint point = pagePoint(pixelX, pixelY);
    LibraryPageState& page = libraryPage();
    const std::int32_t id = buttonAt(libraryLayout().buttons, point);
    if (page.askedStartOver >= 0) {
        const std::int32_t asked = page.askedStartOver;
        page.askedStartOver = -1;
        if (id == static_cast<std::int32_t>(LibraryButton::ConfirmStartOver)) {
            startShelfPuzzleOver(asked);
        }
        return LibraryRequest::None;
    }
    if (id >= 0) {
        return pressButton(static_cast<LibraryButton>(id));
    }
    const std::int32_t puzzle = puzzleAt(point);
    if (puzzle >= 0) {
        page.selected = puzzle;
        playShelfPuzzle(puzzle);
    }
    return LibraryRequest::None;
}

void libraryPageWheel(std::int32_t delta) {
    constexpr float notch = 120.0f;
    scrollShelf(libraryPage().scroll - delta / notch * rowStep);
}

LibraryRequest libraryPageKey(std::uint32_t virtualKey) {
    LibraryPageState& page = libraryPage();
    if (page.askedStartOver >= 0) {
        page.askedStartOver = -1;
        return LibraryRequest::None;
    }
    switch (virtualKey) {
        case PageKey::Escape:
            return LibraryRequest::Back;
        case PageKey::Left:
            select(page.selected - 1);
            break;
        case PageKey::Right:
            select(page.selected + 1);
            break;
        case PageKey::Up:
            select(shelfSize() > 0 ? nearestInNextRow(-1) : 0);
            break;
        case PageKey::Down:
            select(shelfSize() > 0 ? nearestInNextRow(1) : 0);
            break;
        case PageKey::Return:
            if (shelfSize() > 0) {
                playShelfPuzzle(page.selected);
            }
            break;
        default:
            break;
    }
    return LibraryRequest::None;
}

void playShelfPuzzle(std::int32_t index) {
    if (index < 0 || index >= shelfSize()) {
        return;
    }
    const ShelfPuzzle& puzzle = libraryPage().shelf[static_cast<std::size_t>(index)];
    if (!puzzle.problem.empty()) {
        showNotice(puzzle.problem.c_str());
        return;
    }
    // The puzzle being played goes on where it was, its marks and time kept.
    if (!puzzle.key.empty() && puzzle.key == puzzleKeyOf(cluesOfGame())) {
        gameState.mode = AppMode::Playing;
        gameState.puzzleReady = true;
        return;
    }
    playPuzzleClues(libraryPuzzleClues(puzzle.picture, puzzle.entry.title));
    beginPuzzleSession(libraryOrigin(puzzle.entry.file));
}
