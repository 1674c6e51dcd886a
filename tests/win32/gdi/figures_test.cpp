// Bounding-box figures: Rectangle, Ellipse and PatBlt keep to [left, right) x [top, bottom).
#include <functional>
#include <set>

#include "gdi_fixture.h"

namespace win32::gdi::testing {
namespace {

// Draws figures on small surfaces and checks the pixels they leave. Every test but the game disc
// goes through Draw, which makes a blank surface, selects a red brush and a stock pen, runs a
// callback and selects the old objects back. The test then reads single pixels with At or the
// touched area with DrawnBounds. Both read the fixture's current surface, so a loop that calls
// Draw again sees only its latest figure.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 230);

class FiguresTest : public GdiTest {
protected:
    // Draws with a red brush and the given stock pen on a fresh 40 x 40 surface.
    void Draw(int penIndex, const std::function<void(HDC)>& draw) {
        // Replaces surface_, so nothing from an earlier call shows; the earlier DCs stay in the
        // fixture's list until TearDown.
        HDC dc = NewSurface(40, 40);
        // Destroyed after the pen is selected back; it then deselects and deletes the brush, which
        // TearDown's object count would otherwise report.
        Selected brush(dc, CreateSolidBrush(kRed));
        HGDIOBJ old = SelectObject(dc, GetStockObject(penIndex));
        draw(dc);
        SelectObject(dc, old);
    }
};

TEST_F(FiguresTest, ColorRefBytesBecomeRgbPixels) {
    Draw(NULL_PEN, [](HDC dc) { PatBlt(dc, 0, 0, 1, 1, PATCOPY); });
    EXPECT_EQ(At(0, 0), 0xFF0000u) << "COLORREF keeps red in its low byte, pixels in bits 16..23";
    // A second DC over the same surface: NewDC does not clear, and Draw keeps its own DC to
    // itself.
    HDC dc = NewDC({0, 0}, {0, 0, 40, 40});
    SetPixel(dc, 1, 0, RGB(1, 2, 3));
    // RGB(1, 2, 3) is the COLORREF 0x030201, so SetPixel has to swap red and blue, and GetPixel
    // has to swap them back.
    EXPECT_EQ(At(1, 0), 0x010203u);
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(1, 2, 3));
    // Column 100 lies outside the 40-pixel surface.
    EXPECT_EQ(GetPixel(dc, 100, 0), CLR_INVALID);
}

struct BoxCase {
    const char* figure;
    int pen;
    Rect box;
    Rect drawn;  // bounding box of everything drawn
};

TEST_F(FiguresTest, FiguresStayInsideTheirBox) {
    using Figure = BOOL(WINAPI*)(HDC, int, int, int, int);
    // PatBlt takes a size, not a second corner: the box 35..45 becomes width 10.
    const auto patBlt = [](HDC dc, int l, int t, int r, int b) {
        return PatBlt(dc, l, t, r - l, b - t, PATCOPY);
    };
    const std::pair<const char*, std::function<BOOL(HDC, int, int, int, int)>> figures[] = {
        {"Rectangle", Figure(Rectangle)}, {"Ellipse", Figure(Ellipse)}, {"PatBlt", patBlt}};
    // With the null pen, Rectangle loses its last column and row (0..4 fills only 0..2), while
    // Ellipse and PatBlt still reach the box's edge. An empty drawn box means that nothing may be
    // painted, as for a width of 5 - 5 = 0.
    const BoxCase cases[] = {
        {"Rectangle", BLACK_PEN, {0, 0, 4, 4}, {0, 0, 4, 4}},
        {"Rectangle", NULL_PEN, {0, 0, 4, 4}, {0, 0, 3, 3}},
        {"Rectangle", BLACK_PEN, {8, 4, 3, 1}, {3, 1, 8, 4}},  // corners given the other way round
        {"Rectangle", BLACK_PEN, {5, 5, 5, 9}, {}},
        {"Ellipse", BLACK_PEN, {51 - 40, 6, 61 - 40, 16}, {11, 6, 21, 16}},
        {"Ellipse", NULL_PEN, {2, 3, 9, 8}, {2, 3, 9, 8}},
        {"Ellipse", BLACK_PEN, {1, 1, 39, 3}, {1, 1, 39, 3}},
        {"Ellipse", BLACK_PEN, {1, 1, 2, 30}, {1, 1, 2, 30}},
        {"Ellipse", BLACK_PEN, {4, 4, 4, 10}, {}},
        {"PatBlt", NULL_PEN, {0, 0, 4, 4}, {0, 0, 4, 4}},
        {"PatBlt", NULL_PEN, {35, 35, 45, 45}, {35, 35, 40, 40}},  // clipped by the surface
    };
    for (const BoxCase& c : cases) {
        // The string_view makes the search compare characters, not pointers. Each case must name
        // an entry of the table, since the result is dereferenced without a check for the end.
        const auto& draw =
            std::ranges::find(figures, std::string_view(c.figure), [](auto& f) { return f.first; });
        Draw(c.pen, [&](HDC dc) {
            EXPECT_TRUE(draw->second(dc, c.box.left, c.box.top, c.box.right, c.box.bottom));
        });
        EXPECT_EQ(DrawnBounds(), c.drawn) << c.figure << " " << c.box << " pen " << c.pen;
    }
}

TEST_F(FiguresTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    Draw(BLACK_PEN, [](HDC dc) { Rectangle(dc, 2, 2, 7, 6); });
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 7; ++x) {
            // The box ends before 7 and 6, so the last column is 6 and the last row is 5.
            const bool edge = x == 2 || x == 6 || y == 2 || y == 5;
            EXPECT_EQ(At(x, y), edge ? 0u : ToPixel(kRed)) << x << "," << y;
        }
}

