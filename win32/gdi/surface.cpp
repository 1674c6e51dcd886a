/*
 * Allocates a surface's pixels, rebuilds them when the size changes and hands over the collected
 * damage.
 */
#include "surface.h"

#include <utility>

namespace win32 {

Surface::Surface(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Surface::resize(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const int keepWidth = std::min(width, width_);
    for (int y = 0; y < std::min(height, height_); ++y) {
        // Rows start at y times the width, so they are copied one by one: going from 4 to 6 pixels
        // wide moves row 2 from index 8 to 12.
        auto from = pixels_.begin() + static_cast<ptrdiff_t>(y) * width_;
        std::copy(from, from + keepWidth, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    damage_ = damage_.intersect({0, 0, width, height});
}

Rect Surface::takeDamage() { return std::exchange(damage_, Rect{}); }

}  // namespace win32
