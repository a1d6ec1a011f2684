// Reading PNG and JPEG pictures through stb_image, from bytes our own file reader read.
#include "maker/picture_file.h"

#include <memory>

#include "maker/stb_image_decoder.h"
#include "puzzle/file_bytes.h"

namespace {

// A PNG's declared size, from its header chunk, which stands first after the signature: read
// here because the decoder refuses a header of a huge size without telling the size.
bool pngHeaderSize(const std::string& bytes, std::int64_t& width, std::int64_t& height) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // The signature takes 8 bytes, the chunk's length and type 4 each, and width and height 4
    // each: 24 in all. The size is tested first because compare throws when its start lies past
    // the end.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return false;
    }
    const auto word = [&bytes](std::size_t at) {
        std::int64_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Big-endian, as PNG stores its numbers: bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800.
            // Without the unsigned cast, bytes from 128 up could count as negative.
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    width = word(16);
    height = word(20);
    return true;
}

std::string sizeRefusal(const std::string& name, std::int64_t width, std::int64_t height) {
    return name + " is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than the " + std::to_string(maxPicturePixels >> 20) +
           " megapixels a picture may have";
}

bool tooLarge(std::int64_t width, std::int64_t height) {
    // The sides are tested before the product, which is then at most 32768 * 32768 and cannot
    // overflow. A picture of 10000 x 7000 passes on its sides but is refused for its 70000000
    // pixels, above 67108864.
    return width > maxPictureSide || height > maxPictureSide || width * height > maxPicturePixels;
}

}  // namespace

RgbaPicture decodePicture(const std::string& bytes, const std::string& name) {
    std::int64_t declaredWidth = 0;
    std::int64_t declaredHeight = 0;
    // Bytes without a PNG header, a JPEG's among them, pass on to the size check after
    // pictureInfo.
    if (pngHeaderSize(bytes, declaredWidth, declaredHeight) &&
        tooLarge(declaredWidth, declaredHeight)) {
        throw PictureError(sizeRefusal(name, declaredWidth, declaredHeight));
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!pictureInfo(data, length, width, height, channels)) {
        throw PictureError(name + " is not a PNG or JPEG picture");
    }
    const std::int64_t pixels = std::int64_t{width} * height;
    if (tooLarge(width, height)) {
        throw PictureError(sizeRefusal(name, width, height));
    }
    // Owns the decoder's buffer, so freeDecoded runs also when copying the pixels throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> decoded(
        decodeRgba(data, length, width, height), freeDecoded);
    if (decoded == nullptr) {
        throw PictureError(name + " is a broken or truncated picture (" + decodeFailure() + ")");
    }
    RgbaPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(decoded.get(), decoded.get() + pixels * 4);
    return picture;
}

RgbaPicture readPictureFile(const std::string& name) {
    std::string bytes;
    const FileRead read = readFileBytes(name, bytes, maxPictureFileBytes);
    // Any result but a full read ends here, so decodePicture never sees part of a file.
    if (read != FileRead::Read) {
        const std::string why = fileReadProblem(read, maxPictureFileBytes);
        throw PictureError("cannot read " + name + (why.empty() ? "" : ": " + why));
    }
    return decodePicture(bytes, name);
}
