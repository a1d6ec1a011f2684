// Solid outline text as a person sees it: where it starts, where it is centred, what it hides.
#include "shell/render/text.h"

#include "shell/render/background.h"
#include "shell/render/font.h"
#include "tests/render/render_test.h"
#include "tests/render/scene_projection.h"

namespace {

constexpr double textDepth = -20;
// One world unit on the text plane, in pixels (about 36).
const double unit = pixelsPerUnit(-textDepth);

class Text : public RenderTest {
  protected:
    // A frame with one red text drawn at (x, y) of the text plane.
    Frame textFrame(TextAlign align, const char* text, float x = 0, float y = 0) {
        beginFrame(0);
        drawRedText(align, text, x, y);
        return readFrame();
    }

    static void drawRedText(TextAlign align, const char* text, float x, float y) {
        glPushMatrix();
        glTranslatef(x, y, static_cast<float>(textDepth));
        glColor3f(1, 0, 0);
        textAlign = align;
        drawText(text);
        glPopMatrix();
    }

    static void drawBlueSquareAtTextPlane() {
        glColor3f(0, 0, 1);
        glBegin(GL_QUADS);
        glVertex3f(-1, -2, static_cast<float>(textDepth));
        glVertex3f(3, -2, static_cast<float>(textDepth));
        glVertex3f(3, 1, static_cast<float>(textDepth));
        glVertex3f(-1, 1, static_cast<float>(textDepth));
        glEnd();
    }
};

bool isRed(Color c) {
    return c.red > 128 && c.green < 64 && c.blue < 64;
}
bool isBlue(Color c) {
    return c.blue > 128 && c.red < 64 && c.green < 64;
}

TEST_F(Text, LeftTextStartsAtItsPositionWithTheBaselineBelowIt) {
    const PixelBox ink = findLitPixels(textFrame(TextAlign::Left, "H"));

    ASSERT_GT(ink.count, 0);
    // The position is pixel (400, 300); an "H" starts a small side bearing to its right and
    // stands on the baseline 0.8 below, at pixel 300 + 0.8 * 36.2 = 329.
    EXPECT_GE(ink.left, 400);
    EXPECT_LE(ink.left, 400 + 0.15 * unit);
    EXPECT_NEAR(ink.bottom + 1, 300 + 0.8 * unit, 1.5);
    EXPECT_GT(ink.top, 300);  // capitals are shorter than the 0.8 above the baseline
}

TEST_F(Text, CenterTextIsCentredOnHalfAUnitRightOfItsPosition) {
    // A zero has the same bearing on both sides, so its ink centre is the advance's centre.
    for (const char* text : {"0", "00", "0000"}) {
        const PixelBox ink = findLitPixels(textFrame(TextAlign::Center, text));
        ASSERT_GT(ink.count, 0) << text;
        EXPECT_NEAR(ink.centerX(), 400 + 0.5 * unit, 2.0) << text;
    }
    const PixelBox two = findLitPixels(textFrame(TextAlign::Center, "00"));
    const PixelBox four = findLitPixels(textFrame(TextAlign::Center, "0000"));
    const double advance = glyphMetrics[static_cast<unsigned char>('0')].gmfCellIncX * unit;
    EXPECT_NEAR(four.right - two.right, advance, 1.5);
    EXPECT_NEAR(two.left - four.left, advance, 1.5);
}

TEST_F(Text, EachGlyphMovesTheNextOneRightByItsAdvance) {
    const PixelBox one = findLitPixels(textFrame(TextAlign::Left, "0"));
    const PixelBox two = findLitPixels(textFrame(TextAlign::Left, "00"));
    const float advance = glyphMetrics[static_cast<unsigned char>('0')].gmfCellIncX;

    EXPECT_GT(advance, 0.3f);  // in em units: a digit is roughly half as wide as tall
    EXPECT_LT(advance, 0.8f);
    EXPECT_EQ(two.left, one.left);
    EXPECT_NEAR(two.right - one.right, advance * unit, 1.0);
}

TEST_F(Text, StandsInFrontOfASquareDrawnAfterItAtItsPlane) {
    const Frame alone = textFrame(TextAlign::Left, "H");
    beginFrame(0);
    drawRedText(TextAlign::Left, "H", 0, 0);
    drawBlueSquareAtTextPlane();
    const Frame covered = readFrame();

    const PixelBox ink = findPixels(alone, isRed);
    ASSERT_GT(ink.count, 0);
    EXPECT_EQ(findPixels(covered, isRed).count, ink.count);
    // Around the letter the square shows.
    EXPECT_TRUE(isBlue(covered.at(ink.left - 3, ink.top)));
    EXPECT_TRUE(isBlue(covered.at(ink.right + 3, ink.bottom)));
}

TEST_F(Text, StandsInFrontOfASquareDrawnBeforeItAtItsPlane) {
    const Frame alone = textFrame(TextAlign::Left, "H");
    beginFrame(0);
    drawBlueSquareAtTextPlane();
    drawRedText(TextAlign::Left, "H", 0, 0);
    const Frame covering = readFrame();

    EXPECT_EQ(findPixels(covering, isRed).count, findPixels(alone, isRed).count);
}

TEST_F(Text, Code255AndEmptyTextDrawNothingAndAddNoWidth) {
    EXPECT_EQ(glyphMetrics[255].gmfCellIncX, 0.0f);
    EXPECT_EQ(findLitPixels(textFrame(TextAlign::Left, "\xFF")).count, 0);
    EXPECT_EQ(findLitPixels(textFrame(TextAlign::Center, "")).count, 0);
    EXPECT_EQ(findLitPixels(textFrame(TextAlign::Left, nullptr)).count, 0);

    const PixelBox plain = findLitPixels(textFrame(TextAlign::Center, "00"));
    const PixelBox with255 = findLitPixels(textFrame(TextAlign::Center,
                                                     "0\xFF\xFF"
                                                     "0"));
    EXPECT_EQ(with255.left, plain.left);
    EXPECT_EQ(with255.right, plain.right);
    EXPECT_EQ(with255.count, plain.count);
}

TEST_F(Text, GuillemetCode187DrawsAndCentresByItsOwnWidth) {
    const PixelBox ink = findLitPixels(textFrame(TextAlign::Center, "\xBB"));

    ASSERT_GT(ink.count, 0);
    EXPECT_GT(glyphMetrics[0xBB].gmfCellIncX, 0.0f);
    EXPECT_NEAR(ink.centerX(), 400 + 0.5 * unit, 3.0);
}

TEST_F(Text, UpperCodePageCharactersAreTheirOwnGlyphs) {
    // 0x80 is the euro sign, 0x81 is unassigned and shows the face's missing-glyph shape.
    const Frame euro = textFrame(TextAlign::Left, "\x80");
    const Frame missing = textFrame(TextAlign::Left, "\x81");
    const Frame alsoMissing = textFrame(TextAlign::Left, "\x8D");

    EXPECT_GT(findLitPixels(euro).count, 0);
    EXPECT_GT(findLitPixels(missing).count, 0);
    EXPECT_FALSE(euro.pixels == missing.pixels);
    EXPECT_TRUE(missing.pixels == alsoMissing.pixels);
}

TEST_F(Text, MenuWordsOnTheBackground) {
    beginFrame();
    drawBackground();
    glLoadIdentity();
    glColor3f(0, 0, 0);
    textAlign = TextAlign::Left;
    glPushMatrix();
    glTranslatef(-3, 2, static_cast<float>(textDepth));
    drawText("Generate");
    glPopMatrix();
    glColor3f(0, 0, 1);
    textAlign = TextAlign::Center;
    glPushMatrix();
    glTranslatef(-0.5f, 0, static_cast<float>(textDepth));
    drawText("%s", " 12");
    glPopMatrix();
    const Frame frame = readFrame();
    saveFrame(frame, "menu_words_on_background");

    const PixelBox black = findPixels(frame, [](Color c) { return c.red + c.green + c.blue < 60; });
    const PixelBox blue = findPixels(frame, isBlue);
    ASSERT_GT(black.count, 0);
    ASSERT_GT(blue.count, 0);
    // "Generate" starts at x = -3 and is wider than " 12"; both stand below their positions.
    EXPECT_NEAR(black.left, 400 - 3 * unit, 0.2 * unit);
    EXPECT_GT(black.right - black.left, blue.right - blue.left);
    EXPECT_GT(black.top, 300 - 2 * unit);
    EXPECT_GT(blue.top, 300);
}

}  // namespace
