// Pieces that several statement parsers share: names, languages and option keywords.
#include <algorithm>
#include <array>
#include <cctype>

#include "tools/rc/expression.h"
#include "tools/rc/statements.h"

namespace rc {

std::string UpperCase(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// An ordinal comes back with an empty name, which is how NameOrOrdinal and the other users tell
// the two kinds apart.
ResourceId ParseName(TokenStream& tokens) {
    const Token& token = tokens.Peek();
    if (token.kind == TokenKind::Number) {
        return ResourceId{static_cast<uint16_t>(tokens.Next().value), {}};
    }
    if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String) {
        // A word that is no macro names the resource by string, stored upper-cased.
        return ResourceId{0, UpperCase(tokens.Next().text)};
    }
    tokens.Expected("a resource name or number");
}

uint16_t ParseLanguage(TokenStream& tokens) {
    uint32_t primary = ParseValue(tokens);
    tokens.ExpectComma();
    uint32_t sub = ParseValue(tokens);
    // The limits are the widths of the two bit fields; a larger primary value would spill into the
    // sublanguage. Values are unsigned, so -1 is rejected as well.
    if (primary > 0x3FF || sub > 0x3F) {
        tokens.Fail("language " + std::to_string(primary) + ", " + std::to_string(sub) + " out of range");
    }
    // For example 9, 1 gives 1 << 10 | 9 = 0x0409.
    return static_cast<uint16_t>(sub << 10 | primary);
}

void SkipMemoryOptions(TokenStream& tokens) {
    static constexpr std::array<std::string_view, 9> kOptions = {
        "PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE", "SHARED", "NONSHARED"};
    // The condition does the work: each successful pass consumes one keyword, in any order and
    // with repeats.
    while (std::any_of(kOptions.begin(), kOptions.end(),
                       [&](std::string_view o) { return tokens.TakeKeyword(o); })) {
    }
}

// Only peeks while searching, so on nullopt the token is still there for the caller's error
// message.
std::optional<uint16_t> TakeFlag(TokenStream& tokens, std::span<const KeywordFlag> options) {
    auto option = std::find_if(options.begin(), options.end(),
                               [&](const KeywordFlag& o) { return tokens.Peek().IsKeyword(o.keyword); });
    if (option == options.end()) {
        return std::nullopt;
    }
    tokens.Next();
    return option->flag;
}

void ReadHeaderOptions(TokenStream& tokens, uint16_t& language) {
    for (;;) {
        if (tokens.TakeKeyword("LANGUAGE")) {
            language = ParseLanguage(tokens);
        } else if (tokens.TakeKeyword("CHARACTERISTICS") || tokens.TakeKeyword("VERSION")) {
            // Parsed just to move past the number; the value is not kept.
            ParseValue(tokens);
        } else {
            return;
        }
    }
}

}  // namespace rc
