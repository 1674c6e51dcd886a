// KERNEL32 pieces: the program's entry point and debug output.
#pragma once

#include <windef.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
void WINAPI OutputDebugStringA(LPCSTR text);
#define OutputDebugString OutputDebugStringA
