// MoveToEx/LineTo: the diamond rule, ties, the excluded end point, origin and clip.
#include <algorithm>

#include "gdi_fixture.h"

namespace win32::gdi::testing {
namespace {

using Points = std::vector<POINT>;

class LinesTest : public GdiTest {
protected:
    // The pixels a white line from `a` to `b` lights, on a clean 16 x 16 surface, offset by 4 so
    // that lines may go left or up of their start.
    Points Line(POINT a, POINT b) {
        if (!dc_) dc_ = NewSurface(16, 16);
        Clear();
        HGDIOBJ old = SelectObject(dc_, GetStockObject(WHITE_PEN));
        MoveToEx(dc_, a.x + 4, a.y + 4, nullptr);
        EXPECT_TRUE(LineTo(dc_, b.x + 4, b.y + 4));
        SelectObject(dc_, old);
        Points lit;
        for (POINT p : Drawn()) lit.push_back({p.x - 4, p.y - 4});
        return lit;
    }
    static Points Sorted(Points p) {
        std::ranges::sort(p, [](POINT a, POINT b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return p;
    }
    HDC dc_ = nullptr;
};

struct LineCase {
    POINT from, to;
    Points lit;
};

TEST_F(LinesTest, DiamondRuleTable) {
    const LineCase cases[] = {
        {{0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{5, 0}, {0, 0}, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {{0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}}},
        {{2, 2}, {2, 2}, {}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {2, 1}, {{0, 0}, {1, 0}}},
        {{2, 1}, {0, 0}, {{2, 1}, {1, 0}}},
        {{0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {{0, 1}, {2, 0}, {{0, 1}, {1, 0}}},
        {{0, 0}, {1, 2}, {{0, 0}, {0, 1}}},
        {{1, 2}, {0, 0}, {{1, 2}, {0, 1}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{0, 3}, {0, 0}, {{0, 3}, {0, 2}, {0, 1}}},
        {{3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}}},
        {{0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(Sorted(Line(c.from, c.to)), Sorted(c.lit)) << c.from << " -> " << c.to;
}

// Ties are settled by geometry, not by direction: reversing a line moves only its end pixels.
TEST_F(LinesTest, ReversingALineChangesOnlyItsEnds) {
    for (int x = -4; x <= 6; ++x)
        for (int y = -4; y <= 6; ++y) {
            const POINT a{1, 2}, b{x, y};
            Points forward = Line(a, b), backward = Line(b, a);
            const int major = std::max(std::abs(x - a.x), std::abs(y - a.y));
            ASSERT_EQ(forward.size(), size_t(major)) << a << " -> " << b << ": one pixel per major step";
            if (major == 0) continue;
            std::erase(forward, a);
            forward.push_back(b);
            EXPECT_EQ(Sorted(forward), Sorted(backward)) << a << " <-> " << b;
        }
}

TEST_F(LinesTest, LineToMovesTheCurrentPositionEvenWithANullPen) {
    HDC dc = NewSurface(10, 10);
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 8, 1);
    SelectObject(dc, old);
    EXPECT_TRUE(Drawn().empty());
    LineTo(dc, 8, 5);
    EXPECT_EQ(Sorted(Drawn()), (Points{{8, 1}, {8, 2}, {8, 3}, {8, 4}}));
    POINT cp;
    MoveToEx(dc, 0, 0, &cp);
    EXPECT_EQ(cp, (POINT{8, 5}));
}

TEST_F(LinesTest, OriginShiftsAndClipBounds) {
    NewSurface(20, 20);
    // Logical (0, 0) at surface (5, 6); only surface columns 7..9 and rows 0..19 may change.
    HDC dc = NewDC({5, 6}, {7, 0, 10, 40});
    MoveToEx(dc, -10, 0, nullptr);
    LineTo(dc, 30, 0);
    MoveToEx(dc, 3, -20, nullptr);
    LineTo(dc, 3, 40);
    EXPECT_EQ(DrawnBounds(), (Rect{7, 0, 10, 20}));
    EXPECT_EQ(At(7, 6), 0u);
    EXPECT_EQ(At(8, 19), 0u);
    EXPECT_EQ(At(8, 5), 0u);
}

}  // namespace
}  // namespace win32::gdi::testing
