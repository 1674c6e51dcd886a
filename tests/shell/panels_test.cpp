// The score and match panels, the level label and the claimed triangles.

#include <gtest/gtest.h>

#include <string>

#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"
#include "shell/panels.h"
#include "tests/engine/board_window.h"

namespace vorpek::testing {
namespace {

class Panels : public BoardTest {
protected:
    // Gives the checks a colour that differs from the ground colour, so that the edges of what a
    // panel draws can be seen. PATCOPY paints with the brush selected in the device context, white
    // by default. The area is that of the 20 x 20 board, which also covers the 6 x 6 one.
    static void FillWhite() {
        HDC dc = GetDC(mainWindow);
        PatBlt(dc, 0, 0, LayoutWidthFor(20), LayoutHeightFor(20), PATCOPY);
        ReleaseDC(mainWindow, dc);
    }
    // A marker is the upper right half of a 10 x 10 square whose top-left corner is (x, y).
    static void ExpectMarker(int x, int y, int player) {
        // The two points lie on either side of the diagonal. For the marker at (10, 5) they are
        // (18, 7), inside the coloured half, and (12, 13), in the half left white.
        EXPECT_EQ(Pixel(x + 8, y + 2), colourOf[player]) << "marker at " << x << "," << y;
        EXPECT_EQ(Pixel(x + 2, y + 8), white) << "marker at " << x << "," << y;
    }
    // A text drawn with its top-left corner at (x, y) fills its cells from there on.
    static void ExpectTextAt(int x, int y) {
        // The text's own background is in the ground colour. White directly to the left and
        // directly above pins the corner to the exact pixel.
        EXPECT_EQ(Pixel(x, y), ground) << "text at " << x << "," << y;
        EXPECT_EQ(Pixel(x - 1, y), white) << "text at " << x << "," << y;
        EXPECT_EQ(Pixel(x, y - 1), white) << "text at " << x << "," << y;
    }
};

TEST_F(Panels, StandAtTheirPlacesForTheBoardSize) {
    for (int n : {6, 20}) {
        SCOPED_TRACE(::testing::Message() << n << " x " << n);
        // Called again for each size, so the second round does not build on the state of the
        // first.
        SetUp();
        UseSettings(n, 4, PLAYTYPE_HUMAN_HUMAN);
        // For n = 6 these are 220 and 320. The right markers then start at x = 170, the lower ones
        // at y = 260, and the level label at (110 - 24 - 10, 320 - 75) = (76, 245).
        int w = LayoutWidthFor(n), h = LayoutHeightFor(n);
        FillWhite();
        DrawScorePanel();
        DrawMatchPanel();
        DrawLevelLabel();
        ExpectMarker(10, 5, 0);
        ExpectMarker(w - 50, 5, 1);
        ExpectMarker(10, h - 60, 0);
        ExpectMarker(w - 50, h - 60, 1);
        ExpectTextAt(25, 2);
        ExpectTextAt(w - 35, 2);
        ExpectTextAt(25, h - 63);
        ExpectTextAt(w - 35, h - 63);
        // "LEVEL 4", seven characters, centred by the average character width of 7, less 10.
        ExpectTextAt(w / 2 - 24 - 10, h - 75);
    }
}

TEST_F(Panels, ShowTheNumbersInSignedDecimal) {
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    gameState.score[0] = 7;
    gameState.score[1] = 123;
    ClearBackground();
    DrawScorePanel();
    // The right number starts at 220 - 35 = 185. Both areas are kept before the window is cleared
    // for the comparison picture.
    std::vector<COLORREF> left = Pixels({25, 2, 60, 18}), right = Pixels({185, 2, 220, 18});
    ClearBackground();
    // Draws the expected digits as plain strings at the same places, so the panel's conversion of
    // the numbers is compared with known text.
    DrawTextAt(mainWindow, 25, 2, "7");
    DrawTextAt(mainWindow, 185, 2, "123");
    EXPECT_EQ(left, Pixels({25, 2, 60, 18}));
    EXPECT_EQ(right, Pixels({185, 2, 220, 18}));
}

TEST_F(Panels, AShorterNumberLeavesNoOldDigitsStanding) {
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    struct Change {
        int from, to;
    };
    // The pairs lose one digit, lose two digits, lose a minus sign and gain a digit.
    for (Change change : {Change{12, 0}, Change{722, 5}, Change{-40, 3}, Change{9, 10}}) {
        SCOPED_TRACE(::testing::Message() << change.from << " to " << change.to);
        ClearBackground();
        gameState.score[0] = gameState.score[1] = change.from;
        DrawScorePanel();
        // The window is not cleared between the two drawings: the second has to cover the first by
        // itself. The result is then compared with the same numbers drawn on a clean ground.
        gameState.score[0] = gameState.score[1] = change.to;
        DrawScorePanel();
        std::vector<COLORREF> shown = Pixels({0, 0, 220, 20});
        ClearBackground();
        DrawScorePanel();
        EXPECT_EQ(shown, Pixels({0, 0, 220, 20}));
    }
}

TEST_F(Panels, ClaimedTriangleJoinsTheCellCentresInTheCurrentPlayersColour) {
    for (int player : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "player " << player);
        SetUp();
        UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
        ClearBackground();
        gameState.currentPlayer = player;
        // Starts at 8 so that the claim has to add exactly one to it, giving 9, while the other
        // player's score stays 0.
        gameState.score[player] = 8;

        // The cells are given as column and row pairs: (0, 0), (1, 0) and (1, 1). With centres 20
        // pixels apart, starting at (55, 100), the corners are (55, 100), (75, 100) and (75, 120).
        DrawClaimedTriangle(mainWindow, 0, 0, 1, 0, 1, 1);

        EXPECT_EQ(claimPoints[0].x, 55);
        EXPECT_EQ(claimPoints[0].y, 100);
        EXPECT_EQ(claimPoints[1].x, 75);
        EXPECT_EQ(claimPoints[1].y, 100);
        EXPECT_EQ(claimPoints[2].x, 75);
        EXPECT_EQ(claimPoints[2].y, 120);
        // The triangle covers the points where x - 55 is greater than y - 100. (70, 105) gives 15
        // against 5 and is filled, (65, 100) lies on the outlined upper edge, and (60, 115) gives
        // 5 against 15 and keeps the ground colour.
        EXPECT_EQ(Pixel(70, 105), colourOf[player]);
        EXPECT_EQ(Pixel(65, 100), black);
        EXPECT_EQ(Pixel(60, 115), ground);
        EXPECT_EQ(gameState.score[player], 9);
        EXPECT_EQ(gameState.score[1 - player], 0);
        // The score panel shows the new count.
        std::vector<COLORREF> panel = Pixels({0, 0, 220, 20});
        ClearBackground();
        DrawScorePanel();
        EXPECT_EQ(panel, Pixels({0, 0, 220, 20}));
    }
}

}  // namespace
}  // namespace vorpek::testing
