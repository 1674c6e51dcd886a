/*
 * Registers the window classes behind dialog boxes and their controls, pairing each name with its
 * procedure in one table that is run through once per process.
 */
#include "win32/user/dialog_classes.h"

#include <windows.h>

#include "win32/user/button.h"
#include "win32/user/static.h"

namespace win32::user {

namespace {

bool RegisterAll() {
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const struct {
        const char* name;
        WNDPROC procedure;
    } classes[] = {
        {"#32770", DefDlgProcA},
        {"BUTTON", ButtonWindowProc},
        {"STATIC", StaticWindowProc},
    };
    for (const auto& c : classes) {
        WNDCLASSEXA info{};
        info.cbSize = sizeof info;
        info.style = CS_GLOBALCLASS;
        info.lpfnWndProc = c.procedure;
        info.hCursor = arrow;
        info.lpszClassName = c.name;
        RegisterClassExA(&info);
    }
    return true;
}

}  // namespace

void RegisterDialogClasses() {
    // A function-local static is initialised once, even if several threads arrive together, so
    // later calls skip RegisterAll.
    static const bool registered = RegisterAll();
    (void)registered;
}

}  // namespace win32::user
