// Two threads drawing into one surface at once, each through its own device context.
#include <atomic>
#include <thread>

#include "gdi_fixture.h"

namespace win32::gdi::testing {
namespace {

using ThreadsTest = GdiTest;

// What the game does per shape: DC, brush, select, draw, select back, delete, delete DC. Each
// thread keeps to its own half of the surface by its DC's origin and clip. The font is one that
// no other test uses, so that both threads render its glyphs for the first time together.
void DrawScene(const std::shared_ptr<Surface>& surface, int half, int rounds) {
    const int left = half * 120;
    HFONT font = CreateFontForFace("MS Sans Serif", 10, FW_BOLD);
    for (int i = 0; i < rounds; ++i) {
        HDC dc = CreateSurfaceDC(surface, {left, 0}, {left, 0, left + 120, 200});
        SelectObject(dc, font);
        HBRUSH brush = CreateSolidBrush(RGB(i % 256, half ? 200 : 0, 230));
        HGDIOBJ previous = SelectObject(dc, brush);
        const int x = (i * 7) % 100, y = (i * 13) % 170;
        if (i % 3 == 0) Ellipse(dc, x, y, x + 10, y + 10);
        if (i % 3 == 1) {
            const POINT triangle[] = {{x, y}, {x + 20, y}, {x + 20, y + 20}};
            Polygon(dc, triangle, 3);
        }
        if (i % 3 == 2) {
            SetTextColor(dc, RGB(255, 255, 255));
            SetBkColor(dc, RGB(0, 0, 100));
            const char text[] = {char('0' + i % 10), char('A' + i % 26), char(0xC0 + i % 64)};
            TextOutA(dc, x, y, text, 3);
        }
        SelectObject(dc, previous);
        DeleteObject(brush);
        DeleteSurfaceDC(dc);
    }
    DeleteObject(font);
}

TEST_F(ThreadsTest, TwoThreadsDrawingAtOnceLoseNothing) {
    constexpr int kRounds = 3000;
    NewSurface(240, 200);
    std::thread other(DrawScene, surface_, 1, kRounds);
    DrawScene(surface_, 0, kRounds);
    other.join();

    auto expected = std::make_shared<Surface>(240, 200);
    for (int y = 0; y < 200; ++y) std::ranges::fill(expected->row(y), kGround);
    DrawScene(expected, 0, kRounds);
    DrawScene(expected, 1, kRounds);
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 240; ++x) wrong += At(x, y) != expected->pixel(x, y);
    EXPECT_EQ(wrong, 0) << "pixels differ from the same drawing done on one thread";
}

// A worker may still be drawing when the program returns from WinMain: the process must end
// cleanly, not crash in tables that exit has already torn down.
TEST(ThreadsExitTest, ProcessEndsCleanlyWhileAnotherThreadDraws) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::atomic<int> rounds{0};
            std::thread([surface = std::make_shared<Surface>(100, 40)] {
                for (;;) {
                    HDC dc = CreateSurfaceDC(surface, {0, 0}, {0, 0, 100, 40});
                    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 230));
                    HGDIOBJ previous = SelectObject(dc, brush);
                    Ellipse(dc, 0, 0, 10, 10);
                    TextOutA(dc, 12, 0, "Winner", 6);
                    SelectObject(dc, previous);
                    DeleteObject(brush);
                    DeleteSurfaceDC(dc);
                    ++rounds;
                }
            }).detach();
            while (rounds < 100) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace win32::gdi::testing
