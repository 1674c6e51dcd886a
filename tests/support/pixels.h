// Pixel checks that save the window as a PNG when they fail, so that the failure can be seen.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace vorpek::test {

// The window's PNG at FailureOutputPath(label); returns the path written (empty when it could not
// be written).
std::string SaveFailurePng(HWND window, const std::string& label);

// Success when the client pixel at (x, y) has `expected`; on failure the window is saved.
::testing::AssertionResult ClientPixelIs(HWND window, int x, int y, COLORREF expected);

}  // namespace vorpek::test
