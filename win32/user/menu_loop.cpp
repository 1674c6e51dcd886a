// The modal menu loop.
#include "menu_loop.h"

namespace win32::user {

void RunMenuFromKeyboard(HWND, char) {}

void RunMenuFromMouse(HWND, POINT) {}

}  // namespace win32::user
