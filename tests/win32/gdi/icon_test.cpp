// Icons drawn through their mask, and SavePng writing what a failed check looked at.
#include <png.h>

#include <filesystem>

#include "gdi_fixture.h"
#include "win32/gdi/icon.h"

namespace win32::gdi::testing {
namespace {

using IconTest = GdiTest;

// Pixels are listed row by row with alpha in the top byte. The first is white with alpha 0, so a
// copy that ignored alpha would show up as white.
TEST_F(IconTest, DrawIconPaintsOpaquePixelsOnly) {
    // 3 x 2: the top-left and bottom-right pixels are transparent.
    IconImage image{3, 2, {0x00FFFFFF, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF123456, 0x00000000}};
    HICON icon = CreateIconFromImage(image);
    ASSERT_NE(icon, nullptr);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(IconImageOf(icon), nullptr);
    EXPECT_EQ(IconImageOf(icon)->argb, image.argb);

    HDC dc = NewSurface(6, 6);
    // Image pixel i lands at (2 + i % 3, 3 + i / 3), so the fourth one, red, is at (2, 4).
    EXPECT_TRUE(DrawIcon(dc, 2, 3, icon));
    EXPECT_EQ(At(2, 3), kGround);
    EXPECT_EQ(At(3, 3), 0x0000FFu);
    EXPECT_EQ(At(4, 3), 0x00FF00u);
    EXPECT_EQ(At(2, 4), 0xFF0000u);
    EXPECT_EQ(At(3, 4), 0x123456u);
    EXPECT_EQ(At(4, 4), kGround);
    // The two transparent corners do not shrink the bounds, as opaque pixels still touch all four
    // sides.
    EXPECT_EQ(DrawnBounds(), (Rect{2, 3, 5, 5}));

    // Partly outside the surface: clipped, not a crash.
    EXPECT_TRUE(DrawIcon(dc, 4, -1, icon));
    // At y = -1 the icon's first row is cut off and its second row lands on surface row 0.
    EXPECT_EQ(At(4, 0), 0xFF0000u);
    EXPECT_EQ(At(5, 0), 0x123456u);
}

TEST_F(IconTest, UnknownIconsAreRefused) {
    HDC dc = NewSurface(4, 4);
    EXPECT_EQ(IconImageOf(nullptr), nullptr);
    // A valid handle of another kind must be refused just like null.
    EXPECT_EQ(IconImageOf(reinterpret_cast<HICON>(GetStockObject(BLACK_PEN))), nullptr);
    EXPECT_FALSE(DrawIcon(dc, 0, 0, nullptr));
    EXPECT_FALSE(DrawIcon(dc, 0, 0, reinterpret_cast<HICON>(dc)));
}

TEST_F(IconTest, SavePngWritesTheAreaAndItsDirectories) {
    HDC dc = NewSurface(8, 8);
    SetPixel(dc, 2, 3, RGB(10, 20, 30));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorpek-gdi-png" / "nested";
    // Removes both levels, so SavePng has to create them itself.
    std::filesystem::remove_all(dir.parent_path());
    const std::string path = (dir / "area.png").string();
    ASSERT_TRUE(SavePng(*surface_, {2, 3, 12, 5}, path));  // clipped to 6 x 2

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 6u);
    EXPECT_EQ(image.height, 2u);
    // The first pixel is surface (2, 3), the second is kGround split into bytes, which settles
    // both the offset and the red, green, blue order.
    EXPECT_EQ((std::vector<png_byte>(rgb.begin(), rgb.begin() + 6)),
              (std::vector<png_byte>{10, 20, 30, 0x10, 0x20, 0x30}));
    std::filesystem::remove_all(dir.parent_path());

    EXPECT_FALSE(SavePng(*surface_, {20, 20, 30, 30}, path)) << "nothing of the area on the surface";
}

}  // namespace
}  // namespace win32::gdi::testing
