/*
 * Runs a small program that creates an owner window, opens a dialog over it modally and records
 * the outcome in one file-wide session. Open replaces that session before the program starts, the
 * two window procedures append to it while the dialog runs, and tests reach it through Current.
 * The usual order is Open, then input followed by RunUntilIdle, then CloseWithProbe, which ends
 * the modal loop and waits for the exit code.
 */
#include "dialog_fixture.h"

#include <ostream>

#include "win32/user/resource.h"

namespace dialog_test {

namespace {

Session session;

INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    session.dialogMessages.push_back(message);
    switch (message) {
        case WM_INITDIALOG:
            session.dialog = dialog;
            return session.init ? session.init(dialog, reinterpret_cast<HWND>(wParam)) : TRUE;
        case WM_COMMAND:
            // The null test on lParam matters: GetDlgItem gives null for an id the dialog lacks,
            // and two nulls would otherwise compare as a match.
            session.commands.push_back(
                {LOWORD(wParam), HIWORD(wParam),
                 lParam && reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, LOWORD(wParam))});
            return TRUE;
        case kProbe:
            if (session.probe) session.probe(dialog);
            EndDialog(dialog, static_cast<INT_PTR>(wParam));
            return TRUE;
    }
    return FALSE;
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    session.ownerMessages.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateOwner() {
    // The static makes registration happen once per process; registering the same class name again
    // would fail.
    static const ATOM registered = [] {
        WNDCLASSEXA info{};
        info.cbSize = sizeof info;
        info.lpfnWndProc = OwnerProc;
        info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        info.lpszClassName = "DialogTestOwner";
        return RegisterClassExA(&info);
    }();
    (void)registered;
    return CreateWindowExA(0, "DialogTestOwner", "Owner", WS_POPUP | WS_VISIBLE, kOwnerCorner.x,
                           kOwnerCorner.y, 500, 400, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

Session& Current() { return session; }

std::ostream& operator<<(std::ostream& out, const Command& command) {
    return out << "{id " << command.id << ", code " << command.code
               << (command.fromControl ? ", from its control}" : ", no control}");
}

void Open(int id, Session fresh) {
    win32::headless::Install();
    session = std::move(fresh);
    win32::headless::StartProgram([id] {
        session.owner = CreateOwner();
        if (session.ownerBefore == OwnerBefore::Disabled) EnableWindow(session.owner, FALSE);
        if (session.ownerBefore == OwnerBefore::Destroyed) DestroyWindow(session.owner);
        // Drops what creating, disabling or destroying the owner produced.
        session.ownerMessages.clear();
        session.result =
            DialogBoxParamA(win32::ProgramInstance(), MAKEINTRESOURCE(id), session.owner, TestDialogProc, 0);
        // Must be read before DestroyWindow, since a destroyed window never reads as enabled.
        session.ownerEnabledAfter = IsWindowEnabled(session.owner);
        DestroyWindow(session.owner);
        if (!session.loopAfter) return static_cast<int>(session.result);
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
        // GetMessageA returns 0 for WM_QUIT but still fills in the message, so wParam holds
        // PostQuitMessage's code.
        return static_cast<int>(message.wParam);
    });
    win32::headless::RunUntilIdle();
}

int CloseWithProbe(INT_PTR result) {
    PostMessageA(session.dialog, kProbe, static_cast<WPARAM>(result), 0);
    return win32::headless::WaitForExit();
}

POINT CentreOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace dialog_test
