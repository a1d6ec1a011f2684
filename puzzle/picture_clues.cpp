// Clues from a picture, without a file in between: the clue making every format shares.
#include "puzzle/picture_clues.h"

#include "puzzle/puzzle_clues.h"

std::vector<std::int32_t> pictureIndices(const CellGrid& picture, bool colorMode) {
    std::vector<std::int32_t> indices;
    indices.reserve(picture.size());
    for (const Cell& cell : picture) {
        indices.push_back(cell.state != CellState::Filled ? -1 : colorMode ? cell.color : 0);
    }
    return indices;
}

ClueTable clueTableOfPicture(const CellGrid& picture, std::int32_t width, std::int32_t height,
                             bool colorMode) {
    return clueTableOf(
        cluesOfPicture(height, width, pictureIndices(picture, colorMode), colorMode));
}
