/*
 * Writes a picture as a PNG for use in failure messages, copying it row by row into a surface for
 * the layer's writer; with no pixels or a failed write, the returned text says so.
 */
#include "image.h"

#include <algorithm>

#include "tests/support/failure_output.h"
#include "win32/gdi/png.h"

namespace e2e {

std::string SavePng(const Image& image, const std::string& name) {
    if (image.pixels.empty()) return "(no picture: the window was not on the screen)";
    std::string stem = name;
    // Only spaces are replaced: "a board" is written as a-board.png.
    std::replace(stem.begin(), stem.end(), ' ', '-');
    const std::string path = (vorpek::test::FailureOutputFolder() / (stem + ".png")).string();
    // Both hold 0x00RRGGBB rows, top row first: the layer's writer serves.
    win32::Surface surface(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                    surface.row(y).begin());
    return win32::SavePng(surface, {0, 0, image.width, image.height}, path) ? path : path + " (not written)";
}

}  // namespace e2e
