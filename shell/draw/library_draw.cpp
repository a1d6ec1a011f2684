// The library page: its buttons, the endless puzzles' controls and the shelf of thumbnails.
#include "shell/draw/library_draw.h"

#include <algorithm>
#include <string>

#include "library/endless_puzzle.h"
#include "puzzle/game_state.h"
#include "screens/board/puzzle_timer.h"
#include "screens/pages/endless_maker.h"
#include "screens/pages/library_page.h"
#include "screens/pages/library_screens.h"
#include "shell/draw/open_page_draw.h"
#include "shell/draw/page_draw.h"
#include "shell/render/gl.h"

namespace {

// These scales are upper limits on letter size: drawBoxText shrinks a line that is wider than its
// box, so a long title or problem text comes out smaller instead of running over its neighbours.
constexpr float headingScale = 0.6f;
constexpr float labelScale = 0.55f;
constexpr float captionScale = 0.42f;
constexpr float centreScale = 0.6f;

// The picture's cells stand in front of their white ground, behind the text plane.
constexpr float cellsBehind = 0.01f;

// Used for the thumbnails' captions as well as the endless controls, so both write a size alike:
// 20 and 15 give "20 x 15".
std::string sizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// "animals" as a heading: "Animals".
std::string headingText(std::string collection) {
    // The empty check must come first, since the next tests read the first letter. Only a to z is
    // raised; a name starting with a digit or a capital passes unchanged. The string came in by
    // value, so the shelf's own collection name keeps its spelling.
    if (!collection.empty() && collection[0] >= 'a' && collection[0] <= 'z') {
        collection[0] = static_cast<char>(collection[0] - 'a' + 'A');
    }
    return collection;
}

// The caption's first (0) or second (1) line.
PlaneBox captionLine(const PlaneBox& caption, int line) {
    const float height = (caption.top - caption.bottom) / 2;
    const float top = caption.top - line * height;
    return PlaneBox{caption.left, top, caption.right, top - height};
}

// The picture's cells, square, centred in the box on a white ground.
void drawPicture(const LibraryPicture& picture, const PlaneBox& box) {
    fillBox(box, FloatColor{1.0f, 1.0f, 1.0f});
    // A picture without cells leaves just the white ground; going on would divide the box by zero.
    if (picture.width <= 0 || picture.height <= 0) {
        return;
    }
    // The smaller of the two fits keeps the cells square and the whole picture inside. A 20 x 10
    // picture in a box 4 wide and 3 high gets cells of 0.2, not 0.3, and so covers 4 by 2, with
    // 0.5 left free above and below.
    const float cell =
        std::min((box.right - box.left) / picture.width, (box.top - box.bottom) / picture.height);
    const float left = (box.left + box.right - cell * picture.width) / 2;
    const float top = (box.top + box.bottom + cell * picture.height) / 2;
    const float z = gameState.textDepth - cellsBehind;
    // The current colour is saved too, because usePaletteColor changes it for each drawn cell.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    for (std::int32_t row = 0; row < picture.height; ++row) {
        for (std::int32_t column = 0; column < picture.width; ++column) {
            // Cells are stored row by row from the top, so the array must hold at least width
            // times height entries.
            const std::int32_t color =
                picture.cells[static_cast<std::size_t>(row * picture.width + column)];
            // A negative value is no palette index: the cell is left out and the white ground
            // shows through.
            if (color < 0) {
                continue;
            }
            usePaletteColor(color);
            const float x = left + column * cell;
            const float y = top - row * cell;
            glVertex3f(x, y, z);
            glVertex3f(x + cell, y, z);
            glVertex3f(x + cell, y - cell, z);
            glVertex3f(x, y - cell, z);
        }
    }
    glEnd();
    glPopAttrib();
}

