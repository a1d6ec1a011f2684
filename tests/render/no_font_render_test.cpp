// With no outline face on the system (none at all, or bitmap faces only), text is invisible,
// one line on stderr says why, and everything else still draws.
#include <algorithm>
#include <string>

#include "shell/render/background.h"
#include "shell/render/font.h"
#include "shell/render/text.h"
#include "tests/render/render_test.h"

namespace {

using NoFont = RenderTest;

TEST_F(NoFont, TextDrawsNothingAndHasNoWidth) {
    for (const GlyphMetricsFloat& metrics : glyphMetrics) {
        EXPECT_EQ(metrics.gmfCellIncX, 0.0f);
    }
    beginFrame(-20);
    glColor3f(1, 1, 1);
    textAlign = TextAlign::Center;
    drawText("Generate 12");
    EXPECT_EQ(findLitPixels(readFrame()).count, 0);
}

TEST_F(NoFont, OneLineOnStderrNamesTheFontLookedFor) {
    testing::internal::CaptureStderr();
    createFont();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("grilo: ", 0), 0u) << err;
    EXPECT_NE(err.find("Comic Sans MS"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(NoFont, BackgroundStillDraws) {
    beginFrame();
    drawBackground();
    EXPECT_EQ(findLitPixels(readFrame()).count, viewWidth * viewHeight);
}

}  // namespace
