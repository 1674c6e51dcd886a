/*
 * Copies the visible part of an area into a packed RGB buffer and has libpng's simplified API
 * write it out in one call. An area wholly outside the surface returns false before any directory
 * is made.
 */
#include "png.h"

#include <png.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace win32 {

bool SavePng(const Surface& surface, const Rect& area, const std::string& path) {
    const Rect r = area.intersect({0, 0, surface.width(), surface.height()});
    if (r.empty()) return false;
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error is not checked here: without the directory, the write below fails and returns
    // false.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<size_t>(r.width()) * r.height() * 3);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint32_t p = surface.pixel(x, y);
            // Each cast keeps the low byte, so 0x123456 becomes 0x12, 0x34, 0x56.
            rgb.insert(rgb.end(), {png_byte(p >> 16), png_byte(p >> 8), png_byte(p)});
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(r.width());
    image.height = static_cast<png_uint_32>(r.height());
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace win32
