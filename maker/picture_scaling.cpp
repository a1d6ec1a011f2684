// Area averaging, one axis at a time: each output cell sums the pixels that overlap it,
// weighted by their overlap, so every pixel of the picture counts once in all.
#include "maker/picture_scaling.h"

#include <algorithm>
#include <cmath>

namespace {

// The overlap of source pixels with each target cell along one axis: for cell i, the pixels
// [first, last] and the weight of each (the share of the pixel inside the cell, over the cell's
// length in pixels).
struct AxisSpan {
    std::int32_t first;
    std::vector<double> weights;
};

std::vector<AxisSpan> axisSpans(std::int32_t pixels, std::int32_t cells) {
    std::vector<AxisSpan> spans;
    const double step = static_cast<double>(pixels) / cells;
    for (std::int32_t i = 0; i < cells; ++i) {
        const double start = i * step;
        const double end = (i + 1) * step;
        AxisSpan span{static_cast<std::int32_t>(std::floor(start)), {}};
        for (std::int32_t p = span.first; p < pixels && p < end; ++p) {
            const double cover = std::min<double>(p + 1, end) - std::max<double>(p, start);
            span.weights.push_back(cover / step);
        }
        spans.push_back(std::move(span));
    }
    return spans;
}

}  // namespace

std::vector<CellColor> averageCells(const RgbaPicture& picture, std::int32_t width,
                                    std::int32_t height) {
    const std::vector<AxisSpan> columns = axisSpans(picture.width, width);
    const std::vector<AxisSpan> rows = axisSpans(picture.height, height);
    // First each picture row down to `width` cells, then the rows together.
    std::vector<CellColor> narrowed(static_cast<std::size_t>(width) * picture.height);
    for (std::int32_t y = 0; y < picture.height; ++y) {
        const std::uint8_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width * 4];
        for (std::int32_t x = 0; x < width; ++x) {
            const AxisSpan& span = columns[static_cast<std::size_t>(x)];
            CellColor sum{0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint8_t* p = row + (span.first + static_cast<std::int32_t>(k)) * 4;
                const double alpha = p[3] / 255.0;
                const double ground = 255.0 * (1 - alpha);
                sum.red += span.weights[k] * (p[0] * alpha + ground);
                sum.green += span.weights[k] * (p[1] * alpha + ground);
                sum.blue += span.weights[k] * (p[2] * alpha + ground);
            }
            narrowed[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    std::vector<CellColor> cells(static_cast<std::size_t>(width) * height);
    for (std::int32_t y = 0; y < height; ++y) {
        const AxisSpan& span = rows[static_cast<std::size_t>(y)];
        for (std::int32_t x = 0; x < width; ++x) {
            CellColor sum{0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const CellColor& c =
                    narrowed[static_cast<std::size_t>(span.first + static_cast<std::int32_t>(k)) *
                                 width +
                             x];
                sum.red += span.weights[k] * c.red;
                sum.green += span.weights[k] * c.green;
                sum.blue += span.weights[k] * c.blue;
            }
            cells[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    return cells;
}

void puzzleSizeOf(const RgbaPicture& picture, std::int32_t& width, std::int32_t& height,
                  std::int32_t longer) {
    const double aspect = static_cast<double>(picture.width) / picture.height;
    if (width <= 0 && height <= 0) {
        if (picture.width >= picture.height) {
            width = longer;
        } else {
            height = longer;
        }
    }
    if (width <= 0) {
        width = std::max(1, static_cast<std::int32_t>(std::lround(height * aspect)));
    } else if (height <= 0) {
        height = std::max(1, static_cast<std::int32_t>(std::lround(width / aspect)));
    }
}
