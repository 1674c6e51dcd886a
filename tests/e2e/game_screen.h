// What the game's window shows, read from a picture of it: the menu bar, the board's cells and the
// colours the rules give them. Board positions are the program's client coordinates; the client
// area begins below the menu bar, which the layer draws at the top of the native window.
#pragma once

#include <optional>
#include <vector>

#include "image.h"

namespace e2e {

constexpr uint32_t kGround = Rgb(0, 0, 100);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kPlayer0 = Rgb(0, 0, 230);
constexpr uint32_t kPlayer1 = Rgb(200, 0, 200);

constexpr int kCell = 20;
constexpr int kGridLeft = 45;  // X0 and Y0 for every board size
constexpr int kGridTop = 90;

constexpr int WindowWidth(int n) { return n * kCell + 100; }
constexpr int WindowHeight(int n) { return n * kCell + 200; }

struct Point {
    int x = 0;
    int y = 0;
};

class GameScreen {
public:
    // Nothing when the picture shows no board ground below a menu bar.
    static std::optional<GameScreen> Read(const Image& image);

    int menuBarHeight() const { return menuBar_; }
    // The centre of each menu bar item, in window coordinates, left to right.
    const std::vector<int>& menuItemCentres() const { return menuItems_; }

    // Window coordinates of a client position.
    Point window(int clientX, int clientY) const { return {clientX, clientY + menuBar_}; }
    Point cellCentre(int column, int row) const {
        return window(kGridLeft + kCell / 2 + column * kCell, kGridTop + kCell / 2 + row * kCell);
    }
    uint32_t client(int x, int y) const { return image_.at(x, y + menuBar_); }

    // A cell holds a disc when its centre is no longer the ground colour.
    bool occupied(int column, int row) const;
    int occupiedCount(int n) const;
    // An empty board of n x n: every cell's centre shows the ground, the grid's corners are white.
    bool freshBoard(int n) const;
    // Every point between the cells' centres is claimed: no ground left inside.
    bool allTrianglesClaimed(int n) const;
    // Pixels of each player's colour inside the board's triangles.
    std::pair<int, int> claimedPixels(int n) const;
    // The colour of the winner's marker right of the middle, at the result's line; the ground when
    // the game was drawn or is not over.
    uint32_t resultMarker() const;

    const Image& image() const { return image_; }

private:
    GameScreen(const Image& image, int menuBar, std::vector<int> menuItems)
        : image_(image), menuBar_(menuBar), menuItems_(std::move(menuItems)) {}

    Image image_;
    int menuBar_;
    std::vector<int> menuItems_;
};

}  // namespace e2e
