// The TGA reader against small crafted files: pixels that come out, and every failure's box.
#include "shell/render/tga_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "address_space_limit.h"
#include "tests/shell/recording_platform.h"
#include "tests/shell/render/tga_bytes.h"

namespace {

// Writes crafted bytes to one file, loads it with loadTga and compares the image, the message
// boxes and the open files with what the case expects. Two tables drive most of it, one of files
// that load and one of files that fail, and single tests cover a long raw packet, a missing file
// and huge headers. All of them share the one file name, so they must run one after another, and
// each sets the file up before loading. A RecordingPlatform has to exist before loadTga is called,
// because it catches the boxes.
const char* const caseFile = "tga_case.tga";

void writeFile(const Bytes& bytes) {
    // ASSERT_NE returns from this function alone, which is why it returns void; the calling test
    // goes on.
    std::FILE* file = std::fopen(caseFile, "wb");
    ASSERT_NE(file, nullptr);
    // An empty vector may have a null data(), and opening for writing has already made the empty
    // file.
    if (!bytes.empty()) {
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    std::fclose(file);
}

// Linux lists a process's open descriptors in this folder. The one the iterator itself holds is
// counted as well, but equally in each call, so two counts can still be compared.
int openFileCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// Byte i of the first header, with a chosen value: for headers that break one rule.
Bytes headerWith(std::size_t index, std::uint8_t value) {
    // Starts from a valid uncompressed 1 x 1 picture with its three pixel bytes, so the changed
    // byte is the sole reason to fail. The index must be below the header's 18 bytes.
    Bytes header = tgaHeader(2, 1, 1, 24);
    header[index] = value;
    return join({header, {1, 2, 3}});
}

// count must not exceed the size of bytes, as nothing here checks it.
Bytes prefix(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + count);
}

struct ReadCase {
    // Becomes part of the test's name, so it must be unique in its table and hold just letters and
    // digits.
    const char* name;
    Bytes file;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bitsPerPixel;
    Bytes pixels;  // red, green, blue (alpha), worked out by hand
};

class TgaReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TgaReads, GivesRedGreenBlueRowsInFileOrder) {
    const ReadCase& c = GetParam();
    RecordingPlatform recorder;
    writeFile(c.file);
    TgaImage image;
    // A marker value: loading must leave the texture id alone, as the check below confirms.
    image.textureId = 77;

    ASSERT_TRUE(loadTga(image, caseFile));

    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(image.textureId, 77u);
    // The length compared comes from the expected bytes, so they must cover the whole picture: 2 x
    // 2 pixels of 3 bytes make 12.
    EXPECT_EQ(Bytes(image.pixels, image.pixels + c.pixels.size()), c.pixels);
    // The pixels belong to the caller after a successful load and are released with free, not
    // delete.
    std::free(image.pixels);
}

