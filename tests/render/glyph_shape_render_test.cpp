// Glyph faces filled the right way round: counters stay open, strokes are solid. Built twice: with
// the system's font (an OpenType face with cubic curves) and with a TrueType face (quadratic
// curves, contours running the other way).
#include "shell/render/text.h"

#include "tests/render/render_test.h"

namespace {

class GlyphShape : public RenderTest {
  protected:
    // A large white glyph in the middle of the view: one unit is 145 pixels on the plane at -5.
    Frame glyphFrame(const char* text) {
        beginFrame(0);
        glTranslatef(-0.5f, 0.5f, -5.0f);
        glColor3f(1, 1, 1);
        textAlign = TextAlign::Left;
        drawText(text);
        return readFrame();
    }
};

// Separate stretches of lit pixels down the middle column of the ink.
int strokesDownTheMiddle(const Frame& frame) {
    const PixelBox ink = findLitPixels(frame);
    const int x = static_cast<int>(ink.centerX());
    int strokes = 0;
    bool inStroke = false;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        const bool lit = frame.at(x, y).red > 128;
        strokes += lit && !inStroke;
        inStroke = lit;
    }
    return strokes;
}

TEST_F(GlyphShape, CountersStayOpen) {
    EXPECT_EQ(strokesDownTheMiddle(glyphFrame("O")), 2);
    EXPECT_EQ(strokesDownTheMiddle(glyphFrame("8")), 3);
    EXPECT_EQ(strokesDownTheMiddle(glyphFrame("B")), 3);
    EXPECT_EQ(strokesDownTheMiddle(glyphFrame("H")), 1);
}

TEST_F(GlyphShape, StemsAreSolid) {
    const Frame frame = glyphFrame("l");
    const PixelBox ink = findLitPixels(frame);
    ASSERT_GT(ink.count, 0);
    const int x = static_cast<int>(ink.centerX());
    for (int y = ink.top + 2; y <= ink.bottom - 2; ++y) {
        EXPECT_GT(frame.at(x, y).red, 128) << "row " << y;
    }
}

}  // namespace
