#include "shell/panels.h"

#include <cstdio>
#include <string_view>

#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"

POINT claimPoints[3];

namespace {

// The four places where a panel number stands.
enum NumberPlace { SCORE_LEFT, SCORE_RIGHT, MATCH_LEFT, MATCH_RIGHT, NUMBER_PLACES };

// The width of each character a number is written with, and the height of the text, in the font
// that the numbers are drawn in: a window DC's default font, the system font, which does not
// change while the program runs. Measured once, at the first number drawn.
struct NumberFont {
    int width[256];
    int height;
};

const NumberFont& MeasureNumberFont() {
    static const NumberFont font = [] {
        NumberFont f{};
        HDC dc = GetDC(mainWindow);
        SIZE extent{};
        for (char c : std::string_view("-0123456789")) {
            GetTextExtentPoint32A(dc, &c, 1, &extent);
            f.width[(unsigned char)c] = extent.cx;
        }
        f.height = extent.cy;
        ReleaseDC(mainWindow, dc);
        return f;
    }();
    return font;
}

// The width of each place's number drawn last (0: nothing). A number only fills its own character
// cells, so a shorter one drawn over a longer one (a tally of 12 reset to 0) would leave old digits
// beside it; the part that the new number does not cover is cleared with the ground first. A place
// is drawn by one thread at a time (the score panel by the thread that plays, the match panel
// under the tally lock or with no worker running), so no lock is needed.
int numberWidth[NUMBER_PLACES];

void DrawPanelNumber(NumberPlace place, int x, int y, int value) {
    char text[256];
    sprintf(text, "%d", value);
    const NumberFont& font = MeasureNumberFont();
    int width = 0;
    for (const char* c = text; *c; c++) width += font.width[(unsigned char)*c];
    if (numberWidth[place] > width)
        ClearRectangle(mainWindow, x + width, y, numberWidth[place] - width, font.height);
    numberWidth[place] = width;
    DrawTextAt(mainWindow, x, y, text);
}

// Both panels are one row of the same shape: a marker and a number for each player.
void DrawPanel(int top, NumberPlace leftPlace, int leftValue, int rightValue) {
    int w = layoutWidth;
    DrawTriangleAt(mainWindow, 10, top, 20, top, 20, top + 10, 0);
    DrawTriangleAt(mainWindow, w - 50, top, w - 40, top, w - 40, top + 10, 1);
    DrawPanelNumber(leftPlace, 25, top - 3, leftValue);
    DrawPanelNumber(NumberPlace(leftPlace + 1), w - 35, top - 3, rightValue);
}

}  // namespace

void DrawScorePanel() { DrawPanel(5, SCORE_LEFT, gameState.score[0], gameState.score[1]); }

void DrawMatchPanel() {
    DrawPanel(layoutHeight - 60, MATCH_LEFT, gameState.gamesWon[0], gameState.gamesWon[1]);
}

void DrawLevelLabel() {
    char text[256];
    sprintf(text, "LEVEL %d", gameState.level);
    DrawCentredText(text, layoutHeight - 75);
}

void DrawClaimedTriangle(HWND window, int column1, int row1, int column2, int row2, int column3, int row3) {
    int c = gameState.cellSize;
    int x0 = GridOriginX() + c / 2;
    int y0 = GridOriginY() + c / 2;
    HDC dc = GetDC(window);
    claimPoints[0] = {x0 + column1 * c, y0 + row1 * c};
    claimPoints[1] = {x0 + column2 * c, y0 + row2 * c};
    claimPoints[2] = {x0 + column3 * c, y0 + row3 * c};
    // The point is added before anything is drawn, whether or not the drawing succeeds.
    HBRUSH brush;
    if (gameState.currentPlayer == 0) {
        brush = CreateSolidBrush(player0Color);
        gameState.score[0]++;
    } else {
        brush = CreateSolidBrush(player1Color);
        gameState.score[1]++;
    }
    HGDIOBJ previous = SelectObject(dc, (HGDIOBJ)brush);
    Polygon(dc, claimPoints, 3);
    SelectObject(dc, previous);
    DeleteObject((HGDIOBJ)brush);
    DrawScorePanel();
    ReleaseDC(window, dc);
}

void ForgetPanelNumbers() {
    for (int& width : numberWidth) width = 0;
}
