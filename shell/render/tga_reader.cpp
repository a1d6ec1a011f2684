// Reads true-colour TGA pictures, uncompressed or run-length encoded, into red-green-blue rows.
#include "shell/render/tga_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/platform/platform.h"

namespace {

constexpr std::size_t signatureSize = 12;
const unsigned char uncompressedSignature[signatureSize] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char runLengthSignature[signatureSize] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Every problem the user sees comes up as a modal box without an icon.
void report(const char* text, const char* caption = "ERROR") {
    platform().messageBox(text, caption, BoxIcon::None);
}

bool readExactly(std::FILE* file, void* target, std::size_t count) {
    return std::fread(target, 1, count, file) == count;
}

void releasePixels(TgaImage& image) {
    std::free(image.pixels);
    image.pixels = nullptr;
}

// The bytes from the file position to its end; 0 when the file cannot tell (a pipe, say).
std::size_t bytesLeft(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) {
        return 0;
    }
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? static_cast<std::size_t>(end - here) : 0;
}

// The most pixels the file's remaining bytes can give: raw, one per bytesPerPixel bytes; run-
// length, 128 per packet of a header byte and one pixel, the densest packet there is.
std::size_t fillablePixels(std::FILE* file, std::size_t bytesPerPixel, bool runLength) {
    const std::size_t left = bytesLeft(file);
    return runLength ? left / (1 + bytesPerPixel) * 128 : left / bytesPerPixel;
}

// Reads width, height and depth and allocates the pixel memory, but never more than the rest of
// the file can fill, so a header cannot ask for memory the file does not hold; capacity gets the
// pixels allocated. False after its message box.
bool readInfoHeader(TgaImage& image, std::FILE* file, bool runLength, std::size_t& capacity) {
    unsigned char info[6];
    if (!readExactly(file, info, sizeof info)) {
        report("Could not read info header");
        return false;
    }
    image.width = info[0] + 256u * info[1];
    image.height = info[2] + 256u * info[3];
    image.bitsPerPixel = info[4];
    if (image.width == 0 || image.height == 0 ||
        (image.bitsPerPixel != 24 && image.bitsPerPixel != 32)) {
        report("Invalid texture information");
        return false;
    }
    // size_t: 65535 x 65535 x 4 bytes does not fit in 32 bits.
    const std::size_t bytesPerPixel = image.bitsPerPixel / 8;
    const std::size_t pixelCount = std::size_t{image.width} * image.height;
    capacity = std::min(pixelCount, fillablePixels(file, bytesPerPixel, runLength));
    // At least one byte, so an empty rest still reads on to its own message.
    image.pixels = static_cast<unsigned char*>(
        std::malloc(std::max<std::size_t>(capacity * bytesPerPixel, 1)));
    if (image.pixels == nullptr) {
        report("Could not allocate memory for image");
        return false;
    }
    return true;
}

bool decodeUncompressed(TgaImage& image, std::FILE* file) {
    std::size_t capacity = 0;
    if (!readInfoHeader(image, file, false, capacity)) {
        return false;
    }
    const std::size_t bytesPerPixel = image.bitsPerPixel / 8;
    const std::size_t size = bytesPerPixel * image.width * image.height;
    // A file too short for every pixel fails as its read would.
    if (capacity * bytesPerPixel < size || !readExactly(file, image.pixels, size)) {
        report("Could not read image data");
        releasePixels(image);
        return false;
    }
    for (std::size_t at = 0; at < size; at += bytesPerPixel) {
        const unsigned char blue = image.pixels[at];
        image.pixels[at] = image.pixels[at + 2];
        image.pixels[at + 2] = blue;
    }
    return true;
}

// Stores a file pixel (blue, green, red, alpha) as red, green, blue, alpha.
void storePixel(TgaImage& image, std::size_t index, const unsigned char* filePixel) {
    const std::size_t bytesPerPixel = image.bitsPerPixel / 8;
    unsigned char* target = image.pixels + index * bytesPerPixel;
    target[0] = filePixel[2];
    target[1] = filePixel[1];
    target[2] = filePixel[0];
    if (bytesPerPixel == 4) {
        target[3] = filePixel[3];
    }
}

// Decodes the packets into the capacity pixels allocated; false after its message box. The room
// check comes before every store, so no packet can write past the last pixel.
bool decodePackets(TgaImage& image, std::FILE* file, std::size_t capacity) {
    const std::size_t bytesPerPixel = image.bitsPerPixel / 8;
    const std::size_t pixelCount = std::size_t{image.width} * image.height;
    std::size_t current = 0;
    unsigned char scratch[4];
    while (current < pixelCount) {
        unsigned char header;
        if (!readExactly(file, &header, 1)) {
            report("Could not read RLE header");
            return false;
        }
        if (header < 128) {
            for (int i = 0; i < header + 1; ++i) {
                if (!readExactly(file, scratch, bytesPerPixel)) {
                    report("Could not read image data");
                    return false;
                }
                if (current >= pixelCount) {
                    report("Too many pixels read");
                    return false;
                }
                if (current >= capacity) {
                    report("Could not read image data");  // the file grew while being read
                    return false;
                }
                storePixel(image, current++, scratch);
            }
        } else {
            if (!readExactly(file, scratch, bytesPerPixel)) {
                report("Could not read from file");
                return false;
            }
            for (int i = 0; i < header - 127; ++i) {
                if (current >= pixelCount) {
                    report("Too many pixels read");
                    return false;
                }
                if (current >= capacity) {
                    report("Could not read from file");  // the file grew while being read
                    return false;
                }
                storePixel(image, current++, scratch);
            }
        }
    }
    return true;
}

bool decodeRunLength(TgaImage& image, std::FILE* file) {
    std::size_t capacity = 0;
    if (!readInfoHeader(image, file, true, capacity)) {
        return false;
    }
    if (!decodePackets(image, file, capacity)) {
        releasePixels(image);
        return false;
    }
    return true;
}

bool decode(TgaImage& image, std::FILE* file) {
    unsigned char signature[signatureSize];
    if (!readExactly(file, signature, signatureSize)) {
        report("Could not read file header");
        return false;
    }
    if (std::memcmp(signature, uncompressedSignature, signatureSize) == 0) {
        return decodeUncompressed(image, file);
    }
    if (std::memcmp(signature, runLengthSignature, signatureSize) == 0) {
        return decodeRunLength(image, file);
    }
    report("TGA file be type 2 or type 10 ", "Invalid Image");
    return false;
}

}  // namespace

bool loadTga(TgaImage& image, const char* fileName) {
    std::FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) {
        return false;
    }
    const bool complete = decode(image, file);
    std::fclose(file);
    return complete;
}
