// One texel per cell in power-of-two tiles (OpenGL 1.1); a change sends only what differs.
#include "shell/draw/cell_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"
#include "shell/render/gl_setup.h"

namespace {

// Tiles stay at most this wide and tall, 16 MiB each, even where the GL takes larger textures:
// a texture of a whole 4096 x 4096 board is more than some drivers can place in one piece.
constexpr GLint largestTileSide = 2048;

struct Texel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;

    bool operator!=(const Texel& other) const {
        return std::tie(red, green, blue, alpha) !=
               std::tie(other.red, other.green, other.blue, other.alpha);
    }
};

// Palette indices a texel is worked out for ahead; gameState.palette holds no more.
constexpr std::int32_t paletteSize = 16;

// No cell has this texel (cells are opaque): a new picture differs from the board everywhere.
constexpr Texel unsentTexel{0, 0, 0, 0};

// A part of the grid and the texture holding its cells, its top-left texel at its first cell.
struct Tile {
    GLuint texture = 0;
    std::int32_t column = 0;    // the tile's first column
    std::int32_t row = 0;       // the tile's first row
    std::int32_t columns = 0;   // its width in cells
    std::int32_t rows = 0;      // its height in cells
    GLsizei textureWidth = 0;   // a power of two of at least columns
    GLsizei textureHeight = 0;  // a power of two of at least rows
};

// Everything the picture is made from.
struct PictureKey {
    unsigned context = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint64_t cellChanges = 0;
    const Cell* cells = nullptr;

    bool operator==(const PictureKey& other) const {
        return std::tie(context, width, height, cellChanges, cells) ==
               std::tie(other.context, other.width, other.height, other.cellChanges, other.cells);
    }
};

// The cells whose texels changed, inclusive; empty while last < first.
struct CellBox {
    std::int32_t firstColumn;
    std::int32_t firstRow;
    std::int32_t lastColumn;
    std::int32_t lastRow;
};

PictureKey pictureKey;
bool pictureMade = false;
bool pictureFailed = false;  // the GL refused the textures of pictureKey's board
std::vector<Texel> texels;   // row-major, as the board: what the textures hold
std::vector<Tile> tiles;

PictureKey currentKey() {
    const GameState& g = gameState;
    return PictureKey{glSetupCount(), g.width, g.height, g.cellChanges, g.board.data()};
}

Texel opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Texel{red, green, blue, 255};
}

// As usePaletteColor sets it: black outside the palette.
Texel paletteTexel(std::int32_t index) {
    const Palette& palette = gameState.palette;
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) {
        return opaque(0, 0, 0);
    }
    const Rgb rgb = paletteRgb(palette[static_cast<std::size_t>(index)]);
    return opaque(rgb.red, rgb.green, rgb.blue);
}

// As a square drawn in that colour leaves an 8-bit channel: cut down, so 0.7 is 178.
Texel floatTexel(FloatColor color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255.0f); };
    return opaque(channel(color.red), channel(color.green), channel(color.blue));
}

// The texels cells can have, worked out once per update instead of once per cell.
struct CellTexels {
    std::array<Texel, paletteSize> palette;  // a Filled cell of each colour
    Texel outside;                           // a Filled cell of a colour outside the palette
    Texel selected;
    Texel empty;
    Texel unknown;
};

CellTexels cellTexels() {
    CellTexels texels{};
    for (std::int32_t index = 0; index < paletteSize; ++index) {
        texels.palette[static_cast<std::size_t>(index)] = paletteTexel(index);
    }
    texels.outside = paletteTexel(-1);
    texels.selected = paletteTexel(gameState.currentColor);
    texels.empty = floatTexel(ScreenColor::EmptyGrey);
    texels.unknown = paletteTexel(PaletteIndex::LightGrey);
    return texels;
}

Texel texelOf(const Cell& cell, const CellTexels& texels) {
    if (cell.selected == 1) {
        return texels.selected;
    }
    if (cell.state == CellState::Filled) {
        return cell.color >= 0 && cell.color < paletteSize
                   ? texels.palette[static_cast<std::size_t>(cell.color)]
                   : texels.outside;
    }
    return cell.state == CellState::Empty ? texels.empty : texels.unknown;
}

GLsizei powerOfTwoAtLeast(std::int32_t size) {
    GLsizei side = 1;
    while (side < size) {
        side *= 2;
    }
    return side;
}

// The tile side the GL takes: its largest texture, a power of two, but no more than our cap.
GLint tileSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    GLint side = 1;
    while (side * 2 <= std::min(largest, largestTileSide)) {
        side *= 2;
    }
    return side;
}

void forgetTiles(bool sameContext) {
    for (const Tile& tile : tiles) {
        if (sameContext && tile.texture != 0) {
            glDeleteTextures(1, &tile.texture);
        }
    }
    tiles.clear();
}

