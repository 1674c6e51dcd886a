// The About dialog and the three settings dialogs (play type, level, board size).
#pragma once

#include <windows.h>

#include <cstdint>

// The radio button that matches the setting in force; the play type is its own button's identifier.
extern int32_t boardSizeId;
extern int32_t levelId;

// The radio button selected while a settings dialog is open.
extern int32_t pendingPlayTypeId;
extern int32_t pendingBoardSizeId;
extern int32_t pendingLevelId;

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PlayTypeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK LevelDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BoardSizeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
