// The Open page's list: its layout on the text plane, the selection, scrolling and opening.
#include "screens/pages/open_page.h"

#include <algorithm>

#include "screens/pages/page_keys.h"
#include "screens/pages/puzzle_file_opener.h"

namespace {

// Keeps one page state in step with the disk and the window: browseFolder replaces the listing,
// select and scrollTo move within it, and openEntry either browses on or hands a file to the
// installed opener. The layout is computed afresh at each call instead of stored, so clicks,
// hovering and paging fit the window's present size. Entry indices count from the start of the
// listing, while rows count from firstShown. The click and key handlers change the state at once
// and return only where the library's screens should go next.
constexpr float margin = 0.4f;
constexpr float buttonsDown = 0.3f;  // from the plane's top to the buttons' top
constexpr float buttonHeight = 0.8f;
constexpr float folderLineDown = 1.4f;
constexpr float problemLineDown = 2.1f;
constexpr float listDown = 2.8f;
constexpr float rowHeight = 0.7f;
constexpr std::int32_t rowsPerNotch = 3;

std::int32_t entryCount() {
    return static_cast<std::int32_t>(openPage().listing.entries.size());
}

std::int32_t rowsShown() {
    return static_cast<std::int32_t>(openPageLayout().rows.size());
}

// The first row shown as far as the list allows: never past its end, never above its top.
void scrollTo(std::int32_t first) {
    OpenPageState& page = openPage();
    // The outer max comes last so that a list shorter than the page stays at its top: 5 entries on
    // 9 rows give -4, raised to 0. With 20 entries the last first row is 11.
    page.firstShown = std::max(0, std::min(first, entryCount() - rowsShown()));
}

// Moves the selection, keeping it on the list and in sight.
void select(std::int32_t entry) {
    OpenPageState& page = openPage();
    // On an empty list this gives 0, an index with no entry behind it, so openEntry checks the
    // range before it reads.
    page.selected = std::max(0, std::min(entry, entryCount() - 1));
    if (page.selected < page.firstShown) {
        scrollTo(page.selected);
    } else if (page.selected >= page.firstShown + rowsShown()) {
        // Scrolls just enough to make the entry the bottom row: with 9 rows from 0, selecting 10
        // scrolls to 2.
        scrollTo(page.selected - rowsShown() + 1);
    }
}

// The folder asked for, or the nearest one above it that lists, and why it is not the first.
struct FoundFolder {
    bool listed;            // false when neither it nor any folder above it lists
    std::string folder;     // the folder listed
    FolderListing listing;  // its listing
    std::string problem;    // why the folder asked for is not listed; empty when it is
};

FoundFolder nearestListedFolder(const std::string& folder) {
    FolderListing asked = listFolder(folder);
    if (asked.problem.empty()) {
        return FoundFolder{true, folder, std::move(asked), ""};
    }
    std::string above = folder;
    // Climbs until parentFolder returns its own argument, which marks the top. Problems met on the
    // way are dropped; the one reported stays that of the folder asked for.
    for (std::string next = parentFolder(above); next != above; next = parentFolder(above)) {
        above = next;
        FolderListing listing = listFolder(above);
        if (listing.problem.empty()) {
            const std::string problem =
                asked.gone ? "The folder \"" + folder + "\" is gone: showing \"" + above + "\"."
                           : asked.problem;
            return FoundFolder{true, above, std::move(listing), problem};
        }
    }
    return FoundFolder{false, folder, FolderListing{}, asked.problem};
}

void goUp() {
    browseFolder(parentFolder(openPage().folder));
}

// A folder is listed; a file is opened, and on success the board shows it.
void openEntry(std::int32_t entry) {
    OpenPageState& page = openPage();
    if (entry < 0 || entry >= entryCount()) {
        return;
    }
    // Copied, so nothing here refers into the listing that browseFolder replaces.
    const FolderEntry chosen = page.listing.entries[static_cast<std::size_t>(entry)];
    const std::string path = pathInFolder(page.folder, chosen.name);
    if (chosen.folder) {
        browseFolder(path);
    } else {
        page.selected = entry;
        openPuzzleFileAndPlay(path);
    }
}

std::int32_t entryAt(BoardPoint point) {
    const OpenPageLayout layout = openPageLayout();
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        const std::int32_t entry = openPage().firstShown + static_cast<std::int32_t>(row);
        // A short list leaves rows at the bottom without an entry; a point on them gives -1.
        if (entry < entryCount() && boxHolds(layout.rows[row], point)) {
            return entry;
        }
    }
    return -1;
}

}  // namespace

OpenPageState& openPage() {
    static OpenPageState page;
    return page;
}

