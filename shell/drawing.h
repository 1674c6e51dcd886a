// The drawing primitives: each paints straight into a window through a device context of its own.
#pragma once

#include <windows.h>

#define GROUND_COLOR RGB(0, 0, 100)
#define TEXT_COLOR RGB(255, 255, 255)

void DrawTextAt(HWND window, int x, int y, const char* text);
void DrawTextAtCharCell(HWND window, int column, int line, const char* text);
void DrawCentredText(const char* text, int y);
void DrawWhiteLine(HWND window, int x1, int y1, int x2, int y2);
void DrawDisc(HWND window, int column, int row);
void DrawGrid(HWND window);
void DrawTriangleAt(HWND window, int x1, int y1, int x2, int y2, int x3, int y3, int player);
void ClearBackground();

// Fills a rectangle with the ground colour.
void ClearRectangle(HWND window, int x, int y, int width, int height);
