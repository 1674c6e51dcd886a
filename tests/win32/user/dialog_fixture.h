// Opens one dialog box at a time over an owner window, on the headless desktop's user-interface
// thread, and keeps what its dialog procedure saw for the test to read once the program ends.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "win32/drivers/headless/desktop.h"

namespace dialog_test {

// Posted by a test: the dialog procedure runs `probe` and ends the dialog with wParam.
constexpr UINT kProbe = WM_USER + 100;  // clear of the DM_ messages

// The owner is a plain popup window: its client corner is this point of the screen.
constexpr POINT kOwnerCorner{100, 50};

struct Command {
    int id = 0;
    int code = 0;
    bool fromControl = false;  // lParam is the dialog's control of that id
    bool operator==(const Command&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Command& command);

enum class OwnerBefore { Enabled, Disabled, Destroyed };

struct Session {
    // How the program treats the owner before it opens the dialog, and whether it runs a
    // message loop of its own once the dialog has returned (its exit code is then WM_QUIT's).
    OwnerBefore ownerBefore = OwnerBefore::Enabled;
    bool loopAfter = false;
    // On the dialog's thread: WM_INITDIALOG's answer (TRUE when unset), and the probe.
    std::function<INT_PTR(HWND dialog, HWND firstFocus)> init;
    std::function<void(HWND dialog)> probe;
    // Filled in on the dialog's thread.
    HWND dialog = nullptr;
    HWND owner = nullptr;
    std::vector<Command> commands;
    std::vector<UINT> dialogMessages;  // every message the dialog procedure saw
    std::vector<UINT> ownerMessages;   // from the call of DialogBoxParamA on
    bool ownerEnabledAfter = false;
    INT_PTR result = 0;  // what DialogBoxParamA returned
};

// The session of the dialog that is open or was opened last.
Session& Current();

// Starts a program that opens dialog `id` of the resources linked into the test
// over the owner window with `session`, then runs until idle. The program's exit code is the
// dialog's result unless the session runs a loop after it.
void Open(int id, Session session = {});

// Posts the probe, which ends the dialog with `result`, and waits for the program to end.
int CloseWithProbe(INT_PTR result = 0);

// A control's centre on the screen.
POINT CentreOf(HWND control);

}  // namespace dialog_test
