// The pixels one drawing call may touch: a locked surface seen through a device context's origin
// and clip. Primitives work in logical coordinates; the canvas clips and collects the damage.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "surface.h"

namespace win32::gdi {

class Canvas {
public:
    // The caller holds surface.lock() for the canvas's lifetime.
    Canvas(Surface& surface, const Rect& clip, POINT origin)
        : surface_(surface),
          clip_(clip.intersect({0, 0, surface.width(), surface.height()}).offset(-origin.x, -origin.y)),
          dx_(origin.x),
          dy_(origin.y) {}
    ~Canvas() { surface_.addDamage(damage_.offset(dx_, dy_)); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The clip in logical coordinates.
    const Rect& clip() const { return clip_; }

    void plot(int x, int y, uint32_t pixel) {
        if (!clip_.contains(x, y)) return;
        surface_.row(y + dy_)[x + dx_] = pixel;
        damage_ = damage_.unite({x, y, x + 1, y + 1});
    }

    // Pixels [x0, x1) of row y.
    void span(int y, int x0, int x1, uint32_t pixel) {
        apply({x0, y, x1, y + 1}, [pixel](uint32_t& p) { p = pixel; });
    }

    // Runs `op(pixel)` on every pixel of `area` inside the clip.
    template <class Op>
    void apply(const Rect& area, Op op) {
        visit(area, [&op](int, int, uint32_t& p) { op(p); });
    }

    uint32_t read(int x, int y) const { return surface_.pixel(x + dx_, y + dy_); }  // (x, y) in the clip

    // Runs `op(x, y, pixel)` on every pixel of `area` inside the clip, x and y logical.
    template <class Op>
    void visit(const Rect& area, Op op) {
        const Rect r = area.intersect(clip_);
        if (r.empty()) return;
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* p = surface_.row(y + dy_).data() + dx_;
            for (int x = r.left; x < r.right; ++x) op(x, y, p[x]);
        }
        damage_ = damage_.unite(r);
    }

private:
    Surface& surface_;
    Rect clip_;
    int dx_;
    int dy_;
    Rect damage_;
};

}  // namespace win32::gdi
