/*
 * Turns one line of text into tokens in a single pass from left to right. Run skips white space
 * and calls Next, which looks at the character at pos_ and hands over to the reader for strings,
 * character constants or numbers, or takes an identifier or punctuator itself. The readers share
 * pos_ and leave it just behind what they took. The tokens own copies of their text and carry the
 * one location given, so they may outlive the line. A malformed string, number or character
 * constant throws CompileError.
 */
#include "tools/rc/lexer.h"

#include <array>
#include <algorithm>
#include <cctype>

namespace rc {

// Only the token's text is folded to upper case, so the keyword must be passed in capitals; a
// lower-case letter in it would never match.
bool Token::IsKeyword(std::string_view keyword) const {
    if (kind != TokenKind::Identifier || text.size() != keyword.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != keyword[i]) {
            return false;
        }
    }
    return true;
}

namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// For base 8 the range ends at '7', as min(8, 10) is 8. For base 16 it ends at '9' and isxdigit
// adds the letters.
bool IsDigitOf(char c, int base) {
    return (c >= '0' && c < '0' + std::min(base, 10)) ||
           (base == 16 && std::isxdigit(static_cast<unsigned char>(c)));
}

// The value of a decimal or hexadecimal digit.
int DigitValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

class Lexer {
public:
    Lexer(std::string_view line, const Location& where) : line_(line), where_(where) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        // Space is skipped before the end is tested, so trailing blanks yield no token and Next
        // can rely on a character at pos_.
        while (SkipSpace(), pos_ < line_.size()) {
            tokens.push_back(Next());
        }
        return tokens;
    }

private:
    void SkipSpace() {
        while (pos_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[pos_]))) {
            ++pos_;
        }
    }

    Token Make(TokenKind kind, std::string text, int64_t value = 0) const {
        return Token{kind, std::move(text), value, where_};
    }

    Token Next() {
        char c = line_[pos_];
        // The prefix of a wide string is dropped, so L"x" and "x" give the same token. This must
        // come before the identifier test, which would take the L as a name.
        if ((c == 'L' || c == 'l') && pos_ + 1 < line_.size() && line_[pos_ + 1] == '"') {
            ++pos_;
            return String();
        }
        if (c == '"') {
            return String();
        }
        if (c == '\'') {
            return Character();
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            return Number();
        }
        if (IsIdentifierStart(c)) {
            size_t start = pos_;
            while (pos_ < line_.size() && IsIdentifierPart(line_[pos_])) {
                ++pos_;
            }
            return Make(TokenKind::Identifier, std::string(line_.substr(start, pos_ - start)));
        }
        static constexpr std::array<std::string_view, 8> kPairs = {
            "&&", "||", "==", "!=", "<=", ">=", "<<", ">>"};
        // Pairs are tried before single characters, or << would come out as two tokens. A
        // character that fits nothing else becomes a punctuator without an error.
        for (std::string_view pair : kPairs) {
            if (line_.substr(pos_, 2) == pair) {
                pos_ += 2;
                return Make(TokenKind::Punctuator, std::string(pair));
            }
        }
        ++pos_;
        return Make(TokenKind::Punctuator, std::string(1, c));
    }

    Token Number() {
        size_t start = pos_;
        // Taking letters as well makes 12abc one invalid number instead of 12 followed by a name.
        while (pos_ < line_.size() && IsIdentifierPart(line_[pos_])) {
            ++pos_;
        }
        std::string_view text = line_.substr(start, pos_ - start);
        std::string_view digits = text;
        while (!digits.empty() && (std::toupper(static_cast<unsigned char>(digits.back())) == 'L' ||
                                   std::toupper(static_cast<unsigned char>(digits.back())) == 'U')) {
            digits.remove_suffix(1);
        }
        int base = 10;
        // A leading 0 alone does not change the base, so 010 is 10. A bare 0x keeps base 10 and
        // fails at the x.
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            base = 16;
            digits.remove_prefix(2);
        }
        uint64_t value = 0;
        for (char d : digits) {
            if (!IsDigitOf(d, base)) {
                throw CompileError(where_, "invalid number '" + std::string(text) + "'");
            }
            // The value is kept to its low 32 bits at each step, so 0x100000001 gives 1 and the
            // product cannot overflow 64 bits.
            value = (value * base + DigitValue(d)) & 0xFFFFFFFF;
        }
        return Make(TokenKind::Number, std::string(text), static_cast<int64_t>(value));
    }

    // One character of a string or character constant, with the C escapes the script allows.
    char Escaped() {
        char c = line_[pos_++];
        if (c != '\\' || pos_ >= line_.size()) {
            return c;
        }
        c = line_[pos_++];
        switch (c) {
            case 'n':
                return '\n';
            case 't':
                return '\t';
            case 'r':
                return '\r';
            case 'a':
                return '\b';  // the script's "\a", which right-aligns menu text, is stored as 8
            case 'x':
                return Digits(16, 0, 2);
            default:
                if (IsDigitOf(c, 8)) {
                    // Together with the digit already read this makes at most three: \101 goes 1,
                    // 8, 65, which is 'A'.
                    return Digits(8, c - '0', 2);
                }
                return c;  // \\, \" and \' stand for themselves
        }
    }

    // Up to `count` further digits of an escape, after the `value` read so far.
    char Digits(int base, int value, int count) {
        for (int i = 0; i < count && pos_ < line_.size() && IsDigitOf(line_[pos_], base); ++i) {
            value = value * base + DigitValue(line_[pos_++]);
        }
        return static_cast<char>(value);
    }

    Token String() {
        ++pos_;  // opening quote
        std::string text;
        for (;;) {
            if (pos_ >= line_.size()) {
                throw CompileError(where_, "unterminated string");
            }
            if (line_[pos_] == '"') {
                // A doubled quote is a quote inside the string.
                if (pos_ + 1 < line_.size() && line_[pos_ + 1] == '"') {
                    text += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return Make(TokenKind::String, std::move(text));
            }
            text += Escaped();
        }
    }

    Token Character() {
        ++pos_;
        if (pos_ >= line_.size()) {
            throw CompileError(where_, "unterminated character constant");
        }
        // The content is read before the closing quote is looked for, so ''' is a quote character
        // and '' is an error.
        char c = Escaped();
        if (pos_ >= line_.size() || line_[pos_] != '\'') {
            throw CompileError(where_, "unterminated character constant");
        }
        ++pos_;
        // The cast through unsigned char keeps the value in 0 to 255, so '\xFF' is 255 and not -1.
        return Make(TokenKind::Number, std::string(1, c), static_cast<unsigned char>(c));
    }

    std::string_view line_;
    Location where_;
    size_t pos_ = 0;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view line, const Location& where) { return Lexer(line, where).Run(); }

}  // namespace rc
