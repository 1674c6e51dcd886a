/*
 * Starts the game on a virtual desktop of its own, finds the main window, and turns board cells,
 * menu steps and dialog units into pointer clicks at screen positions. Positions come from what
 * the windows show or measure at that moment, so clickCell and chooseMenu first wait for a
 * readable board. The waiting itself is done by the desktop; where it answers with no window, the
 * code here throws with a message that names what was awaited.
 */
#include "game_session.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

// The initialisers run in the order the members are declared, and each needs the ones before it:
// the desktop supplies the display name, the window manager must be in charge before the program
// maps its window, and the old log must go first because the child appends to it.
GameSession::GameSession(const std::string& logFile, bool managed)
    : manager_(managed ? std::make_unique<MiniWindowManager>(desktop_.displayName()) : nullptr),
      logFile_((std::filesystem::remove(logFile), logFile)),
      program_(std::make_unique<ChildProcess>(std::vector<std::string>{VORPEK_PROGRAM},
                                              std::vector<std::string>{desktop_.environment()},
                                              std::vector<std::pair<int, int>>{}, logFile_)),
      main_(desktop_.waitForWindow("Vorpek")) {
    if (!main_) throw std::runtime_error("the program's window never appeared");
}

std::string GameSession::output() const {
    std::stringstream text;
    text << std::ifstream(logFile_).rdbuf();
    return text.str();
}

GameScreen GameSession::waitFor(const std::string& what,
                                const std::function<bool(const GameScreen&)>& accept) {
    const Image image = desktop_.waitForImage(main_, what, [&](const Image& picture) {
        const auto screen = GameScreen::Read(picture);
        return screen && accept(*screen);
    });
    // The predicate has already parsed this very picture with success, so the second parse cannot
    // come back empty.
    return *GameScreen::Read(image);
}

void GameSession::click(Window window, Point at) {
    const WindowGeometry g = desktop_.geometry(window);
    desktop_.xdotool(
        {"mousemove", "--sync", std::to_string(g.x + at.x), std::to_string(g.y + at.y), "click", "1"});
}

void GameSession::clickCell(int column, int row) { click(main_, screen().cellCentre(column, row)); }

void GameSession::pressKeys(const std::string& keys) { desktop_.xdotool({"key", keys}); }

void GameSession::chooseMenu(int barItem, const std::vector<std::pair<int, int>>& steps) {
    const GameScreen bar = screen();
    click(main_, {bar.menuItemCentres().at(static_cast<size_t>(barItem)), bar.menuBarHeight() / 2});
    std::vector<Window> open;
    for (auto [index, count] : steps) {
        const Window popup = desktop_.waitForPopup(open);
        if (!popup) {
            const Image desktop = desktop_.capture(DefaultRootWindow(desktop_.display()));
            throw std::runtime_error("a menu did not open; the screen: " + SavePng(desktop, "menu-not-open"));
        }
        // Popups opened so far count as known, so the next wait returns the submenu and not its
        // parent.
        open.push_back(popup);
        const WindowGeometry g = desktop_.geometry(popup);
        // Items are taken as equally high: item 1 of 4 in a popup 80 pixels high is clicked at 80
        // * 3 / 8 = 30.
        click(popup, {g.width / 2, g.height * (2 * index + 1) / (2 * count)});
    }
    if (!desktop_.waitForNoPopup()) throw std::runtime_error("the menu did not close");
}

Point GameSession::Dialog::at(DialogSpot spot) const {
    // The native window is the dialog's client area, so its size gives the units' scale.
    return {(2 * spot.x + spot.width) * geometry.width / (2 * unitsWide),
            (2 * spot.y + spot.height) * geometry.height / (2 * unitsHigh)};
}

GameSession::Dialog GameSession::waitForDialog(const std::string& caption, int unitsWide, int unitsHigh) {
    const Window window = desktop_.waitForWindow(caption);
    if (!window) throw std::runtime_error("the dialog \"" + caption + "\" did not open");
    return {window, desktop_.geometry(window), unitsWide, unitsHigh};
}

namespace {

int CheckedRadio(const Image& image, const GameSession::Dialog& dialog,
                 const std::vector<DialogSpot>& radios) {
    // Starting below zero lets the first button win even with no black at all; on equal counts the
    // earlier one stays, and an empty list gives -1.
    int best = -1, bestBlack = -1;
    for (size_t i = 0; i < radios.size(); ++i) {
        const Point middle = dialog.at(radios[i]);
        // A spot of zero width has its middle on its left edge.
        const int left = dialog.at({radios[i].x, 0, 0, 0}).x;
        const int half = dialog.geometry.height * radios[i].height / (2 * dialog.unitsHigh);
        // The circle stands at the control's left end, as wide as the control is high.
        int black = 0;
        for (int y = middle.y - half; y <= middle.y + half; ++y) {
            for (int x = left; x <= left + 2 * half; ++x)
                black += image.contains(x, y) && image.at(x, y) == 0;
        }
        if (black > bestBlack) {
            best = static_cast<int>(i);
            bestBlack = black;
        }
    }
    return best;
}

}  // namespace

void GameSession::waitForCheckedRadio(const Dialog& dialog, const std::vector<DialogSpot>& radios,
                                      int expected) {
    desktop_.waitForImage(
        dialog.window, "radio button " + std::to_string(expected) + " checked",
        [&](const Image& image) { return CheckedRadio(image, dialog, radios) == expected; });
}

}  // namespace e2e
