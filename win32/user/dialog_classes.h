// The window classes of the dialog manager: "#32770" for dialog boxes, "BUTTON" and "STATIC".
#pragma once

namespace win32::user {

// Registers the three classes once for the process; later calls do nothing.
void RegisterDialogClasses();

}  // namespace win32::user
