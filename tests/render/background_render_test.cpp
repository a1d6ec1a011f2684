// The tiled background as a person sees it, and the colours of what is drawn after it.
#include "shell/render/background.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/render/gl_setup.h"
#include "shell/render/tga_reader.h"
#include "tests/render/render_test.h"
#include "tests/render/scene_projection.h"

namespace {

constexpr double backgroundDepth = -31;  // one unit behind the board plane
constexpr double tile = 8;               // 40 world units show the picture 5 times

class Background : public RenderTest {
  protected:
    // The frame's colour under the world point (x, y) of the background plane.
    static Color colorAt(const Frame& frame, double x, double y) {
        const PixelPosition p = pixelOf(x, y, backgroundDepth);
        return frame.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Frame drawnBackground() {
        beginFrame();
        drawBackground();
        return readFrame();
    }
};

void expectNear(Color actual, Color expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.red, expected.red, tolerance) << where;
    EXPECT_NEAR(actual.green, expected.green, tolerance) << where;
    EXPECT_NEAR(actual.blue, expected.blue, tolerance) << where;
}

std::string at(double x, double y) {
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

const Color white{255, 255, 255};

TEST_F(Background, CoversTheWholeView) {
    const Frame frame = drawnBackground();
    EXPECT_EQ(findPixels(frame, [](Color c) { return c.red + c.green + c.blue < 3 * 150; }).count,
              0);
}

// A window more than 1.56 times as wide as high shows more than the square's 40 units across:
// an 800 x 300 viewport (the frame's lower half) must be covered to its sides all the same.
TEST_F(Background, CoversAWideWindowToItsSides) {
    resizeGL(800, 300);
    beginFrame();
    drawBackground();
    const Frame frame = readFrame();
    int dark = 0;
    for (int y = 300; y < 600; ++y) {
        for (const int x : {0, 1, 60, 739, 798, 799}) {
            const Color c = frame.at(x, y);
            dark += c.red + c.green + c.blue < 3 * 150 ? 1 : 0;
        }
    }
    EXPECT_EQ(dark, 0);
    // Drawn after a widened background, colours keep true as after the square.
    glColor3ub(51, 102, 153);
    glBegin(GL_QUADS);
    glVertex3f(1, 1, 0);
    glVertex3f(3, 1, 0);
    glVertex3f(3, 3, 0);
    glVertex3f(1, 3, 0);
    glEnd();
    const Frame after = readFrame();
    // (2, 2) at depth -30 in the 800 x 300 viewport: 12.07 pixels a unit from its middle (400,
    // 450).
    expectNear(after.at(424, 425), {51, 102, 153}, 1, "blue square");
}

TEST_F(Background, RepeatsEveryEighthOfItsFortyUnitsBothWays) {
    const Frame frame = drawnBackground();
    // Points off the tile's symmetry lines, so that a wrong period would show.
    for (const double x : {-9.3, -2.6, 1.7}) {
        for (const double y : {-3.1, 0.9, 2.2}) {
            const Color here = colorAt(frame, x, y);
            // One pixel of rounding moves the sample by about 1.4 texels: a few levels at most.
            expectNear(colorAt(frame, x + tile, y), here, 6, at(x + tile, y));
            expectNear(colorAt(frame, x, y + tile), here, 6, at(x, y + tile));
            expectNear(colorAt(frame, x + tile, y - tile), here, 6, at(x + tile, y - tile));
        }
    }
}

TEST_F(Background, ShowsThePictureWithTileCornersOnTheQuadsGrid) {
    TgaImage picture;
    ASSERT_TRUE(loadTga(picture, "backgr.tga"));
    const std::size_t centre = (picture.height / 2 * picture.width + picture.width / 2) * 3;
    const Color tileCentre{picture.pixels[centre], picture.pixels[centre + 1],
                           picture.pixels[centre + 2]};
    std::free(picture.pixels);
    const Frame frame = drawnBackground();

    // The quad runs from -20 to 20 with the picture starting at -20, so tiles meet at
    // -12, -4, 4 and 12 and their centres lie at -8, 0 and 8.
    for (const double x : {-12.0, -4.0, 4.0, 12.0}) {
        for (const double y : {-12.0, -4.0, 4.0, 12.0}) {
            expectNear(colorAt(frame, x, y), white, 2, at(x, y));
        }
    }
    for (const double x : {-8.0, 0.0, 8.0}) {
        for (const double y : {-8.0, 0.0, 8.0}) {
            expectNear(colorAt(frame, x, y), tileCentre, 2, at(x, y));
        }
    }
}

TEST_F(Background, LeavesTheColoursDrawnAfterItTrue) {
    beginFrame();
    drawBackground();
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(-2, -2, 0);
    glVertex3f(0, -2, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(-2, 0, 0);
    glEnd();
    glColor3ub(51, 102, 153);
    glBegin(GL_QUADS);
    glVertex3f(1, 1, 0);
    glVertex3f(3, 1, 0);
    glVertex3f(3, 3, 0);
    glVertex3f(1, 3, 0);
    glEnd();
    const Frame frame = readFrame();

    const PixelPosition red = pixelOf(-1, -1, -30);
    EXPECT_EQ(frame.at(static_cast<int>(red.x), static_cast<int>(red.y)), (Color{255, 0, 0}));
    const PixelPosition blue = pixelOf(2, 2, -30);
    expectNear(frame.at(static_cast<int>(blue.x), static_cast<int>(blue.y)), {51, 102, 153}, 1,
               "blue square");
}

// Runs initGL again inside a folder of its own, which holds the given backgr.tga bytes (or none).
class BackgroundFile : public Background {
  protected:
    void initIn(const std::string& folder, const char* pictureBytes, std::size_t size) {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        std::remove("backgr.tga");
        if (pictureBytes != nullptr) {
            std::FILE* file = std::fopen("backgr.tga", "wb");
            ASSERT_NE(file, nullptr);
            std::fwrite(pictureBytes, 1, size, file);
            std::fclose(file);
        }
        platform.boxes.clear();
        initGL(viewWidth, viewHeight);
        resizeGL(viewWidth, viewHeight);
        std::filesystem::current_path(home);
    }

    const std::filesystem::path home = std::filesystem::current_path();
};

TEST_F(BackgroundFile, MissingPictureGivesAPlainWhiteBackgroundSilently) {
    initIn("no_picture", nullptr, 0);

    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(backgroundImage.textureId, 0u);
    const Frame frame = drawnBackground();
    EXPECT_EQ(findPixels(frame, [](Color c) { return !(c == white); }).count, 0);
}

TEST_F(BackgroundFile, UnusablePictureShowsItsBoxAndGivesAPlainWhiteBackground) {
    const char greyScale[18] = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 8, 0};
    initIn("unusable_picture", greyScale, sizeof greyScale);

    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "TGA file be type 2 or type 10 ");
    EXPECT_EQ(platform.boxes[0].caption, "Invalid Image");
    const Frame frame = drawnBackground();
    EXPECT_EQ(findPixels(frame, [](Color c) { return !(c == white); }).count, 0);
}

}  // namespace
