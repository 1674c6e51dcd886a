// A surface with a device context over it, for pixel checks. Every test leaves the live object
// counts as it found them, and a failed test saves the surface as a PNG.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/failure_output.h"
#include "win32/gdi/dc.h"
#include "win32/gdi/device_context.h"
#include "win32/gdi/png.h"
#include "win32/gdi/surface.h"

namespace win32::gdi::testing {

constexpr uint32_t kGround = 0x102030;  // surface pixel that nothing draws

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = LiveObjectCounts(); }

    void TearDown() override {
        for (HDC dc : dcs_) DeleteSurfaceDC(dc);
        if (HasFailure() && surface_) {
            SavePng(*surface_, {0, 0, surface_->width(), surface_->height()},
                    vorpek::test::FailureOutputPath("surface", ".png"));
        }
        EXPECT_EQ(LiveObjectCounts(), before_) << "objects leaked or freed twice";
    }

    // A fresh w x h surface of kGround and a DC over all of it.
    HDC NewSurface(int w, int h) {
        surface_ = std::make_shared<Surface>(w, h);
        Clear();
        return NewDC({0, 0}, {0, 0, w, h});
    }
    HDC NewDC(POINT origin, Rect clip) { return dcs_.emplace_back(CreateSurfaceDC(surface_, origin, clip)); }
    void Clear() {
        std::lock_guard lock(surface_->lock());
        for (int y = 0; y < surface_->height(); ++y) std::ranges::fill(surface_->row(y), kGround);
    }

    uint32_t At(int x, int y) const { return surface_->pixel(x, y); }

    // The pixels that are no longer kGround.
    std::vector<POINT> Drawn() const {
        std::vector<POINT> drawn;
        for (int y = 0; y < surface_->height(); ++y)
            for (int x = 0; x < surface_->width(); ++x)
                if (At(x, y) != kGround) drawn.push_back({x, y});
        return drawn;
    }

    // The bounding box of the drawn pixels, empty when nothing was drawn.
    Rect DrawnBounds() const {
        Rect bounds;
        for (POINT p : Drawn()) bounds = bounds.unite({p.x, p.y, p.x + 1, p.y + 1});
        return bounds;
    }

    std::shared_ptr<Surface> surface_;

private:
    std::vector<HDC> dcs_;
    ObjectCounts before_;
};

// Selects `object` into `dc` for the scope, then selects the previous one back and deletes it.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~Selected() {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
};

}  // namespace win32::gdi::testing

inline std::ostream& operator<<(std::ostream& os, const POINT& p) {
    return os << "(" << p.x << "," << p.y << ")";
}
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

namespace win32 {
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}
}  // namespace win32
