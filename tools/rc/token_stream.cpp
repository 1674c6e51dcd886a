/*
 * Walks a cursor over a token vector for the statement parsers. The Take methods advance on a
 * match and otherwise leave the cursor alone, so alternatives can be tried in turn; the Expect
 * methods throw CompileError instead. Errors carry the location of the token under the cursor.
 */
#include "tools/rc/token_stream.h"

namespace rc {

TokenStream::TokenStream(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
    // The End token borrows the last token's location, so an error at the end still points into
    // the script.
    end_.where = tokens_.empty() ? Location{} : tokens_.back().where;
}

Token TokenStream::Next() {
    Token token = Peek();
    if (!AtEnd()) {
        ++pos_;
    }
    return token;
}

bool TokenStream::TakeKeyword(std::string_view keyword) {
    if (!Peek().IsKeyword(keyword)) {
        return false;
    }
    ++pos_;
    return true;
}

bool TokenStream::TakePunctuator(std::string_view punctuator) {
    if (!Peek().IsPunctuator(punctuator)) {
        return false;
    }
    // No end check is needed: the End token's kind never equals Punctuator.
    ++pos_;
    return true;
}

void TokenStream::ExpectComma() {
    if (!TakePunctuator(",")) {
        Expected("','");
    }
}

void TokenStream::ExpectBegin() {
    if (!TakeKeyword("BEGIN") && !TakePunctuator("{")) {
        Expected("BEGIN");
    }
}

bool TokenStream::TakeEnd() { return TakeKeyword("END") || TakePunctuator("}"); }

std::string TokenStream::ExpectString(std::string_view what) {
    if (Peek().kind != TokenKind::String) {
        Expected(what);
    }
    return Next().text;
}

void TokenStream::Expected(std::string_view what) const {
    const Token& next = Peek();
    std::string found = next.kind == TokenKind::End      ? "the end of the script"
                        : next.kind == TokenKind::String ? "\"" + next.text + "\""
                                                         : "'" + next.text + "'";
    Fail("expected " + std::string(what) + ", found " + found);
}

void TokenStream::Fail(const std::string& message) const { throw CompileError(Peek().where, message); }

}  // namespace rc
