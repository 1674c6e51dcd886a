#include "engine/computer_player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/claims.h"
#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"

namespace {

// A cell relative to the anchor [i][j].
struct Offset {
    int row;
    int column;
};

// A pattern: at an anchor, when every `occupied` cell holds a disc and `chosen` is empty, the
// computer plays `chosen`. Each stage-1 cell closes triangles in at least three blocks around it,
// each stage-2 cell in at least two, each stage-3 cell in at least one.
struct Pattern {
    int minLevel;
    int minI;  // further condition on the anchor: i >= minI and j >= minJ
    int minJ;
    int occupiedCount;
    Offset occupied[4];
    Offset chosen;
};

// The stages run in order, each over all its anchors: i from 0 to N - lastIBack, j from firstJ to
// N - 2, and at one anchor the patterns in the order given.
struct Stage {
    int minLevel;
    int lastIBack;
    int firstJ;
    int patternCount;
    Pattern patterns[4];
};

// clang-format off
constexpr Stage stages[] = {
    // Stage 1, level 4 only: anchors i from 0 to N - 3, j from 1 to N - 2.
    {4, 3, 1, 1, {
        {4, 0, 0, 4, {{0, 0}, {1, -1}, {1, 1}, {2, 1}}, {1, 0}},  // A: discs above, left, right and below right
    }},
    // Stage 2, levels 3 and 4: anchors i and j from 0 to N - 2.
    {3, 2, 0, 3, {
        {3, 1, 1, 3, {{0, -1}, {0, 0}, {0, 1}}, {1, 0}},   // B1: below the middle of a row of three
        {3, 1, 1, 3, {{-1, 0}, {0, 0}, {1, 0}}, {0, -1}},  // B2: left of the middle of a column of three
        {3, 1, 0, 3, {{-1, 0}, {0, 0}, {1, 0}}, {0, 1}},   // B3: right of the middle of a column of three
    }},
    // Stage 3, every level: anchors i and j from 0 to N - 2.
    {1, 2, 0, 4, {
        {1, 0, 0, 2, {{0, 0}, {0, 1}}, {1, 1}},   // C1: below the right one of two side by side
        {2, 0, 0, 2, {{0, 0}, {1, 0}}, {1, 1}},   // C2: right of the lower one of two stacked
        {2, 1, 0, 2, {{0, 0}, {0, 1}}, {-1, 0}},  // C3: above the left one of two side by side
        {2, 0, 0, 2, {{0, 0}, {1, 1}}, {0, 1}},   // C4: the upper right corner of a falling diagonal
    }},
};
// clang-format on

// The discs of one row as a mask: bit j for column j, columns 0 to N - 1 only.
typedef uint32_t RowMask;

// The discs of columns 0 to N - 1 of one board row. Each column's bit comes from a table and is kept
// by a mask, without a branch or a shift by the column, so the compiler reads several columns at a
// time.
RowMask RowDiscs(const int32_t* cells, int n) {
    static constexpr auto bits = [] {
        std::array<RowMask, BOARD_GRID_CELLS> b{};
        for (int j = 0; j < BOARD_GRID_CELLS; j++) b[j] = RowMask(1) << j;
        return b;
    }();
    RowMask mask = 0;
    for (int j = 0; j < n; j++) mask |= bits[j] & -RowMask(cells[j] == 1);
    return mask;
}

// Bit j of the result tells whether the cell `offset` away from anchor [i][j] holds a disc.
RowMask DiscsAt(const RowMask* discs, int i, Offset offset) {
    RowMask row = discs[i + offset.row];
    return offset.column >= 0 ? row >> offset.column : row << -offset.column;
}


// Every pattern holds a disc at its anchor, so a row without discs anchors no match.
constexpr bool AnchorsOccupied() {
    for (const Stage& stage : stages)
        for (int p = 0; p < stage.patternCount; p++) {
            const Pattern& pattern = stage.patterns[p];
            if (std::none_of(pattern.occupied, pattern.occupied + pattern.occupiedCount,
                             [](Offset o) { return o.row == 0 && o.column == 0; }))
                return false;
        }
    return true;
}
static_assert(AnchorsOccupied());

// The board's rows as masks, read only as far as the scan reaches: on a full board it mostly stops
// in the first rows.
struct Rows {
    explicit Rows(int boardSize) : n(boardSize) {}

