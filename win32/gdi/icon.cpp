// Icons: images kept for the whole process, drawn through their transparency mask.
#include "icon.h"

#include <deque>
#include <mutex>

#include "drawing.h"
#include "lasting.h"

namespace win32::gdi {
namespace {

// Icon handles are tagged so that they never equal a GDI object's handle.
constexpr uintptr_t kIconTag = uintptr_t{1} << 62;

struct Icons {
    std::mutex lock;
    std::deque<IconImage> images;  // a deque keeps images in place as more are added
};

Icons& TheIcons() {
    static Lasting<Icons> icons;
    return *icons;
}

}  // namespace

HICON CreateIconFromImage(IconImage image) {
    Icons& icons = TheIcons();
    std::lock_guard guard(icons.lock);
    icons.images.push_back(std::move(image));
    return reinterpret_cast<HICON>(kIconTag | icons.images.size());
}

const IconImage* IconImageOf(HICON icon) {
    const auto value = reinterpret_cast<uintptr_t>(icon);
    Icons& icons = TheIcons();
    std::lock_guard guard(icons.lock);
    const uintptr_t index = (value & ~kIconTag) - 1;
    if (!(value & kIconTag) || index >= icons.images.size()) return nullptr;
    return &icons.images[index];
}

}  // namespace win32::gdi

using namespace win32::gdi;
using win32::Rect;

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon) {
    const IconImage* image = IconImageOf(icon);
    if (!image) return FALSE;
    return Draw(hdc, [&](DeviceContext&, Canvas& canvas) {
        const Rect area{x, y, x + image->width, y + image->height};
        canvas.touch(area);
        canvas.pixels().visit(area, [&](int px, int py, uint32_t& p) {
            const uint32_t argb = image->argb[static_cast<size_t>(py - y) * image->width + (px - x)];
            if (argb >> 24) p = argb & 0xFFFFFF;
        });
    });
}
