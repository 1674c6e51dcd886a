// Runs one drawing call: finds the device context, locks its surface for the call's duration and
// hands the call a canvas through the DC's origin and clip.
#pragma once

#include <mutex>

#include "canvas.h"
#include "objects.h"

namespace win32::gdi {

template <class F>
BOOL Draw(DeviceContext* dc, F draw) {
    if (!dc) return FALSE;
    std::lock_guard lock(dc->surface->lock());
    Canvas canvas(*dc->surface, dc->clip, dc->origin);
    draw(*dc, canvas);
    return TRUE;
}

template <class F>
BOOL Draw(HDC hdc, F draw) {
    return Draw(FindDC(hdc), draw);
}

}  // namespace win32::gdi