// The ellipse's pixels are not documented; these are the invariants a box figure must keep.
TEST_F(FiguresTest, EllipseInvariants) {
    // Pen, brush and kGround are three different values, so a pixel tells which of them it came
    // from.
    const uint32_t pen = 0, brush = ToPixel(kRed);
    // The largest box ends at (27, 28), well inside the 40 x 40 surface.
    for (int w = 1; w <= 24; w += 1)
        for (int h : {1, 2, 3, 5, 10, 11, 24}) {
            const Rect box{3, 4, 3 + w, 4 + h};
            Draw(BLACK_PEN, [&](HDC dc) { Ellipse(dc, box.left, box.top, box.right, box.bottom); });
            SCOPED_TRACE(::testing::Message() << "box " << box);
            ASSERT_EQ(DrawnBounds(), box) << "reaches every side and nothing beyond";
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) {
                    // Mirrors a pixel within the half-open box: for left 3 and right 8, column 3
                    // maps to 7 and the middle column 5 to itself.
                    const int mx = box.left + box.right - 1 - x, my = box.top + box.bottom - 1 - y;
                    ASSERT_EQ(At(x, y), At(mx, y)) << "left-right symmetry at " << x << "," << y;
                    ASSERT_EQ(At(x, y), At(x, my)) << "top-bottom symmetry at " << x << "," << y;
                }
            // The outline is 8-connected: flood it from one pixel and reach every outline pixel.
            std::vector<POINT> outline;
            for (POINT p : Drawn())
                if (At(p.x, p.y) == pen) outline.push_back(p);
            std::vector<POINT> todo{outline.front()};
            // Holds the start pixel from the outset, so its final size can be compared directly
            // with the outline's.
            std::set<std::pair<int, int>> reached{{outline.front().x, outline.front().y}};
            while (!todo.empty()) {
                const POINT p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x + dx, y = p.y + dy;
                        // The range tests come first so that At is not asked for a pixel off the
                        // surface.
                        if (x < 0 || y < 0 || x >= 40 || y >= 40 || At(x, y) != pen) continue;
                        // Only the first insertion queues a pixel, which is what ends the flood.
                        if (reached.insert({x, y}).second) todo.push_back({x, y});
                    }
            }
            EXPECT_EQ(reached.size(), outline.size()) << "the outline has a gap";
            // In a box less than 3 wide or high, every pixel touches a side of the box, so there
            // is no inside to check. At 3 x 3 the centre is the single inner pixel.
            if (w >= 3 && h >= 3) {
                EXPECT_EQ(At(box.left + w / 2, box.top + h / 2), brush) << "centre";
            }
        }
}

