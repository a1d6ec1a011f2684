// The TGA reader on any bytes: one box for each failure, none for a success, and a success's
// pixels all inside what was allocated and what the file held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/render/tga_reader.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/shell/recording_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string name = scratchFile(".tga");
    writeScratch(name, data, size);
    RecordingPlatform recorder;
    TgaImage image;
    image.textureId = 7;
    const bool read = loadTga(image, name.c_str());
    require(image.textureId == 7, "the reader leaves the texture name alone");
    if (!read) {
        require(image.pixels == nullptr, "a failed read keeps no pixels");
        require(recorder.boxes.size() == 1, "a failed read shows exactly one box");
        return 0;
    }
    require(recorder.boxes.empty(), "a complete read shows no box");
    require(image.pixels != nullptr, "a complete read has pixels");
    require(image.width >= 1 && image.width <= 65535 && image.height >= 1 && image.height <= 65535,
            "sizes from 1 to 65535");
    require(image.bitsPerPixel == 24 || image.bitsPerPixel == 32, "24 or 32 bits");
    const std::size_t bytes = std::size_t{image.bitsPerPixel / 8} * image.width * image.height;
    // Raw data is the file after its 18 header bytes; a run-length packet gives 128 pixels
    // for 1 + bytesPerPixel bytes at most.
    require(bytes <= size * 128, "no more pixels than the file can hold");
    // Touching the first and the last byte lets the address sanitizer check the allocation.
    volatile unsigned char touch = image.pixels[0];
    touch = image.pixels[bytes - 1];
    (void)touch;
    std::free(image.pixels);
    return 0;
}
