// Control texts: '&' prefixes (a single '&' underlines the next character and makes it the
// control's mnemonic, "&&" is a literal '&'), and drawing them aligned, wrapped and underlined.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32::user {

struct PrefixedText {
    std::string shown;
    int underlined = -1;  // index into `shown`, or -1
};
PrefixedText ParsePrefixes(std::string_view text);

// The mnemonic's character in upper case, or 0 when the text has none.
char MnemonicOf(std::string_view text);

std::string WindowText(HWND window);

enum class TextAlign { Left, Centre, Right };

struct TextLayout {
    TextAlign align = TextAlign::Left;
    bool centreVertically = false;
    bool wordWrap = false;
    bool prefixes = true;
    int colour = COLOR_BTNTEXT;  // a system colour index, for the text and its underline
};

// Draws `text` transparently inside `box` with the font already selected into `dc`, and returns
// the rectangle that the drawn lines cover.
RECT DrawControlText(HDC dc, const RECT& box, std::string_view text, const TextLayout& layout);

}  // namespace win32::user
