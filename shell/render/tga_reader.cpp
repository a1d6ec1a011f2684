// Reads true-colour TGA pictures, uncompressed or run-length encoded, into red-green-blue rows.
#include "shell/render/tga_reader.h"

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

// Reads width, height and depth and allocates the pixel memory; false after its message box.
bool readInfoHeader(TgaImage& image, std::FILE* file) {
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
    const std::size_t size = std::size_t{image.bitsPerPixel / 8} * image.width * image.height;
    image.pixels = static_cast<unsigned char*>(std::malloc(size));
    if (image.pixels == nullptr) {
        report("Could not allocate memory for image");
        return false;
    }
    return true;
}

bool decodeUncompressed(TgaImage& image, std::FILE* file) {
    if (!readInfoHeader(image, file)) {
        return false;
    }
    const std::size_t bytesPerPixel = image.bitsPerPixel / 8;
    const std::size_t size = bytesPerPixel * image.width * image.height;
    if (!readExactly(file, image.pixels, size)) {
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

// Decodes the packets; false after its message box. The room check comes before every store,
// so no packet can write past the last pixel.
bool decodePackets(TgaImage& image, std::FILE* file) {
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
                storePixel(image, current++, scratch);
            }
        }
    }
    return true;
}

bool decodeRunLength(TgaImage& image, std::FILE* file) {
    if (!readInfoHeader(image, file)) {
        return false;
    }
    if (!decodePackets(image, file)) {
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
