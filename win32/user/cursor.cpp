// The shared system cursors, SetCursor and MessageBeep: both handed to the driver.
#include <windows.h>

#include "win32/drivers/driver.h"

namespace {

HICON__ arrowCursor{};
HICON__ crossCursor{};
HCURSOR currentCursor = nullptr;

win32::drivers::CursorShape ShapeOf(HCURSOR cursor) {
    if (!cursor) return win32::drivers::CursorShape::None;
    return cursor == &crossCursor ? win32::drivers::CursorShape::Cross : win32::drivers::CursorShape::Arrow;
}

}  // namespace

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance) return nullptr;  // the program has no cursor resources
    if (name == IDC_ARROW) return &arrowCursor;
    if (name == IDC_CROSS) return &crossCursor;
    return nullptr;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR previous = currentCursor;
    if (cursor == previous) return previous;
    currentCursor = cursor;
    win32::drivers::ActiveDriver().setCursor(ShapeOf(cursor));
    return previous;
}

// Every value beeps: the unlisted ones (the program uses 10) play the default sound.
BOOL WINAPI MessageBeep(UINT) {
    win32::drivers::ActiveDriver().beep();
    return TRUE;
}
