// Input from the driver, turned into the messages of the queue.
#pragma once

#include <windows.h>

namespace win32::user {

// Takes the driver's pending events (with `wait`, first waits for some) and handles them: mouse
// and keys become input messages for the window they belong to, and changes of a native
// window's size or state and close requests are passed to the window at once.
void ProcessDriverEvents(bool wait);

// Whether Alt (or F10) has been pressed and released with nothing else in between: the release
// that makes this true enters the menu bar.
bool MenuKeyAlone();

// The last pointer position the driver reported, in screen coordinates.
POINT PointerPosition();

}  // namespace win32::user
