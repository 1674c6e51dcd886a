// The tokens of a resource script, after preprocessing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/rc/diagnostic.h"

namespace rc {

enum class TokenKind { Identifier, Number, String, Punctuator, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;   // as written; for a string, its characters with the escapes resolved
    int64_t value = 0;  // for a number
    Location where;

    bool Is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool IsPunctuator(std::string_view t) const { return Is(TokenKind::Punctuator, t); }
    // Keywords of the script are not case-sensitive.
    bool IsKeyword(std::string_view keyword) const;
};

}  // namespace rc
