// Fonts, metrics and text output: the cells that TextOutA fills and where its glyphs go.
#include <algorithm>
#include <string>

#include "gdi_fixture.h"
#include "win32/gdi/font.h"

namespace win32::gdi::testing {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kGroundColor = RGB(0, 0, 100);

class TextTest : public GdiTest {
protected:
    // A 220 x 320 window painted grey, with a DC that writes white on the game's ground colour,
    // so that the cells a text fills stand out from the window.
    HDC Window() {
        HDC dc = NewSurface(220, 320);
        Repaint(dc);
        SetTextColor(dc, kWhite);
        SetBkColor(dc, kGroundColor);
        // Sampled from the surface after painting, so Changed() and the pixel counts compare with
        // the grey as it was really stored.
        ground_ = At(0, 0);
        return dc;
    }
    void Repaint(HDC dc) {
        // The caller goes on using the DC, so its own brush has to go back in. The grey brush is a
        // stock object and needs no deleting.
        HGDIOBJ old = SelectObject(dc, GetStockObject(GRAY_BRUSH));
        PatBlt(dc, 0, 0, 220, 320, PATCOPY);
        SelectObject(dc, old);
    }
    SIZE Extent(HDC dc, const std::string& text) {
        // Starts at -1 so that a size the call never wrote cannot pass for a real one, such as the
        // zero width of an empty text.
        SIZE size{-1, -1};
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size));
        return size;
    }
    // The bounding box of the pixels that differ from the grey the window was painted with.
    Rect Changed() const {
        // Starts empty, and unite has to ignore an empty rectangle: otherwise each box would
        // stretch back to (0, 0).
        Rect r;
        for (int y = 0; y < surface_->height(); ++y)
            for (int x = 0; x < surface_->width(); ++x)
                if (At(x, y) != ground_) r = r.unite({x, y, x + 1, y + 1});
        return r;
    }
    int Count(const Rect& area, uint32_t pixel) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += At(x, y) == pixel;
        return n;
    }
    // Set by Window(). Changed() means nothing in a test that has not called it first.
    uint32_t ground_ = 0;
};

struct MetricsCase {
    const char* face;  // nullptr: the DC's default font
    int points, weight;
    LONG height, ascent, descent, internalLeading, averageWidth, resultWeight;
    int baseX;  // dialog base unit: the 52-letter average width, rounded
};

TEST_F(TextTest, MetricsOfTheFacesProgramsLayOutBy) {
    // Height is ascent plus descent in each row, 13 + 3 = 16 or 11 + 2 = 13. System comes back
    // bold even when normal weight is asked for, face names match whatever their case, and bold MS
    // Sans Serif keeps the average width of the normal one.
    const MetricsCase cases[] = {
        {nullptr, 0, 0, 16, 13, 3, 3, 7, FW_BOLD, 8},
        {"System", 8, FW_NORMAL, 16, 13, 3, 3, 7, FW_BOLD, 8},
        {"MS Sans Serif", 8, FW_NORMAL, 13, 11, 2, 2, 5, FW_NORMAL, 6},
        {"ms sans serif", 8, FW_BOLD, 13, 11, 2, 2, 5, FW_BOLD, 6},
        {"MS Sans Serif", 10, FW_NORMAL, 16, 13, 3, 3, 7, FW_NORMAL, 7},
    };
    HDC dc = NewSurface(10, 10);
    for (const MetricsCase& c : cases) {
        SCOPED_TRACE(c.face ? c.face : "SYSTEM_FONT");
        HFONT font = c.face ? CreateFontForFace(c.face, c.points, c.weight) : nullptr;
        // With no font selected the DC keeps its default one, which is what the nullptr row
        // measures.
        HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        EXPECT_EQ(tm.tmHeight, c.height);
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmDescent, c.descent);
        EXPECT_EQ(tm.tmInternalLeading, c.internalLeading);
        EXPECT_EQ(tm.tmExternalLeading, 0);
        EXPECT_EQ(tm.tmAveCharWidth, c.averageWidth);
        EXPECT_EQ(tm.tmWeight, c.resultWeight);
        const SIZE letters = Extent(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // Adding 26, half of 52, rounds to the nearest whole number: total widths from 390 to 441
        // all give 8.
        EXPECT_EQ((letters.cx + 26) / 52, c.baseX);
        EXPECT_EQ(letters.cy, c.height);
        if (font) {
            // The font leaves the DC before it is deleted, and the DC is ready for the next case.
            SelectObject(dc, old);
            DeleteObject(font);
        }
    }
}

