// A photograph-sized picture (4000 x 3000, a smooth scene with edges, as PNG and as JPEG)
// imported to a 50 x 50 puzzle as grilo-cli import does it: decoded, area-averaged, then black
// and white or in four colours. The target is a second at most.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "maker/picture_cells.h"
#include "maker/picture_file.h"
#include "maker/picture_scaling.h"
#include "tests/maker/picture_fixtures.h"

namespace {

// A sky of smooth gradient over dark hills, with a sun: both smooth areas and edges.
const RgbaPicture& scene() {
    static const RgbaPicture picture = drawnPicture(4000, 3000, [](std::int32_t x, std::int32_t y) {
        const double hill = 2000 + 300 * std::sin(x / 400.0);
        if (y > hill) {
            return rgb(0x203010);
        }
        if (std::hypot(x - 2800, y - 800) < 300) {
            return rgb(0xF0D040);
        }
        const std::uint32_t blue = static_cast<std::uint32_t>(150 + 100 * y / 3000);
        return rgb(0x6080 << 8 | blue);
    });
    return picture;
}

void importOf(benchmark::State& state, const std::string& bytes, std::int32_t colors) {
    for (auto _ : state) {
        const RgbaPicture picture = decodePicture(bytes, "scene");
        const std::vector<CellColor> cells = averageCells(picture, 50, 50);
        const CellGrid grid = colors > 0 ? paletteCells(cells, colors) : blackAndWhiteCells(cells);
        benchmark::DoNotOptimize(grid.data());
    }
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void PngTo50x50BlackWhite(benchmark::State& state) {
    static const std::string png = pngBytes(scene());
    importOf(state, png, 0);
}

void JpegTo50x50BlackWhite(benchmark::State& state) {
    static const std::string jpeg = jpegBytes(scene());
    importOf(state, jpeg, 0);
}

void JpegTo50x50FourColours(benchmark::State& state) {
    static const std::string jpeg = jpegBytes(scene());
    importOf(state, jpeg, 4);
}

}  // namespace

BENCHMARK(PngTo50x50BlackWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegTo50x50BlackWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegTo50x50FourColours)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
