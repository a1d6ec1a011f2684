// The mapping between window pixels and the scene's planes at several window sizes.
#include "screens/board/pixel_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pixel and the plane point it maps to, worked out by hand: the window's middle is (0, 0) and
// its height spans 25 units at depth -30 (50 / 3 at depth -20).
struct MappingCase {
    WindowSize window;
    float depth;
    int pixelX;
    int pixelY;
    float x;
    float y;
};

const std::vector<MappingCase> mappingCases = {
    // 800 x 600: 24 pixels a unit at depth -30, 36 at -20, the size the scene is placed for.
    {{800, 600}, -30.0f, 400, 300, 0.0f, 0.0f},
    {{800, 600}, -30.0f, 0, 0, -16.6667f, 12.5f},
    {{800, 600}, -30.0f, 799, 599, 16.625f, -12.4583f},
    {{800, 600}, -20.0f, 0, 0, -11.1111f, 8.3333f},
    {{800, 600}, -20.0f, 799, 599, 11.0833f, -8.3056f},
    // 640 x 480 has the same proportions: 19.2 pixels a unit, the same corners.
    {{640, 480}, -30.0f, 320, 240, 0.0f, 0.0f},
    {{640, 480}, -30.0f, 0, 0, -16.6667f, 12.5f},
    {{640, 480}, -30.0f, 639, 479, 16.6146f, -12.4479f},
    // 1024 x 768: 30.72 pixels a unit at -30, 46.08 at -20.
    {{1024, 768}, -30.0f, 0, 0, -16.6667f, 12.5f},
    {{1024, 768}, -20.0f, 1023, 767, 11.0894f, -8.3116f},
    // 1920 x 1080 is wider: 43.2 pixels a unit at -30, 22.22 units from the middle to the side.
    {{1920, 1080}, -30.0f, 960, 540, 0.0f, 0.0f},
    {{1920, 1080}, -30.0f, 0, 0, -22.2222f, 12.5f},
    {{1920, 1080}, -30.0f, 1919, 1079, 22.1991f, -12.4769f},
    {{1920, 1080}, -20.0f, 0, 1080, -14.8148f, -8.3333f},
    // An odd size: the middle falls between pixels.
    {{801, 601}, -30.0f, 0, 0, -16.6597f, 12.5f},
    // Taller than wide: the height still spans 25 units.
    {{600, 800}, -30.0f, 0, 0, -9.375f, 12.5f},
};

TEST(PixelMapping, PixelsLandOnThePlanePointsWorkedOutByHand) {
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " depth "
                                        << c.depth << " pixel " << c.pixelX << "," << c.pixelY);
        const BoardPoint point = pixelToPlane(c.window, c.pixelX, c.pixelY, c.depth);
        EXPECT_NEAR(point.x, c.x, 1e-4);
        EXPECT_NEAR(point.y, c.y, 1e-4);
    }
}

TEST(PixelMapping, PlanePointsGoBackToTheirPixels) {
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " depth "
                                        << c.depth << " pixel " << c.pixelX << "," << c.pixelY);
        const PixelPoint pixel =
            planeToPixel(c.window, pixelToPlane(c.window, c.pixelX, c.pixelY, c.depth), c.depth);
        EXPECT_NEAR(pixel.x, c.pixelX, 1e-3);
        EXPECT_NEAR(pixel.y, c.pixelY, 1e-3);
    }
}

TEST(PixelMapping, TheScaleFollowsTheWindowsHeight) {
    EXPECT_NEAR(pixelsPerUnit(WindowSize{800, 600}, -30.0f), 24.0f, 1e-4);
    EXPECT_NEAR(pixelsPerUnit(WindowSize{800, 600}, -20.0f), 36.0f, 1e-4);
    EXPECT_NEAR(pixelsPerUnit(WindowSize{1920, 1080}, -30.0f), 43.2f, 1e-4);
    EXPECT_NEAR(pixelsPerUnit(WindowSize{640, 480}, -30.0f), 19.2f, 1e-4);
}

TEST(PixelMapping, AZeroHeightCountsAsOnePixel) {
    // As the projection treats it: no division by zero, the one row's top at 12.5 units.
    const BoardPoint point = pixelToPlane(WindowSize{800, 0}, 400, 0, -30.0f);
    EXPECT_NEAR(point.x, 0.0f, 1e-4);
    EXPECT_NEAR(point.y, 12.5f, 1e-4);
}

TEST(PixelMapping, TheVisiblePlaneIsTheWindowsCorners) {
    const PlaneBox box = visiblePlane(WindowSize{1920, 1080}, -30.0f);
    EXPECT_NEAR(box.left, -22.2222f, 1e-4);
    EXPECT_NEAR(box.top, 12.5f, 1e-4);
    EXPECT_NEAR(box.right, 22.2222f, 1e-4);
    EXPECT_NEAR(box.bottom, -12.5f, 1e-4);
}

TEST(PixelMapping, EdgeShiftsAreZeroAt800By600AndFollowTheSidesElsewhere) {
    const PlaneBox standard = edgeShifts(WindowSize{800, 600}, -20.0f);
    EXPECT_EQ(standard.left, 0.0f);
    EXPECT_EQ(standard.top, 0.0f);
    EXPECT_EQ(standard.right, 0.0f);
    EXPECT_EQ(standard.bottom, 0.0f);
    // 1920 x 1080 at depth -20: the sides stand at 14.8148 instead of 11.1111.
    const PlaneBox wide = edgeShifts(WindowSize{1920, 1080}, -20.0f);
    EXPECT_NEAR(wide.left, -3.7037f, 1e-4);
    EXPECT_NEAR(wide.right, 3.7037f, 1e-4);
    EXPECT_NEAR(wide.top, 0.0f, 1e-4);
}

}  // namespace
