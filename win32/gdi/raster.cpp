#include "raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace win32::gdi {
namespace {

// Smallest integer >= n / d, and largest <= n / d, for d > 0. Slopes of at most one, the common
// case, are answered without a division, which costs as much as drawing a dozen pixels.
int64_t CeilDiv(int64_t n, int64_t d) {
    if (n >= -d && n <= d) return (n > 0) - (n == -d);
    return n >= 0 ? (n + d - 1) / d : -(-n / d);
}
int64_t FloorDiv(int64_t n, int64_t d) { return -CeilDiv(-n, d); }

// The exact values base + ceil((start + k * step) / den) for k = 0, 1, 2, ..., one per next(),
// without a division per step: lines and polygon edges advance one row or column at a time.
class CeilStepper {
public:
    CeilStepper(int64_t base, int64_t start, int64_t step, int64_t den)
        : den_(den),
          whole_(FloorDiv(step, den)),
          part_(step - whole_ * den),
          value_(CeilDiv(start, den)),
          slack_(value_ * den - start) {
        value_ += base;
    }

    int value() const { return static_cast<int>(value_); }
    void next() {
        value_ += whole_;
        slack_ -= part_;
        if (slack_ < 0) ++value_, slack_ += den_;
    }

private:
    int64_t den_, whole_, part_;
    int64_t value_;
    int64_t slack_;  // (value - base) * den - (start + k * step), always in [0, den)
};

struct Edge {
    int top, bottom;  // rows [top, bottom) that the edge crosses
    CeilStepper x;    // the first pixel at or right of the crossing, row by row
};

// Columns [first, last] of one row of an ellipse; empty when last < first.
struct Span {
    int first = 1;
    int last = 0;
    bool empty() const { return last < first; }
};

// The rows of an ellipse fitted to a w x h box, relative to the box. A pixel belongs to the
// ellipse when its centre lies inside the ellipse through the box's edges; the middle row(s)
// always reach the left and right edges and every row holds at least the middle pixel(s), so
// the figure touches all four sides however thin it is. Rows mirror about both axes, so only
// the upper half is worked out. Each row also holds its inner part, the pixels covered on all
// four sides, which the brush fills inside the pen's outline.
struct EllipseRow {
    Span outline, inner;
};

class EllipseRows {
public:
    EllipseRows(int w, int h) {
        // Reused, and kept for the next figure of the same size: the game draws one size of disc.
        thread_local std::vector<Span> upper;
        thread_local std::vector<EllipseRow> rows;
        thread_local int width = -1, height = -1;
        if (w != width || h != height) {
            width = w;
            height = h;
            upper.resize(static_cast<size_t>(h + 1) / 2);
            const double a = w / 2.0, b = h / 2.0;
            for (int m = 0; m < static_cast<int>(upper.size()); ++m) {
                const double dy = (m + 0.5 - b) / b;
                const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
                const int first =
                    m == (h - 1) / 2
                        ? 0
                        : std::min(static_cast<int>(std::ceil(a - halfWidth - 0.5)), (w - 1) / 2);
                upper[m] = {first, w - 1 - first};
            }
            const auto span = [&](int i) { return i < 0 || i >= h ? Span{} : upper[std::min(i, h - 1 - i)]; };
            rows.resize(static_cast<size_t>(h));
            for (int i = 0; i < h; ++i) {
                const Span cur = span(i), above = span(i - 1), below = span(i + 1);
                Span inner{std::max({cur.first + 1, above.first, below.first}),
                           std::min({cur.last - 1, above.last, below.last})};
                if (above.empty() || below.empty() || inner.empty()) inner = {};
                rows[i] = {cur, inner};
            }
        }
        rows_ = rows;
    }

    const EllipseRow& operator[](int i) const { return rows_[i]; }

private:
    std::span<const EllipseRow> rows_;
};

Rect Normalized(Rect box) {
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);
    return box;
}

