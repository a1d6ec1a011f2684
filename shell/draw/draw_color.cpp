// The drawing colour, set through the GL header of the shell.
#include "shell/draw/draw_color.h"

#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "shell/render/gl.h"

void usePaletteColor(std::int32_t index) {
    const Palette& palette = gameState.palette;
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) {
        useColor(ScreenColor::Black);
        return;
    }
    const Rgb rgb = paletteRgb(palette[static_cast<std::size_t>(index)]);
    glColor3ub(rgb.red, rgb.green, rgb.blue);
}

void useColor(FloatColor color) {
    glColor3f(color.red, color.green, color.blue);
}
