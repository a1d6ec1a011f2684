// The menu screen as solid text on the text plane, the About block nearer the viewer.
#include "shell/draw/menu_draw.h"

#include "puzzle/game_state.h"
#include "screens/menu_settings.h"
#include "shell/draw/about_text.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

constexpr int optionsPage = static_cast<int>(MenuItemId::Options);
constexpr int aboutPage = static_cast<int>(MenuItemId::About);

// The mode marker "»" stands one unit left of the item of the mode in force.
constexpr char modeMarker[] = "\xBB";
constexpr float markerX = -3.0f;
constexpr float blackWhiteLineY = 6.0f;
constexpr float colorLineY = 5.0f;

// The same marker stands left of each helper that is on, on its item's line.
constexpr float helperMarkerX = 4.0f;
constexpr float helpersLineY = 6.0f;
constexpr float oneLineDragLineY = 5.0f;
constexpr float checkLineY = 4.0f;

// The About title: nearer than the text plane, so twice as large as the items.
constexpr float aboutDepth = -10.0f;
constexpr float aboutTopY = 3.5f;

// The About lines, at 34.3 pixels a unit: from pixel x 239, clear of the items (which end before
// pixel 230), and from pixel y 125 below the title, 27 pixels apart, so that all fourteen end
// above the credit line.
constexpr float aboutLinesDepth = -21.0f;
constexpr float aboutLinesLeft = -4.7f;
constexpr float aboutLinesTopY = 5.1f;
constexpr float aboutLineStep = 0.8f;

constexpr float creditY = -6.5f;

void drawItems() {
    for (const MenuItem& item : gameState.menuItems) {
        if (item.page != 0 && item.page != gameState.menuPage) {
            continue;
        }
        textAlign = TextAlign::Left;
        const bool hovered = gameState.hoverItemId == static_cast<int>(item.id);
        useColor(hovered ? ScreenColor::HoverGrey : ScreenColor::Black);
        glPushMatrix();
        glTranslatef(item.left, item.top, gameState.textDepth);
        drawText("%s", item.text.c_str());
        glPopMatrix();
    }
}

void drawMarker(float x, float lineY) {
    glPushMatrix();
    textAlign = TextAlign::Left;
    usePaletteColor(PaletteIndex::Red);
    glTranslatef(x, lineY, gameState.textDepth);
    drawText(modeMarker);
    glPopMatrix();
}

void drawModeMarker() {
    drawMarker(markerX, gameState.colorMode ? colorLineY : blackWhiteLineY);
}

void drawHelperMarkers() {
    const HelperOptions& helpers = gameState.helpers;
    if (helpers.aids) {
        drawMarker(helperMarkerX, helpersLineY);
    }
    if (helpers.oneLineDrag) {
        drawMarker(helperMarkerX, oneLineDragLineY);
    }
    if (helpers.check) {
        drawMarker(helperMarkerX, checkLineY);
    }
}

void drawAboutBlock() {
    useColor(ScreenColor::Black);
    textAlign = TextAlign::Center;
    glPushMatrix();
    glTranslatef(0.0f, aboutTopY, aboutDepth);
    drawText("%s", aboutTitle);
    glPopMatrix();
    textAlign = TextAlign::Left;
    for (std::size_t line = 0; line < aboutLineCount; ++line) {
        glPushMatrix();
        glTranslatef(aboutLinesLeft, aboutLinesTopY - line * aboutLineStep, aboutLinesDepth);
        drawText("%s", aboutLines[line]);
        glPopMatrix();
    }
}

void drawCreditLine() {
    textAlign = TextAlign::Center;
    useColor(ScreenColor::Black);
    glPushMatrix();
    glLoadIdentity();
    glPushMatrix();
    glTranslatef(0.0f, creditY, gameState.textDepth);
    drawText("%s", creditText);
    glPopMatrix();
    glPopMatrix();
}

}  // namespace

void drawMenu() {
    drawItems();
    if (gameState.menuPage == optionsPage) {
        drawModeMarker();
        drawHelperMarkers();
    } else if (gameState.menuPage == aboutPage) {
        drawAboutBlock();
    }
    drawCreditLine();
}
