// Builds the bytes of small TGA files for the reader's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The 18-byte header of a true-colour picture of the given image type (2 or 10).
inline Bytes tgaHeader(std::uint8_t type, std::uint16_t width, std::uint16_t height,
                       std::uint8_t bitsPerPixel, std::uint8_t descriptor = 0) {
    return {0,
            0,
            type,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            static_cast<std::uint8_t>(width & 0xFF),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(height & 0xFF),
            static_cast<std::uint8_t>(height >> 8),
            bitsPerPixel,
            descriptor};
}

// The parts joined in order.
inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// count copies of the same bytes, e.g. one pixel repeated.
inline Bytes repeat(const Bytes& bytes, int count) {
    Bytes all;
    for (int i = 0; i < count; ++i) {
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

// count pixels of three bytes, pixel i being (i, i + 1, i + 2) as stored in the file.
inline Bytes countingPixels(int count) {
    Bytes all;
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < 3; ++k) {
            all.push_back(static_cast<std::uint8_t>(i + k));
        }
    }
    return all;
}
