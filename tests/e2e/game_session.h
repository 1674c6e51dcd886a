// The game started from its binary on a virtual desktop of its own, and the hands and eyes of a
// person in front of it: clicks and keys through xdotool, pictures of its windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "game_screen.h"
#include "mini_window_manager.h"
#include "virtual_desktop.h"

namespace e2e {

// Where a control of a dialog template lies, in dialog units.
struct DialogSpot {
    int x;
    int y;
    int width;
    int height;
};

class GameSession {
public:
    // The program's standard output and error go to `logFile`. With `managed`, a window manager
    // runs on the desktop before the program starts.
    explicit GameSession(const std::string& logFile, bool managed = false);

    VirtualDesktop& desktop() { return desktop_; }
    MiniWindowManager* manager() { return manager_.get(); }
    ChildProcess& program() { return *program_; }
    // What the program has written so far.
    std::string output() const;
    Window mainWindow() const { return main_; }

    // Waits for the main window to show what `accept` wants; `what` names the PNG of a failure.
    GameScreen waitFor(const std::string& what, const std::function<bool(const GameScreen&)>& accept);
    GameScreen screen() {
        return waitFor("a board", [](const GameScreen&) { return true; });
    }

    // Moves the pointer to `at` (coordinates within `window`) and clicks there.
    void click(Window window, Point at);
    void clickCell(int column, int row);
    void pressKeys(const std::string& keys);

    // Opens the menu bar's item `barItem` and then, for each step, item `index` of `count` in the
    // popup that is open; the last step chooses its item.
    void chooseMenu(int barItem, const std::vector<std::pair<int, int>>& steps);

    // Waits for the dialog with this caption, whose template is `width` x `height` dialog units.
    struct Dialog {
        Window window;
        WindowGeometry geometry;
        int unitsWide;
        int unitsHigh;
        Point at(DialogSpot spot) const;  // the middle of the control, in window coordinates
    };
    Dialog waitForDialog(const std::string& caption, int unitsWide, int unitsHigh);
    void clickControl(const Dialog& dialog, DialogSpot spot) { click(dialog.window, dialog.at(spot)); }
    // Waits until the radio button `expected` of those given shows the check: of them, the one
    // with the most black in its box.
    void waitForCheckedRadio(const Dialog& dialog, const std::vector<DialogSpot>& radios, int expected);

private:
    VirtualDesktop desktop_;
    std::unique_ptr<MiniWindowManager> manager_;
    std::string logFile_;
    std::unique_ptr<ChildProcess> program_;
    Window main_ = 0;
};

}  // namespace e2e
