// Reading and writing grid text, checked cell by cell so a bad picture gets a clear message.
#include "puzzle/grid_text.h"

#include <new>

#include "puzzle/file_bytes.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"

namespace {

// Lower case only: cellOfGridCharacter also reads A-F, so a cell read from 'B' is written back as
// 'b'.
const char hexDigits[] = "0123456789abcdef";

// A character as the user can see it in a message.
std::string shown(char c) {
    // Where plain char is signed, byte 0xE9 would be negative and index hexDigits out of range;
    // unsigned, it splits into 14 and 9 and shows as "byte 0xe9".
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    const std::string hex{hexDigits[byte >> 4], hexDigits[byte & 0xF]};
    return "byte 0x" + hex;
}

}  // namespace

bool cellOfGridCharacter(char c, Cell& cell) {
    // Set before the tests so that '#' needs no branch of its own: it passes them all as Filled
    // with colour 0. The cell is overwritten even when the result is false.
    cell = Cell{CellState::Filled, 0, 0};
    if (c == '?') {
        cell.state = CellState::Unknown;
    } else if (c == '.') {
        cell.state = CellState::Empty;
    } else if (c >= '0' && c <= '9') {
        cell.color = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        cell.color = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        cell.color = c - 'A' + 10;
    } else if (c != '#') {
        return false;
    }
    return true;
}

char gridCharacterOfCell(const Cell& cell, bool colorMode) {
    if (cell.state == CellState::Unknown) {
        return '?';
    }
    if (cell.state == CellState::Empty) {
        return '.';
    }
    if (!colorMode) {
        return '#';
    }
    // Keeps the index below inside the 16 digits. Unknown, Empty and black-and-white cells have
    // returned by now, so their colour is never checked.
    if (cell.color < 0 || cell.color >= 16) {
        throw GridTextError("colour " + std::to_string(cell.color) + " has no grid character");
    }
    return hexDigits[cell.color];
}

GridText parseGridText(const std::string& text) {
    GridText grid;
    // No more cells than characters: room for them all at once, where growing by doubling
    // would need up to three times the cells.
    grid.cells.reserve(text.size());
    std::size_t start = 0;
    std::int64_t cellCount = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        // Taken before stop is moved back over a "\r". For "##\n" next is 3, the text's size, so a
        // final line end adds no empty row.
        const std::size_t next = stop == std::string::npos ? text.size() : stop + 1;
        if (stop == std::string::npos) {
            stop = text.size();
        }
        // The stop > start test keeps the look back inside this row. Only one "\r" is dropped; a
        // second would count as a cell character.
        if (stop > start && text[stop - 1] == '\r') {
            --stop;
        }
        const std::string line = std::to_string(grid.height + 1);
        const auto width = static_cast<std::int64_t>(stop - start);
        // The first row fixes the width for all later ones, so a blank line further down has width
        // 0 and is refused as a mismatch.
        if (grid.height == 0) {
            if (width == 0) {
                throw GridTextError("line 1: empty row");
            }
            if (width > maxPuzzleSide) {
                throw GridTextError("line 1: more than " + std::to_string(maxPuzzleSide) +
                                    " cells");
            }
            grid.width = static_cast<std::int32_t>(width);
        } else if (width != grid.width) {
            throw GridTextError("line " + line + ": row has " + std::to_string(width) +
                                " cells, the first row has " + std::to_string(grid.width));
        }
        cellCount += width;
        // Checked before the row's cells are stored, so an oversized grid stops at the first row
        // beyond a limit.
        if (grid.height + 1 > maxPuzzleSide || cellCount > maxPuzzleCells) {
            throw GridTextError("line " + line + ": grid larger than a puzzle file may hold");
        }
        for (std::size_t i = start; i < stop; ++i) {
            Cell cell{};
            if (!cellOfGridCharacter(text[i], cell)) {
                throw GridTextError("line " + line + ", column " + std::to_string(i - start + 1) +
                                    ": unknown character " + shown(text[i]) +
                                    " (use ? . # 0-9 a-f)");
            }
            grid.cells.push_back(cell);
        }
        // Raised only once the whole row is stored, so each pass starts with exactly width *
        // height cells.
        ++grid.height;
        start = next;
    }
    if (grid.height == 0) {
        throw GridTextError("empty grid");
    }
    return grid;
}

GridText readGridFile(const std::string& name) {
    std::string text;
    const FileRead result = readFileBytes(name, text, maxGridFileBytes);
    if (result == FileRead::CannotOpen) {
        throw GridTextError("cannot read " + name);
    }
    if (result != FileRead::Read) {
        throw GridTextError("cannot read " + name + ": " +
                            fileReadProblem(result, maxGridFileBytes));
    }
    try {
        return parseGridText(text);
    } catch (const GridTextError& error) {
        throw GridTextError(name + ": " + error.what());
    } catch (const std::bad_alloc&) {
        throw GridTextError(name + ": grid does not fit in memory");
    }
}

void putGridOnBoard(const GridText& grid) {
    gameState.width = grid.width;
    gameState.height = grid.height;
    // The cells are copied and colorMode stays as it was: a '3' put on a black-and-white board
    // comes back from boardGridText as '#'.
    gameState.board = grid.cells;
    ++gameState.cellChanges;
}

std::string boardGridText() {
    std::string text;
    for (std::int32_t row = 0; row < gameState.height; ++row) {
        for (std::int32_t column = 0; column < gameState.width; ++column) {
            // An unwritable colour throws out of here, so no partial text is returned.
            text += gridCharacterOfCell(
                gameState.board[static_cast<std::size_t>(row * gameState.width + column)],
                gameState.colorMode);
        }
        text += '\n';
    }
    return text;
}
