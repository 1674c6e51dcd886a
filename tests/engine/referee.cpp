/*
 * Plays a whole computer game by the rules alone, giving tests the moves, triangles and score to
 * hold against the engine's. For each move PlayComputerGame draws an empty cell, computerChoice
 * keeps it or prefers another, and place records the disc. Each choice reads the board that the
 * earlier place calls left, so the moves must run in order. InnerPoint turns a triangle's cells
 * into the pixel to look at.
 */
#include "tests/engine/referee.h"

namespace vorpek::testing {

POINT InnerPoint(const std::array<Cell, 3>& cells) {
    int x = 0, y = 0;
    for (Cell cell : cells) {
        x += 55 + 20 * cell.column;
        y += 100 + 20 * cell.row;
    }
    return {x / 3, y / 3};
}

std::vector<ClaimedTriangle> Referee::place(Cell p, int player) {
    std::vector<ClaimedTriangle> closed;
    for (int dr : {-1, 1}) {
        for (int dc : {-1, 1}) {
            Cell vertical = {p.column, p.row + dr}, horizontal = {p.column + dc, p.row};
            Cell diagonal = {p.column + dc, p.row + dr};
            // Both side neighbours share a row or column with the diagonal cell, so this one check
            // keeps all three reads on the board.
            if (diagonal.row < 0 || diagonal.row >= size_ || diagonal.column < 0 || diagonal.column >= size_)
                continue;
            std::vector<Cell> taken;
            for (Cell other : {vertical, horizontal, diagonal}) {
                if (occupied(other)) taken.push_back(other);
            }
            // A block's third disc closes one triangle and its fourth the other, which makes 2 *
            // (n - 1) * (n - 1) in a full game, or 18 on 4 x 4.
            if (taken.size() < 2) continue;
            // With both side neighbours taken the triangle is theirs and P's, else the two taken cells'.
            if (occupied(vertical) && occupied(horizontal)) taken = {vertical, horizontal};
            closed.push_back({{taken[0], taken[1], p}, player});
        }
    }
    board_[p.row][p.column] = true;
    for (const ClaimedTriangle& t : closed) triangles_.push_back(t);
    score_[player] += static_cast<int>(closed.size());
    return closed;
}

// Patterns are tried from the highest level down and the first match in row order wins. The caller
// must pass an empty cell as drawn, since it is returned unchecked.
Cell Referee::computerChoice(int level, Cell drawn) const {
    auto on = [&](int row, int column) { return board_[row][column]; };
    int n = size_;
    if (level == 4) {
        // A disc above, left and right of an empty cell and one below to its right.
        for (int i = 0; i + 2 < n; i++) {
            for (int j = 1; j + 1 < n; j++) {
                if (on(i, j) && on(i + 1, j - 1) && on(i + 1, j + 1) && on(i + 2, j + 1) && !on(i + 1, j)) {
                    return {j, i + 1};
                }
            }
        }
    }
    if (level >= 3) {
        // Beside the middle of three in a line.
        for (int i = 0; i + 1 < n; i++) {
            for (int j = 0; j + 1 < n; j++) {
                bool row3 = j >= 1 && on(i, j - 1) && on(i, j) && on(i, j + 1);
                bool column3 = i >= 1 && on(i - 1, j) && on(i, j) && on(i + 1, j);
                if (i >= 1 && row3 && !on(i + 1, j)) return {j, i + 1};
                if (j >= 1 && column3 && !on(i, j - 1)) return {j - 1, i};
                if (column3 && !on(i, j + 1)) return {j + 1, i};
            }
        }
    }
    // Completing a 2 x 2 block that holds two discs.
    for (int i = 0; i + 1 < n; i++) {
        for (int j = 0; j + 1 < n; j++) {
            if (on(i, j) && on(i, j + 1) && !on(i + 1, j + 1)) return {j + 1, i + 1};
            // Level 1 stops at the first pattern; the other three need level 2 or higher.
            if (level < 2) continue;
            if (on(i, j) && on(i + 1, j) && !on(i + 1, j + 1)) return {j + 1, i + 1};
            if (i >= 1 && on(i, j) && on(i, j + 1) && !on(i - 1, j)) return {j, i - 1};
            if (on(i, j) && on(i + 1, j + 1) && !on(i, j + 1)) return {j + 1, i};
        }
    }
    return drawn;
}

RefereedGame PlayComputerGame(int boardSize, int level) {
    RefereedGame game{{}, Referee(boardSize)};
    RandomSource random;
    for (int move = 0; move < boardSize * boardSize; move++) {
        Cell drawn;
        do {
            // Column before row, and a draw even when a pattern decides the move: changing either
            // changes the game. On 6 x 6 the first values, 41 and 18467, give column 5 and row 5.
            drawn.column = random.next() % boardSize;
            drawn.row = random.next() % boardSize;
        } while (game.referee.occupied(drawn));
        Cell chosen = game.referee.computerChoice(level, drawn);
        game.moves.push_back(chosen);
        game.referee.place(chosen, move % 2);
    }
    return game;
}

}  // namespace vorpek::testing
