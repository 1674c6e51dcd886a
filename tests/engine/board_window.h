// A test fixture that plays on the headless desktop: one frameless window, the size of the largest
// board's drawing extent, serves as the program's main window for the whole test program.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

namespace vorpek::testing {

// The geometry as the window procedure lays it out: with c = 20 the grid origin is (45, 90) for
// every board size, and the drawing extent is (N * 20 + 100) x (N * 20 + 200).
constexpr int gridLeft = 45;
constexpr int gridTop = 90;
constexpr int cellPixels = 20;
inline int LayoutWidthFor(int boardSize) { return boardSize * cellPixels + 100; }
inline int LayoutHeightFor(int boardSize) { return boardSize * cellPixels + 200; }
inline POINT CellCentre(int column, int row) {
    return {gridLeft + cellPixels / 2 + column * cellPixels, gridTop + cellPixels / 2 + row * cellPixels};
}

constexpr COLORREF ground = RGB(0, 0, 100);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF colourOf[2] = {RGB(0, 0, 230), RGB(200, 0, 200)};

// Installs the headless desktop and opens the window, once for the whole program.
HWND BoardWindow();

// The settings, and the layout that the shell gives a board of this size.
void UseSettings(int boardSize, int level, int playTypeId);

class BoardTest : public ::testing::Test {
protected:
    // Stops any worker, puts every field of the game record back to its start value, then applies
    // the settings and the layout that the shell gives a board of this size, with a game in progress.
    void SetUp() override;
    void TearDown() override;  // saves the window as a PNG when the test failed

    static COLORREF Pixel(int x, int y);
    static COLORREF PixelAt(POINT p) { return Pixel(p.x, p.y); }
    // The pixels of a rectangle, row by row, for comparing two drawings of the same place.
    static std::vector<COLORREF> Pixels(RECT area);
    // The pixels of the whole drawing extent of the current board.
    static std::vector<COLORREF> Picture();

    // Occupies a cell without drawing it, as a setting for a rule under test.
    static void Occupy(int row, int column);
    // A click at the centre of a cell.
    static void ClickCell(int column, int row);
};

}  // namespace vorpek::testing
