// One font file opened with FreeType at one pixel size, rendering monochrome glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win32::gdi {

struct Glyph {
    int left = 0;  // from the pen position to the bitmap's left column
    int top = 0;   // from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    int advance = 0;             // whole pixels
    std::vector<uint32_t> mask;  // width x height, all ones where the glyph is inked, else 0
};

struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    int maxAdvance = 0;
};

class FontFace {
public:
    // Opens the face, or returns nullptr after saying on stderr why it could not.
    static std::unique_ptr<FontFace> Open(const std::string& path, int index, double pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FaceMetrics metrics() const;
    Glyph render(char32_t code) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace win32::gdi
