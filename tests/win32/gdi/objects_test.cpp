// Device-context defaults, selection and deletion of pens and brushes, and handle lifetimes.
#include <memory>
#include <set>
#include <vector>

#include "gdi_fixture.h"

namespace win32::gdi::testing {
namespace {

using ObjectsTest = GdiTest;

TEST_F(ObjectsTest, FreshDcHasThePlatformDefaults) {
    HDC dc = NewSurface(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    // SelectObject returns what it replaces, so each of these calls checks a default and
    // overwrites it for the second half of the test.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(dc, RGB(4, 5, 6)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetTextAlign(dc, TA_BASELINE), UINT{TA_TOP | TA_LEFT});
    // Each Set* returns what the one before it set.
    EXPECT_EQ(SetTextColor(dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, 0), RGB(4, 5, 6));
    EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
    EXPECT_EQ(SetTextAlign(dc, TA_TOP), UINT{TA_BASELINE});
    // The pen and brush must leave the DC before they are deleted, since a selected object lives
    // on until it is deselected.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);

    // Nothing selected before carries over to the next DC over the same surface.
    HDC next = NewDC({0, 0}, {0, 0, 20, 20});
    // Sets a position for the end of the test, where it must come back as (5, 5): Rectangle
    // neither uses nor moves it.
    MoveToEx(next, 5, 5, nullptr);
    Rectangle(next, 2, 2, 6, 6);
    // Black outline and white inside are the defaults, although the first DC, still alive, had a
    // red pen and a green brush.
    EXPECT_EQ(At(2, 2), ToPixel(RGB(0, 0, 0)));
    EXPECT_EQ(At(3, 3), ToPixel(RGB(255, 255, 255)));
    // Starts at a value the DC does not hold, so the check below proves that MoveToEx wrote it.
    POINT cp{-1, -1};
    MoveToEx(next, 0, 0, &cp);
    EXPECT_EQ(cp, (POINT{5, 5}));
}

TEST_F(ObjectsTest, DeletingASelectedBrushWaitsUntilItIsDeselected) {
    HDC dc = NewSurface(10, 10);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 230));
    HGDIOBJ previous = SelectObject(dc, brush);
    // Reports success at once, but the object is only released by the SelectObject that takes it
    // out of the DC.
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(LiveObjectCounts().brushes, 1) << "freed while still selected";
    PatBlt(dc, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(At(3, 3), ToPixel(RGB(0, 0, 230))) << "a deleted-but-selected brush keeps working";
    // The deleted brush is still returned as the previous object; this same call then frees it.
    EXPECT_EQ(SelectObject(dc, previous), brush);
    EXPECT_EQ(LiveObjectCounts().brushes, 0);
    EXPECT_FALSE(DeleteObject(brush)) << "the handle is gone once deselected";
}

TEST_F(ObjectsTest, DeletingADcReleasesObjectsDeletedWhileSelected) {
    NewSurface(10, 10);
    // Created directly rather than with NewDC, because the test deletes it itself and TearDown
    // must not do so again.
    HDC dc = CreateSurfaceDC(surface_, {0, 0}, {0, 0, 10, 10});
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    SelectObject(dc, pen);
    DeleteObject(pen);
    EXPECT_EQ(LiveObjectCounts().pens, 1);
    // The pen is never selected out, so deleting the DC has to let go of it.
    DeleteSurfaceDC(dc);
    EXPECT_EQ(LiveObjectCounts().pens, 0);
}

TEST_F(ObjectsTest, ObjectSelectedInTwoDcsLivesUntilBothLetGo) {
    HDC a = NewSurface(10, 10);
    HDC b = NewDC({0, 0}, {0, 0, 10, 10});
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    HGDIOBJ oldA = SelectObject(a, brush);
    HGDIOBJ oldB = SelectObject(b, brush);
    DeleteObject(brush);
    SelectObject(a, oldA);
    // The second DC still holds the brush, so letting go in one DC must not free it.
    EXPECT_EQ(LiveObjectCounts().brushes, 1);
    SelectObject(b, oldB);
    EXPECT_EQ(LiveObjectCounts().brushes, 0);
}

TEST_F(ObjectsTest, StockObjectsSurviveDeletion) {
    HDC dc = NewSurface(10, 10);
    for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                      BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        ASSERT_NE(GetStockObject(index), nullptr) << index;
        // Deleting a stock object succeeds without effect, which the painting below confirms with
        // one of them.
        EXPECT_TRUE(DeleteObject(GetStockObject(index))) << index;
    }
    HGDIOBJ previous = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    PatBlt(dc, 0, 0, 2, 2, PATCOPY);
    EXPECT_EQ(At(1, 1), 0u);
    SelectObject(dc, previous);
    // Index 9 lies between the stock pens and the stock fonts and names no object.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST_F(ObjectsTest, StaleAndForeignHandlesFailWithoutHarm) {
    HDC dc = NewSurface(10, 10);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // The brush was never selected, so its handle is stale from here on.
    DeleteObject(brush);
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_FALSE(DeleteObject(dc)) << "a DC is not deleted by DeleteObject";
    EXPECT_EQ(SelectObject(dc, dc), nullptr);
    EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
    // A handle of the wrong kind must fail even when it is cast to the expected type.
    EXPECT_FALSE(Ellipse(reinterpret_cast<HDC>(brush), 0, 0, 4, 4));
    EXPECT_FALSE(PatBlt(dc, 0, 0, 2, 2, 0x12345678)) << "unknown raster operation";

