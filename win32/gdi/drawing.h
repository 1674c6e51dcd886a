// Runs one drawing call: finds the device context, locks its surface for the call's duration and
// hands the call a canvas through the DC's origin and clip.
#pragma once

#include <mutex>

#include "canvas.h"
#include "objects.h"

namespace win32::gdi {

template <class F>
BOOL Draw(HDC hdc, F draw) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    std::lock_guard lock(dc->surface->lock());
    Canvas canvas(*dc->surface, dc->clip, dc->origin);
    draw(*dc, canvas);
    return TRUE;
}

}  // namespace win32::gdi
