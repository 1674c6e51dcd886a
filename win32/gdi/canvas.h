// The pixels one drawing call may touch: a locked surface seen through a device context's origin
// and clip. Primitives work in logical coordinates; the canvas clips, and each primitive names
// the box it draws in once with touch(), which becomes the surface's damage.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "surface.h"

namespace win32::gdi {

// Covers pixels [0, n) of a run with `block(i, k)`, each block k pixels from i on. Shapes and texts
// are drawn a few pixels per row, where a store loop's exit is mispredicted on every row: runs go in
// blocks of four pixels, the last block overlapping the one before it, and shorter runs in two
// overlapping pairs or one pixel.
template <class Block>
void InBlocks(int n, Block block) {
    if (n >= 4) {
        for (int i = 0; i < n - 4; i += 4) block(i, 4);
        block(n - 4, 4);
    } else if (n >= 2) {
        block(0, 2);
        block(n - 2, 2);
    } else if (n == 1) {
        block(0, 1);
    }
}

// Sets n pixels from p on.
inline void FillRun(uint32_t* p, int n, uint32_t pixel) {
    const uint32_t pixels[4] = {pixel, pixel, pixel, pixel};
    InBlocks(n, [&](int i, int k) { std::memcpy(p + i, pixels, k * sizeof(uint32_t)); });
}

// The clipped pixels in logical coordinates. A small value: primitives copy it into their loops
// so that the compiler keeps it in registers across the pixel stores.
struct Pixels {
    uint32_t* data;
    ptrdiff_t stride;
    int dx, dy;  // logical to surface
    Rect clip;   // logical

    // Pixel (x, y); the caller has checked that it lies in the clip.
    uint32_t& at(int x, int y) const { return data[(y + dy) * stride + x + dx]; }

    void plot(int x, int y, uint32_t pixel) const {
        if (clip.contains(x, y)) at(x, y) = pixel;
    }

    // Pixels [x0, x1) of row y.
    void span(int y, int x0, int x1, uint32_t pixel) const {
        if (y < clip.top || y >= clip.bottom) return;
        x0 = std::max(x0, clip.left);
        x1 = std::min(x1, clip.right);
        FillRun(&at(x0, y), x1 - x0, pixel);
    }

    void fill(const Rect& area, uint32_t pixel) const {
        const Rect r = area.intersect(clip);
        if (r.empty()) return;
        for (int y = r.top; y < r.bottom; ++y) std::fill(&at(r.left, y), &at(r.left, y) + r.width(), pixel);
    }

    // Runs `op(x, y, pixel)` on every pixel of `area` inside the clip.
    template <class Op>
    void visit(const Rect& area, Op op) const {
        const Rect r = area.intersect(clip);
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = &at(r.left, y);
            for (int x = r.left; x < r.right; ++x) op(x, y, row[x - r.left]);
        }
    }
};

class Canvas {
public:
    // The caller holds surface.lock() for the canvas's lifetime.
    Canvas(Surface& surface, const Rect& clip, POINT origin)
        : surface_(surface),
          pixels_{surface.row(0).data(), surface.width(), origin.x, origin.y,
                  clip.intersect({0, 0, surface.width(), surface.height()}).offset(-origin.x, -origin.y)} {}
    ~Canvas() { surface_.addDamage(damage_.offset(pixels_.dx, pixels_.dy)); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const Pixels& pixels() const { return pixels_; }
    const Rect& clip() const { return pixels_.clip; }

    // Marks `area` (logical) as drawn in; what lies outside the clip is left out.
    void touch(const Rect& area) { damage_ = damage_.unite(area.intersect(pixels_.clip)); }

private:
    Surface& surface_;
    Pixels pixels_;
    Rect damage_;
};

}  // namespace win32::gdi
