// The pages' boxes on the text plane, at the window's size.
#include "screens/pages/page_geometry.h"

#include "puzzle/game_state.h"

// Reads the window and text depth from gameState at each call, so boxes and pointer points lie on
// the same plane and can be compared directly.
PlaneBox pagePlane() {
    return visiblePlane(gameState.window, gameState.textDepth);
}

BoardPoint pagePoint(int pixelX, int pixelY) {
    return pixelToPlane(gameState.window, pixelX, pixelY, gameState.textDepth);
}

bool boxHolds(const PlaneBox& box, BoardPoint point) {
    return box.left < point.x && point.x < box.right && box.bottom < point.y && point.y < box.top;
}

std::int32_t buttonAt(const std::vector<PageButton>& buttons, BoardPoint point) {
    // Where boxes overlap, the earlier button in the vector wins.
    for (const PageButton& button : buttons) {
        if (boxHolds(button.box, point)) {
            return button.id;
        }
    }
    return -1;
}
