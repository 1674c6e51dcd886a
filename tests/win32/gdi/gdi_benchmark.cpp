// The cost of the game's drawing pattern: one DC and one brush per shape, and short texts.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstdio>
#include <memory>

#include "win32/gdi/dc.h"

namespace {

using win32::Surface;
using win32::gdi::CreateSurfaceDC;
using win32::gdi::DeleteSurfaceDC;

using Window = std::shared_ptr<Surface>;
Window NewWindow() { return std::make_shared<Surface>(500, 600); }

// The frame of the game's shapes: DC, brush, select, draw, select back, delete, delete DC.
template <class Draw>
void WithBrush(const Window& window, COLORREF color, Draw draw) {
    HDC dc = CreateSurfaceDC(window, {0, 0}, {0, 0, 500, 600});
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ previous = SelectObject(dc, brush);
    draw(dc);
    SelectObject(dc, previous);
    DeleteObject(brush);
    DeleteSurfaceDC(dc);
}

void Disc(const Window& window, int i, int j) {
    WithBrush(window, RGB(0, 0, 230),
              [&](HDC dc) { Ellipse(dc, 51 + 20 * i, 96 + 20 * j, 61 + 20 * i, 106 + 20 * j); });
}

void Triangle(const Window& window, POINT a, POINT b, POINT c) {
    WithBrush(window, RGB(200, 0, 200), [&](HDC dc) {
        const POINT points[] = {a, b, c};
        Polygon(dc, points, 3);
    });
}

// A text as DrawTextAt writes it: white on the ground colour.
void Text(const Window& window, int x, int y, const char* text, int count) {
    HDC dc = CreateSurfaceDC(window, {0, 0}, {0, 0, 500, 600});
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 0, 100));
    TextOutA(dc, x, y, text, count);
    DeleteSurfaceDC(dc);
}

void BM_Disc(benchmark::State& state) {
    const Window window = NewWindow();
    int k = 0;
    for (auto _ : state) Disc(window, k % 20, k / 20 % 20), ++k;
}
BENCHMARK(BM_Disc);

// A claimed triangle, joining the centres of three cells.
void BM_Triangle(benchmark::State& state) {
    const Window window = NewWindow();
    int k = 0;
    for (auto _ : state) {
        const int x = 55 + 20 * (k % 19), y = 100 + 20 * (k / 19 % 19);
        Triangle(window, {x, y}, {x + 20, y}, {x + 20, y + 20});
        ++k;
    }
}
BENCHMARK(BM_Triangle);

// A seven-character text in the 16-pixel system font.
void BM_Text(benchmark::State& state) {
    const Window window = NewWindow();
    for (auto _ : state) Text(window, 76, 525, "LEVEL 1", 7);
}
BENCHMARK(BM_Text);

// The drawing of a whole 20 x 20 game: 400 discs, 722 claimed triangles and, after each
// triangle, the score panel: two marker triangles and the two players' numbers.
void BM_WholeGame(benchmark::State& state) {
    const Window window = NewWindow();
    for (auto _ : state) {
        int claimed = 0;
        for (int cell = 0; cell < 400; ++cell) {
            const int i = cell % 20, j = cell / 20;
            Disc(window, i, j);
            for (int t = 0; t < (i > 0 && j > 0 ? 2 : 0); ++t, ++claimed) {
                const int x = 55 + 20 * (i - 1), y = 100 + 20 * (j - 1);
                Triangle(window, {x, y}, {x + 20, y}, {x + 20, y + 20});
                Triangle(window, {10, 5}, {20, 5}, {20, 15});
                Triangle(window, {450, 5}, {460, 5}, {460, 15});
                char number[16];
                Text(window, 25, 2, number, std::snprintf(number, sizeof number, "%d", claimed / 2));
                Text(window, 465, 2, number,
                     std::snprintf(number, sizeof number, "%d", claimed - claimed / 2));
            }
        }
    }
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