OpenPageLayout openPageLayout() {
    const PlaneBox plane = pagePlane();
    const float left = plane.left + margin;
    const float right = plane.right - margin;
    const float buttonsTop = plane.top - buttonsDown;
    OpenPageLayout layout;
    const auto button = [&layout, buttonsTop](OpenButton id, const char* text, float from,
                                              float width) {
        layout.buttons.push_back(
            PageButton{static_cast<std::int32_t>(id), text,
                       PlaneBox{from, buttonsTop, from + width, buttonsTop - buttonHeight}});
    };
    button(OpenButton::Menu, "Menu", left, 2.2f);
    button(OpenButton::Back, "Back", left + 2.5f, 2.2f);
    button(OpenButton::Up, "Up", left + 5.0f, 1.8f);
    layout.folderLine =
        PlaneBox{left, plane.top - folderLineDown, right, plane.top - folderLineDown - rowHeight};
    layout.problemLine =
        PlaneBox{left, plane.top - problemLineDown, right, plane.top - problemLineDown - rowHeight};
    const float listBottom = plane.bottom + margin;
    // Only whole rows are laid out. A plane from 5 down to -5 starts the list at 2.2 and ends it
    // at -4.6, which holds 9 rows, the last ending at -4.1.
    for (float top = plane.top - listDown; top - rowHeight >= listBottom; top -= rowHeight) {
        layout.rows.push_back(PlaneBox{left, top, right, top - rowHeight});
    }
    return layout;
}

void showOpenPage() {
    // Nothing is under the pointer until it moves on this page.
    openPage().hoveredButton = -1;
    const std::string& folder = openPage().folder;
    browseFolder(folder.empty() ? workingFolder() : folder);
}

void browseFolder(const std::string& folder) {
    OpenPageState& page = openPage();
    FoundFolder found = nearestListedFolder(folder);
    // Folder, listing and selection stay as they were, so the page still shows a list that belongs
    // to its folder.
    if (!found.listed) {
        page.problem = found.problem;
        return;
    }
    // Copied before page.folder is overwritten, because the loop below looks for it: going up from
    // games/old to games selects old.
    const std::string cameFrom = page.folder;
    // The same folder listed again keeps its place; another starts at its top.
    std::int32_t selected = 0;
    if (found.folder == cameFrom) {
        selected = page.selected;
    } else {
        page.firstShown = 0;
    }
    page.folder = found.folder;
    page.listing = std::move(found.listing);
    page.problem = found.problem;
    // The old index would point at an unrelated entry of the new listing.
    page.hovered = -1;
    for (std::size_t entry = 0; entry < page.listing.entries.size(); ++entry) {
        const FolderEntry& shown = page.listing.entries[entry];
        const std::string path = pathInFolder(page.folder, shown.name);
        // The folder asked for can itself be in the list when it exists but would not list and the
        // one above is shown instead.
        if (shown.folder && (path == folder || path == cameFrom)) {
            selected = static_cast<std::int32_t>(entry);
        }
    }
    // Needed even though select scrolls too, since select leaves firstShown alone while the
    // selection is in sight. If the list shrank to 25 entries with 9 rows, a firstShown of 20
    // comes back to 16.
    scrollTo(page.firstShown);
    select(selected);
}

void openPagePointerMove(int pixelX, int pixelY) {
    const BoardPoint point = pagePoint(pixelX, pixelY);
    OpenPageState& page = openPage();
    page.hoveredButton = buttonAt(openPageLayout().buttons, point);
    page.hovered = entryAt(point);
}

OpenRequest openPageClick(int pixelX, int pixelY) {
    const BoardPoint point = pagePoint(pixelX, pixelY);
    // Off the buttons buttonAt gives -1, which matches no case, so the click falls through to the
    // list.
    switch (static_cast<OpenButton>(buttonAt(openPageLayout().buttons, point))) {
        case OpenButton::Menu:
            return OpenRequest::Menu;
        case OpenButton::Back:
            return OpenRequest::Library;
        case OpenButton::Up:
            goUp();
            return OpenRequest::Stay;
    }
    openEntry(entryAt(point));
    return OpenRequest::Stay;
}

void openPageWheel(std::int32_t delta) {
    constexpr std::int32_t notch = 120;
    // Multiplying before dividing keeps part notches: a delta of 40 moves one row, where 40 / 120
    // first would give 0.
    scrollTo(openPage().firstShown - delta * rowsPerNotch / notch);
}

OpenRequest openPageKey(std::uint32_t virtualKey) {
    OpenPageState& page = openPage();
    switch (virtualKey) {
        case PageKey::Escape:
            return OpenRequest::Library;
        case PageKey::Up:
            select(page.selected - 1);
            break;
        case PageKey::Down:
            select(page.selected + 1);
            break;
        case PageKey::PageUp:
            // May go below 0 or, for Page Down, past the end; select brings it back to the nearest
            // entry.
            select(page.selected - rowsShown());
            break;
        case PageKey::PageDown:
            select(page.selected + rowsShown());
            break;
        case PageKey::Return:
            openEntry(page.selected);
            break;
        case PageKey::Backspace:
            goUp();
            break;
        default:
            break;
    }
    return OpenRequest::Stay;
}
