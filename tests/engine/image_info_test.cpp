/*
 * Checks that a picture's format and size are read from its header bytes and that unsuitable files
 * are refused. The in-memory tests pass hand-built PNG and JPEG headers to readImageInfo. The file
 * test writes pictures to a temporary directory, passes them to readLoadablePicture, and looks in
 * the log ring for the reason of each refusal.
 */
#include "engine/image_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "picture_fixture.h"
#include "support/temp_dir.h"

using engine::ImageInfo;
using engine::readImageInfo;

namespace {

std::vector<uint8_t> jpegWithExif(int width, int height) {
    // SOI, an APP1 segment to skip, a DHT (C4, not a frame), then SOF2.
    std::vector<uint8_t> b = {0xff, 0xd8, 0xff, 0xe1, 0x00, 0x06, 'E', 'x',
                              'i',  'f',  0xff, 0xc4, 0x00, 0x03, 0x00};
    // A frame header stores the height before the width, each with its high byte first: 640
    // becomes 02 80 and 1136 becomes 04 70. The data ends after the component count, so the reader
    // must not ask for the rest of the segment.
    b.insert(b.end(), {0xff, 0xc2, 0x00, 0x11, 0x08, uint8_t(height >> 8), uint8_t(height),
                       uint8_t(width >> 8), uint8_t(width), 0x03});
    return b;
}

TEST(ImageInfo, ReadsSizeFromHeaders) {
    auto png = readImageInfo(picture_test::pngHeader(300, 17));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->format, ImageInfo::Format::Png);
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 17);

    auto jpeg = readImageInfo(jpegWithExif(1136, 640));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->format, ImageInfo::Format::Jpeg);
    EXPECT_EQ(jpeg->width, 1136);
    EXPECT_EQ(jpeg->height, 640);
}

TEST(ImageInfo, RejectsWhatIsNotAPicture) {
    std::vector<uint8_t> truncatedPng = picture_test::pngHeader(4, 4);
    // A PNG's width ends at byte 20 and its height at byte 24, so this cut leaves the width but no
    // height.
    truncatedPng.resize(20);
    std::vector<uint8_t> truncatedJpeg = jpegWithExif(8, 8);
    // The segments before the frame header take 15 bytes, so this cut falls inside the header's
    // length field.
    truncatedJpeg.resize(18);
    // A well-formed header with a width of 0 is refused just like broken data.
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        truncatedPng,
        picture_test::pngHeader(0, 10),
        truncatedJpeg,
        {0xff, 0xd8, 0xff, 0xda, 0x00, 0x02},  // scan before any frame header
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_FALSE(readImageInfo(cases[i])) << "case " << i;
    EXPECT_FALSE(engine::readImageInfoFromFile("/nonexistent/picture.png"));
}

TEST(ImageInfo, HostilePictureFilesAreRefusedWithALogLine) {
    namespace fs = std::filesystem;
    test_support::TempDir dir;
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes,
                     std::uintmax_t size) {
        const std::string path = dir.file(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // The unnamed stream has closed its file by the end of the statement above, so the resize
        // sees all the bytes. It only ever grows a file; a size of 0 leaves it as written.
        if (size > bytes.size()) fs::resize_file(path, size);  // sparse
        return path;
    };
    constexpr std::uintmax_t k300MB = 300u * 1024 * 1024;
    struct Case {
        std::string path;
        const char* logged;
    };
    // The first two files are refused for their size, whether or not the header is valid. The
    // third is small but claims too many pixels, and the last is below the size limit and fails on
    // its content.
    const Case cases[] = {
        {write("zeros.png", {}, k300MB), "over the 33554432 a file may have"},
        {write("big.png", picture_test::pngHeader(64, 64), k300MB), "a file may have"},
        {write("wide.png", picture_test::pngHeader(100000, 16), 0), "100000 x 16 pixels"},
        {write("text.png", {'h', 'e', 'l', 'l', 'o'}, 20u * 1024 * 1024), "is not a PNG or JPEG"},
    };
    engine::setLogToStderr(false);
    for (const Case& c : cases) {
        // Lines from an earlier case must go first: the text expected for big.png would also match
        // the message logged for zeros.png.
        engine::clearLogRing();
        EXPECT_FALSE(engine::readLoadablePicture(c.path, "test")) << c.path;
        EXPECT_TRUE(engine::logContains(c.logged)) << c.path;
    }
    engine::setLogToStderr(true);
    // Not a picture: the header search gives up at once instead of reading 20 MB.
    EXPECT_FALSE(engine::readImageInfoFromFile(cases[3].path));
    EXPECT_TRUE(
        engine::readLoadablePicture(write("fine.png", picture_test::pngHeader(64, 32), 0), "test"));
}

}  // namespace
