// The end of a game and the match tally.
#pragma once

#include <mutex>

// Held around every change of the gamesWon tallies together with the redraw of the match panel that
// follows it, so that a reset and the addition at the end of a game neither interleave nor leave the
// panel showing other numbers than the tallies.
extern std::mutex tallyLock;

// Declares the result of the full board: stops the game taking clicks, shows "Winner " with the
// winner's marker or "Match Nul", adds the game to the tallies and redraws the match panel.
void EndGame();

// The Reset Scores command: both tallies to 0, then the match panel redrawn from them.
void ResetScores();
