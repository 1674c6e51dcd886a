// The windows that show open popup menus.
#pragma once

#include "window_class.h"

namespace win32::user {

bool IsMenuPopupClass(const WindowClass& windowClass);

}  // namespace win32::user
