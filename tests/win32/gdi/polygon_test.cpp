// Polygon: the alternate fill with the top-left convention, and the outline through every vertex.
#include <random>

#include "gdi_fixture.h"

namespace win32::gdi::testing {
namespace {

constexpr COLORREF kPlayer0 = RGB(0, 0, 230), kPlayer1 = RGB(200, 0, 200);

class PolygonTest : public GdiTest {
protected:
    void Fill(HDC dc, std::vector<POINT> points, COLORREF color) {
        Selected brush(dc, CreateSolidBrush(color));
        EXPECT_TRUE(Polygon(dc, points.data(), static_cast<int>(points.size())));
    }
};

// Two triangles of one cell square share its diagonal: with no pen, every pixel of the square is
// filled by exactly one of them, and each pixel centre on the shared edge goes to the triangle
// that has the edge on its left.
TEST_F(PolygonTest, TrianglesSharingAnEdgeTileWithoutGapOrOverlap) {
    struct Case {
        std::vector<POINT> a, b;
    };
    const Case cases[] = {
        {{{55, 100}, {75, 100}, {75, 120}}, {{55, 100}, {75, 120}, {55, 120}}},
        {{{75, 120}, {55, 100}, {75, 100}}, {{55, 120}, {55, 100}, {75, 120}}},  // other orders
        {{{55, 100}, {75, 100}, {55, 120}}, {{75, 100}, {75, 120}, {55, 120}}},  // other diagonal
    };
    for (const Case& c : cases) {
        HDC dc = NewSurface(100, 130);
        HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
        Fill(dc, c.a, kPlayer0);
        Fill(dc, c.b, kPlayer1);
        SelectObject(dc, old);
        EXPECT_EQ(DrawnBounds(), (Rect{55, 100, 75, 120}));
        int a = 0, b = 0;
        for (int y = 100; y < 120; ++y)
            for (int x = 55; x < 75; ++x) {
                ASSERT_NE(At(x, y), kGround) << "gap at " << x << "," << y;
                (At(x, y) == ToPixel(kPlayer0) ? a : b) += 1;
            }
        EXPECT_EQ(a + b, 400);
        // Drawn alone, each triangle covers the same pixels it showed in the pair.
        Clear();
        SelectObject(dc, GetStockObject(NULL_PEN));
        Fill(dc, c.b, kPlayer1);
        SelectObject(dc, old);
        EXPECT_EQ(static_cast<int>(Drawn().size()), b) << "the triangles overlap";
    }
}

// Triangles take a quicker road than other polygons; both must fill the same pixels. The same
// triangle with its last vertex repeated is a four-point polygon that the general fill draws.
TEST_F(PolygonTest, TrianglesFillLikeAnyOtherPolygon) {
    HDC dc = NewSurface(24, 24);
    HDC clipped = NewDC({2, 3}, {4, 5, 18, 17});  // also shifted and clipped
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-4, 22);
    for (int round = 0; round < 3000; ++round) {
        const POINT a{coordinate(random), coordinate(random)}, b{coordinate(random), coordinate(random)},
            c{coordinate(random), coordinate(random)};
        for (HDC target : {dc, clipped}) {
            HGDIOBJ old = SelectObject(target, GetStockObject(NULL_PEN));
            Clear();
            Fill(target, {a, b, c}, kPlayer0);
            const std::vector<POINT> triangle = Drawn();
            Clear();
            Fill(target, {a, b, c, c}, kPlayer0);
            SelectObject(target, old);
            ASSERT_EQ(triangle, Drawn()) << a << b << c;
        }
    }
}

TEST_F(PolygonTest, FillFollowsTheTopLeftConvention) {
    HDC dc = NewSurface(60, 140);
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
    Fill(dc, {{55 - 40, 100}, {75 - 40, 100}, {75 - 40, 120}}, kPlayer0);
    SelectObject(dc, old);
    // Pixel (x, y) is inside when x - 15 >= y - 100 (on or right of the diagonal) and x < 35, y < 120.
    for (int y = 95; y < 125; ++y)
        for (int x = 10; x < 40; ++x) {
            const bool inside = y >= 100 && y < 120 && x < 35 && x - 15 >= y - 100;
            EXPECT_EQ(At(x, y) != kGround, inside) << x << "," << y;
        }
}

TEST_F(PolygonTest, OutlineCoversEveryVertexUnlikeRectangle) {
    HDC dc = NewSurface(10, 10);
    const POINT square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    Polygon(dc, square, 4);
    EXPECT_EQ(DrawnBounds(), (Rect{0, 0, 5, 5}));
    for (POINT v : square) EXPECT_EQ(At(v.x, v.y), 0u) << v;
    EXPECT_EQ(At(2, 2), 0xFFFFFFu) << "default white brush inside";
    Clear();
    Rectangle(dc, 0, 0, 4, 4);
    EXPECT_EQ(DrawnBounds(), (Rect{0, 0, 4, 4}));
}

TEST_F(PolygonTest, GameTriangleIsOutlinedInBlackAndFilledInColour) {
    HDC dc = NewSurface(100, 130);
    Fill(dc, {{55, 100}, {75, 100}, {75, 120}}, kPlayer1);
    EXPECT_EQ(DrawnBounds(), (Rect{55, 100, 76, 121}));
    for (POINT v :
         {POINT{55, 100}, POINT{75, 100}, POINT{75, 120}, POINT{65, 110}, POINT{65, 100}, POINT{75, 110}})
        EXPECT_EQ(At(v.x, v.y), 0u) << v;
    EXPECT_EQ(At(70, 105), ToPixel(kPlayer1));
}

TEST_F(PolygonTest, SelfCrossingPolygonAlternates) {
    // A five-pointed star: the alternate rule leaves its centre pentagon empty.
    HDC dc = NewSurface(40, 40);
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
    Fill(dc, {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}}, kPlayer0);
    SelectObject(dc, old);
    EXPECT_EQ(At(20, 20), kGround);
    EXPECT_EQ(At(20, 8), ToPixel(kPlayer0));
    EXPECT_EQ(At(8, 15), ToPixel(kPlayer0));
}

TEST_F(PolygonTest, TooFewPointsFail) {
    HDC dc = NewSurface(10, 10);
    const POINT one[] = {{1, 1}};
    EXPECT_FALSE(Polygon(dc, one, 1));
    EXPECT_FALSE(Polygon(dc, nullptr, 3));
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace win32::gdi::testing
