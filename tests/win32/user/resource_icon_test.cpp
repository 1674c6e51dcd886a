// Icon images decoded from their bitmap form: row order, nibble order and mask bit order.
#include <gtest/gtest.h>

#include <vector>

#include "win32/user/resource_icon.h"

namespace {

// An 8 x 2 image, 4 bits a pixel: colour i of the table is red 0x10 * i and blue i.
std::vector<std::byte> Image(uint32_t compression = 0, uint16_t bitCount = 4, size_t cut = 0) {
    std::vector<uint8_t> bytes = {40,
                                  0,
                                  0,
                                  0,
                                  8,
                                  0,
                                  0,
                                  0,
                                  4,
                                  0,
                                  0,
                                  0,
                                  1,
                                  0,
                                  static_cast<uint8_t>(bitCount),
                                  0,
                                  static_cast<uint8_t>(compression),
                                  0,
                                  0,
                                  0};
    bytes.resize(40, 0);
    for (int i = 0; i < 16; ++i) {
        bytes.insert(bytes.end(), {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(0x10 * i), 0});
    }
    // Colour rows, bottom row first: the bottom right pixel is colour 15; the top row starts 1, 2.
    bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 0x0F, 0x12, 0x00, 0x00, 0x00});
    // Mask rows, bottom row first: the top row's second pixel is transparent.
    bytes.insert(bytes.end(), {0x00, 0, 0, 0, 0x40, 0, 0, 0});
    bytes.resize(bytes.size() - cut);
    std::vector<std::byte> image(bytes.size());
    std::transform(bytes.begin(), bytes.end(), image.begin(), [](uint8_t b) { return std::byte{b}; });
    return image;
}

TEST(IconDecoding, ReadsTopRowLastHighNibbleFirstAndTheMaskFromItsHighBit) {
    std::optional<win32::gdi::IconImage> icon = win32::user::DecodeIconImage(Image());
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width, 8);
    ASSERT_EQ(icon->height, 2);
    EXPECT_EQ(icon->argb[0], 0xFF100001u) << "top-left: colour 1, opaque";
    EXPECT_EQ(icon->argb[1], 0x00200002u) << "colour 2, transparent";
    EXPECT_EQ(icon->argb[2], 0xFF000000u);
    EXPECT_EQ(icon->argb[15], 0xFFF0000Fu) << "bottom-right: colour 15";
    EXPECT_EQ(icon->argb[8], 0xFF000000u) << "bottom-left: colour 0";
}

TEST(IconDecoding, RefusesWhatItCannotRead) {
    EXPECT_FALSE(win32::user::DecodeIconImage(Image(1)));          // compressed
    EXPECT_FALSE(win32::user::DecodeIconImage(Image(0, 24)));      // no colour table
    EXPECT_FALSE(win32::user::DecodeIconImage(Image(0, 4, 1)));    // a mask byte short
    EXPECT_FALSE(win32::user::DecodeIconImage(Image(0, 4, 100)));  // a header and part of a table
    EXPECT_FALSE(win32::user::DecodeIconImage({}));
}

}  // namespace
