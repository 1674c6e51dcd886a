/*
 * Prepares and draws control texts. DrawControlText first strips the prefixes, then breaks the
 * stripped text into lines, so line offsets and the underline index refer to the same string and
 * can be compared directly. Measuring uses whatever font is selected into the device context, so
 * the caller must select it beforehand.
 */
#include "win32/user/dialog_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace win32::user {

// "&Save && exit" becomes "Save & exit" with index 0 underlined.
PrefixedText ParsePrefixes(std::string_view text) {
    PrefixedText parsed;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&') {
                // The size before appending is the index the next character will get. A later
                // prefix replaces an earlier one: "&A&B" gives "AB" with index 1.
                parsed.underlined = static_cast<int>(parsed.shown.size());
            }
        } else if (text[i] == '&') {
            continue;  // a trailing '&' prefixes nothing
        }
        parsed.shown += text[i];
    }
    return parsed;
}

char MnemonicOf(std::string_view text) {
    PrefixedText parsed = ParsePrefixes(text);
    if (parsed.underlined < 0) {
        return 0;
    }
    // toupper is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(parsed.shown[parsed.underlined])));
}

std::string WindowText(HWND window) {
    char buffer[256];
    // Texts beyond 255 characters are cut, as the buffer also holds the terminator.
    int length = GetWindowTextA(window, buffer, sizeof buffer);
    return std::string(buffer, std::max(length, 0));
}

namespace {

struct Line {
    size_t start;
    size_t length;
};

int Width(HDC dc, std::string_view text) {
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

// Breaks at newlines and, with wrapping, at the last space that keeps a line within `width`; a
// word wider than the box stays whole on a line of its own.
std::vector<Line> BreakLines(HDC dc, std::string_view text, int width, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    // With `<=`, an empty text still yields one empty line, and "a\n" yields two: {0,1} and {2,0}.
    while (start <= text.size()) {
        size_t end = std::min(text.find('\n', start), text.size());
        if (wrap) {
            size_t fits = end;
            // Drops one word at a time from the end until the rest fits or only one word is left.
            while (Width(dc, text.substr(start, fits - start)) > width) {
                size_t space = text.rfind(' ', fits - 1);
                if (space == std::string_view::npos || space <= start) {
                    break;
                }
                fits = space;
            }
            if (fits < end) {
                lines.push_back({start, fits - start});
                // Skips the space at the break: "ab cd" broken at index 2 gives {0,2} and goes on
                // from 3.
                start = fits + 1;
                continue;
            }
        }
        lines.push_back({start, end - start});
        start = end + 1;
    }
    return lines;
}

}  // namespace

RECT DrawControlText(HDC dc, const RECT& box, std::string_view text, const TextLayout& layout) {
    PrefixedText parsed = layout.prefixes ? ParsePrefixes(text) : PrefixedText{std::string(text)};
    std::string_view shown = parsed.shown;
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SetTextColor(dc, GetSysColor(layout.colour));
    SetBkMode(dc, TRANSPARENT);
    const int lineHeight = metrics.tmHeight;

    std::vector<Line> lines = BreakLines(dc, shown, box.right - box.left, layout.wordWrap);
    const int height = lineHeight * static_cast<int>(lines.size());
    // A text taller than its box overhangs equally at both ends: two 13-pixel lines in 20 pixels
    // start at -3.
    int y = layout.centreVertically ? box.top + (box.bottom - box.top - height) / 2 : box.top;
    // Starts with left and right swapped, so that the first line's min and max set the real
    // extent.
    RECT covered{box.right, y, box.left, y + height};

    for (const Line& line : lines) {
        std::string_view part = shown.substr(line.start, line.length);
        const int width = Width(dc, part);
        int x = box.left;
        if (layout.align == TextAlign::Centre) {
            x += (box.right - box.left - width) / 2;
        } else if (layout.align == TextAlign::Right) {
            x = box.right - width;
        }
        TextOutA(dc, x, y, part.data(), static_cast<int>(part.size()));
        const size_t mark = static_cast<size_t>(parsed.underlined);
        // An index of -1 turns into a huge unsigned value, so the signed one is tested too.
        if (parsed.underlined >= 0 && mark >= line.start && mark < line.start + line.length) {
            const size_t offset = mark - line.start;
            // The character's edges are the text widths before it and up to and including it.
            const int left = x + Width(dc, part.substr(0, offset));
            const int right = x + Width(dc, part.substr(0, offset + 1));
            const int baseline = y + metrics.tmAscent + 1;
            RECT underline{left, baseline, right, baseline + 1};
            FillRect(dc, &underline, GetSysColorBrush(layout.colour));
        }
        covered.left = std::min<LONG>(covered.left, x);
        covered.right = std::max<LONG>(covered.right, x + width);
        y += lineHeight;
    }
    return covered;
}

}  // namespace win32::user
