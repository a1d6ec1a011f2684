// The repeat rule: each frame at most one action from held keys, and no held hints at all.
#include "screens/board/key_repeats.h"

#include "puzzle/game_state.h"

bool keyMayAct(KeyWork work, bool repeat) {
    if (work == KeyWork::Light) {
        return true;
    }
    if (repeat && (work == KeyWork::Heavy || gameState.keyActionAwaitsFrame)) {
        return false;
    }
    gameState.keyActionAwaitsFrame = true;
    return true;
}

void keyRepeatsFrameShown() {
    gameState.keyActionAwaitsFrame = false;
}
