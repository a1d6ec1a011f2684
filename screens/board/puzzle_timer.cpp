// The puzzle's time: ticks add what passed while the board was being played.
#include "screens/board/puzzle_timer.h"

#include <cstdio>

#include "puzzle/game_state.h"

void tickPuzzleTimer(std::uint32_t now) {
    PuzzleTimer& timer = gameState.timer;
    if (timer.ticking && gameState.mode == AppMode::Playing && !gameState.solved) {
        timer.milliseconds += static_cast<std::uint32_t>(now - timer.lastTick);
    }
    timer.lastTick = now;
    timer.ticking = true;
}

std::string puzzleTimeText() {
    return timeText(gameState.timer.milliseconds);
}

std::string timeText(std::uint64_t milliseconds) {
    const std::uint64_t seconds = milliseconds / 1000;
    const auto hours = static_cast<unsigned long long>(seconds / 3600);
    const auto minutes = static_cast<unsigned>(seconds / 60 % 60);
    const auto rest = static_cast<unsigned>(seconds % 60);
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%llu:%02u:%02u", hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%u:%02u", minutes, rest);
    }
    return text;
}
