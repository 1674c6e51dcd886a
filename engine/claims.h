// The scoring rule: the triangles that a new disc closes.
#pragma once

// Claims, for currentPlayer, every triangle that a disc at (row, column) closes. The disc has been
// drawn, and the cell is still empty: the caller marks it occupied after the call.
void ClaimTriangles(int row, int column);
