// Clues from a picture, without a file in between.
#include "puzzle/picture_clues.h"

#include "puzzle/line_runs.h"

namespace {

ClueList clueLine(const CellGrid& picture, std::int32_t first, std::int32_t step,
                  std::int32_t count, bool colorMode) {
    ClueList clues;
    for (const LineRun& run : lineRuns(picture, first, step, count, colorMode)) {
        clues.push_back({run.length, run.color, 0, count - 1, false});
    }
    if (clues.empty()) {
        clues.push_back({0, colorMode ? PaletteIndex::LightGrey : 0, 0, count - 1, false});
    }
    return clues;
}

}  // namespace

ClueTable clueTableOfPicture(const CellGrid& picture, std::int32_t width, std::int32_t height,
                         bool colorMode) {
    ClueTable table;
    for (std::int32_t row = 0; row < height; ++row) {
        table.push_back(clueLine(picture, row * width, 1, width, colorMode));
    }
    for (std::int32_t column = 0; column < width; ++column) {
        table.push_back(clueLine(picture, column, width, height, colorMode));
    }
    return table;
}