    int n;
    int read = 0;
    RowMask discs[BOARD_GRID_CELLS];

    // Reads the rows up to `last`.
    void readTo(int last) {
        for (; read <= last; read++) discs[read] = RowDiscs(gameState.board[read], n);
    }
};

// The anchors j of row i at which pattern P of stage S matches, as a mask. The stage and the
// pattern are template arguments, so that the offsets are constants and the loops unrolled.
template <size_t S, size_t P>
RowMask MatchingAnchors(int level, const Rows& rows, int i) {
    constexpr const Stage& stage = stages[S];
    constexpr const Pattern& pattern = stage.patterns[P];
    if (level < pattern.minLevel || i < pattern.minI) return 0;
    constexpr int firstJ = std::max(stage.firstJ, pattern.minJ);
    RowMask range = (RowMask(1) << (rows.n - 1)) - (RowMask(1) << firstJ);  // j from firstJ to N - 2
    RowMask anchors = ~DiscsAt(rows.discs, i, pattern.chosen) & range;
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((anchors &= DiscsAt(rows.discs, i, stages[S].patterns[P].occupied[K])), ...);
    }(std::make_index_sequence<stages[S].patterns[P].occupiedCount>());
    return anchors;
}

// Scans stage S over all its anchors, and returns whether a pattern matched, its chosen cell in
// (column, row).
template <size_t S>
bool ScanStage(int level, Rows& rows, int* column, int* row) {
    constexpr const Stage& stage = stages[S];
    if (level < stage.minLevel) return false;
    const int n = rows.n;
    for (int i = 0; i <= n - stage.lastIBack; i++) {
        // No pattern reaches more than two rows below its anchor.
        rows.readTo(std::min(i + 2, n - 1));
        if (rows.discs[i] == 0) continue;
        RowMask byPattern[stage.patternCount];
        RowMask any = 0;
        [&]<size_t... P>(std::index_sequence<P...>) {
            ((any |= byPattern[P] = MatchingAnchors<S, P>(level, rows, i)), ...);
        }(std::make_index_sequence<stages[S].patternCount>());
        if (any == 0) continue;
        int j = std::countr_zero(any);
        for (int p = 0;; p++) {
            if ((byPattern[p] >> j & 1) == 0) continue;
            *row = i + stage.patterns[p].chosen.row;
            *column = j + stage.patterns[p].chosen.column;
            return true;
        }
    }
    return false;
}

}  // namespace

// The patterns are matched a whole row of anchors at a time, on masks of the rows' discs; the first
// match in the order of the scan is the lowest anchor of the row that any pattern matches, and at
// that anchor the first of those patterns.
void ChooseComputerCell(int* column, int* row) {
    int level = gameState.level;
    Rows rows(gameState.boardSize);
    static_assert(std::size(stages) == 3);
    ScanStage<0>(level, rows, column, row) || ScanStage<1>(level, rows, column, row) ||
        ScanStage<2>(level, rows, column, row);
}

void PlayComputerMove() {
    int n = gameState.boardSize;
    if (gameState.occupiedCount < n * n) {
        int column, row;
        // Two numbers per try, the column first; the board has an empty cell, so the draw ends.
        do {
            column = rand() % n;
            row = rand() % n;
        } while (gameState.board[row][column] == 1);
        ChooseComputerCell(&column, &row);
        DrawDisc(mainWindow, column, row);
        ClaimTriangles(row, column);
        gameState.board[row][column] = 1;
        gameState.occupiedCount++;
    }
    if (gameState.occupiedCount >= n * n) EndGame();
}
