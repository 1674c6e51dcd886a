#include "shell/drawing.h"

#include <cstring>

#include "engine/game_state.h"
#include "shell/geometry.h"
#include "shell/panels.h"

namespace {

// The frame of every shape: a device context of its own, a pen or brush created for the shape and
// selected only while it is drawn, then deleted, and the device context given back.
template <typename CreateTool, typename Shape>
void DrawShape(HWND window, CreateTool createTool, Shape shape) {
    HDC dc = GetDC(window);
    HGDIOBJ tool = createTool();
    HGDIOBJ previous = SelectObject(dc, tool);
    shape(dc);
    SelectObject(dc, previous);
    DeleteObject(tool);
    ReleaseDC(window, dc);
}

HGDIOBJ CreatePlayerBrush(int player) {
    return (HGDIOBJ)CreateSolidBrush(player == 0 ? player0Color : player1Color);
}

void SetTextColours(HDC dc) {
    SetTextColor(dc, TEXT_COLOR);
    SetBkColor(dc, GROUND_COLOR);
}

}  // namespace

void DrawTextAt(HWND window, int x, int y, const char* text) {
    HDC dc = GetDC(window);
    SetTextColours(dc);
    TextOutA(dc, x, y, text, (int)strlen(text));
    ReleaseDC(window, dc);
}

void DrawTextAtCharCell(HWND window, int column, int line, const char* text) {
    HDC dc = GetDC(window);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int charWidth = metrics.tmAveCharWidth;
    int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    SetTextColours(dc);
    TextOutA(dc, column * charWidth, line * lineHeight, text, (int)strlen(text));
    ReleaseDC(window, dc);
}

void DrawCentredText(const char* text, int y) {
    HDC dc = GetDC(mainWindow);
    int count = (int)strlen(text);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int charWidth = metrics.tmAveCharWidth;
    SetTextColours(dc);
    // The width is estimated from the average character width, never measured.
    int x = layoutWidth / 2 - (count * charWidth) / 2 - 10;
    TextOutA(dc, x, y, text, count);
    ReleaseDC(mainWindow, dc);
}

void DrawWhiteLine(HWND window, int x1, int y1, int x2, int y2) {
    DrawShape(
        window, [] { return (HGDIOBJ)CreatePen(PS_SOLID, 0, TEXT_COLOR); },
        [&](HDC dc) {
            MoveToEx(dc, x1, y1, nullptr);
            LineTo(dc, x2, y2);
        });
}

void DrawDisc(HWND window, int column, int row) {
    int c = gameState.cellSize;
    int x0 = GridOriginX() + column * c + c / 6;
    int y0 = GridOriginY() + row * c + c / 6;
    // (4 * c) / 6, not 4 * (c / 6): with c = 20 the box is 10 pixels wide and high.
    int left = x0 + c / 6, top = y0 + c / 6, right = x0 + (4 * c) / 6, bottom = y0 + (4 * c) / 6;
    DrawShape(
        window, [] { return CreatePlayerBrush(gameState.currentPlayer); },
        [&](HDC dc) { Ellipse(dc, left, top, right, bottom); });
}

void DrawGrid(HWND window) {
    int n = gameState.boardSize;
    int c = gameState.cellSize;
    int x0 = GridOriginX();
    int y0 = GridOriginY();
    for (int e = 0; e < (n + 1) * c; e += c) {
        DrawWhiteLine(window, x0 + e, y0, x0 + e, y0 + n * c);
        DrawWhiteLine(window, x0, y0 + e, x0 + n * c, y0 + e);
    }
}

void DrawTriangleAt(HWND window, int x1, int y1, int x2, int y2, int x3, int y3, int player) {
    POINT vertices[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    DrawShape(
        window, [&] { return CreatePlayerBrush(player); }, [&](HDC dc) { Polygon(dc, vertices, 3); });
}

void ClearRectangle(HWND window, int x, int y, int width, int height) {
    DrawShape(
        window, [] { return (HGDIOBJ)CreateSolidBrush(GROUND_COLOR); },
        [&](HDC dc) { PatBlt(dc, x, y, width, height, PATCOPY); });
}

void ClearBackground() {
    ClearRectangle(mainWindow, 0, 0, layoutWidth, layoutHeight);
    // The whole drawing area is ground again: no panel number stands anywhere.
    ForgetPanelNumbers();
}