// Files store blue, green, red, so {1, 2, 3} comes out as {3, 2, 1}, with alpha staying fourth. A
// packet header below 128 announces header + 1 raw pixels, and one from 128 up repeats a single
// pixel header - 127 times. In PacketsRunAcrossRowEnds, 131 gives four equal pixels, a row of
// three and one of the next, and then 1 gives two raw pixels that fill the second row. Bytes after
// the last pixel are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, TgaReads,
    ::testing::Values(
        ReadCase{"Uncompressed24WithFooter",
                 join({tgaHeader(2, 2, 2, 24),
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                       {'T', 'R', 'U', 'E', 'V', 'I', 'S', 'I', 'O', 'N'}}),
                 2,
                 2,
                 24,
                 {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        ReadCase{"Uncompressed32KeepsAlpha",
                 join({tgaHeader(2, 1, 2, 32), {1, 2, 3, 200, 4, 5, 6, 0}}),
                 1,
                 2,
                 32,
                 {3, 2, 1, 200, 6, 5, 4, 0}},
        ReadCase{"TopLeftOriginStaysInFileOrder",
                 join({tgaHeader(2, 1, 2, 24, 0x20), {1, 2, 3, 4, 5, 6}}),
                 1,
                 2,
                 24,
                 {3, 2, 1, 6, 5, 4}},
        ReadCase{"RunHeader128GivesOnePixel",
                 join({tgaHeader(10, 2, 1, 24), {128, 1, 2, 3}, {128, 4, 5, 6}}),
                 2,
                 1,
                 24,
                 {3, 2, 1, 6, 5, 4}},
        ReadCase{"RunHeader255Gives128Pixels", join({tgaHeader(10, 128, 1, 24), {255, 1, 2, 3}}),
                 128, 1, 24, repeat({3, 2, 1}, 128)},
        ReadCase{"PacketsRunAcrossRowEnds",
                 join({tgaHeader(10, 3, 2, 24), {131, 9, 8, 7}, {1, 1, 2, 3, 4, 5, 6}}),
                 3,
                 2,
                 24,
                 {7, 8, 9, 7, 8, 9, 7, 8, 9, 7, 8, 9, 3, 2, 1, 6, 5, 4}},
        ReadCase{"PacketsAfterTheLastPixelAreNotRead",
                 join({tgaHeader(10, 1, 1, 24), {128, 1, 2, 3}, {255}}),
                 1,
                 1,
                 24,
                 {3, 2, 1}},
        ReadCase{"RunLength32KeepsAlpha",
                 join({tgaHeader(10, 2, 1, 32), {0, 1, 2, 3, 4}, {128, 5, 6, 7, 8}}),
                 2,
                 1,
                 32,
                 {3, 2, 1, 4, 7, 6, 5, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest raw packet. Neighbouring pixels differ, so one skipped or read twice would shift the
// values checked at the start, the middle and the end.
TEST(TgaReader, RawHeader127Gives128Pixels) {
    RecordingPlatform recorder;
    writeFile(join({tgaHeader(10, 128, 1, 24), {127}, countingPixels(128)}));
    TgaImage image;

    ASSERT_TRUE(loadTga(image, caseFile));

    // File pixel i is (i, i + 1, i + 2) in blue, green, red order.
    EXPECT_EQ(Bytes(image.pixels, image.pixels + 3), (Bytes{2, 1, 0}));
    // Pixel 64 starts at byte 192 and is stored as 64, 65, 66, so it comes out reversed.
    EXPECT_EQ(Bytes(image.pixels + 64 * 3, image.pixels + 65 * 3), (Bytes{66, 65, 64}));
    EXPECT_EQ(Bytes(image.pixels + 127 * 3, image.pixels + 128 * 3), (Bytes{129, 128, 127}));
    std::free(image.pixels);
}

TEST(TgaReader, MissingFileFailsWithoutABox) {
    RecordingPlatform recorder;
    // Other tests leave this file behind.
    std::remove(caseFile);
    TgaImage image;

    // A file that cannot be opened is reported by the result alone; the failures in the table
    // below, found after opening, each show a box.
    EXPECT_FALSE(loadTga(image, caseFile));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(image.pixels, nullptr);
}

struct FailureCase {
    const char* name;
    Bytes file;
    const char* message;
    const char* caption;
};

class TgaFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TgaFailures, ShowOneBoxCloseTheFileAndKeepNoPixels) {
    const FailureCase& c = GetParam();
    RecordingPlatform recorder;
    writeFile(c.file);
    // Counted after writeFile has closed its own handle, so any difference later comes from
    // loadTga.
    const int filesBefore = openFileCount();
    TgaImage image;
    image.textureId = 77;

    EXPECT_FALSE(loadTga(image, caseFile));

    // Has to be an ASSERT, since the lines after it index the first box.
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, c.message);
    EXPECT_EQ(recorder.boxes[0].caption, c.caption);
    EXPECT_EQ(recorder.boxes[0].icon, BoxIcon::None);
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.textureId, 77u);
    EXPECT_EQ(openFileCount(), filesBefore);
}

// Compared character for character, the trailing space included.
const char* const typeMessage = "TGA file be type 2 or type 10 ";

// The cases follow the order of reading. The first 12 bytes settle the type, and a nonzero value
// in the other fields tried there gives the same message; the next 6 hold size and depth, then
// come the pixels. A raw pixel is read before it is counted against the picture: with header 2,
// three pixels for a picture of two, six data bytes fail on the missing third pixel, while nine
// bytes get as far as the too-many check. Runs have their own message for a missing pixel.
INSTANTIATE_TEST_SUITE_P(
    Files, TgaFailures,
    ::testing::Values(
        FailureCase{"EmptyFile", {}, "Could not read file header", "ERROR"},
        FailureCase{"ElevenHeaderBytes", prefix(tgaHeader(2, 1, 1, 24), 11),
                    "Could not read file header", "ERROR"},
        FailureCase{"GreyScaleType3", join({tgaHeader(3, 1, 1, 24), {1, 2, 3}}), typeMessage,
                    "Invalid Image"},
        FailureCase{"ColourMappedType1", join({tgaHeader(1, 1, 1, 24), {1, 2, 3}}), typeMessage,
                    "Invalid Image"},
        FailureCase{"RunLengthColourMappedType9", join({tgaHeader(9, 1, 1, 24), {128, 1, 2, 3}}),
                    typeMessage, "Invalid Image"},
        FailureCase{"ImageIdField", headerWith(0, 1), typeMessage, "Invalid Image"},
        FailureCase{"ColourMapPresent", headerWith(1, 1), typeMessage, "Invalid Image"},
        FailureCase{"ColourMapFields", headerWith(5, 1), typeMessage, "Invalid Image"},
        FailureCase{"XOrigin", headerWith(8, 1), typeMessage, "Invalid Image"},
        FailureCase{"YOrigin", headerWith(11, 1), typeMessage, "Invalid Image"},
        FailureCase{"UncompressedInfoHeaderCutShort", prefix(tgaHeader(2, 1, 1, 24), 17),
                    "Could not read info header", "ERROR"},
        FailureCase{"RunLengthInfoHeaderMissing", prefix(tgaHeader(10, 1, 1, 24), 12),
                    "Could not read info header", "ERROR"},
        FailureCase{"WidthZero", join({tgaHeader(2, 0, 1, 24), {1, 2, 3}}),
                    "Invalid texture information", "ERROR"},
        FailureCase{"HeightZero", join({tgaHeader(10, 1, 0, 24), {128, 1, 2, 3}}),
                    "Invalid texture information", "ERROR"},
        FailureCase{"SixteenBitTrueColour", join({tgaHeader(2, 1, 1, 16), {1, 2}}),
                    "Invalid texture information", "ERROR"},
        FailureCase{"EightBitRunLength", join({tgaHeader(10, 1, 1, 8), {128, 1}}),
                    "Invalid texture information", "ERROR"},
        FailureCase{"UncompressedDataOneByteShort", join({tgaHeader(2, 2, 1, 24), {1, 2, 3, 4, 5}}),
                    "Could not read image data", "ERROR"},
        FailureCase{"NoPacketHeader", tgaHeader(10, 1, 1, 24), "Could not read RLE header",
                    "ERROR"},
        FailureCase{"SecondPacketHeaderMissing", join({tgaHeader(10, 2, 1, 24), {128, 1, 2, 3}}),
                    "Could not read RLE header", "ERROR"},
        FailureCase{"RawPixelCutShort", join({tgaHeader(10, 2, 1, 24), {1, 1, 2, 3, 4, 5}}),
                    "Could not read image data", "ERROR"},
        FailureCase{"RawAlphaMissing", join({tgaHeader(10, 1, 1, 32), {0, 1, 2, 3}}),
                    "Could not read image data", "ERROR"},
        FailureCase{"RawPacketBeyondFileAndImage",
                    join({tgaHeader(10, 2, 1, 24), {2, 1, 2, 3, 4, 5, 6}}),
                    "Could not read image data", "ERROR"},
        FailureCase{"RunPixelMissing", join({tgaHeader(10, 2, 1, 24), {129}}),
                    "Could not read from file", "ERROR"},
        FailureCase{"RunPixelCutShort", join({tgaHeader(10, 2, 1, 24), {129, 1, 2}}),
                    "Could not read from file", "ERROR"},
        FailureCase{"RunPastTheLastPixel", join({tgaHeader(10, 2, 1, 24), {130, 1, 2, 3}}),
                    "Too many pixels read", "ERROR"},
        FailureCase{"RawPacketPastTheLastPixel",
                    join({tgaHeader(10, 2, 1, 24), {2, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
                    "Too many pixels read", "ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

// Headers of the largest size over files that hold almost nothing: with the address space
// capped far below the 17 GB such a header asks for, each fails as its short file does.
TEST(TgaReader, AHugeHeaderOverAShortFileAllocatesOnlyWhatTheFileCanFill) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a cap";
    }
    // At 65535 x 65535 pixels, 4 bytes each come to about 17.2 GB and 3 bytes to about 12.9 GB.
    // The two long runs are valid and expand 8 colour bytes to 256 pixels, 1024 bytes, so that
    // case fails where a third packet header should be.
    const FailureCase cases[] = {
        {"RawHeaderOnly", tgaHeader(2, 65535, 65535, 32), "Could not read image data", "ERROR"},
        {"RawOnePixel", join({tgaHeader(2, 65535, 65535, 24), {1, 2, 3}}),
         "Could not read image data", "ERROR"},
        {"RunLengthHeaderOnly", tgaHeader(10, 65535, 65535, 32), "Could not read RLE header",
         "ERROR"},
        {"RunLengthTwoLongRuns",
         join({tgaHeader(10, 65535, 65535, 32), {255, 1, 2, 3, 4}, {255, 5, 6, 7, 8}}),
         "Could not read RLE header", "ERROR"},
    };
    for (const FailureCase& c : cases) {
        // The cases share one test, so the trace is what names the failing one.
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts with no boxes, which the count of one below relies
        // on.
        RecordingPlatform recorder;
        writeFile(c.file);
        TgaImage image;
        // Declared outside the block so that it outlives the limit.
        bool read = true;
        {
            // 1 GiB, far less than a buffer for the full picture would take. The block keeps the
            // limit around the load alone, so the checks and their messages are made outside it.
            const AddressSpaceLimit limit(std::uint64_t{1} << 30);
            read = loadTga(image, caseFile);
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, c.message);
        EXPECT_EQ(image.pixels, nullptr);
    }
}

}  // namespace
