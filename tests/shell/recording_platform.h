// A Platform double that records what the shell asked of it instead of showing anything.
#pragma once

#include <string>
#include <vector>

#include "shell/platform.h"

// One message box as it would have been shown.
struct RecordedBox {
    std::string text;
    std::string caption;
    BoxIcon icon;
};

// Installs itself as the platform for its lifetime and keeps every request in order.
class RecordingPlatform : public Platform {
  public:
    RecordingPlatform() { usePlatform(*this); }

    void messageBox(const char* text, const char* caption, BoxIcon icon) override {
        boxes.push_back({text, caption, icon});
    }

    std::vector<RecordedBox> boxes;  // every message box, oldest first
};
