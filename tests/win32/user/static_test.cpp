// STATIC text: alignment, '&' prefixes (underlined, or shown with SS_NOPREFIX) and word wrap, read
// from where the text's ink lands in each control.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialog_fixture.h"
#include "dialog_test_ids.h"
#include "tests/support/pixels.h"

namespace dialog_test {
namespace {

struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive; right < 0: no ink
    int width() const { return right - left + 1; }
};

// The bounding box of the pixels that are not the face colour, in control client coordinates.
Ink InkOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    Ink ink;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (win32::headless::ClientPixel(control, x, y) != face) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
    }
    return ink;
}

int WidthOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    return client.right;
}

TEST(Static, TextIsAlignedPrefixedAndWrappedAsItsStyleSays) {
    Open(IDD_TEXTS);
    HWND dialog = Current().dialog;
    auto control = [dialog](int id) { return GetDlgItem(dialog, id); };

    const Ink left = InkOf(control(IDC_LEFT));
    const Ink centre = InkOf(control(IDC_CENTRE));
    const Ink right = InkOf(control(IDC_RIGHT));
    const int width = WidthOf(control(IDC_LEFT));
    EXPECT_LE(left.left, 1);
    EXPECT_LT(left.right, width / 2);
    EXPECT_NEAR(centre.left, width - 1 - centre.right, 2) << "as much room on either side";
    EXPECT_GE(right.right, width - 2);
    EXPECT_GT(right.left, width / 2);

    // "A&B" shows "AB" with B underlined below the baseline; with SS_NOPREFIX it shows "A&B".
    const Ink prefixed = InkOf(control(IDC_PREFIXED));
    const Ink literal = InkOf(control(IDC_NOPREFIX));
    EXPECT_LT(prefixed.width(), literal.width());
    EXPECT_EQ(prefixed.bottom, literal.bottom + 2) << "the underline stands one pixel below the baseline";

    TEXTMETRICA metrics{};
    HDC dc = GetDC(control(IDC_WRAPPED));
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(control(IDC_WRAPPED), dc);
    const Ink wrapped = InkOf(control(IDC_WRAPPED));
    EXPECT_GT(wrapped.bottom - wrapped.top, metrics.tmHeight) << "the words run onto a second line";
    EXPECT_LT(wrapped.right, WidthOf(control(IDC_WRAPPED)));

    if (HasFailure()) vorpek::test::SaveFailurePng(dialog, "texts");
    CloseWithProbe();
}

}  // namespace
}  // namespace dialog_test
