// The computer player: a random empty cell, replaced by a level's pattern where one applies.
#pragma once

// Takes the random empty cell in *column, *row and leaves there the cell to play: the first cell
// that one of the level's patterns chooses, or the cell passed in.
void ChooseComputerCell(int* column, int* row);

// Plays one move for currentPlayer, or none when the board is already full, and ends the game when
// the board is full after it.
void PlayComputerMove();
