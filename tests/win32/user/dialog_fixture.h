// Opens one dialog box at a time over an owner window, on the headless desktop's user-interface
// thread, and keeps what its dialog procedure saw for the test to read once the program ends.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/drivers/headless/desktop.h"

namespace dialog_test {

// Posted by a test: the dialog procedure runs `probe` and ends the dialog with wParam.
constexpr UINT kProbe = WM_APP + 1;

// The owner is a plain popup window: its client corner is this point of the screen.
constexpr POINT kOwnerCorner{100, 50};

struct Command {
    int id = 0;
    int code = 0;
    bool fromControl = false;  // lParam is the dialog's control of that id
    bool operator==(const Command&) const = default;
};

struct Session {
    // On the dialog's thread: WM_INITDIALOG's answer (TRUE when unset), and the probe.
    std::function<INT_PTR(HWND dialog, HWND firstFocus)> init;
    std::function<void(HWND dialog)> probe;
    // Filled in on the dialog's thread.
    HWND dialog = nullptr;
    HWND owner = nullptr;
    std::vector<Command> commands;
    std::vector<UINT> ownerMessages;
    bool ownerEnabledAfter = false;
};

// The session of the dialog that is open or was opened last.
Session& Current();

// Starts a program that opens dialog `id` from `instance` (the test's own resources by default)
// over the owner window with `session`, then runs until idle. The program's exit code is the
// dialog's result.
void Open(int id, Session session = {});

// Posts the probe, which ends the dialog with `result`, and waits for the program to end.
int CloseWithProbe(INT_PTR result = 0);

// A control's centre on the screen.
POINT CentreOf(HWND control);

// The path of a PNG for a failed pixel check, under $VORPEK_TEST_OUTPUT.
std::string OutputPath(const std::string& name);

}  // namespace dialog_test
