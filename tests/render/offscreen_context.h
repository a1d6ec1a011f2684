// An offscreen OpenGL context the size of the game's window, for drawing without a display.
#pragma once

#include "shell/platform/platform.h"
#include "tests/render/frame.h"

constexpr int viewWidth = 800;
constexpr int viewHeight = 600;

// Mesa's offscreen renderer: 800 x 600 RGBA with a depth buffer of the bits the game's pixel
// format asks for, or of `depthBits`; current on this thread from construction to destruction.
class OffscreenContext {
  public:
    explicit OffscreenContext(int depthBits = windowPixelFormat.depthBits);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // The context exists and is current.
    bool ready() const { return current_; }

    // Finishes drawing and reads the whole frame back.
    Frame readFrame() const;

  private:
    struct osmesa_context* context_;
    std::vector<unsigned char> buffer_;
    bool current_ = false;
};
