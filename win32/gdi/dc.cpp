// Device contexts over a surface, and the attribute calls that return the previous value.
#include "dc.h"

#include <utility>

#include "objects.h"

namespace win32::gdi {
namespace {

// Runs `change` on a live DC and returns its result, or `failure` for a handle that is not one.
template <class R, class F>
R WithDC(HDC hdc, R failure, F change) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? change(*dc) : failure;
}

}  // namespace

HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, Rect clip, bool crossThread) {
    DeviceContext dc = DefaultState();
    dc.surface = std::move(surface);
    dc.origin = origin;
    dc.clip = clip;
    dc.crossThread = crossThread;
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    return static_cast<HDC>(table.add(std::move(dc)));
}

bool DeleteSurfaceDC(HDC hdc) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    Slot* slot = table.find(hdc);
    auto* dc = slot ? std::get_if<DeviceContext>(&slot->object) : nullptr;
    if (!dc) return false;
    const bool crossThread = dc->crossThread;
    Deselect(table, dc->penHandle);
    Deselect(table, dc->brushHandle);
    Deselect(table, dc->fontHandle);
    table.free(*slot);
    return crossThread;
}

}  // namespace win32::gdi

using namespace win32::gdi;

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    return WithDC(hdc, COLORREF{CLR_INVALID},
                  [&](DeviceContext& dc) { return std::exchange(dc.textColor, color); });
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    return WithDC(hdc, COLORREF{CLR_INVALID},
                  [&](DeviceContext& dc) { return std::exchange(dc.bkColor, color); });
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return WithDC(hdc, 0, [&](DeviceContext& dc) { return std::exchange(dc.bkMode, mode); });
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    return WithDC(hdc, UINT{GDI_ERROR},
                  [&](DeviceContext& dc) { return std::exchange(dc.textAlign, align); });
}
