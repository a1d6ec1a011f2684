// Glyph outline geometry without GL: curve flattening and the code page of the game's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "shell/render/outline_flattening.h"
#include "shell/render/windows_1252.h"

namespace {

// Judges a flattened curve by measurement instead of by expected points, so the flattener is free
// to choose where it splits. The exact curve is written out as a formula and sampled, each sample
// is measured against its nearest segment, and the worst distance must stay within the tolerance
// the flattener was given. The remaining tests check which points and contours survive closing,
// and the mapping from byte codes to Unicode.
double distanceToSegment(OutlinePoint p, OutlinePoint a, OutlinePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Projects p onto the line and clamps to the segment, so past an end that end counts. From (0,
    // 0) to (10, 0), the point (5, 3) gives t = 0.5 and distance 3, while (13, 4) gives 1.3,
    // clamped to 1, and distance 5. The ends must differ, or this divides zero by zero.
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The largest distance from the curve, sampled densely, to the polyline start, points...
double largestGap(const std::function<OutlinePoint(double)>& curve, const Contour& polyline) {
    double largest = 0;
    for (int i = 0; i <= 2000; ++i) {
        const OutlinePoint p = curve(i / 2000.0);
        // With fewer than two points no segment lowers this, so an empty result fails the
        // tolerance check instead of passing it.
        double nearest = std::numeric_limits<double>::max();
        // Adding to k avoids size() - 1, which would wrap round for an empty polyline.
        for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
            nearest = std::min(nearest, distanceToSegment(p, polyline[k], polyline[k + 1]));
        }
        largest = std::max(largest, nearest);
    }
    return largest;
}

TEST(OutlineFlattening, QuadraticCurveStaysWithinHalfAFontUnit) {
    OutlineFlattener flattener(0.5);
    flattener.moveTo({0, 0});
    flattener.conicTo({500, 1000}, {1000, 0});
    const std::vector<Contour> contours = flattener.finish();
    ASSERT_EQ(contours.size(), 1u);
    Contour open = contours[0];
    open.push_back(open.front());  // the end point is the closing edge's start

    // The Bezier formula with its start at the origin: x is 2t(1 - t) * 500 + t * t * 1000, which
    // reduces to 1000t. At t = 0.5 the curve is at (500, 500), so a single chord would miss by
    // 500.
    const auto curve = [](double t) { return OutlinePoint{1000 * t, 2000 * t * (1 - t)}; };
    EXPECT_LE(largestGap(curve, open), 0.5);
}

TEST(OutlineFlattening, CubicCurveStaysWithinHalfAFontUnit) {
    OutlineFlattener flattener(0.5);
    flattener.moveTo({0, 0});
    flattener.cubicTo({0, 800}, {1000, -300}, {1000, 600});
    const std::vector<Contour> contours = flattener.finish();
    ASSERT_EQ(contours.size(), 1u);

    const auto curve = [](double t) {
        const double u = 1 - t;
        // The start and the first control point's x are zero, so their terms are left out. At t =
        // 0.5 this gives (500, 262.5).
        return OutlinePoint{3 * u * t * t * 1000 + t * t * t * 1000,
                            3 * u * u * t * 800 - 3 * u * t * t * 300 + t * t * t * 600};
    };
    EXPECT_LE(largestGap(curve, contours[0]), 0.5);
}

TEST(OutlineFlattening, ContoursCloseWithoutRepeatingTheirStart) {
    OutlineFlattener flattener(0.5);
    flattener.moveTo({0, 0});
    flattener.lineTo({10, 0});
    flattener.lineTo({10, 0});
    flattener.lineTo({10, 10});
    flattener.lineTo({0, 0});
    flattener.moveTo({50, 50});  // a lone line encloses nothing and is dropped
    flattener.lineTo({60, 60});
    flattener.moveTo({20, 20});
    flattener.lineTo({30, 20});
    flattener.lineTo({30, 30});
    flattener.lineTo({20, 30});
    const std::vector<Contour> contours = flattener.finish();

    ASSERT_EQ(contours.size(), 2u);
    // Of five points given, the repeated (10, 0) and the return to (0, 0) are dropped, which
    // leaves three.
    ASSERT_EQ(contours[0].size(), 3u);
    EXPECT_EQ(contours[0][2].x, 10);
    EXPECT_EQ(contours[0][2].y, 10);
    // This contour never came back to its start, so all four corners stay and the closing edge is
    // implied.
    EXPECT_EQ(contours[1].size(), 4u);
}

TEST(Windows1252, MapsEveryRangeToItsUnicodeCharacter) {
    struct Row {
        std::uint8_t code;
        char32_t unicode;
    };
    // Codes outside 0x80 to 0x9F keep their own value. Inside that range most rows have a
    // character elsewhere in Unicode, while 0x81 and 0x8D map to themselves.
    for (const Row row :
         {Row{0x00, 0x0000}, Row{0x41, 0x0041}, Row{0x7F, 0x007F}, Row{0x80, 0x20AC},
          Row{0x81, 0x0081}, Row{0x85, 0x2026}, Row{0x8C, 0x0152}, Row{0x8D, 0x008D},
          Row{0x91, 0x2018}, Row{0x96, 0x2013}, Row{0x97, 0x2014}, Row{0x99, 0x2122},
          Row{0x9F, 0x0178}, Row{0xA0, 0x00A0}, Row{0xBB, 0x00BB}, Row{0xE9, 0x00E9},
          Row{0xFF, 0x00FF}}) {
        // The cast prints the code as a number; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(windows1252ToUnicode(row.code), row.unicode) << "code " << int{row.code};
    }
}

}  // namespace
