// Dialog units to pixels: MulDiv rounding (halves away from zero), base units from the font.
#include <gtest/gtest.h>

#include <array>

#include "win32/gdi/dc.h"
#include "win32/user/dialog_units.h"

namespace win32::user {
namespace {

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
    struct Row {
        int number, numerator, denominator, expected;
    };
    // 7 * 6 / 4 is 10.5 and gives 11; one negative factor or divisor gives -11, and two cancel
    // out. 14 * 13 / 8 is 22.75 and gives 23, so other fractions go to the nearest whole number. A
    // zero denominator gives -1.
    const Row rows[] = {
        {4, 6, 4, 6},    {7, 6, 4, 11},   {14, 6, 4, 21},  {50, 6, 4, 75},    {4, 13, 8, 7},
        {7, 13, 8, 11},  {14, 13, 8, 23}, {50, 13, 8, 81}, {100, 13, 8, 163}, {-7, 6, 4, -11},
        {-4, 13, 8, -7}, {7, -6, 4, -11}, {7, 6, -4, -11}, {-7, 6, -4, 11},   {5, 1, 0, -1},
        {3, 1, 4, 1},    {1, 1, 4, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MulDivRounded(row.number, row.numerator, row.denominator), row.expected)
            << row.number << " * " << row.numerator << " / " << row.denominator;
    }
}

// The second argument is the total width of the 52 upper and lower case letters: 299 / 52 is 5.75,
// 285 / 52 is 5.48 and 416 / 52 is exactly 8.
TEST(DialogUnits, BaseXIsTheRoundedAverageOfTheAlphabet) {
    EXPECT_EQ(BaseUnitsFromMetrics(13, 299), (BaseUnits{6, 13}));  // 5.75 rounds up
    EXPECT_EQ(BaseUnitsFromMetrics(13, 285), (BaseUnits{5, 13}));  // 5.48 rounds down
    EXPECT_EQ(BaseUnitsFromMetrics(16, 416), (BaseUnits{8, 16}));
}

TEST(DialogUnits, RectanglesScaleByQuartersAndEighths) {
    struct Row {
        BaseUnits base;
        RECT units, pixels;
    };
    // In the first row 7 units become 10.5, so 11, across and 11.375, so 11, down: the same number
    // by different roundings.
    const Row rows[] = {
        {{6, 13}, {4, 4, 7, 7}, {6, 7, 11, 11}},
        {{6, 13}, {14, 14, 50, 50}, {21, 23, 75, 81}},
        {{6, 13}, {0, 0, 100, 100}, {0, 0, 150, 163}},
        {{8, 16}, {12, 17, 138, 103}, {24, 34, 276, 206}},
    };
    for (const Row& row : rows) {
        const RECT got = DialogUnitsToPixels(row.units, row.base);
        EXPECT_EQ((std::array{got.left, got.top, got.right, got.bottom}),
                  (std::array{row.pixels.left, row.pixels.top, row.pixels.right, row.pixels.bottom}))
            << "units " << row.units.left << "," << row.units.top << "," << row.units.right << ","
            << row.units.bottom;
    }
}

TEST(DialogUnits, TemplateRectanglesConvertCornerAndSizeApart) {
    // 5 + 127 units: the corner 7.5 -> 8 and the width 190.5 -> 191 give a far edge of 199, where
    // converting the far edge itself (132 units) would give 198.
    const RECT got = TemplateRectToPixels(5, 5, 127, 127, {6, 13});
    // Down the page the corner is 5 * 13 / 8 = 8.125, so 8, and the height 127 * 13 / 8 = 206.375,
    // so 206, which puts the bottom at 214.
    EXPECT_EQ((std::array{got.left, got.top, got.right, got.bottom}), (std::array<LONG, 4>{8, 8, 199, 214}));
    const RECT edges = DialogUnitsToPixels({5, 5, 132, 132}, {6, 13});
    EXPECT_EQ(edges.right, 198);
}

// Measures real fonts, where the tests above supply the metrics by hand.
TEST(DialogUnits, TheDialogFontsGiveTheirClassicBaseUnits) {
    HFONT sansSerif = gdi::CreateFontForFace("MS Sans Serif", 8, FW_NORMAL);
    EXPECT_EQ(MeasureBaseUnits(sansSerif), (BaseUnits{6, 13}));
    DeleteObject(sansSerif);
    HFONT system = gdi::CreateFontForFace("System", 8, FW_NORMAL);
    EXPECT_EQ(MeasureBaseUnits(system), (BaseUnits{8, 16}));
    DeleteObject(system);
    // A stock object belongs to the system, so unlike the two created fonts it is not deleted.
    EXPECT_EQ(MeasureBaseUnits(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))), (BaseUnits{8, 16}));
}

}  // namespace
}  // namespace win32::user
