// Icons from RT_GROUP_ICON and RT_ICON resources.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "win32/gdi/icon.h"

namespace win32::user {

// One RT_ICON image: a BITMAPINFOHEADER of twice the icon's height, the colour table, the colour
// rows and the mask rows, both bottom-up. Palette images (1, 4 or 8 bits a pixel) only.
std::optional<gdi::IconImage> DecodeIconImage(std::span<const std::byte> image);

}  // namespace win32::user
