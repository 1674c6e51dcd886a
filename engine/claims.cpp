#include "engine/claims.h"

#include "engine/game_state.h"
#include "shell/geometry.h"
#include "shell/panels.h"

namespace {

// A cell relative to the new cell P, as a row and a column offset.
struct Offset {
    int row;
    int column;
};

const Offset P = {0, 0};
const Offset NORTH_WEST = {-1, -1}, NORTH = {-1, 0}, NORTH_EAST = {-1, 1};
const Offset WEST = {0, -1}, EAST = {0, 1};
const Offset SOUTH_WEST = {1, -1}, SOUTH = {1, 0}, SOUTH_EAST = {1, 1};

// Which 2 x 2 blocks around P lie on the board.
enum { GUARD_WEST = 1, GUARD_NORTH = 2, GUARD_EAST = 4, GUARD_SOUTH = 8 };

// One test: when both `occupied` cells hold a disc and the `empty` cell (if any) does not, the
// triangle of `passed` is claimed. Each block has three tests, of which at most one can claim: the
// one with both side neighbours of P occupied, or one with the diagonal cell and one side occupied.
struct ClaimTest {
    int guards;
    Offset occupied[2];
    bool hasEmpty;
    Offset empty;
    Offset passed[3];
};

const ClaimTest claimTests[] = {
    {GUARD_WEST | GUARD_NORTH, {NORTH_WEST, NORTH}, true, WEST, {NORTH_WEST, NORTH, P}},
    {GUARD_EAST | GUARD_NORTH, {NORTH, EAST}, false, P, {NORTH, EAST, P}},
    {GUARD_WEST | GUARD_SOUTH, {WEST, SOUTH_WEST}, true, SOUTH, {SOUTH_WEST, WEST, P}},
    {GUARD_WEST | GUARD_NORTH, {WEST, NORTH}, false, P, {WEST, NORTH, P}},
    {GUARD_EAST | GUARD_NORTH, {NORTH, NORTH_EAST}, true, EAST, {NORTH, NORTH_EAST, P}},
    {GUARD_WEST | GUARD_NORTH, {NORTH_WEST, WEST}, true, NORTH, {WEST, NORTH_WEST, P}},
    {GUARD_WEST | GUARD_SOUTH, {WEST, SOUTH}, false, P, {WEST, SOUTH, P}},
    {GUARD_EAST | GUARD_SOUTH, {EAST, SOUTH}, false, P, {SOUTH, EAST, P}},
    {GUARD_EAST | GUARD_SOUTH, {SOUTH, SOUTH_EAST}, true, EAST, {SOUTH_EAST, SOUTH, P}},
    {GUARD_WEST | GUARD_SOUTH, {SOUTH_WEST, SOUTH}, true, WEST, {SOUTH_WEST, SOUTH, P}},
    {GUARD_EAST | GUARD_NORTH, {NORTH_EAST, EAST}, true, NORTH, {NORTH_EAST, EAST, P}},
    {GUARD_EAST | GUARD_SOUTH, {EAST, SOUTH_EAST}, true, SOUTH, {EAST, SOUTH_EAST, P}},
};

}  // namespace

void ClaimTriangles(int row, int column) {
    int n = gameState.boardSize;
    int guards = 0;
    if (0 < column && column < n) guards |= GUARD_WEST;
    if (0 < row && row < n) guards |= GUARD_NORTH;
    if (0 <= column && column < n - 1) guards |= GUARD_EAST;
    if (0 <= row && row < n - 1) guards |= GUARD_SOUTH;

    const BoardGrid& board = gameState.board;
    if (board[row][column] == 1) return;

    for (const ClaimTest& test : claimTests) {
        if ((guards & test.guards) != test.guards) continue;
        auto cell = [&](Offset o) { return board[row + o.row][column + o.column]; };
        if (cell(test.occupied[0]) != 1 || cell(test.occupied[1]) != 1) continue;
        if (test.hasEmpty && cell(test.empty) != 0) continue;
        const Offset* v = test.passed;
        DrawClaimedTriangle(mainWindow, column + v[0].column, row + v[0].row, column + v[1].column,
                            row + v[1].row, column + v[2].column, row + v[2].row);
    }
}
