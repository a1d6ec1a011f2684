// OSMesa context set-up and frame read-back.
#include "tests/render/offscreen_context.h"

#include <GL/osmesa.h>

#include "shell/render/gl.h"

// OSMesa draws straight into buffer_, so the object holds it for as long as the context: 4 bytes a
// pixel, 800 * 600 * 4 = 1,920,000 in all.
OffscreenContext::OffscreenContext(int depthBits)
    : context_(OSMesaCreateContextExt(OSMESA_RGBA, depthBits, 0, 0, nullptr)),
      buffer_(static_cast<std::size_t>(viewWidth) * viewHeight * 4) {
    // A null context short-circuits to false, so ready() reports a failed creation and a failed
    // bind alike.
    current_ = context_ != nullptr && OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE,
                                                        viewWidth, viewHeight) == GL_TRUE;
}

OffscreenContext::~OffscreenContext() {
    if (context_ != nullptr) {
        OSMesaDestroyContext(context_);
    }
}

Frame OffscreenContext::readFrame() const {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(viewWidth) * viewHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewWidth, viewHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Frame frame;
    frame.width = viewWidth;
    frame.height = viewHeight;
    frame.pixels.reserve(static_cast<std::size_t>(viewWidth) * viewHeight);
    // GL counts rows from the bottom; the window counts them from the top.
    for (int y = viewHeight - 1; y >= 0; --y) {
        // The first pass takes y = 599, at byte 599 * 800 * 4 = 1,916,800, and makes it the
        // frame's row 0; alpha is dropped.
        const unsigned char* row = rgba.data() + static_cast<std::size_t>(y) * viewWidth * 4;
        for (int x = 0; x < viewWidth; ++x) {
            frame.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
        }
    }
    return frame;
}
