// The drawing primitives on the headless desktop: where they put their pixels and in which colours.

#include <gtest/gtest.h>

#include <thread>

#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"
#include "tests/engine/board_window.h"

namespace vorpek::testing {
namespace {

// The tests lay a known colour, draw, and read single pixels back. White serves as a second
// background wherever the ground colour itself is what a primitive paints.
class Drawing : public BoardTest {
protected:
    // Fills a rectangle with white: the default brush of a fresh device context.
    static void FillWhite(int x, int y, int width, int height) {
        HDC dc = GetDC(mainWindow);
        PatBlt(dc, x, y, width, height, PATCOPY);
        ReleaseDC(mainWindow, dc);
    }
    // Measures the font that a fresh device context holds, so expected positions are derived from
    // it instead of being written down as pixels.
    static TEXTMETRICA Metrics() {
        HDC dc = GetDC(mainWindow);
        TEXTMETRICA metrics;
        GetTextMetricsA(dc, &metrics);
        ReleaseDC(mainWindow, dc);
        return metrics;
    }
};

TEST_F(Drawing, GridLinesStandOnTheCellEdgesAndLeaveOutTheirEndPoints) {
    for (int n : {4, 6, 20}) {
        SCOPED_TRACE(::testing::Message() << n << " x " << n);
        // Puts the fixture back to its opening state for each size, on top of the call the
        // framework has already made.
        SetUp();
        UseSettings(n, 1, PLAYTYPE_HUMAN_HUMAN);
        ClearBackground();
        DrawGrid(mainWindow);
        // Cells are 20 pixels wide, so a 6 x 6 grid spans 120. It takes n + 1 lines in each
        // direction, which is why the loop below includes n.
        int right = gridLeft + n * 20, bottom = gridTop + n * 20;
        for (int k = 0; k <= n; k++) {
            int x = gridLeft + 20 * k, y = gridTop + 20 * k;
            EXPECT_EQ(Pixel(x, gridTop), white);
            // A GDI line leaves out its end point, so the last pixel drawn lies one short of the
            // far edge.
            EXPECT_EQ(Pixel(x, bottom - 1), white);
            EXPECT_EQ(Pixel(gridLeft, y), white);
            EXPECT_EQ(Pixel(right - 1, y), white);
            // Samples one pixel beside the line and halfway down a cell, where a line thicker than
            // one pixel would show.
            EXPECT_EQ(Pixel(x + 1, gridTop + 10), ground);
            EXPECT_EQ(Pixel(gridLeft + 10, y + 1), ground);
        }
        EXPECT_EQ(Pixel(right, bottom), ground) << "the bottom-right corner pixel is not drawn";
        EXPECT_EQ(Pixel(gridLeft, gridTop - 1), ground);
        EXPECT_EQ(Pixel(gridLeft - 1, gridTop), ground);
        EXPECT_EQ(Pixel(right + 1, gridTop + 10), ground);
    }
}

TEST_F(Drawing, DiscFillsItsBoxInTheCurrentPlayersColour) {
    struct DiscCase {
        int n, column, row;
        // Boxes are 10 pixels wide and step by 20 per cell from the first at 51,96. Cell 2,3
        // starts at 51 + 40 = 91 and 96 + 60 = 156, and the same origin serves the 20 x 20 board:
        // 51 + 380 = 431.
        RECT box;
    };
    for (DiscCase test : {DiscCase{6, 2, 3, {91, 156, 101, 166}}, DiscCase{20, 19, 19, {431, 476, 441, 486}},
                          DiscCase{6, 0, 0, {51, 96, 61, 106}}}) {
        for (int player : {0, 1}) {
            SCOPED_TRACE(::testing::Message()
                         << "cell " << test.column << "," << test.row << ", player " << player);
            SetUp();
            UseSettings(test.n, 1, PLAYTYPE_HUMAN_HUMAN);
            ClearBackground();
            // DrawDisc takes no player; it uses the one in the game state, which has to be set
            // before the call.
            gameState.currentPlayer = player;
            DrawDisc(mainWindow, test.column, test.row);
            RECT b = test.box;
            int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
            EXPECT_EQ(Pixel(midX, midY), colourOf[player]);
            // Outlined in black, and nothing outside the box: its right and bottom edges are left out.
            EXPECT_EQ(Pixel(b.left, midY), black);
            EXPECT_EQ(Pixel(midX, b.top), black);
            EXPECT_EQ(Pixel(b.left - 1, midY), ground);
            EXPECT_EQ(Pixel(b.right, midY), ground);
            EXPECT_EQ(Pixel(midX, b.top - 1), ground);
            EXPECT_EQ(Pixel(midX, b.bottom), ground);
        }
    }
}

TEST_F(Drawing, TriangleTakesPlayerZerosColourOnlyForPlayerZero) {
    struct TriangleCase {
        int player;
        COLORREF colour;
    };
    // The values 5 and -1 show that the choice is a test for zero and not an index into the
    // colours, which such values would overrun.
    for (TriangleCase test : {TriangleCase{0, colourOf[0]}, TriangleCase{1, colourOf[1]},
                              TriangleCase{5, colourOf[1]}, TriangleCase{-1, colourOf[1]}}) {
        SCOPED_TRACE(::testing::Message() << "player " << test.player);
        ClearBackground();
        DrawTriangleAt(mainWindow, 100, 100, 140, 100, 140, 140, test.player);
        // The right angle is at the top right, and the slanted side runs from 100,100 to 140,140.
        // A point is inside when it is further right than down: 130,105 is, 110,130 is not.
        EXPECT_EQ(Pixel(130, 105), test.colour);
        EXPECT_EQ(Pixel(120, 100), black) << "outlined with the default pen";
        EXPECT_EQ(Pixel(110, 130), ground);
    }
}

TEST_F(Drawing, ClearBackgroundFillsExactlyTheDrawingExtent) {
    // White covers the extent of the largest board, so the edge where the smaller clearing stops
    // becomes visible.
    FillWhite(0, 0, LayoutWidthFor(20), LayoutHeightFor(20));
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    ClearBackground();
    EXPECT_EQ(Pixel(0, 0), ground);
    // The extent is 220 by 320, counted from zero, so 219,319 is the last pixel filled and column
    // 220 and row 320 stay white.
    EXPECT_EQ(Pixel(219, 319), ground);
    EXPECT_EQ(Pixel(220, 100), white);
    EXPECT_EQ(Pixel(100, 320), white);
}

TEST_F(Drawing, TextFillsOnlyItsOwnCharacterCells) {
    ClearBackground();
    DrawTextAt(mainWindow, 60, 30, "88");
    std::vector<COLORREF> twoDigits = Pixels({60, 30, 100, 50});
    // Drawn over the two digits without clearing. The result must differ both from a lone "1",
    // since the second 8 remains, and from "88", since the first is replaced.
    DrawTextAt(mainWindow, 60, 30, "1");
    std::vector<COLORREF> overdrawn = Pixels({60, 30, 100, 50});
    ClearBackground();
    DrawTextAt(mainWindow, 60, 30, "1");
    EXPECT_NE(overdrawn, Pixels({60, 30, 100, 50})) << "the second 8 should still show";
    EXPECT_NE(overdrawn, twoDigits);

    // On white, the cells show as the ground from the text's top-left corner on.
    FillWhite(0, 0, 200, 60);
    DrawTextAt(mainWindow, 60, 30, "1");
    EXPECT_EQ(Pixel(60, 30), ground);
    EXPECT_EQ(Pixel(59, 30), white);
    EXPECT_EQ(Pixel(60, 29), white);
    EXPECT_EQ(Pixel(60, 30 + Metrics().tmHeight), white);
}

TEST_F(Drawing, CentredTextStartsAtHalfTheWidthLessHalfItsEstimatedWidthLessTen) {
    const int a = Metrics().tmAveCharWidth;
    struct CentredCase {
        int n;
        const char* text;
    };
    for (CentredCase test :
         {CentredCase{6, "Match Nul"}, CentredCase{20, "Match Nul"}, CentredCase{6, "LEVEL 1"}}) {
        SCOPED_TRACE(::testing::Message() << test.text << " on " << test.n << " x " << test.n);
        SetUp();
        UseSettings(test.n, 1, PLAYTYPE_HUMAN_HUMAN);
        FillWhite(0, 0, LayoutWidthFor(test.n), 100);
        DrawCentredText(test.text, 60);
        // Both divisions drop the remainder. On a width of 220 with 7 pixels per character, the
        // nine characters of "Match Nul" give 110 - 31 - 10 = 69. Rewriting this as one division
        // could shift the start by a pixel.
        int x = LayoutWidthFor(test.n) / 2 - (static_cast<int>(strlen(test.text)) * a) / 2 - 10;
        EXPECT_EQ(Pixel(x - 1, 60), white);
        EXPECT_EQ(Pixel(x, 60), ground);
        EXPECT_EQ(Pixel(x, 59), white);
    }
    EXPECT_EQ(a, 7) << "the system font's average character width, on which the layout rests";
}

TEST_F(Drawing, CentredTextThatIsEmptyWritesNothingAndALongOneIsClipped) {
    FillWhite(0, 0, 220, 100);
    // A snapshot of the whole area, because an empty text must not even paint a background cell.
    std::vector<COLORREF> before = Pixels({0, 0, 220, 100});
    DrawCentredText("", 60);
    EXPECT_EQ(Pixels({0, 0, 220, 100}), before);
    // These 67 characters are estimated at 469 pixels, so on a width of 220 the text starts at 110
    // - 234 - 10 = -134. The left edge therefore falls within the text.
    DrawCentredText("a text far too long to be centred in the narrow window of the board", 60);
    EXPECT_EQ(Pixel(0, 60), ground) << "its left part is cut off at the client area's edge";
}

TEST_F(Drawing, TextAtACharacterCellStandsAtColumnTimesWidthAndLineTimesHeight) {
    TEXTMETRICA m = Metrics();
    FillWhite(0, 0, 200, 100);
    DrawTextAtCharCell(mainWindow, 3, 2, "x");
    // The line height includes the external leading, the gap a font asks for between lines; the
    // height alone would be wrong for a font with such a gap.
    int x = 3 * m.tmAveCharWidth, y = 2 * (m.tmHeight + m.tmExternalLeading);
    EXPECT_EQ(Pixel(x, y), ground);
    EXPECT_EQ(Pixel(x - 1, y), white);
    EXPECT_EQ(Pixel(x, y - 1), white);
}

TEST_F(Drawing, TwoThreadsDrawingTrianglesAtOnceEachGetTheirOwn) {
    ClearBackground();
    // Each thread passes its own corners and player. Points or colours kept in storage shared
    // between calls could mix the two and leave pixels of the wrong kind.
    auto drawMany = [](int top, int player) {
        for (int k = 0; k < 200; k++) DrawTriangleAt(mainWindow, 20, top, 60, top, 60, top + 40, player);
    };
    std::thread first(drawMany, 100, 0);
    std::thread second(drawMany, 200, 1);
    // Both threads must have ended before the pixels are read, and a std::thread destroyed without
    // a join would end the program.
    first.join();
    second.join();
    // The triangles lie in separate bands 100 pixels apart, so a wrong colour or a filled outer
    // point comes from mixed-up calls and not from overlap.
    EXPECT_EQ(Pixel(50, 110), colourOf[0]);
    EXPECT_EQ(Pixel(50, 210), colourOf[1]);
    EXPECT_EQ(Pixel(30, 130), ground);
    EXPECT_EQ(Pixel(30, 230), ground);
}

}  // namespace
}  // namespace vorpek::testing
