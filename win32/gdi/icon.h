// Icons: images with a transparency mask, loaded from resources and drawn with DrawIcon.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace win32::gdi {

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // row-major, top row first; alpha 0 where the mask is set, else 0xFF
};

// Icons live for the whole process, as the platform's shared resource icons do.
HICON CreateIconFromImage(IconImage image);
const IconImage* IconImageOf(HICON icon);

}  // namespace win32::gdi
