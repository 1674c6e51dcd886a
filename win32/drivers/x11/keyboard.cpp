/*
 * Turns a key event into a virtual-key code and a character by two separate lookups. The code
 * comes from the unshifted keysym, matched against ranges and then a table; the character comes
 * from XLookupString, which applies the modifiers. On a US layout Shift+2 therefore gives the code
 * '2' and the character '@'.
 */
#include "keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <windows.h>

#include <array>
#include <utility>

namespace win32::drivers::x11 {
namespace {

// Left, right and keypad twins fold into one code, so the code alone does not tell which of them
// was pressed.
constexpr std::pair<KeySym, uint32_t> kNamedKeys[] = {
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_BackSpace, VK_BACK},
    {XK_space, VK_SPACE},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},
    // The punctuation keys by the US names the platform gives them.
    {XK_semicolon, 0xBA},
    {XK_equal, 0xBB},
    {XK_comma, 0xBC},
    {XK_minus, 0xBD},
    {XK_period, 0xBE},
    {XK_slash, 0xBF},
    {XK_grave, 0xC0},
    {XK_bracketleft, 0xDB},
    {XK_backslash, 0xDC},
    {XK_bracketright, 0xDD},
    {XK_apostrophe, 0xDE},
};

uint32_t VirtualKeyOf(KeySym unshifted) {
    // Letter codes are the capitals, whichever case the keysym has: XK_c gives 'A' + 2, which is
    // 'C'. The function keys count up from 0x70, so F5 gives 0x74.
    if (unshifted >= XK_a && unshifted <= XK_z) return static_cast<uint32_t>('A' + (unshifted - XK_a));
    if (unshifted >= XK_A && unshifted <= XK_Z) return static_cast<uint32_t>(unshifted);
    if (unshifted >= XK_0 && unshifted <= XK_9) return static_cast<uint32_t>(unshifted);
    if (unshifted >= XK_F1 && unshifted <= XK_F12) return static_cast<uint32_t>(0x70 + (unshifted - XK_F1));
    for (auto [keysym, virtualKey] : kNamedKeys) {
        if (keysym == unshifted) return virtualKey;
    }
    return 0;
}

}  // namespace

Key TranslateKey(XKeyEvent& event) {
    Key key;
    // The state also carries the active layout group; without it a key typed in a second layout
    // would be named by the first.
    const unsigned group = XkbGroupForCoreState(event.state);
    key.virtualKey =
        VirtualKeyOf(XkbKeycodeToKeysym(event.display, static_cast<KeyCode>(event.keycode), group, 0));
    std::array<char, 8> text{};
    KeySym keysym;
    // Just a single byte counts as a character: Shift alone yields none and leaves 0, while Ctrl+C
    // yields the control code 3.
    if (XLookupString(&event, text.data(), static_cast<int>(text.size()), &keysym, nullptr) == 1) {
        key.character = text[0];
    }
    return key;
}

Modifiers ModifiersOf(unsigned state) {
    return {(state & ShiftMask) != 0, (state & ControlMask) != 0, (state & Mod1Mask) != 0};
}

}  // namespace win32::drivers::x11
