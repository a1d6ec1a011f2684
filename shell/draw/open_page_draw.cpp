// The "Open..." page: folders and puzzle files as rows, the selected one outlined.
#include "shell/draw/open_page_draw.h"

#include <string>

#include "screens/pages/open_page.h"
#include "shell/draw/page_draw.h"

namespace {

// The largest letter size for a row; a long folder path or file name is shrunk to its box by
// drawBoxText.
constexpr float rowScale = 0.5f;
constexpr float rowIndent = 0.2f;

constexpr FloatColor folderBlue{0.1f, 0.2f, 0.7f};

}  // namespace

void drawOpenPage() {
    const OpenPageLayout layout = openPageLayout();
    const OpenPageState& page = openPage();
    drawPageButtons(layout.buttons, page.hoveredButton);
    drawPageTitle("Open a puzzle", 7.4f);
    drawBoxText(page.folder, layout.folderLine, rowScale, false, ScreenColor::Black);
    if (!page.problem.empty()) {
        drawBoxText(page.problem, layout.problemLine, rowScale, false, ScreenColor::CorrectionRed);
    }
    const std::vector<FolderEntry>& entries = page.listing.entries;
    // The message borrows the first row's box, so it needs a layout with at least one row; front()
    // on an empty list is undefined.
    if (entries.empty() && !layout.rows.empty()) {
        drawBoxText("No folders or puzzle files here", layout.rows.front(), rowScale, false,
                    ScreenColor::HoverGrey);
    }
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        // Rows are places on the page, entries are places in the listing. With firstShown at 10,
        // row 3 shows entry 13, and the loop stops at the first row past the listing's end.
        const std::size_t entry = static_cast<std::size_t>(page.firstShown) + row;
        if (entry >= entries.size()) {
            break;
        }
        // A copy, because its left edge is moved in for the text after the outline has used the
        // full width.
        PlaneBox box = layout.rows[row];
        const auto index = static_cast<std::int32_t>(entry);
        if (index == page.selected) {
            fillBox(box, PageColor::Paper);
            outlineBox(box, ScreenColor::CursorOrange, 2.0f);
        }
        box.left += rowIndent;
        const FolderEntry& shown = entries[entry];
        // Hovering overrides the folder's blue, but the slash after the name still tells a folder
        // from a file.
        const FloatColor color = index == page.hovered ? ScreenColor::HoverGrey
                                 : shown.folder        ? folderBlue
                                                       : ScreenColor::Black;
        drawBoxText(shown.folder ? shown.name + "/" : shown.name, box, rowScale, false, color);
    }
}