TEST_F(TextTest, OtherFacesGetMetricsFromTheirFontFile) {
    HDC dc = NewSurface(60, 30);
    Selected font(dc, CreateFontForFace("Helvetica", 12, FW_NORMAL));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, 16);  // 12 pt is 16 pixels at 96 dpi, before leading
    EXPECT_GT(tm.tmAveCharWidth, 0);
    TextOutA(dc, 0, 0, "Hi", 2);
    // The DC's background mode is opaque by default, so the whole cell is drawn and the bounds
    // equal the extent, not just the ink.
    EXPECT_EQ(DrawnBounds(), (Rect{0, 0, Extent(dc, "Hi").cx, tm.tmHeight}));
}

TEST_F(TextTest, ExtentsAddUpCharacterByCharacter) {
    HDC dc = NewSurface(10, 10);
    // The two bytes above 0x7F are negative where char is signed, so this also covers how
    // characters are turned into glyph indexes. The letter t is no hex digit and ends the first
    // escape.
    const std::string text = "Match Nul 0123456789 \xC9t\xE9";
    LONG sum = 0;
    // The sum holds only if no pair of characters is kerned and no rounding is left to the whole
    // string.
    for (char c : text) sum += Extent(dc, std::string(1, c)).cx;
    EXPECT_EQ(Extent(dc, text).cx, sum);
    EXPECT_EQ(Extent(dc, "").cx, 0);
    SIZE size;
    // A negative count is refused. The size is not read afterwards, so it needs no starting value.
    EXPECT_FALSE(GetTextExtentPoint32A(dc, "x", -1, &size));
}

// Opaque text fills exactly its cells with the background colour; glyphs stay inside them.
TEST_F(TextTest, OpaqueTextFillsExactlyItsCells) {
    HDC dc = Window();
    const SIZE extent = Extent(dc, "Match Nul");
    ASSERT_TRUE(TextOutA(dc, 69, 245, "Match Nul", 9));
    const Rect cell{69, 245, 69 + extent.cx, 245 + 16};
    EXPECT_EQ(Changed(), cell);
    const int ink = Count(cell, ToPixel(kWhite)), background = Count(cell, ToPixel(kGroundColor));
    // A loose lower bound of four pixels a character: it proves that glyphs were drawn without
    // depending on their exact shapes.
    EXPECT_GT(ink, 9 * 4) << "glyphs drawn";
    // Any blended edge pixel would be missing from this sum, so glyphs must be drawn without
    // smoothing.
    EXPECT_EQ(ink + background, cell.width() * cell.height()) << "only text and background colours";
}