// The share done as a bar along the thumbnail's foot and its percentage in the middle.
void drawProgress(double doneFraction, const PlaneBox& box) {
    const float inset = 0.25f;
    const PlaneBox bar{box.left + inset, box.bottom + 0.55f, box.right - inset, box.bottom + inset};
    fillBox(bar, PageColor::Paper);
    // Clamped so that the filled part can't leave the bar, whatever fraction comes in. In a box 4
    // wide the bar is 3.5 wide, and a half done fills 1.75 of it.
    const auto done = static_cast<float>(std::max(0.0, std::min(doneFraction, 1.0)));
    // Layer 1 puts the fill in front of the paper; on the same layer the two would lie at one
    // depth.
    fillBox(PlaneBox{bar.left, bar.top, bar.left + done * (bar.right - bar.left), bar.bottom},
            PageColor::Done, 1);
    outlineBox(bar, ScreenColor::Black, 1.0f);
    // The cast cuts off decimals, so adding 0.5 first rounds to the nearest percent: 0.426 gives
    // 43.1 and shows as 43%.
    const std::string percent = std::to_string(static_cast<int>(done * 100 + 0.5)) + "%";
    // The text's box starts at the bar's top edge, so the percentage is centred in the space above
    // the bar, not in the whole thumbnail.
    drawBoxText(percent, PlaneBox{box.left, box.top, box.right, bar.top}, centreScale, true,
                ScreenColor::Black);
}

// Solved: the picture, its title and its best time. Else its size and stars, over how much is
// done when it was played.
void drawThumbnail(const ShelfPuzzle& puzzle, const PlaneBox& box, const PlaneBox& caption) {
    const ProgressSummary& progress = puzzle.progress;
    // The problem is tested before the progress, so an unreadable puzzle shows its mark even if it
    // is recorded as solved.
    if (!puzzle.problem.empty()) {
        fillBox(box, PageColor::Unplayed);
        drawBoxText("!", box, centreScale, true, ScreenColor::CorrectionRed);
        drawBoxText("cannot be read", captionLine(caption, 0), captionScale, true,
                    ScreenColor::Black);
    } else if (progress.solved) {
        drawPicture(puzzle.picture, box);
        drawBoxText(puzzle.entry.title, captionLine(caption, 0), captionScale, true,
                    ScreenColor::Black);
        drawBoxText(timeText(progress.bestMilliseconds), captionLine(caption, 1), captionScale,
                    true, ScreenColor::Black);
    } else {
        fillBox(box, progress.played ? PageColor::Started : PageColor::Unplayed);
        if (progress.played) {
            drawProgress(progress.doneFraction, box);
        } else {
            drawBoxText("?", box, centreScale * 2, true, ScreenColor::HoverGrey);
        }
        drawBoxText(sizeText(puzzle.entry.width, puzzle.entry.height), captionLine(caption, 0),
                    captionScale, true, ScreenColor::Black);
        drawStars(captionLine(caption, 1), puzzle.entry.stars);
    }
    // Drawn last, for every kind of thumbnail, so the edge lies over the picture or fill.
    // drawShelf may then lay a thicker outline over it.
    outlineBox(box, ScreenColor::Black, 1.0f);
}

// The puzzle "Start over" acts on while its question is asked or the pointer is on the button,
// so the player sees which one it is; else -1.
std::int32_t startOverShown(const LibraryPageState& page) {
    // An open question wins over the pointer: the puzzle it names stays marked wherever the
    // pointer goes.
    if (page.askedStartOver >= 0) {
        return page.askedStartOver;
    }
    return page.hoveredButton == static_cast<std::int32_t>(LibraryButton::StartOver) ? page.chosen
                                                                                     : -1;
}

// Thumbnails and captions are matched to the shelf's puzzles by index, so the layout must hold one
// of each for every puzzle. Everything between clipPage and unclipPage is cut to the shelf area,
// which keeps half-scrolled rows off the controls; a return added between the two would leave the
// clipping on.
void drawShelf(const LibraryLayout& layout) {
    const LibraryPageState& page = libraryPage();
    const std::int32_t startingOver = startOverShown(page);
    clipPage(layout.shelfArea);
    for (const ShelfHeading& heading : layout.headings) {
        drawBoxText(headingText(heading.collection), heading.box, headingScale, false,
                    ScreenColor::Black);
    }
    for (std::size_t i = 0; i < page.shelf.size(); ++i) {
        const PlaneBox& box = layout.thumbnails[i];
        if (box.bottom > layout.shelfArea.top || layout.captions[i].top < layout.shelfArea.bottom) {
            continue;
        }
        drawThumbnail(page.shelf[i], box, layout.captions[i]);
        const auto index = static_cast<std::int32_t>(i);
        // One outline at most goes round a thumbnail. The selection comes first, and while it is
        // shown the hovered puzzle gets none; the puzzle to be started over is still marked in
        // grey, unless it is the selected one.
        if (page.selectionShown && index == page.selected) {
            outlineBox(box, ScreenColor::CursorOrange, 4.0f);
        } else if ((!page.selectionShown && index == page.hovered) || index == startingOver) {
            outlineBox(box, ScreenColor::HoverGrey, 4.0f);
        }
    }
    // Placed at the area's top edge and not moved by the headings' or thumbnails' places.
    if (!page.problem.empty()) {
        const PlaneBox& area = layout.shelfArea;
        drawBoxText("The library cannot be read: " + page.problem,
                    PlaneBox{area.left, area.top, area.right, area.top - 0.8f}, labelScale, false,
                    ScreenColor::CorrectionRed);
    }
    unclipPage();
}

