// An independent reading of the rules, for checking whole games: which triangles a disc closes and
// who owns them, and the computer player's choice of cell, written from the rules as a player would
// state them rather than from the engine's tables.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

namespace vorpek::testing {

struct Cell {
    int column;
    int row;
    bool operator==(const Cell&) const = default;
};

struct ClaimedTriangle {
    std::array<Cell, 3> cells;
    int owner;
};

// The inner point of a triangle of cell centres: its centroid, clear of the discs at its corners.
POINT InnerPoint(const std::array<Cell, 3>& cells);

class Referee {
public:
    explicit Referee(int boardSize) : size_(boardSize) {}

    bool occupied(Cell cell) const { return board_[cell.row][cell.column]; }
    // Places a disc for `player` and returns the triangles it closes: one for every 2 x 2 block with
    // the cell as a corner in which at least two of the other three cells hold discs.
    std::vector<ClaimedTriangle> place(Cell cell, int player);
    // The cell that the computer plays at `level` when the random draw gave `drawn`.
    Cell computerChoice(int level, Cell drawn) const;

    const std::vector<ClaimedTriangle>& triangles() const { return triangles_; }
    int score(int player) const { return score_[player]; }

private:
    int size_;
    bool board_[20][20] = {};
    std::vector<ClaimedTriangle> triangles_;
    int score_[2] = {0, 0};
};

// The Microsoft run-time's generator from a fresh state.
class RandomSource {
public:
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return (state_ >> 16) & 0x7FFF;
    }

private:
    unsigned state_ = 1;
};

struct RefereedGame {
    std::vector<Cell> moves;
    Referee referee;
};

// A whole Computer <> Computer game: player 0 first, the sides alternating, one fresh random source.
RefereedGame PlayComputerGame(int boardSize, int level);

}  // namespace vorpek::testing
