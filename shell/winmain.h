// The program's entry: the main window's class, the main window, and the shell's start-up values.
#pragma once

#include <windows.h>

// Lengths of the title and class-name buffers, the terminating zero included.
#define MAX_LOADSTRING 100

extern HINSTANCE instance;
extern char windowTitle[MAX_LOADSTRING];
extern char windowClassName[MAX_LOADSTRING];

ATOM RegisterMainWindowClass(HINSTANCE hInstance);
BOOL CreateMainWindow(HINSTANCE hInstance, int nCmdShow);