TEST_F(FiguresTest, GameDiscHasOutlineAndFillInItsBox) {
    // The disc of cell (0, 0): box (51, 96) to (61, 106), outlined by the default pen.
    surface_ = std::make_shared<Surface>(120, 120);
    // The surface is set by hand here, so it must be filled with kGround before the checks can
    // recognise untouched pixels.
    Clear();
    HDC dc = NewDC({0, 0}, {0, 0, 120, 120});
    {
        // Only the brush is replaced; the outline comes from the pen a new DC starts with.
        Selected brush(dc, CreateSolidBrush(kBlue));
        Ellipse(dc, 51, 96, 61, 106);
    }
    EXPECT_EQ(DrawnBounds(), (Rect{51, 96, 61, 106}));
    for (int y = 90; y < 112; ++y) EXPECT_EQ(At(61, y), kGround) << "nothing at x = 61";
    for (int x = 45; x < 67; ++x) EXPECT_EQ(At(x, 106), kGround) << "nothing at y = 106";
    // A 10 x 10 box has its centre between pixels, so the four around it are checked.
    for (POINT p : {POINT{55, 100}, POINT{56, 101}, POINT{55, 101}, POINT{56, 100}})
        EXPECT_EQ(At(p.x, p.y), ToPixel(kBlue)) << p;
    // One pixel from each side of the box: left, right, top and bottom.
    for (POINT p : {POINT{51, 100}, POINT{60, 101}, POINT{55, 96}, POINT{56, 105}})
        EXPECT_EQ(At(p.x, p.y), 0u) << p;
}

TEST_F(FiguresTest, NullBrushLeavesTheInsideAlone) {
    Draw(BLACK_PEN, [](HDC dc) {
        // Takes the place of the red brush that Draw selected.
        HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 0, 0, 6, 6);
        Ellipse(dc, 10, 0, 20, 10);
        // With a null brush PatBlt still reports success, though it paints nothing.
        EXPECT_TRUE(PatBlt(dc, 30, 30, 5, 5, PATCOPY));
        SelectObject(dc, old);
    });
    EXPECT_EQ(At(3, 3), kGround);
    EXPECT_EQ(At(15, 5), kGround);
    EXPECT_EQ(At(32, 32), kGround);
    // The rectangle's left side is there, so the untouched insides are not the result of drawing
    // nothing at all.
    EXPECT_EQ(At(0, 3), 0u);
}

TEST_F(FiguresTest, PatBltRasterOperations) {
    struct Case {
        DWORD rop;
        uint32_t result;  // over kGround with a red brush
    };
    // PATINVERT gives 0xFF0000 ^ 0x102030 = 0xEF2030 and DSTINVERT gives 0xEFDFCF, the mask
    // dropping the unused top byte. All results differ from kGround, which DrawnBounds needs to
    // see them.
    const Case cases[] = {
        {PATCOPY, 0xFF0000},   {PATINVERT, 0xFF0000 ^ kGround}, {DSTINVERT, ~kGround & 0xFFFFFF},
        {BLACKNESS, 0x000000}, {WHITENESS, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        // Negative sizes count from the other corner.
        Draw(NULL_PEN, [&](HDC dc) { EXPECT_TRUE(PatBlt(dc, 6, 6, -4, -4, c.rop)); });
        // Starting at 6 with size -4 covers 2..5; the starting corner itself is not painted.
        EXPECT_EQ(DrawnBounds(), (Rect{2, 2, 6, 6})) << std::hex << c.rop;
        EXPECT_EQ(At(2, 2), c.result) << std::hex << c.rop;
    }
}

}  // namespace
}  // namespace win32::gdi::testing
