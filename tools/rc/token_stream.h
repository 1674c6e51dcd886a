// A cursor over the preprocessed tokens, with the small expectations every statement parser shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/token.h"

namespace rc {

class TokenStream {
public:
    explicit TokenStream(std::vector<Token> tokens);

    bool AtEnd() const { return pos_ >= tokens_.size(); }
    // At the end: an End token placed at the last line of the script.
    const Token& Peek() const { return AtEnd() ? end_ : tokens_[pos_]; }
    Token Next();

    bool TakeKeyword(std::string_view keyword);
    bool TakePunctuator(std::string_view punctuator);
    void ExpectComma();
    void ExpectBegin();  // BEGIN or {
    bool TakeEnd();      // END or }
    std::string ExpectString(std::string_view what);

    // Throws "expected <what>, found <the next token>".
    [[noreturn]] void Expected(std::string_view what) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::vector<Token> tokens_;
    Token end_;
    size_t pos_ = 0;
};

}  // namespace rc
