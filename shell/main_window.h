// The main window's procedure: paint requests, resizes, board clicks and the menu commands.
#pragma once

#include <windows.h>

#include <cstdint>

// Client position of the last press of the left mouse button.
extern int32_t clickX;
extern int32_t clickY;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the main window at the screen's top-left corner with the board's window size.
void MoveMainWindowToCorner();
// Sets the drawing extent to the board's window size.
void SetLayoutFromBoardSize();