// A triangle crosses each row at its long edge (top vertex to bottom vertex) and at one of its two
// short edges: the same crossings as the general fill finds, without searching for them.
void FillTriangle(const Pixels& px, std::span<const POINT> points, int top, int bottom, uint32_t brush) {
    POINT v[3] = {points[0], points[1], points[2]};
    const auto order = [](POINT& p, POINT& q) {
        if (q.y < p.y) std::swap(p, q);
    };
    order(v[0], v[1]);
    order(v[1], v[2]);
    order(v[0], v[1]);
    const auto edge = [&](const POINT& p, const POINT& q, int first) {
        return CeilStepper(p.x, int64_t{first - p.y} * (q.x - p.x), q.x - p.x, q.y - p.y);
    };
    int y = std::max<int>(v[0].y, top);
    const int end = std::min<int>(v[2].y, bottom);
    if (y >= end) return;
    CeilStepper along = edge(v[0], v[2], y);
    // Rows are already within the clip; only the columns are clipped.
    uint32_t* row = &px.at(0, y);
    for (int half = 0; half < 2; ++half) {
        const POINT& p = v[half];
        const POINT& q = v[half + 1];
        const int stop = std::min<int>(q.y, end);
        if (y >= stop) continue;
        CeilStepper side = edge(p, q, y);
        for (; y < stop; ++y, along.next(), side.next(), row += px.stride) {
            const int x1 = std::min(std::max(along.value(), side.value()), px.clip.right);
            const int x = std::max(std::min(along.value(), side.value()), px.clip.left);
            FillRun(row + x, x1 - x, brush);
        }
    }
}

// A line of any slope, one pixel per step along the major axis; across it the nearest pixel, where
// a tie between two goes to the one with the smaller coordinate (the upper, or the left): the
// offset at step k is ceil(k * minor / major - 1/2). `inside`: both ends lie in the clip.
[[gnu::noinline]] void WalkLine(const Pixels& px, POINT from, POINT to, uint32_t pixel, bool inside) {
    const int64_t dx = to.x - from.x, dy = to.y - from.y;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const auto walk = [&](auto plot) {
        if (adx >= ady) {
            const int sx = dx > 0 ? 1 : -1;
            CeilStepper y(0, -adx, 2 * dy, 2 * adx);
            for (int64_t k = 0; k < adx; ++k, y.next())
                plot(static_cast<int>(from.x + k * sx), from.y + y.value());
        } else {
            const int sy = dy > 0 ? 1 : -1;
            CeilStepper x(0, -ady, 2 * dx, 2 * ady);
            for (int64_t k = 0; k < ady; ++k, x.next())
                plot(from.x + x.value(), static_cast<int>(from.y + k * sy));
        }
    };
    if (inside)
        walk([&](int x, int y) { px.at(x, y) = pixel; });
    else
        walk([&](int x, int y) { px.plot(x, y, pixel); });
}

// The pixels of a line; the caller has marked its box as drawn in. Horizontal, vertical and
// diagonal lines, the outlines of most figures, meet no rounding and take a short path.
void PlotLine(const Pixels& px, POINT from, POINT to, uint32_t pixel) {
    const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
    if (dy == 0) {
        if (dx > 0) px.span(from.y, from.x, to.x, pixel);
        if (dx < 0) px.span(from.y, to.x + 1, static_cast<int>(int64_t{from.x} + 1), pixel);
        return;
    }
    // A line with both ends in the clip needs no test per pixel.
    const bool inside = px.clip.contains(from.x, from.y) && px.clip.contains(to.x, to.y);
    const int64_t ady = std::llabs(dy);
    if (inside && (dx == 0 || std::llabs(dx) == ady)) {
        // One pixel per row, a fixed step apart.
        const ptrdiff_t step = (dy > 0 ? px.stride : -px.stride) + (dx > 0) - (dx < 0);
        uint32_t* p = &px.at(from.x, from.y);
        for (int64_t k = 0; k < ady; ++k, p += step) *p = pixel;
        return;
    }
    WalkLine(px, from, to, pixel, inside);
}

}  // namespace

void DrawLine(Canvas& canvas, POINT from, POINT to, uint32_t pixel) {
    canvas.touch({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                  std::max(from.y, to.y) + 1});
    PlotLine(canvas.pixels(), from, to, pixel);
}

