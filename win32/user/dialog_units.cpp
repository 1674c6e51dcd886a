/*
 * Converts between dialog units and pixels. A font is measured once into BaseUnits, and the
 * rectangle conversions then scale horizontally by x/4 and vertically by y/8, with all rounding
 * left to MulDivRounded.
 */
#include "win32/user/dialog_units.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "win32/gdi/dc.h"

namespace win32::user {

int MulDivRounded(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    const int64_t product = int64_t{number} * numerator;
    int64_t quotient = product / denominator;
    const int64_t remainder = product % denominator;
    // 5 * 6 / 4 leaves quotient 7 and remainder 2; twice 2 reaches 4, so the result is 8, and -8
    // for -5.
    if (2 * std::llabs(remainder) >= std::llabs(denominator)) {
        // The sign comes from the operands because the quotient may be 0: -1 * 1 / 2 must give -1.
        quotient += (product < 0) == (denominator < 0) ? 1 : -1;
    }
    return static_cast<int>(quotient);
}

BaseUnits BaseUnitsFromMetrics(int fontHeight, int alphabetWidth) {
    // Adding 26, half of 52, rounds to nearest: a width of 340 gives 366 / 52 = 7.
    return {(alphabetWidth + 26) / 52, fontHeight};
}

BaseUnits MeasureBaseUnits(HFONT font) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // A font measures the same on every device context; the layer has no screen device context, so
    // a one-pixel scratch surface serves.
    HDC dc = gdi::CreateSurfaceDC(std::make_shared<Surface>(1, 1), {0, 0}, {0, 0, 1, 1});
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SIZE extent{};
    // The count of 52 leaves out the terminator.
    GetTextExtentPoint32A(dc, alphabet, 52, &extent);
    // The caller's font must be out of the device context before that is deleted.
    SelectObject(dc, previous);
    gdi::DeleteSurfaceDC(dc);
    return BaseUnitsFromMetrics(metrics.tmHeight, extent.cx);
}

RECT DialogUnitsToPixels(const RECT& units, BaseUnits base) {
    return {MulDivRounded(units.left, base.x, 4), MulDivRounded(units.top, base.y, 8),
            MulDivRounded(units.right, base.x, 4), MulDivRounded(units.bottom, base.y, 8)};
}

RECT TemplateRectToPixels(int x, int y, int cx, int cy, BaseUnits base) {
    const int left = MulDivRounded(x, base.x, 4);
    const int top = MulDivRounded(y, base.y, 8);
    // With base x 6, x = 1 and cx = 1 both round from 1.5 to 2, so right is 4, whereas converting
    // edge 2 directly would give 3.
    return {left, top, left + MulDivRounded(cx, base.x, 4), top + MulDivRounded(cy, base.y, 8)};
}

}  // namespace win32::user