// Opaque text is its background filled and then its glyphs inked, whatever the font, the clip
// and the number of colour pairs in use: every printable Latin-1 character, glyphs that reach
// into their neighbours' cells included, and more colour pairs than are kept ready.
TEST_F(TextTest, OpaqueTextIsTheBackgroundThenTheGlyphs) {
    struct Case {
        const char* face;
        int points, weight;
        POINT at;
    };
    // The negative corners start text off the left or top edge, and the row at y 30 with its
    // 16-pixel cell runs past the bottom of the 40-pixel surface, so cells are cut on several
    // sides.
    const Case cases[] = {
        {"System", 8, FW_BOLD, {3, 2}},
        {"MS Sans Serif", 8, FW_NORMAL, {-7, -3}},
        {"MS Sans Serif", 10, FW_NORMAL, {5, 30}},
        {"DejaVu Serif", 11, FW_NORMAL, {-2, 4}},
    };
    std::string text;
    // Counts in an int because a char could not step past 0xFF to end the loop. The control codes
    // 0x7F to 0x9F are left out, which leaves 95 + 96 = 191 characters.
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0) text += static_cast<char>(c);
    constexpr int kWidth = 2400, kHeight = 40;
    for (const Case& c : cases) {
        for (int pair = 0; pair < 10; ++pair) {
            // Both colours change with the pair, from (255, 0, 0) on (0, 100, 0) to (255, 180, 0)
            // on (0, 100, 90), so no two rounds share a combination.
            const COLORREF ink = RGB(255, 20 * pair, 0), back = RGB(0, 100, 10 * pair);
            const auto draw = [&](HDC dc, int mode) {
                Selected font(dc, CreateFontForFace(c.face, c.points, c.weight));
                SetTextColor(dc, ink);
                SetBkColor(dc, back);
                SetBkMode(dc, mode);
                TextOutA(dc, c.at.x, c.at.y, text.data(), static_cast<int>(text.size()));
            };
            HDC dc = NewSurface(kWidth, kHeight);
            draw(dc, OPAQUE);
            // A copy is needed because the second drawing goes onto the same surface.
            const std::vector<uint32_t> opaque(surface_->pixels().begin(), surface_->pixels().end());
            Clear();
            {
                // The extent depends on the selected font, and it decides how much background is
                // filled, so the case's font has to be in the DC while measuring.
                Selected font(dc, CreateFontForFace(c.face, c.points, c.weight));
                SIZE size;
                GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
                Selected brush(dc, CreateSolidBrush(back));
                PatBlt(dc, c.at.x, c.at.y, size.cx, size.cy, PATCOPY);
            }
            draw(dc, TRANSPARENT);
            ASSERT_TRUE(std::ranges::equal(surface_->pixels(), opaque))
                << c.face << " " << c.points << ", pair " << pair;
        }
    }
}

TEST_F(TextTest, TransparentTextTouchesOnlyGlyphPixels) {
    HDC dc = Window();
    // SetBkMode returns the mode it replaces, which shows that a new DC starts out opaque.
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    const SIZE extent = Extent(dc, "LEVEL 1");
    TextOutA(dc, 76, 245, "LEVEL 1", 7);
    const Rect cell{76, 245, 76 + extent.cx, 245 + 16};
    // The intersection equals the changed box only when that box lies wholly inside the cell.
    EXPECT_TRUE(cell.intersect(Changed()) == Changed()) << Changed();
    EXPECT_EQ(Count(cell, ToPixel(kGroundColor)), 0);
    // White and untouched grey together account for the whole cell, so no third colour appears.
    EXPECT_EQ(Count(cell, ToPixel(kWhite)) + Count(cell, ground_), cell.width() * cell.height());
    EXPECT_GT(Count(cell, ToPixel(kWhite)), 7 * 4);
}

// A shorter number drawn where a longer one stood leaves the rest of the longer one visible.
TEST_F(TextTest, ShorterTextLeavesTheRestOfTheOldOne) {
    HDC dc = Window();
    TextOutA(dc, 25, 257, "12", 2);
    const LONG wide = Extent(dc, "12").cx, narrow = Extent(dc, "0").cx;
    // Keeps the strip to the right of where "0" will end, up to where "12" ended, over the 16 rows
    // of the cell.
    std::vector<uint32_t> before;
    for (int y = 257; y < 273; ++y)
        for (int x = 25 + narrow; x < 25 + wide; ++x) before.push_back(At(x, y));
    TextOutA(dc, 25, 257, "0", 1);
    std::vector<uint32_t> after;
    for (int y = 257; y < 273; ++y)
        for (int x = 25 + narrow; x < 25 + wide; ++x) after.push_back(At(x, y));
    EXPECT_EQ(after, before);
    // Without ink in the strip the comparison above would also hold for two blank areas.
    EXPECT_NE(Count({25 + narrow, 257, 25 + wide, 273}, ToPixel(kWhite)), 0);
}

