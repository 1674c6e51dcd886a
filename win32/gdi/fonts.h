// The fonts of the process: the stock fonts and the faces asked for by name, each made once.
#pragma once

#include "font.h"

namespace win32::gdi {

const Font& SystemFont();      // SYSTEM_FONT
const Font& DefaultGuiFont();  // DEFAULT_GUI_FONT

// The font for a face name (any case), point size at 96 dpi and weight; it lives for the process.
const Font& FontFor(std::string_view face, int pointSize, int weight);

}  // namespace win32::gdi
