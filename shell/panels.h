// The score and match panels, the level label and the claimed triangles.
#pragma once

#include <windows.h>

// The vertices of the triangle that DrawClaimedTriangle fills; its contents mean nothing between calls.
extern POINT claimPoints[3];

void DrawScorePanel();
void DrawMatchPanel();
void DrawLevelLabel();
void DrawClaimedTriangle(HWND window, int column1, int row1, int column2, int row2, int column3, int row3);

// Forgets the panel numbers drawn so far, once the whole drawing area has been filled with the ground.
void ForgetPanelNumbers();
