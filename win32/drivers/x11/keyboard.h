// Keys through the X keyboard mapping: the virtual-key code of the key as the unshifted layout names
// it and the character the layout gives, so that mnemonics and character accelerators work on any
// layout; Alt is Mod1.
#pragma once

#include "xlib.h"

#include <cstdint>

namespace win32::drivers::x11 {

struct Key {
    uint32_t virtualKey = 0;  // 0 for a key with no virtual-key code of its own
    char character = 0;       // Latin-1; 0 when the key gives none
};

Key TranslateKey(XKeyEvent& event);

// The modifiers held, from an event's state (which X gives as it was before the event).
Modifiers ModifiersOf(unsigned state);

}  // namespace win32::drivers::x11
