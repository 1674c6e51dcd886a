// Dialog templates, classic (DIALOG) and extended (DIALOGEX), read from their binary form.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace win32::user {

struct DialogFont {
    int pointSize = 0;
    int weight = 0;       // 0: the default weight; classic templates carry none
    bool italic = false;  // classic templates: not italic
    int charset = 1;      // classic templates: DEFAULT_CHARSET
    std::string face;
};

struct DialogItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;        // a WORD in classic templates: -1 reads 0xFFFF there
    WORD classAtom = 0;  // 0x80 BUTTON ... 0x85 COMBOBOX, or 0 with `className`
    std::string className;
    WORD textOrdinal = 0;  // a resource number (an SS_ICON static's icon), or 0 with `text`
    std::string text;
};

struct DialogTemplate {
    bool extended = false;
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    WORD menuOrdinal = 0;  // or `menuName`; both empty: no menu
    std::string menuName;
    WORD classOrdinal = 0;  // or `className`; both empty: the dialog class
    std::string className;
    std::string caption;
    std::optional<DialogFont> font;  // present with DS_SETFONT
    std::vector<DialogItem> items;
};

// std::nullopt for an empty (missing) or truncated template.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::byte> bytes);

// The class an item names: "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox", or its name.
std::string ControlClassName(const DialogItem& item);

}  // namespace win32::user
