/*
 * Compares one client pixel with an expected colour and, on a mismatch, saves the window and names
 * the picture in the assertion's message.
 */
#include "pixels.h"

#include <cstdio>

#include "failure_output.h"

#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {

std::string SaveFailurePng(HWND window, const std::string& label) {
    std::string path = FailureOutputPath(label, ".png");
    return win32::headless::SaveWindowPng(window, path) ? path : std::string();
}

::testing::AssertionResult ClientPixelIs(HWND window, int x, int y, COLORREF expected) {
    COLORREF actual = win32::headless::ClientPixel(window, x, y);
    if (actual == expected) return testing::AssertionSuccess();
    char text[96];
    // A COLORREF keeps red in its low byte, so pure red prints as 0x0000FF.
    std::snprintf(text, sizeof text, "pixel (%d, %d) is 0x%06X, expected 0x%06X", x, y,
                  static_cast<unsigned>(actual), static_cast<unsigned>(expected));
    // Saved only after a mismatch; when saving fails, the message leaves the path out.
    std::string saved = SaveFailurePng(window, "pixel");
    return testing::AssertionFailure() << text << (saved.empty() ? "" : "; window saved as " + saved);
}

}  // namespace vorpek::test