TEST_F(TextTest, AlignmentMovesTheCell) {
    struct Case {
        UINT align;
        POINT corner;  // of the cell, for text at (100, 100) of extent cx and height 16
    };
    HDC dc = Window();
    const LONG cx = Extent(dc, "Abc").cx;
    // The reference point is the cell's top left corner unless a flag says otherwise. With an
    // ascent of 13, a baseline at 100 puts the top at 87. Centring halves the width in whole
    // pixels, so an odd width is rounded down.
    const Case cases[] = {
        {TA_TOP | TA_LEFT, {100, 100}},   {TA_RIGHT, {100 - cx, 100}},
        {TA_CENTER, {100 - cx / 2, 100}}, {TA_BOTTOM, {100, 100 - 16}},
        {TA_BASELINE, {100, 100 - 13}},   {TA_BASELINE | TA_RIGHT, {100 - cx, 87}},
    };
    for (const Case& c : cases) {
        SetTextAlign(dc, c.align);
        TextOutA(dc, 100, 100, "Abc", 3);
        EXPECT_EQ(Changed(), (Rect{c.corner.x, c.corner.y, c.corner.x + cx, c.corner.y + 16})) << c.align;
        // Wipes this cell, so that Changed() finds only the next one.
        Repaint(dc);
    }
}

TEST_F(TextTest, UpdateCpWritesOnFromTheCurrentPosition) {
    HDC dc = Window();
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 10, 20, nullptr);
    // With TA_UPDATECP the coordinates passed in are ignored. 999 lies outside the window, so
    // using them would draw nothing.
    TextOutA(dc, 999, 999, "ab", 2);
    TextOutA(dc, 999, 999, "cd", 2);
    POINT cp;
    // Called for the old position it hands back: the first text moved it on by its width, the
    // second from there, and y stayed at 20.
    MoveToEx(dc, 0, 0, &cp);
    EXPECT_EQ(cp, (POINT{10 + Extent(dc, "abcd").cx, 20}));
    EXPECT_EQ(Changed(), (Rect{10, 20, cp.x, 36}));
}

TEST_F(TextTest, TextIsClippedToTheDc) {
    NewSurface(100, 40);
    HDC dc = NewDC({10, 10}, {15, 0, 100, 40});
    TextOutA(dc, -20, 0, "Match Nul", 9);  // starts left of the client area
    // The text starts at surface column 10 - 20 = -10, so the clip sets the left edge at 15, while
    // the right edge is still -10 plus the full width. Its 16 rows run from 10 to 26.
    EXPECT_EQ(DrawnBounds(), (Rect{15, 10, 10 - 20 + Extent(dc, "Match Nul").cx, 26}));
    // An empty text succeeds without drawing, but a null pointer with a count above zero is an
    // error.
    EXPECT_TRUE(TextOutA(dc, 0, 0, "", 0));
    EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, 3));
}

TEST_F(TextTest, MissingFontFileIsReportedAndTextKeepsItsCells) {
    FontChoice choice{"DejaVu Sans", FW_BOLD, 12, CellMetrics({13, 3, 3, 0, 7, 14, FW_BOLD}),
                      "/nonexistent/vorpek.ttf"};
    const Font font(choice);
    ::testing::internal::CaptureStderr();
    const int width = font.extent("abc");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("/nonexistent/vorpek.ttf"), std::string::npos) << said;
    // Without a file each character takes the average width of 7 given in the cell metrics, so
    // layout still works: three characters make 21.
    EXPECT_EQ(width, 3 * 7);
    EXPECT_EQ(font.metrics().tmHeight, 16);
    // The glyph exists but has no pixels, so drawing it leaves just the cell.
    EXPECT_TRUE(font.glyph('a').mask.empty());
}

}  // namespace
}  // namespace win32::gdi::testing
