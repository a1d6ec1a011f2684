// Shared set-up for the window tests: a fresh game state, key flags and recording platform.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "puzzle/game_state.h"
#include "shell/window_proc.h"
#include "tests/shell/fake_scene.h"
#include "tests/shell/recording_platform.h"
#include "tests/temporary_user_folders.h"

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        std::memset(keys, 0, sizeof keys);
        std::memset(unseenPresses, 0, sizeof unseenPresses);
        drawnFrames.clear();
    }

    int count(const std::string& call) const {
        return static_cast<int>(std::count(system.calls.begin(), system.calls.end(), call));
    }

    RecordingPlatform system;
    // The game reads its settings and writes its saves here.
    TemporaryUserFolders userFolders;
};

inline WindowMessage pointer(Message message, int pixelX, int pixelY) {
    return {message, 0,
            packWords(static_cast<std::uint32_t>(pixelX), static_cast<std::uint32_t>(pixelY))};
}

inline WindowMessage keyDown(std::uintptr_t virtualKey) {
    return {Message::KeyDown, virtualKey, 0};
}

// A key-down of the keyboard's auto-repeat: the key was already down.
inline WindowMessage keyRepeat(std::uintptr_t virtualKey) {
    return {Message::KeyDown, virtualKey, KeyRepeatBit};
}

inline WindowMessage keyUp(std::uintptr_t virtualKey) {
    return {Message::KeyUp, virtualKey, 0};
}
