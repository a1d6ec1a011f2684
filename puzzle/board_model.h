// The board's records: cells, clues, the palette and the board layout.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

enum class CellState : std::int32_t { Unknown = 0, Filled = 1, Empty = 2 };

struct Cell {
    CellState state;        // what the player or the solver decided
    std::int32_t color;     // palette index of a Filled cell; kept when cleared
    std::int32_t selected;  // 1 while inside a left drag's rectangle, else 0
};

// Row-major: the cell of (row, column) is row * width + column.
using CellGrid = std::vector<Cell>;

// One run of a line's clue; the solver calls it an island and owns the last three fields.
struct Clue {
    std::int32_t length;      // run length; 0 in the placeholder of a line without runs
    std::int32_t color;       // palette index; 0 in black-and-white puzzles
    std::int32_t leftBound;   // lowest cell of the line the run may cover
    std::int32_t rightBound;  // highest cell of the line the run may cover
    bool fixed;               // the run's position is known
};

// A line's clues in order, walkable from both ends.
using ClueList = std::list<Clue>;

// One list per line: rows 0..height-1, then column c at height + c.
using ClueTable = std::vector<ClueList>;

// 16 colours, red in the lowest byte, then green, then blue.
using Palette = std::vector<std::uint32_t>;

// Where the grid and the clue areas lie in the board plane, in world units.
struct BoardLayout {
    float cellSize;                // edge of a cell, and of a clue slot along its band
    float rowSlotWidth;            // a row clue slot's width, across its band: cellSize but
                                   // where a zoomed view keeps the band to a readable size
    float columnSlotHeight;        // a column clue slot's height, across its band, alike
    float areaGap;                 // gap between each clue area and the grid
    std::int32_t rowClueSlots;     // slots left of every row: the longest row clue
    std::int32_t columnClueSlots;  // slots above every column: the longest column clue
    float boardLeft;               // x of the row-clue area's left edge
    float boardTop;                // y of the column-clue area's top edge
    float gridLeft;                // x of the grid's left edge
    float gridTop;                 // y of the grid's top edge
};

// The palette indices with a fixed role in the game.
namespace PaletteIndex {
constexpr std::int32_t Red = 1;
constexpr std::int32_t Blue = 3;
constexpr std::int32_t Magenta = 4;
constexpr std::int32_t White = 7;
constexpr std::int32_t LightGrey = 15;
}  // namespace PaletteIndex
