// Writes part of a surface to a PNG file, for looking at what a failed pixel check saw.
#pragma once

#include <string>

#include "surface.h"

namespace win32 {

// Saves `area` (clipped to the surface) as an RGB PNG, creating the parent directories. The
// caller holds surface.lock() when other threads may draw. False when the file cannot be written.
bool SavePng(const Surface& surface, const Rect& area, const std::string& path);

}  // namespace win32