// Textures for the whole board, their texels not yet sent; false when the GL refused one.
bool makeTiles(std::int32_t width, std::int32_t height) {
    while (glGetError() != GL_NO_ERROR) {
    }
    const GLint side = tileSide();
    for (std::int32_t row = 0; row < height; row += side) {
        for (std::int32_t column = 0; column < width; column += side) {
            Tile tile;
            tile.column = column;
            tile.row = row;
            tile.columns = std::min(side, width - column);
            tile.rows = std::min(side, height - row);
            tile.textureWidth = powerOfTwoAtLeast(tile.columns);
            tile.textureHeight = powerOfTwoAtLeast(tile.rows);
            glGenTextures(1, &tile.texture);
            glBindTexture(GL_TEXTURE_2D, tile.texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tile.textureWidth, tile.textureHeight, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            tiles.push_back(tile);
            if (glGetError() != GL_NO_ERROR) {
                return false;
            }
        }
    }
    return true;
}

// Brings the texels up to the board; returns the cells whose texels changed.
CellBox updateTexels() {
    const GameState& g = gameState;
    CellBox box{g.width, g.height, -1, -1};
    const CellTexels colours = cellTexels();
    for (std::int32_t row = 0; row < g.height; ++row) {
        const std::size_t start = static_cast<std::size_t>(row) * g.width;
        for (std::int32_t column = 0; column < g.width; ++column) {
            const Texel texel = texelOf(g.board[start + column], colours);
            Texel& held = texels[start + column];
            if (held != texel) {
                held = texel;
                box.firstColumn = std::min(box.firstColumn, column);
                box.lastColumn = std::max(box.lastColumn, column);
                box.firstRow = std::min(box.firstRow, row);
                box.lastRow = std::max(box.lastRow, row);
            }
        }
    }
    return box;
}

// The changed texels that lie in the tile, sent to its texture.
void send(const Tile& tile, const CellBox& changed) {
    const std::int32_t left = std::max(changed.firstColumn, tile.column);
    const std::int32_t top = std::max(changed.firstRow, tile.row);
    const std::int32_t right = std::min(changed.lastColumn, tile.column + tile.columns - 1);
    const std::int32_t bottom = std::min(changed.lastRow, tile.row + tile.rows - 1);
    if (right < left || bottom < top) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, tile.texture);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, top);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left - tile.column, top - tile.row, right - left + 1,
                    bottom - top + 1, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

// Makes the picture match the board; false when the GL cannot hold it.
bool refreshPicture() {
    const PictureKey key = currentKey();
    if (pictureMade && key == pictureKey) {
        return !pictureFailed;
    }
    const bool sameContext = pictureMade && key.context == pictureKey.context;
    if (!sameContext || key.width != pictureKey.width || key.height != pictureKey.height) {
        forgetTiles(sameContext);
        texels.assign(static_cast<std::size_t>(key.width) * key.height, unsentTexel);
        pictureFailed = !makeTiles(key.width, key.height);
        if (pictureFailed) {
            forgetTiles(true);
            texels = {};
        }
    }
    pictureKey = key;
    pictureMade = true;
    if (pictureFailed) {
        return false;
    }
    const CellBox changed = updateTexels();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, key.width);
    for (const Tile& tile : tiles) {
        send(tile, changed);
    }
    glPopClientAttrib();
    return true;
}

// The tile's cells as one square, its texels unscaled by the drawing colour.
void drawTile(const Tile& tile, float cellSize) {
    const float left = tile.column * cellSize;
    const float right = (tile.column + tile.columns) * cellSize;
    const float top = -tile.row * cellSize;
    const float bottom = -(tile.row + tile.rows) * cellSize;
    const float u = static_cast<float>(tile.columns) / static_cast<float>(tile.textureWidth);
    const float v = static_cast<float>(tile.rows) / static_cast<float>(tile.textureHeight);
    glBindTexture(GL_TEXTURE_2D, tile.texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(left, top, 0.0f);
    glTexCoord2f(u, 0);
    glVertex3f(right, top, 0.0f);
    glTexCoord2f(u, v);
    glVertex3f(right, bottom, 0.0f);
    glTexCoord2f(0, v);
    glVertex3f(left, bottom, 0.0f);
    glEnd();
}

}  // namespace

bool drawCellPicture(float left, float top, float cellSize) {
    glPushAttrib(GL_CURRENT_BIT | GL_TEXTURE_BIT);
    const bool ready = refreshPicture();
    if (ready) {
        glPushMatrix();
        glTranslatef(left, top, 0.0f);
        glColor3f(1, 1, 1);
        for (const Tile& tile : tiles) {
            drawTile(tile, cellSize);
        }
        glPopMatrix();
    }
    glPopAttrib();
    return ready;
}
