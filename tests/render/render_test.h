// The fixture of every render test: the game's GL set-up in an offscreen context.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/render/gl.h"
#include "tests/render/frame.h"
#include "tests/render/offscreen_context.h"
#include "tests/shell/recording_platform.h"

// Each test gets a fresh 800 x 600 context after initGL and resizeGL(800, 600), as the game's
// window has before its first frame; message boxes go to `platform`.
class RenderTest : public ::testing::Test {
  protected:
    // A context whose depth buffer has the game's bits, or `depthBits`.
    explicit RenderTest(int depthBits = windowPixelFormat.depthBits) : context(depthBits) {}

    void SetUp() override;

    // Clears the frame and sets the model-view matrix to a translation by (0, 0, depth), as
    // each frame of the game starts (at the board plane, -30, by default).
    void beginFrame(float depth = -30.0f);

    // Finishes the frame and reads it back.
    Frame readFrame() const { return context.readFrame(); }

    // Writes the frame as `name`.png in the test's working folder and checks it was written.
    void saveFrame(const Frame& frame, const std::string& name) const;

    RecordingPlatform platform;
    OffscreenContext context;
};
