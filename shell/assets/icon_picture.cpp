// Drawing the game's icon from shapes in tile units (no library: the Windows build draws it on
// the host too).
#include "shell/assets/icon_picture.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Rgba {
    double red, green, blue, alpha;
};

constexpr Rgba clear{0, 0, 0, 0};
constexpr Rgba tile{0.95, 0.73, 0.26, 1};
constexpr Rgba tileEdge{0.62, 0.40, 0.07, 1};
constexpr Rgba band{0.99, 0.95, 0.85, 1};
constexpr Rgba ink{0.16, 0.20, 0.30, 1};
constexpr Rgba paper{1, 1, 1, 1};
constexpr Rgba gridLine{0.55, 0.58, 0.65, 1};

// The puzzle's picture, top row first.
constexpr const char* picture[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Where the grid and the bands lie, in tile units from the top-left corner.
constexpr double gridStart = 0.37;
constexpr double gridEnd = 0.87;
constexpr double bandStart = 0.12;
constexpr double cell = (gridEnd - gridStart) / 5;

bool filled(int row, int column) {
    return picture[row][column] == '#';
}

// The runs of filled cells in row r (or column r), counted.
int runs(int r, bool column) {
    int count = 0;
    bool inRun = false;
    for (int i = 0; i < 5; ++i) {
        const bool on = column ? filled(i, r) : filled(r, i);
        count += on && !inRun ? 1 : 0;
        inRun = on;
    }
    return count;
}

// Inside the square [0.03, 0.97] with corners rounded by `radius`, shrunk by `inset`.
bool insideTile(double x, double y, double inset) {
    const double low = 0.03 + inset;
    const double high = 0.97 - inset;
    const double radius = 0.18 - inset;
    const double cx = std::fmin(std::fmax(x, low + radius), high - radius);
    const double cy = std::fmin(std::fmax(y, low + radius), high - radius);
    return x >= low && x <= high && y >= low && y <= high && std::hypot(x - cx, y - cy) <= radius;
}

// The clue dots of one line: right-aligned in the row band, bottom-aligned in the column band.
bool onClueDot(double along, double across, int count) {
    const double radius = cell * 0.22;
    for (int k = 0; k < count; ++k) {
        const double centre = gridStart - cell * (0.5 + k);
        if (std::hypot(across - centre, along) <= radius) {
            return true;
        }
    }
    return false;
}

Rgba colourAt(double x, double y) {
    if (!insideTile(x, y, 0)) {
        return clear;
    }
    if (!insideTile(x, y, 0.025)) {
        return tileEdge;
    }
    // The grid's lines lie at the start of each cell, and one more closes it at its end.
    const double line = 0.07;
    const double closed = gridEnd + line * cell;
    if (x >= gridStart && x < closed && y >= gridStart && y < closed) {
        const double u = (x - gridStart) / cell;
        const double v = (y - gridStart) / cell;
        if (u >= 5 || v >= 5 || u - std::floor(u) < line || v - std::floor(v) < line) {
            return gridLine;
        }
        return filled(static_cast<int>(v), static_cast<int>(u)) ? ink : paper;
    }
    const bool inGridColumns = x >= gridStart && x < gridEnd;
    const bool inGridRows = y >= gridStart && y < gridEnd;
    if (inGridRows && x >= bandStart && x < gridStart) {
        const int row = static_cast<int>((y - gridStart) / cell);
        const double along = y - (gridStart + cell * (row + 0.5));
        return onClueDot(along, x, runs(row, false)) ? ink : band;
    }
    if (inGridColumns && y >= bandStart && y < gridStart) {
        const int column = static_cast<int>((x - gridStart) / cell);
        const double along = x - (gridStart + cell * (column + 0.5));
        return onClueDot(along, y, runs(column, true)) ? ink : band;
    }
    return tile;
}

}  // namespace

// The pixels, RGBA from the top row, each the average of 4 x 4 samples (colour weighted by its
// cover, so the edge of the tile is not darkened).
std::vector<std::uint8_t> drawIcon(int size) {
    constexpr int samples = 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgba c = colourAt((px + (sx + 0.5) / samples) / size,
                                            (py + (sy + 0.5) / samples) / size);
                    sum = {sum.red + c.red * c.alpha, sum.green + c.green * c.alpha,
                           sum.blue + c.blue * c.alpha, sum.alpha + c.alpha};
                }
            }
            const double cover = sum.alpha / (samples * samples);
            const auto byte = [](double value) {
                return static_cast<std::uint8_t>(std::lround(255 * std::fmin(1, value)));
            };
            const double weight = sum.alpha > 0 ? sum.alpha : 1;
            pixels.push_back(byte(sum.red / weight));
            pixels.push_back(byte(sum.green / weight));
            pixels.push_back(byte(sum.blue / weight));
            pixels.push_back(byte(cover));
        }
    }
    return pixels;
}