    HDC gone = CreateSurfaceDC(surface_, {0, 0}, {0, 0, 10, 10});
    DeleteSurfaceDC(gone);
    // The second call has to do nothing; TearDown compares the object counts.
    DeleteSurfaceDC(gone);
    EXPECT_FALSE(Rectangle(gone, 0, 0, 5, 5));
    EXPECT_EQ(SetBkMode(gone, OPAQUE), 0);
    // Colour setters cannot report failure with 0, which is black, so they return CLR_INVALID,
    // whereas SetBkMode above returns 0.
    EXPECT_EQ(SetTextColor(gone, 0), CLR_INVALID);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ObjectsTest, HandleValuesAreNotReusedAfterDeletion) {
    std::set<void*> seen;
    for (int i = 0; i < 1000; ++i) {
        HBRUSH brush = CreateSolidBrush(RGB(i, 0, 0));
        HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, i, 0));
        ASSERT_NE(brush, nullptr);
        // The set keeps values after their objects are deleted, so a handle given out twice makes
        // the insertion fail.
        EXPECT_TRUE(seen.insert(brush).second);
        EXPECT_TRUE(seen.insert(pen).second);
        DeleteObject(brush);
        DeleteObject(pen);
    }
}

TEST_F(ObjectsTest, LiveCountsFollowCreationAndDeletion) {
    // Expected counts are taken relative to this point, so objects that already exist do not
    // matter.
    const ObjectCounts start = LiveObjectCounts();
    HPEN pen = CreatePen(PS_SOLID, 0, 0);
    HBRUSH brush = CreateSolidBrush(0);
    HFONT font = CreateFontForFace("MS Sans Serif", 8, FW_NORMAL);
    NewSurface(4, 4);
    // The extra DC comes from NewSurface; it is left to TearDown, while the pen, brush and font
    // are deleted below.
    EXPECT_EQ(LiveObjectCounts(),
              (ObjectCounts{start.pens + 1, start.brushes + 1, start.fonts + 1, start.dcs + 1}));
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
}

TEST_F(ObjectsTest, ADcGivenBackAndTakenAgainStartsAfresh) {
    NewSurface(20, 20);
    // Each round changes every setting and gives the DC back, so the second and third rounds would
    // show any state carried over from the one before.
    for (int round = 0; round < 3; ++round) {
        HDC dc = CreateSurfaceDC(surface_, {0, 0}, {0, 0, 20, 20});
        HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
        EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN)) << round;
        EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH)) << round;
        EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT)) << round;
        EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0)) << round;
        EXPECT_EQ(SetBkColor(dc, RGB(4, 5, 6)), RGB(255, 255, 255)) << round;
        EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE) << round;
        EXPECT_EQ(SetTextAlign(dc, TA_BASELINE), UINT{TA_TOP | TA_LEFT}) << round;
        POINT cp{-1, -1};
        MoveToEx(dc, 7, 7, &cp);
        EXPECT_EQ(cp, (POINT{0, 0})) << round;
        // Given back with its pen and brush selected and already deleted: they go with it.
        DeleteObject(pen);
        // Both objects are still selected here, so they stay alive until DeleteSurfaceDC releases
        // them. If it did not, TearDown's count would be off.
        DeleteObject(brush);
        DeleteSurfaceDC(dc);
        EXPECT_FALSE(SetBkMode(dc, OPAQUE)) << "the handle given back is stale, round " << round;
    }
}

TEST_F(ObjectsTest, ADcGivenBackKeepsNoSurfaceWhoseOwnerIsGone) {
    // A DC that is its surface's last owner frees the surface when given back.
    auto lone = std::make_shared<Surface>(8, 8);
    // A weak_ptr observes the surface without keeping it alive.
    const std::weak_ptr<Surface> watchedLone = lone;
    HDC last = CreateSurfaceDC(lone, {0, 0}, {0, 0, 8, 8});
    // Leaves the DC as the only owner.
    lone.reset();
    DeleteSurfaceDC(last);
    EXPECT_TRUE(watchedLone.expired());
    // A DC given back while its window still holds the surface keeps it only until that owner goes
    // and another DC is taken.
    auto owned = std::make_shared<Surface>(8, 8);
    const std::weak_ptr<Surface> watched = owned;
    // The DC goes while owned still holds the surface, so this is not the last-owner case above.
    DeleteSurfaceDC(CreateSurfaceDC(owned, {0, 0}, {0, 0, 8, 8}));
    owned.reset();
    EXPECT_FALSE(watched.expired()) << "kept with the DC until the next one is taken";
    // Called for the DC it takes, which must make the DC given back earlier drop its surface.
    NewSurface(4, 4);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ObjectsTest, TheTableRefusesObjectsBeyondItsBound) {
    std::vector<HBRUSH> brushes;
    // Ends at the first null handle, which is how a full table shows itself.
    while (HBRUSH brush = CreateSolidBrush(0)) {
        brushes.push_back(brush);
        // Stops the test if creation never starts to fail.
        ASSERT_LE(brushes.size(), 65536u);
    }
    EXPECT_GT(brushes.size(), 65000u);
    // Pens and brushes share one bound: brushes alone have used up the room.
    EXPECT_EQ(CreatePen(PS_SOLID, 0, 0), nullptr);
    DeleteObject(brushes.back());
    // Refills the slot in the vector, so the loop below deletes each live brush once.
    brushes.back() = CreateSolidBrush(0);
    EXPECT_NE(brushes.back(), nullptr) << "a deleted object makes room";
    // Besides satisfying TearDown's count, this gives later tests in the same process room to
    // create objects.
    for (HBRUSH brush : brushes) DeleteObject(brush);
}

}  // namespace
}  // namespace win32::gdi::testing
