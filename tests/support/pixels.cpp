#include "pixels.h"

#include <cstdio>
#include <cstdlib>

#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {

std::string SaveFailurePng(HWND window, const std::string& label) {
    const char* directory = std::getenv("VORPEK_TEST_OUTPUT");
    if (!directory) return {};
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
    for (char& c : name)
        if (c == '/') c = '_';
    std::string path = std::string(directory) + "/" + name + "-" + label + ".png";
    return win32::headless::SaveWindowPng(window, path) ? path : std::string();
}

testing::AssertionResult ClientPixelIs(HWND window, int x, int y, COLORREF expected) {
    COLORREF actual = win32::headless::ClientPixel(window, x, y);
    if (actual == expected) return testing::AssertionSuccess();
    char text[96];
    std::snprintf(text, sizeof text, "pixel (%d, %d) is 0x%06X, expected 0x%06X", x, y,
                  static_cast<unsigned>(actual), static_cast<unsigned>(expected));
    std::string saved = SaveFailurePng(window, "pixel");
    return testing::AssertionFailure() << text << (saved.empty() ? "" : "; window saved as " + saved);
}

}  // namespace vorpek::test
