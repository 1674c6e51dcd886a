// Device contexts over a surface, and the attribute calls that return the previous value.
#include "dc.h"

#include <algorithm>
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

// Device contexts given back, kept with their surface for the next DC on the same surface, as the
// platform keeps a cache of window DCs: a program takes and gives back a DC for every shape it
// draws, and a kept one is reset instead of built, with no count of its surface's owners changed.
// Guarded by the handle table's lock.
class IdleDCs {
public:
    // The kept DC on `surface` given back last (its memory is the likeliest to be in the cache),
    // taken out of the list, or nullptr. DCs whose surface has no other owner left (its window is
    // gone) are freed on the way.
    Slot* take(HandleTable& table, const Surface* surface) {
        for (size_t i = count_; i-- > 0;) {
            DeviceContext& dc = std::get<DeviceContext>(slots_[i]->object);
            if (dc.surface.get() == surface) return remove(i);
            if (dc.surface.use_count() == 1) table.free(*remove(i));
        }
        return nullptr;
    }

    // Keeps a retired DC, freeing the one kept longest when the list is full.
    void keep(HandleTable& table, Slot* slot) {
        if (count_ == kKept) table.free(*remove(0));
        slots_[count_++] = slot;
    }

private:
    static constexpr size_t kKept = 8;  // DCs in use at once: nested ones on a few threads

    Slot* remove(size_t i) {
        Slot* slot = slots_[i];
        std::copy(slots_ + i + 1, slots_ + count_, slots_ + i);
        --count_;
        return slot;
    }

    Slot* slots_[kKept] = {};
    size_t count_ = 0;
};

IdleDCs& Idle() {
    static IdleDCs idle;  // trivially destroyed: DCs may still be given back while the process exits
    return idle;
}

}  // namespace

HDC CreateSurfaceDC(const std::shared_ptr<Surface>& surface, POINT origin, Rect clip, bool crossThread) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    const auto place = [&](DeviceContext& dc) {
        dc.origin = origin;
        dc.clip = clip;
        dc.crossThread = crossThread;
    };
    if (Slot* slot = Idle().take(table, surface.get())) {
        DeviceContext& dc = std::get<DeviceContext>(slot->object);
        static_cast<DeviceState&>(dc) = DefaultState();
        place(dc);
        return static_cast<HDC>(table.revive(*slot));
    }
    DeviceContext dc{DefaultState(), surface};
    place(dc);
    return static_cast<HDC>(table.add(std::move(dc)));
}

bool DeleteSurfaceDC(HDC hdc) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    Slot* slot = table.find(hdc);
    auto* dc = slot ? std::get_if<DeviceContext>(&slot->object) : nullptr;
    if (!dc) return false;
    const bool crossThread = dc->crossThread;
    // Most DCs go holding the stock objects they started with, which need no deselecting.
    const DeviceState& fresh = DefaultState();
    if (dc->penHandle != fresh.penHandle) Deselect(table, dc->penHandle);
    if (dc->brushHandle != fresh.brushHandle) Deselect(table, dc->brushHandle);
    if (dc->fontHandle != fresh.fontHandle) Deselect(table, dc->fontHandle);
    // A DC that is its surface's last owner takes the surface with it.
    if (dc->surface.use_count() > 1) {
        table.retire(*slot);
        Idle().keep(table, slot);
    } else {
        table.free(*slot);
    }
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
