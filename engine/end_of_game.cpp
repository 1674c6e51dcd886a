/*
 * Turns the final scores into an on-screen result and match tallies, with tallyLock held from each
 * tally change through the panel redraw.
 */
#include "engine/end_of_game.h"

#include <windows.h>

#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"
#include "shell/panels.h"

std::mutex tallyLock;

void EndGame() {
    // Cleared first; HandleBoardClick tests it after PlayComputerMove, so one full board is not
    // ended twice.
    gameState.gameInProgress = 0;
    int score0 = gameState.score[0];
    int score1 = gameState.score[1];
    if (score0 == score1) {
        DrawCentredText("Match Nul", 60);
        std::lock_guard<std::mutex> hold(tallyLock);
        // A draw credits both players, so the tallies can sum to more than the games played.
        gameState.gamesWon[0]++;
        gameState.gamesWon[1]++;
        DrawMatchPanel();
        return;
    }
    int winner = score0 > score1 ? 0 : 1;
    int half = layoutWidth / 2;
    DrawTriangleAt(mainWindow, half + 20, 60, half + 40, 60, half + 40, 80, winner);
    DrawCentredText("Winner ", 60);
    std::lock_guard<std::mutex> hold(tallyLock);
    gameState.gamesWon[winner]++;
    DrawMatchPanel();
}

void ResetScores() {
    std::lock_guard<std::mutex> hold(tallyLock);
    gameState.gamesWon[0] = 0;
    gameState.gamesWon[1] = 0;
    DrawMatchPanel();
}
