// Pens, brushes, stock objects, SelectObject and DeleteObject.
#include "objects.h"

#include <array>

#include "fonts.h"
#include "lasting.h"

namespace win32::gdi {
namespace {

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

struct Registry {
    HandleTable table;
    std::array<void*, kStockCount> stock{};
    DeviceState defaults;  // everything of a fresh DC but its surface, origin and clip

    Registry() {
        const auto brush = [&](int index, COLORREF color) {
            stock[index] = table.add(Brush{false, color}, true);
        };
        const auto pen = [&](int index, int style, COLORREF color) {
            stock[index] = table.add(Pen{style, color}, true);
        };
        brush(WHITE_BRUSH, RGB(255, 255, 255));
        brush(LTGRAY_BRUSH, RGB(192, 192, 192));
        brush(GRAY_BRUSH, RGB(128, 128, 128));
        brush(DKGRAY_BRUSH, RGB(64, 64, 64));
        brush(BLACK_BRUSH, RGB(0, 0, 0));
        stock[NULL_BRUSH] = table.add(Brush{true, 0}, true);
        pen(WHITE_PEN, PS_SOLID, RGB(255, 255, 255));
        pen(BLACK_PEN, PS_SOLID, RGB(0, 0, 0));
        pen(NULL_PEN, PS_NULL, 0);
        stock[SYSTEM_FONT] = table.add(&SystemFont(), true);
        stock[DEFAULT_GUI_FONT] = table.add(&DefaultGuiFont(), true);
        defaults.penHandle = static_cast<HPEN>(stock[BLACK_PEN]);
        defaults.brushHandle = static_cast<HBRUSH>(stock[WHITE_BRUSH]);
        defaults.fontHandle = static_cast<HFONT>(stock[SYSTEM_FONT]);
        defaults.pen = {PS_SOLID, RGB(0, 0, 0)};
        defaults.brush = {false, RGB(255, 255, 255)};
        defaults.font = &SystemFont();
    }
};

// Built out of line, so that the callers' path stays a guard check and a load and does not pay
// for the registers that building the table needs saved.
[[gnu::noinline]] Registry* BuildRegistry() {
    static Lasting<Registry> registry;
    return &*registry;
}

Registry& TheRegistry() {
    static Registry* const registry = BuildRegistry();
    return *registry;
}

// Puts `handle` into the DC's slot for its kind and returns what was there.
template <class H, class T>
void* Swap(H& selected, T& copy, void* handle, const T& object) {
    void* previous = selected;
    selected = static_cast<H>(handle);
    copy = object;
    return previous;
}

}  // namespace

HandleTable& Handles() { return TheRegistry().table; }

const DeviceState& DefaultState() { return TheRegistry().defaults; }

DeviceContext* FindDC(HDC dc) {
    // Without the lock: a device context is used and deleted by the thread that holds it.
    Slot* slot = Handles().find(dc);
    return slot ? std::get_if<DeviceContext>(&slot->object) : nullptr;
}

void Deselect(HandleTable& table, void* handle) {
    // A fresh DC's stock objects, which most DCs hold when they go, need no lookup.
    const DeviceState& fresh = DefaultState();
    if (handle == fresh.penHandle || handle == fresh.brushHandle || handle == fresh.fontHandle) return;
    Slot* slot = table.find(handle);
    if (!slot || slot->stock) return;
    if (--slot->selections == 0 && slot->deletePending) table.free(*slot);
}

ObjectCounts LiveObjectCounts() {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    return table.counts();
}

}  // namespace win32::gdi

using namespace win32::gdi;

HPEN WINAPI CreatePen(int style, int /*width: every pen is drawn one pixel wide*/, COLORREF color) {
    if (style != PS_SOLID && style != PS_NULL && style != PS_INSIDEFRAME) return nullptr;
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    return static_cast<HPEN>(table.add(Pen{style, color}));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    return static_cast<HBRUSH>(table.add(Brush{false, color}));
}

HGDIOBJ WINAPI GetStockObject(int index) {
    if (index < 0 || index >= kStockCount) return nullptr;
    return static_cast<HGDIOBJ>(TheRegistry().stock[index]);
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    Slot* dcSlot = table.find(hdc);
    Slot* slot = table.find(object);
    auto* dc = dcSlot ? std::get_if<DeviceContext>(&dcSlot->object) : nullptr;
    if (!dc || !slot) return nullptr;
    void* previous = std::visit(
        [&](const auto& o) -> void* {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, Pen>) return Swap(dc->penHandle, dc->pen, object, o);
            if constexpr (std::is_same_v<T, Brush>) return Swap(dc->brushHandle, dc->brush, object, o);
            if constexpr (std::is_same_v<T, const Font*>) return Swap(dc->fontHandle, dc->font, object, o);
            return nullptr;
        },
        slot->object);
    if (!previous) return nullptr;
    if (!slot->stock) ++slot->selections;
    Deselect(table, previous);
    return static_cast<HGDIOBJ>(previous);
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    HandleTable& table = Handles();
    std::lock_guard lock(table.mutex());
    Slot* slot = table.find(object);
    if (!slot || std::holds_alternative<DeviceContext>(slot->object)) return FALSE;
    if (slot->stock) return TRUE;
    // Deleting a selected object is allowed: it stays usable where it is selected and goes once
    // the last device context lets go of it.
    if (slot->selections > 0)
        slot->deletePending = true;
    else
        table.free(*slot);
    return TRUE;
}
