#include "game_screen.h"

namespace e2e {
namespace {

// Menu bar items are runs of text columns; the gap between two items is wider than any gap
// between two letters of one.
constexpr int kItemGap = 8;

std::vector<int> MenuItemCentres(const Image& image, int menuBar) {
    // Rows clear of any edge lines the bar may have at its top and bottom.
    const int top = 2, bottom = menuBar - 3;
    const uint32_t background = image.at(image.width - 2, menuBar / 2);
    std::vector<int> centres;
    int start = -1, lastText = -1;
    for (int x = 2; x < image.width - 2; ++x) {
        bool text = false;
        for (int y = top; y < bottom && !text; ++y) text = image.at(x, y) != background;
        if (!text) continue;
        if (start >= 0 && x - lastText > kItemGap) {
            centres.push_back((start + lastText) / 2);
            start = -1;
        }
        if (start < 0) start = x;
        lastText = x;
    }
    if (start >= 0) centres.push_back((start + lastText) / 2);
    return centres;
}

}  // namespace

std::optional<GameScreen> GameScreen::Read(const Image& image) {
    if (image.width < 10 || image.height < 10) return std::nullopt;
    // The ground begins right below the menu bar; the left edge of the window is ground all the way
    // down (the panels' markers start at x = 10).
    int menuBar = 0;
    while (menuBar < image.height && image.at(1, menuBar) != kGround) ++menuBar;
    if (menuBar == 0 || menuBar >= image.height / 2 || image.at(1, image.height - 1) != kGround)
        return std::nullopt;
    return GameScreen(image, menuBar, MenuItemCentres(image, menuBar));
}

bool GameScreen::occupied(int column, int row) const {
    const Point c = cellCentre(column, row);
    return image_.at(c.x, c.y) != kGround;
}

int GameScreen::occupiedCount(int n) const {
    int count = 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) count += occupied(column, row);
    }
    return count;
}

bool GameScreen::freshBoard(int n) const {
    // The native window is the outer size; the menu bar takes its top, the client area the rest.
    if (image_.width != WindowWidth(n) || image_.height != WindowHeight(n)) return false;
    const int right = kGridLeft + n * kCell, bottom = kGridTop + n * kCell;
    // Lines leave out their last pixel, so the far corner itself may stay dark.
    return occupiedCount(n) == 0 && client(kGridLeft, kGridTop) == kWhite &&
           client(right, kGridTop + 1) == kWhite && client(kGridLeft + 1, bottom) == kWhite;
}

bool GameScreen::allTrianglesClaimed(int n) const {
    const int left = kGridLeft + kCell / 2, top = kGridTop + kCell / 2, span = (n - 1) * kCell;
    for (int y = top + 1; y < top + span; ++y) {
        for (int x = left + 1; x < left + span; ++x) {
            if (client(x, y) == kGround) return false;
        }
    }
    return true;
}

std::pair<int, int> GameScreen::claimedPixels(int n) const {
    const int firstX = kGridLeft + kCell / 2, firstY = kGridTop + kCell / 2;
    std::pair<int, int> counts;
    for (int y = firstY; y < firstY + (n - 1) * kCell; ++y) {
        for (int x = firstX; x < firstX + (n - 1) * kCell; ++x) {
            counts.first += client(x, y) == kPlayer0;
            counts.second += client(x, y) == kPlayer1;
        }
    }
    return counts;
}

uint32_t GameScreen::resultMarker() const {
    // The marker is the right triangle (W/2 + 20, 60), (W/2 + 40, 60), (W/2 + 40, 80); a point near
    // its right angle lies inside it.
    return client(image_.width / 2 + 36, 63);
}

}  // namespace e2e
