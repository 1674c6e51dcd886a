// Drawing the menu bar band.
#include "menu_bar.h"

#include "win32/gdi/dc.h"

namespace win32::user {

void PaintMenuBar(const Window& window) {
    if (!window.hasMenuBar || !window.surface) return;
    HDC dc = gdi::CreateSurfaceDC(window.surface, {0, 0}, {0, 0, window.rect.width(), kMenuBarHeight});
    RECT band{0, 0, window.rect.width(), kMenuBarHeight};
    FillRect(dc, &band, reinterpret_cast<HBRUSH>(COLOR_MENU + 1));
    gdi::DeleteSurfaceDC(dc);
}

}  // namespace win32::user
