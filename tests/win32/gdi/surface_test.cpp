// The surface: damage collected from drawing calls, and resizing.
#include "gdi_fixture.h"

namespace win32::gdi::testing {
namespace {

using SurfaceTest = GdiTest;

// Returns the damage gathered since the last take and leaves none behind. The lock is held for
// this one call and is free again before the caller draws.
Rect TakeDamage(Surface& surface) {
    std::lock_guard lock(surface.lock());
    return surface.takeDamage();
}

TEST_F(SurfaceTest, DrawingCallsAddWhatTheyTouchedToTheDamage) {
    NewSurface(50, 50);
    HDC dc = NewDC({10, 10}, {10, 10, 40, 40});
    // Drops whatever setting up the surface left as damage, so that the first case sees only its
    // own drawing.
    TakeDamage(*surface_);
    struct Case {
        const char* what;
        std::function<void()> draw;
        Rect damage;  // surface pixels
    };
    // The DC's origin is (10, 10), so Rectangle(2, 3, 7, 9) damages {12, 13, 17, 19}. The clip
    // cuts the ellipse's {5, 5, 15, 15} to {10, 10, 15, 15}, and PatBlt at x 31 starts at surface
    // column 41, past the clip's edge at 40. The line's damage includes its end point, (14, 11) on
    // the surface, although LineTo leaves that pixel undrawn.
    const Case cases[] = {
        {"rectangle", [&] { Rectangle(dc, 2, 3, 7, 9); }, {12, 13, 17, 19}},
        {"clipped ellipse", [&] { Ellipse(dc, -5, -5, 5, 5); }, {10, 10, 15, 15}},
        {"outside the clip", [&] { PatBlt(dc, 31, 0, 10, 10, PATCOPY); }, {}},
        {"line", [&] { MoveToEx(dc, 0, 0, nullptr), LineTo(dc, 4, 1); }, {10, 10, 15, 12}},
        {"pixel", [&] { SetPixel(dc, 29, 29, 0); }, {39, 39, 40, 40}},
        {"reading a pixel", [&] { GetPixel(dc, 1, 1); }, {}},
        {"text", [&] { TextOutA(dc, 1, 2, "x", 1); }, {11, 12, 18, 28}},
    };
    for (const Case& c : cases) {
        c.draw();
        EXPECT_EQ(TakeDamage(*surface_), c.damage) << c.what;
    }
    // The two boxes are {10, 10, 12, 12} and {15, 15, 18, 16}. Their union also covers pixels that
    // neither call drew.
    Rectangle(dc, 0, 0, 2, 2);
    Rectangle(dc, 5, 5, 8, 6);
    EXPECT_EQ(TakeDamage(*surface_), (Rect{10, 10, 18, 16})) << "damage unites until taken";
    EXPECT_EQ(TakeDamage(*surface_), Rect{});
}

TEST_F(SurfaceTest, ResizeKeepsTheCommonPartAndBlackensTheRest) {
    HDC dc = NewSurface(4, 3);
    SetPixel(dc, 3, 2, RGB(1, 2, 3));
    {
        std::lock_guard lock(surface_->lock());
        surface_->takeDamage();
        // Marks the whole old surface, so that the resize has damage to cut: row 2 goes, and the
        // new columns 4 and 5 are not added.
        surface_->addDamage({0, 0, 4, 3});
        surface_->resize(6, 2);
        EXPECT_EQ(surface_->takeDamage(), (Rect{0, 0, 4, 2}));
    }
    EXPECT_EQ(surface_->width(), 6);
    EXPECT_EQ(surface_->height(), 2);
    EXPECT_EQ(At(3, 1), kGround);
    EXPECT_EQ(At(4, 0), 0u);
    // A DC made for the old size draws only where its clip and the new size meet.
    EXPECT_TRUE(PatBlt(dc, 0, 0, 10, 10, WHITENESS));
    EXPECT_EQ(At(3, 1), 0xFFFFFFu);
    EXPECT_EQ(At(4, 0), 0u);
    {
        std::lock_guard lock(surface_->lock());
        surface_->resize(6, 4);
    }
    EXPECT_EQ(At(3, 2), 0u) << "the pixel cut off by the smaller size does not come back";
}

}  // namespace
}  // namespace win32::gdi::testing
