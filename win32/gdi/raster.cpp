#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace win32::gdi {
namespace {

// Smallest integer >= n / d, for d > 0.
int64_t CeilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -(-n / d); }

// Columns [first, last] of one row of an ellipse; empty when last < first.
struct Span {
    int first = 1;
    int last = 0;
    bool empty() const { return last < first; }
};

// The rows of an ellipse fitted to a w x h box, relative to the box. A pixel belongs to the
// ellipse when its centre lies inside the ellipse through the box's edges; the middle row(s)
// always reach the left and right edges and every row holds at least the middle pixel(s), so
// the figure touches all four sides however thin it is. Rows mirror about both axes.
class EllipseRows {
public:
    EllipseRows(int w, int h) : w_(w), h_(h) {}

    Span row(int i) const {
        if (i < 0 || i >= h_) return {};
        const int m = std::min(i, h_ - 1 - i);
        if (m == (h_ - 1) / 2) return {0, w_ - 1};
        const double a = w_ / 2.0, b = h_ / 2.0;
        const double dy = (m + 0.5 - b) / b;
        const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int first = std::min(static_cast<int>(std::ceil(a - halfWidth - 0.5)), (w_ - 1) / 2);
        return {first, w_ - 1 - first};
    }

private:
    int w_;
    int h_;
};

Rect Normalized(Rect box) {
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);
    return box;
}

}  // namespace

void DrawLine(Canvas& canvas, POINT from, POINT to, uint32_t pixel) {
    const int64_t dx = to.x - from.x, dy = to.y - from.y;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    // Along the major axis one pixel per step; across it the nearest pixel, where a tie between
    // two goes to the one with the smaller coordinate (the upper, or the left).
    if (dy == 0) {
        const int64_t x0 = dx > 0 ? from.x : to.x + 1;
        canvas.span(from.y, static_cast<int>(x0), static_cast<int>(x0 + adx), pixel);
    } else if (adx >= ady) {
        const int sx = dx > 0 ? 1 : -1;
        for (int64_t k = 0; k < adx; ++k)
            canvas.plot(static_cast<int>(from.x + k * sx),
                        static_cast<int>(from.y + CeilDiv(2 * k * dy - adx, 2 * adx)), pixel);
    } else {
        const int sy = dy > 0 ? 1 : -1;
        for (int64_t k = 0; k < ady; ++k)
            canvas.plot(static_cast<int>(from.x + CeilDiv(2 * k * dx - ady, 2 * ady)),
                        static_cast<int>(from.y + k * sy), pixel);
    }
}

void DrawRectangle(Canvas& canvas, Rect box, Ink pen, Ink brush) {
    box = Normalized(box);
    if (box.empty()) return;
    if (!pen) {
        // Without a pen the fill stops where the pen's right and bottom edges would have been.
        if (brush)
            canvas.apply({box.left, box.top, box.right - 1, box.bottom - 1},
                         [&](uint32_t& p) { p = *brush; });
        return;
    }
    if (brush)
        canvas.apply({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
                     [&](uint32_t& p) { p = *brush; });
    const auto ink = [&](uint32_t& p) { p = *pen; };
    canvas.apply({box.left, box.top, box.right, box.top + 1}, ink);
    canvas.apply({box.left, box.bottom - 1, box.right, box.bottom}, ink);
    canvas.apply({box.left, box.top, box.left + 1, box.bottom}, ink);
    canvas.apply({box.right - 1, box.top, box.right, box.bottom}, ink);
}

void DrawEllipse(Canvas& canvas, Rect box, Ink pen, Ink brush) {
    box = Normalized(box);
    if (box.empty()) return;
    const EllipseRows rows(box.width(), box.height());
    const Rect clip = canvas.clip();
    const int firstRow = std::max(0, clip.top - box.top),
              endRow = std::min(box.height(), clip.bottom - box.top);
    for (int i = firstRow; i < endRow; ++i) {
        const Span cur = rows.row(i);
        const int y = box.top + i;
        if (!pen) {
            if (brush) canvas.span(y, box.left + cur.first, box.left + cur.last + 1, *brush);
            continue;
        }
        // The outline is every pixel of the row that is not covered on all four sides.
        const Span above = rows.row(i - 1), below = rows.row(i + 1);
        Span inner{std::max({cur.first + 1, above.first, below.first}),
                   std::min({cur.last - 1, above.last, below.last})};
        if (above.empty() || below.empty() || inner.empty()) inner = {cur.last + 1, cur.last};
        if (brush && !inner.empty())
            canvas.span(y, box.left + inner.first, box.left + inner.last + 1, *brush);
        if (inner.empty()) {
            canvas.span(y, box.left + cur.first, box.left + cur.last + 1, *pen);
        } else {
            canvas.span(y, box.left + cur.first, box.left + inner.first, *pen);
            canvas.span(y, box.left + inner.last + 1, box.left + cur.last + 1, *pen);
        }
    }
}

void DrawPolygon(Canvas& canvas, std::span<const POINT> points, Ink pen, Ink brush) {
    const size_t n = points.size();
    if (brush) {
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(), [](const POINT& a, const POINT& b) { return a.y < b.y; });
        const int top = std::max<int>(low->y, canvas.clip().top),
                  bottom = std::min<int>(high->y, canvas.clip().bottom);
        thread_local std::vector<int> crossings;
        for (int y = top; y < bottom; ++y) {
            // Where each edge crosses the row, rounded up: the first pixel at or right of it.
            crossings.clear();
            for (size_t i = 0; i < n; ++i) {
                const POINT& p = points[i];
                const POINT& q = points[(i + 1) % n];
                if (std::min(p.y, q.y) > y || std::max(p.y, q.y) <= y) continue;
                int64_t num = int64_t{y - p.y} * (q.x - p.x), den = q.y - p.y;
                if (den < 0) num = -num, den = -den;
                crossings.push_back(static_cast<int>(p.x + CeilDiv(num, den)));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2)
                canvas.span(y, crossings[k], crossings[k + 1], *brush);
        }
    }
    if (pen)
        for (size_t i = 0; i < n; ++i) DrawLine(canvas, points[i], points[(i + 1) % n], *pen);
}

}  // namespace win32::gdi