// The endless controls' values, or the making's progress while it lasts.
void drawEndless(const LibraryLayout& layout) {
    const LibraryPageState& page = libraryPage();
    drawBoxText("Endless:", layout.endlessLabel, labelScale, false, ScreenColor::Black);
    // With no puzzle in the making, the row shows the chosen size and stars, and the progress box
    // stays unused.
    if (!endlessPending()) {
        drawBoxText(sizeText(page.endlessSize, page.endlessSize), layout.sizeBox, labelScale, true,
                    ScreenColor::Black);
        drawStars(layout.starsBox, page.endlessStars);
        return;
    }
    const PlaneBox& box = layout.progressBox;
    const std::string making = "Making a " + sizeText(page.endlessSize, page.endlessSize) + "...";
    // Until the progress is to be shown, the words have the whole box to themselves.
    if (!endlessProgressShown()) {
        drawBoxText(making, box, labelScale, false, ScreenColor::Black);
        return;
    }
    // The row is split in half, words left and bar right, with a gap of 0.2. For a box from 0 to
    // 10 the words end at 4.8 and the bar runs from 5 to 10.
    const float middle = (box.left + box.right) / 2;
    drawBoxText(making, PlaneBox{box.left, box.top, middle - 0.2f, box.bottom}, labelScale, false,
                ScreenColor::Black);
    const PlaneBox bar{middle, box.top - 0.15f, box.right, box.bottom + 0.15f};
    fillBox(bar, PageColor::Paper);
    // Both counts become floats before the division, as whole numbers would give 0 until the last
    // try. The cap at 1 keeps the fill inside the bar.
    const float share =
        std::min(1.0f, static_cast<float>(endlessTries()) / static_cast<float>(maxEndlessTries));
    fillBox(PlaneBox{bar.left, bar.top, bar.left + share * (bar.right - bar.left), bar.bottom},
            PageColor::Done, 1);
    outlineBox(bar, ScreenColor::Black, 1.0f);
}

// The start over's question, on paper, in the endless row's place.
void drawQuestion(const LibraryLayout& layout) {
    // The paper is filled first and the words are set in by 0.2 at each side, so they don't touch
    // its edges.
    fillBox(layout.questionBox, PageColor::Paper);
    const PlaneBox& box = layout.questionBox;
    drawBoxText(startOverQuestion(),
                PlaneBox{box.left + 0.2f, box.top, box.right - 0.2f, box.bottom}, labelScale, false,
                ScreenColor::Black);
}

// The layout is worked out anew on each draw and handed to the parts, so they agree on one set of
// boxes. The question and the endless controls share a place, so just one of them is drawn.
void drawLibraryPage() {
    const LibraryLayout layout = libraryLayout();
    const LibraryPageState& page = libraryPage();
    drawPageButtons(layout.buttons, page.hoveredButton);
    drawPageTitle("Puzzles", 5.4f);
    if (page.askedStartOver >= 0) {
        drawQuestion(layout);
    } else {
        drawEndless(layout);
    }
    drawShelf(layout);
}

}  // namespace

// The pages give their positions directly on the text plane, so the matrix in force is replaced by
// the identity, not added to. The push and pop act on the current matrix stack, which must be the
// model-view one.
void drawLibraryScreens() {
    glPushMatrix();
    glLoadIdentity();
    if (libraryScreen() == LibraryScreen::Shelf) {
        drawLibraryPage();
    } else {
        drawOpenPage();
    }
    glPopMatrix();
}
