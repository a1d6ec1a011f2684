// Draws the game's background picture and writes it as a run-length TGA (type 10, 24 bits).
//
// The pattern is quiet and light: soft pale-blue cushions with a faint diagonal weave. It is
// periodic over the tile, so the picture repeats without seams, and it fades to pure white at the
// tile corners: everything drawn after the background is tinted by the average of the four
// corner pixels, which must therefore be white to keep every colour true.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int side = 256;  // a power of two, as OpenGL 1.1 textures require
constexpr double pi = 3.14159265358979323846;

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// How far from white the pattern is at (u, v) in tile units, 0 at the corners.
double shade(double u, double v) {
    const double cushion = (1 - std::cos(2 * pi * u)) * (1 - std::cos(2 * pi * v)) / 4;
    const double weave =
        (1 - std::cos(2 * pi * 4 * (u + v))) * (1 - std::cos(2 * pi * 4 * (u - v))) / 4;
    return 0.28 * cushion + 0.06 * weave;
}

std::uint8_t channel(double darkness, double tint) {
    return static_cast<std::uint8_t>(std::lround(255 * (1 - darkness * tint)));
}

std::vector<Rgb> drawPattern() {
    std::vector<Rgb> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double darkness = shade((x + 0.5) / side, (y + 0.5) / side);
            // Blue stays nearly full, so the shade reads as a pale sky tint, not grey.
            pixels.push_back(
                {channel(darkness, 0.55), channel(darkness, 0.35), channel(darkness, 0.08)});
        }
    }
    return pixels;
}

// Run-length packets: a run where pixels repeat, raw stretches elsewhere, 128 pixels at most.
std::vector<std::uint8_t> encodeRunLength(const std::vector<Rgb>& pixels) {
    std::vector<std::uint8_t> out;
    const auto put = [&out](const Rgb& p) { out.insert(out.end(), {p.blue, p.green, p.red}); };
    std::size_t at = 0;
    while (at < pixels.size()) {
        std::size_t run = 1;
        while (at + run < pixels.size() && run < 128 && pixels[at + run] == pixels[at]) {
            ++run;
        }
        if (run > 1) {
            out.push_back(static_cast<std::uint8_t>(127 + run));
            put(pixels[at]);
            at += run;
            continue;
        }
        std::size_t raw = 1;
        while (at + raw < pixels.size() && raw < 128 &&
               !(at + raw + 1 < pixels.size() && pixels[at + raw + 1] == pixels[at + raw])) {
            ++raw;
        }
        out.push_back(static_cast<std::uint8_t>(raw - 1));
        for (std::size_t i = 0; i < raw; ++i) {
            put(pixels[at + i]);
        }
        at += raw;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_background OUTPUT.tga\n");
        return 2;
    }
    const std::uint8_t header[18] = {
        0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, side & 0xFF, side >> 8, side & 0xFF, side >> 8, 24, 0};
    const std::vector<std::uint8_t> packets = encodeRunLength(drawPattern());
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(header, 1, sizeof header, file) == sizeof header &&
                         std::fwrite(packets.data(), 1, packets.size(), file) == packets.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
