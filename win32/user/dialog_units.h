// Dialog units: a template's coordinates, scaled by the base units of the dialog's font.
#pragma once

#include <windows.h>

namespace win32::user {

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct BaseUnits {
    int x = 0;
    int y = 0;
    bool operator==(const BaseUnits&) const = default;
};

// number * numerator / denominator on 64 bits, rounded to the nearest integer with halves away
// from zero; -1 when the denominator is 0.
int MulDivRounded(int number, int numerator, int denominator);

// Base-y is the font's height; base-x the width of "A..Za..z" divided by 52, rounded.
BaseUnits BaseUnitsFromMetrics(int fontHeight, int alphabetWidth);

// The base units of a font, as the dialog manager measures them.
BaseUnits MeasureBaseUnits(HFONT font);

// Each edge on its own, as MapDialogRect converts.
RECT DialogUnitsToPixels(const RECT& units, BaseUnits base);

// A template's rectangle (corner and size in dialog units) in pixels. The corner and the size
// convert separately, so the far edge is the converted corner plus the converted size.
RECT TemplateRectToPixels(int x, int y, int cx, int cy, BaseUnits base);

}  // namespace win32::user
