// Menus loaded from RT_MENU resources: the tree the menu bar and its popups are drawn and run from.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32::user {

struct MenuItem {
    std::string text;  // with its '&' mnemonic marks and any "\t" shortcut text
    UINT id = 0;       // 0 for a popup or a separator
    UINT flags = 0;    // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED, ...; never MF_END
    std::vector<MenuItem> items;  // a popup's items
};

struct Menu {
    std::vector<MenuItem> items;
};

// The menu behind a handle from LoadMenuA, or nullptr for any other handle.
const Menu* MenuOf(HMENU menu);

}  // namespace win32::user
