#include "font_match.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace win32::gdi {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Fontconfig over the system's font folder and its cache alone: the full configuration takes
// several milliseconds to parse, which the window's first frame (it has text) would wait for, and
// the faces asked for here are named outright, needing none of its aliases. When that folder holds
// no font, the full configuration serves.
void LoadConfiguration() {
    static const char kFontFolder[] =
        "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts</dir>"
        "<cachedir>/var/cache/fontconfig</cachedir></fontconfig>";
    FcConfig* config = FcConfigCreate();
    bool found = false;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontFolder), FcTrue) &&
        FcConfigBuildFonts(config)) {
        const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
        found = fonts && fonts->nfont > 0 && FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);  // being current, it holds a reference of its own
    if (!found) FcInit();
}

// Fontconfig's configuration is loaded on first use and kept; lookups take turns, and the
// configuration is released at exit so that leak checkers see a clean end.
struct Session {
    std::mutex lock;
    Session() { LoadConfiguration(); }
    ~Session() { FcFini(); }
};

}  // namespace

std::optional<FontFile> MatchFont(const std::string& family, int weight) {
    static Session session;
    std::lock_guard guard(session.lock);
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* path = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        std::fprintf(stderr, "vorpek: fontconfig finds no font for \"%s\"; text is drawn without glyphs\n",
                     family.c_str());
        return std::nullopt;
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(path), index};
}

}  // namespace win32::gdi
