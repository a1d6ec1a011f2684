// With no font face on the system, text is invisible and everything else still draws.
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

TEST_F(NoFont, BackgroundStillDraws) {
    beginFrame();
    drawBackground();
    EXPECT_EQ(findLitPixels(readFrame()).count, viewWidth * viewHeight);
}

}  // namespace
