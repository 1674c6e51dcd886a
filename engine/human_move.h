// A person's move: a left click on the board.
#pragma once

// Plays the click at (x, y), client pixels, for the player whose turn it is, or ignores it.
void HandleBoardClick(int x, int y);
