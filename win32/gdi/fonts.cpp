#include "fonts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "lasting.h"
#include "objects.h"

namespace win32::gdi {
namespace {

// Windows draws these faces from bitmap fonts whose cells programs lay out by. Their metrics
// are kept; the glyphs come from a DejaVu face at the pixel size whose advances give the same
// dialog base units (the rounded average width of "A".."Z" "a".."z": 8 for System, 6 for
// MS Sans Serif 8 pt). MS Sans Serif is a narrow face: dialogs size their controls to its labels,
// which only the condensed DejaVu face keeps inside them at those base units.
struct BitmapFace {
    const char* name;
    int pointSize;  // 0: every size
    const char* family;
    double pixelSize;
    int height, ascent, internalLeading, averageWidth, maxWidth, weight;  // weight 0: as asked
};

constexpr BitmapFace kBitmapFaces[] = {
    {"system", 0, "DejaVu Sans", 12, 16, 13, 3, 7, 14, FW_BOLD},
    {"ms sans serif", 8, "DejaVu Sans Condensed", 10, 13, 11, 2, 5, 11, 0},
    {"ms sans serif", 10, "DejaVu Sans", 12, 16, 13, 3, 7, 14, 0},
};

std::string Lower(std::string_view s) {
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

FontChoice ChoiceFor(const std::string& face, int pointSize, int weight) {
    for (const BitmapFace& b : kBitmapFaces) {
        if (face != b.name || (b.pointSize != 0 && b.pointSize != pointSize)) continue;
        const int w = b.weight ? b.weight : weight;
        const TEXTMETRICA tm =
            CellMetrics({b.ascent, b.height - b.ascent, b.internalLeading, 0, b.averageWidth, b.maxWidth, w});
        return {b.family, w, b.pixelSize, tm, {}};
    }
    return {face, weight, pointSize * 96 / 72.0, std::nullopt, {}};
}

}  // namespace

const Font& FontFor(std::string_view face, int pointSize, int weight) {
    struct Fonts {
        std::mutex lock;
        std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> byKey;
    };
    static Lasting<Fonts> fonts;
    std::lock_guard guard(fonts->lock);
    std::string name = Lower(face);
    auto& font = fonts->byKey[{name, pointSize, weight}];
    if (!font) font = std::make_unique<Font>(ChoiceFor(name, pointSize, weight));
    return *font;
}

const Font& SystemFont() { return FontFor("System", 8, FW_BOLD); }
const Font& DefaultGuiFont() { return FontFor("MS Sans Serif", 8, FW_NORMAL); }

HFONT CreateFontForFace(const char* face, int pointSize, int weight) {
    const Font* font = &FontFor(face ? face : "", pointSize, weight);
    HandleTable& table = Handles();
    std::lock_guard guard(table.mutex());
    return static_cast<HFONT>(table.add(font));
}

}  // namespace win32::gdi
