// stb_image, built for PNG and JPEG from memory; the sizes are bounded by the caller, which reads
// them from the header first.
#include "maker/stb_image_decoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

bool pictureInfo(const unsigned char* data, int length, int& width, int& height, int& channels) {
    return stbi_info_from_memory(data, length, &width, &height, &channels) != 0;
}

unsigned char* decodeRgba(const unsigned char* data, int length, int width, int height) {
    int decodedWidth = 0;
    int decodedHeight = 0;
    int channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &channels, 4);
    if (pixels != nullptr && (decodedWidth != width || decodedHeight != height)) {
        stbi_image_free(pixels);
        return nullptr;
    }
    return pixels;
}

void freeDecoded(void* pixels) {
    stbi_image_free(pixels);
}

const char* decodeFailure() {
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : "no reason given";
}
