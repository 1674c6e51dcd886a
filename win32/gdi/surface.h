// A 32-bit pixel surface that a top-level window owns and every device context draws into.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "spin_lock.h"

namespace win32 {

// A half-open rectangle [left, right) x [top, bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    // An empty rectangle adds nothing, whatever its corners: an intersection that missed may hold
    // far-off ones, which must not become the result.
    Rect unite(const Rect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Rect&) const = default;
};

// Pixels are 0x00RRGGBB (the X server's TrueColor order, not COLORREF's 0x00BBGGRR).
// Any thread may draw: callers hold lock() for the span of one drawing call. Damage collects the
// union of everything drawn since the driver last presented the surface.
class Surface {
public:
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Changes the size, keeping the pixels of the common top-left part; new pixels are black.
    // The caller holds lock(), as device contexts of other threads may be drawing.
    void resize(int width, int height);

    std::span<uint32_t> row(int y) {
        return {pixels_.data() + static_cast<size_t>(y) * width_, size_t(width_)};
    }
    uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::span<const uint32_t> pixels() const { return pixels_; }

    SpinLock& lock() const { return mutex_; }
    // The caller holds lock(). Inline: every drawing call adds its box.
    void addDamage(const Rect& r) { damage_ = damage_.unite(r.intersect({0, 0, width_, height_})); }
    Rect takeDamage();              // caller holds lock(); returns and clears the damage

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    Rect damage_;
    mutable SpinLock mutex_;
};

}  // namespace win32
