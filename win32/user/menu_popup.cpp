// The windows that show open popup menus.
#include "menu_popup.h"

namespace win32::user {

constexpr const char* kMenuPopupClassName = "#32768";

bool IsMenuPopupClass(const WindowClass& windowClass) { return windowClass.name == kMenuPopupClassName; }

}  // namespace win32::user
