// Which triangles a new disc claims, for whom, and in which order of cells it hands them on.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/claims.h"
#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/panels.h"
#include "tests/engine/board_window.h"
#include "tests/engine/referee.h"

namespace vorpek::testing {
namespace {

struct ClaimCase {
    const char* what;
    std::vector<Cell> before;  // occupied cells, as column and row
    Cell disc;
    std::vector<std::array<Cell, 3>> claimed;  // the triangles, each as its three cells
};

// Cells are given as {column, row}.
const ClaimCase claimCases[] = {
    {"a first disc", {}, {2, 2}, {}},
    {"one other disc in every block", {{1, 1}, {3, 3}, {3, 1}, {1, 3}}, {2, 2}, {}},
    {"third disc of a block", {{0, 0}, {1, 0}}, {1, 1}, {{{{0, 0}, {1, 0}, {1, 1}}}}},
    {"fourth disc of a block", {{0, 0}, {1, 0}, {1, 1}}, {0, 1}, {{{{0, 0}, {1, 1}, {0, 1}}}}},
    {"corner with both side neighbours", {{1, 0}, {0, 1}}, {0, 0}, {{{{0, 1}, {1, 0}, {0, 0}}}}},
    {"corner with one side and the diagonal", {{1, 0}, {1, 1}}, {0, 0}, {{{{1, 0}, {1, 1}, {0, 0}}}}},
    // One side neighbour and the diagonal cell, in each of the eight ways around an inner cell.
    {"west and south-west", {{1, 2}, {1, 3}}, {2, 2}, {{{{1, 3}, {1, 2}, {2, 2}}}}},
    {"north and north-east", {{2, 1}, {3, 1}}, {2, 2}, {{{{2, 1}, {3, 1}, {2, 2}}}}},
    {"west and north-west", {{1, 2}, {1, 1}}, {2, 2}, {{{{1, 2}, {1, 1}, {2, 2}}}}},
    {"south and south-east", {{2, 3}, {3, 3}}, {2, 2}, {{{{3, 3}, {2, 3}, {2, 2}}}}},
    {"south and south-west", {{2, 3}, {1, 3}}, {2, 2}, {{{{1, 3}, {2, 3}, {2, 2}}}}},
    {"east and north-east", {{3, 2}, {3, 1}}, {2, 2}, {{{{3, 1}, {3, 2}, {2, 2}}}}},
    {"north and north-west", {{2, 1}, {1, 1}}, {2, 2}, {{{{1, 1}, {2, 1}, {2, 2}}}}},
    {"east and south-east", {{3, 2}, {3, 3}}, {2, 2}, {{{{3, 2}, {3, 3}, {2, 2}}}}},
    {"side neighbours win over an empty diagonal", {{1, 1}, {2, 2}}, {2, 1}, {{{{1, 1}, {2, 2}, {2, 1}}}}},
    {"inner cell with all eight neighbours",
     {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
     {2, 2},
     {{{{2, 1}, {3, 2}, {2, 2}}},
      {{{1, 2}, {2, 1}, {2, 2}}},
      {{{1, 2}, {2, 3}, {2, 2}}},
      {{{2, 3}, {3, 2}, {2, 2}}}}},
    {"top edge reads no row above",
     {{2, 0}, {2, 1}, {3, 1}, {4, 0}, {4, 1}},
     {3, 0},
     {{{{2, 0}, {3, 1}, {3, 0}}}, {{{3, 1}, {4, 0}, {3, 0}}}}},
    {"bottom edge reads no row below",
     {{1, 5}, {1, 4}, {2, 4}, {3, 5}, {3, 4}},
     {2, 5},
     {{{{2, 4}, {3, 5}, {2, 5}}}, {{{1, 5}, {2, 4}, {2, 5}}}}},
    {"left edge reads no column before",
     {{0, 1}, {1, 1}, {1, 2}, {0, 3}, {1, 3}},
     {0, 2},
     {{{{0, 1}, {1, 2}, {0, 2}}}, {{{0, 3}, {1, 2}, {0, 2}}}}},
    {"right edge reads no column after",
     {{5, 1}, {4, 1}, {4, 2}, {5, 3}, {4, 3}},
     {5, 2},
     {{{{4, 2}, {5, 1}, {5, 2}}}, {{{4, 2}, {5, 3}, {5, 2}}}}},
    {"far corner", {{4, 4}, {5, 4}, {4, 5}}, {5, 5}, {{{{4, 5}, {5, 4}, {5, 5}}}}},
};

// The same triangle whatever the order of its cells.
std::set<std::pair<int, int>> CellSet(const std::array<Cell, 3>& cells) {
    std::set<std::pair<int, int>> set;
    for (Cell c : cells) set.insert({c.column, c.row});
    return set;
}

class TriangleClaims : public BoardTest {};

TEST_F(TriangleClaims, ClaimsTheTrianglesThatTheDiscCloses) {
    for (const ClaimCase& test : claimCases) {
        for (int player : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << test.what << ", player " << player);
            SetUp();
            UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
            StartNewGame();
            Referee referee(6);
            for (Cell c : test.before) {
                Occupy(c.row, c.column);
                referee.place(c, 1 - player);
            }
            std::vector<ClaimedTriangle> expected = referee.place(test.disc, player);
            gameState.currentPlayer = player;

            ClaimTriangles(test.disc.row, test.disc.column);

            ASSERT_EQ(expected.size(), test.claimed.size()) << "the referee disagrees with the case";
            EXPECT_EQ(gameState.score[player], static_cast<int>(test.claimed.size()));
            EXPECT_EQ(gameState.score[1 - player], 0);
            EXPECT_EQ(gameState.board[test.disc.row][test.disc.column], 0) << "the caller marks the cell";
            // Each block of the board shows its claimed half in the player's colour, and no other:
            // the half across the same diagonal, or every half of a block without a claim, is left
            // as it was. (Halves across the other diagonal overlap a claimed one.)
            std::vector<std::set<std::pair<int, int>>> claimed;
            for (const auto& t : test.claimed) claimed.push_back(CellSet(t));
            for (int row = 0; row < 5; row++) {
                for (int column = 0; column < 5; column++) {
                    Cell corners[4] = {
                        {column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
                    auto halfWithout = [&](int corner) {
                        return std::array<Cell, 3>{corners[(corner + 1) % 4], corners[(corner + 2) % 4],
                                                   corners[(corner + 3) % 4]};
                    };
                    bool isClaimed[4] = {};
                    bool anyClaimed = false;
                    for (int corner = 0; corner < 4; corner++) {
                        for (const auto& c : claimed) isClaimed[corner] |= c == CellSet(halfWithout(corner));
                        anyClaimed |= isClaimed[corner];
                    }
                    for (int corner = 0; corner < 4; corner++) {
                        POINT inner = InnerPoint(halfWithout(corner));
                        if (isClaimed[corner]) {
                            EXPECT_EQ(PixelAt(inner), colourOf[player]) << "at " << inner.x << "," << inner.y;
                        } else if (!anyClaimed || isClaimed[(corner + 2) % 4]) {
                            EXPECT_EQ(PixelAt(inner), ground) << "at " << inner.x << "," << inner.y;
                        }
                    }
                }
            }
            // The claims come in their fixed order, each with its cells in their fixed order: the
            // vertices of the last one are left in claimPoints.
            if (!test.claimed.empty()) {
                for (int k = 0; k < 3; k++) {
                    POINT centre = CellCentre(test.claimed.back()[k].column, test.claimed.back()[k].row);
                    EXPECT_EQ(claimPoints[k].x, centre.x) << "vertex " << k;
                    EXPECT_EQ(claimPoints[k].y, centre.y) << "vertex " << k;
                }
            }
        }
    }
}

TEST_F(TriangleClaims, ClaimsNothingForAnOccupiedCell) {
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    StartNewGame();
    for (Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}}) Occupy(c.row, c.column);
    std::vector<COLORREF> before = Picture();
    ClaimTriangles(1, 1);
    EXPECT_EQ(gameState.score[0], 0);
    EXPECT_EQ(Picture(), before);
}

}  // namespace
}  // namespace vorpek::testing
