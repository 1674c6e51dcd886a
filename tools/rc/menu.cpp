// MENU: POPUP, MENUITEM and MENUITEM SEPARATOR, each level ended by the MF_END flag on its last item.
#include <array>

#include "tools/rc/binary_writer.h"
#include "tools/rc/expression.h"
#include "tools/rc/statements.h"

namespace rc {
namespace {

constexpr uint16_t kPopup = 0x0010;
constexpr uint16_t kEnd = 0x0080;

constexpr std::array<KeywordFlag, 6> kOptions = {{
    {"GRAYED", 0x0001},
    {"INACTIVE", 0x0002},
    {"CHECKED", 0x0008},
    {"MENUBARBREAK", 0x0020},
    {"MENUBREAK", 0x0040},
    {"HELP", 0x4000},
}};

uint16_t ParseOptions(TokenStream& tokens) {
    uint16_t flags = 0;
    for (;;) {
        bool comma = tokens.TakePunctuator(",");
        std::optional<uint16_t> flag = TakeFlag(tokens, kOptions);
        if (!flag) {
            if (comma) {
                tokens.Expected("a menu option");
            }
            return flags;
        }
        flags |= *flag;
    }
}

// Writes the items up to END; returns after the END.
void Items(TokenStream& tokens, BinaryWriter& out) {
    tokens.ExpectBegin();
    size_t lastFlags = 0;  // where the flag word of the level's last item is, to add MF_END
    bool any = false;
    for (;;) {
        Location at = tokens.Peek().where;
        if (tokens.TakeEnd()) {
            if (!any) {
                throw CompileError(at, "a menu or popup needs at least one item");
            }
            break;
        }
        size_t flagsAt = out.Size();
        if (tokens.TakeKeyword("POPUP")) {
            std::string text = tokens.ExpectString("the popup's text");
            out.Word(kPopup | ParseOptions(tokens));
            out.Utf16z(text);
            Items(tokens, out);
        } else if (tokens.TakeKeyword("MENUITEM")) {
            if (tokens.TakeKeyword("SEPARATOR")) {
                out.Word(0);
                out.Word(0);
                out.Word(0);
            } else {
                std::string text = tokens.ExpectString("the item's text");
                tokens.ExpectComma();
                uint16_t id = static_cast<uint16_t>(ParseValue(tokens));
                out.Word(ParseOptions(tokens));
                out.Word(id);
                out.Utf16z(text);
            }
        } else {
            tokens.Expected("POPUP, MENUITEM or END");
        }
        lastFlags = flagsAt;
        any = true;
    }
    out.OrWord(lastFlags, kEnd);
}

}  // namespace

std::vector<uint8_t> CompileMenu(TokenStream& tokens, uint16_t& language) {
    SkipMemoryOptions(tokens);
    ReadHeaderOptions(tokens, language);
    BinaryWriter out;
    out.Dword(0);  // version and header size
    Items(tokens, out);
    return out.Take();
}

}  // namespace rc
