// The board's geometry, the players' colours and the window that everything is drawn on.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

// The drawing extent: the window's outer size for the board, 0 until the first WM_SIZE. Atomic, as
// the user-interface thread rewrites it (with the values it already holds) while the worker draws.
extern std::atomic<int32_t> layoutWidth;
extern std::atomic<int32_t> layoutHeight;

extern COLORREF player0Color;
extern COLORREF player1Color;

extern HWND mainWindow;

// The grid origin, worked out afresh from N, c and the drawing extent at each use.
int GridOriginX();
int GridOriginY();