void DrawRectangle(Canvas& canvas, Rect box, Ink pen, Ink brush) {
    box = Normalized(box);
    if (box.empty()) return;
    canvas.touch(box);
    const Pixels px = canvas.pixels();
    if (!pen) {
        // Without a pen the fill stops where the pen's right and bottom edges would have been.
        if (brush) px.fill({box.left, box.top, box.right - 1, box.bottom - 1}, *brush);
        return;
    }
    if (brush) px.fill({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, *brush);
    px.fill({box.left, box.top, box.right, box.top + 1}, *pen);
    px.fill({box.left, box.bottom - 1, box.right, box.bottom}, *pen);
    px.fill({box.left, box.top, box.left + 1, box.bottom}, *pen);
    px.fill({box.right - 1, box.top, box.right, box.bottom}, *pen);
}

void DrawEllipse(Canvas& canvas, Rect box, Ink pen, Ink brush) {
    box = Normalized(box);
    if (box.empty()) return;
    canvas.touch(box);
    const Pixels px = canvas.pixels();
    const EllipseRows rows(box.width(), box.height());
    const Rect clip = canvas.clip();
    const int firstRow = std::max(0, clip.top - box.top),
              endRow = std::min(box.height(), clip.bottom - box.top);
    for (int i = firstRow; i < endRow; ++i) {
        const auto& [cur, inner] = rows[i];
        const int y = box.top + i;
        if (!pen) {
            if (brush) px.span(y, box.left + cur.first, box.left + cur.last + 1, *brush);
            continue;
        }
        // The outline is every pixel of the row that is not covered on all four sides.
        if (inner.empty()) {
            px.span(y, box.left + cur.first, box.left + cur.last + 1, *pen);
            continue;
        }
        if (brush) px.span(y, box.left + inner.first, box.left + inner.last + 1, *brush);
        px.span(y, box.left + cur.first, box.left + inner.first, *pen);
        px.span(y, box.left + inner.last + 1, box.left + cur.last + 1, *pen);
    }
}

namespace {

// Any polygon's fill by the alternate rule: each row filled between pairs of edge crossings.
[[gnu::noinline]] void FillPolygon(Canvas& canvas, std::span<const POINT> points, uint32_t brush) {
    const size_t n = points.size();
    const int clipTop = canvas.clip().top;
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    thread_local std::vector<Edge> edges;  // reused: no allocation per polygon
    thread_local std::vector<int> crossings;
    edges.clear();
    for (size_t i = 0; i < n; ++i) {
        POINT p = points[i], q = points[(i + 1) % n];
        left = std::min<int>(left, p.x);
        right = std::max<int>(right, p.x);
        if (p.y == q.y) continue;
        if (p.y > q.y) std::swap(p, q);
        const int first = std::max<int>(p.y, clipTop);
        const int64_t dx = q.x - p.x, dy = q.y - p.y;
        edges.push_back({p.y, q.y, CeilStepper(p.x, (first - p.y) * dx, dx, dy)});
        top = std::min<int>(top, first);
        bottom = std::max<int>(bottom, q.y);
    }
    bottom = std::min(bottom, canvas.clip().bottom);
    canvas.touch({left, top, right, bottom});
    const Pixels px = canvas.pixels();
    crossings.resize(edges.size());
    for (int y = top; y < bottom; ++y) {
        // The row's crossings in order (insertion: rows cross only a few edges).
        size_t count = 0;
        for (Edge& e : edges) {
            if (y < e.top || y >= e.bottom) continue;
            const int x = e.x.value();
            e.x.next();
            size_t k = count++;
            for (; k > 0 && crossings[k - 1] > x; --k) crossings[k] = crossings[k - 1];
            crossings[k] = x;
        }
        for (size_t k = 0; k + 1 < count; k += 2) px.span(y, crossings[k], crossings[k + 1], brush);
    }
}

// A filled triangle, the common polygon, with its outline: one box marked drawn for both.
void DrawTriangle(Canvas& canvas, std::span<const POINT> points, Ink pen, uint32_t brush) {
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const POINT& a, const POINT& b) { return a.y < b.y; });
    const auto [left, right] = std::minmax_element(
        points.begin(), points.end(), [](const POINT& a, const POINT& b) { return a.x < b.x; });
    // The fill leaves out the right and bottom edges, which the outline covers.
    canvas.touch({left->x, low->y, right->x + (pen ? 1 : 0), high->y + (pen ? 1 : 0)});
    FillTriangle(canvas.pixels(), points, canvas.clip().top, canvas.clip().bottom, brush);
    if (pen)
        for (size_t i = 0; i < 3; ++i) PlotLine(canvas.pixels(), points[i], points[(i + 1) % 3], *pen);
}

}  // namespace

void DrawPolygon(Canvas& canvas, std::span<const POINT> points, Ink pen, Ink brush) {
    const size_t n = points.size();
    if (brush && n == 3) return DrawTriangle(canvas, points, pen, *brush);
    if (brush) FillPolygon(canvas, points, *brush);
    if (pen)
        for (size_t i = 0; i < n; ++i) DrawLine(canvas, points[i], points[(i + 1) % n], *pen);
}

}  // namespace win32::gdi
