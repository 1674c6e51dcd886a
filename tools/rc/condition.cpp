/*
 * Computes an #if expression by precedence climbing over a span of tokens. Binary joins operands
 * whose operators bind tightly enough, Unary limits the nesting, and Primary reads one operand,
 * going back to Binary for parentheses and to Unary for prefix operators. They share one position
 * that only moves forward, and Run demands that it ends up behind the last token. Values are
 * signed 64-bit numbers, and errors are thrown with the one location given for the expression.
 */
#include "tools/rc/condition.h"

#include <array>
#include <cstdint>

namespace rc {
namespace {

struct BinaryOperator {
    std::string_view text;
    int precedence;
};

// A higher number binds tighter, and operators with the same number group from the left.
constexpr std::array<BinaryOperator, 18> kOperators = {{
    {"||", 1},
    {"&&", 2},
    {"|", 3},
    {"^", 4},
    {"&", 5},
    {"==", 6},
    {"!=", 6},
    {"<", 7},
    {">", 7},
    {"<=", 7},
    {">=", 7},
    {"<<", 8},
    {">>", 8},
    {"+", 9},
    {"-", 9},
    {"*", 10},
    {"/", 10},
    {"%", 10},
}};

class ConditionParser {
public:
    ConditionParser(std::span<const Token> tokens, const Location& where) : tokens_(tokens), where_(where) {}

    int64_t Run() {
        int64_t value = Binary(1);
        // Binary stops at the first token that is no operator, so "1 2" ends here with the 2 left
        // over.
        if (pos_ != tokens_.size()) {
            throw CompileError(where_, "unexpected '" + tokens_[pos_].text + "' in #if expression");
        }
        return value;
    }

private:
    // Null means the end of the tokens or something like ")"; either ends the loop in Binary.
    const BinaryOperator* PeekOperator() const {
        if (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::Punctuator) {
            for (const BinaryOperator& op : kOperators) {
                if (tokens_[pos_].text == op.text) {
                    return &op;
                }
            }
        }
        return nullptr;
    }

    // The right side is read with precedence + 1, which makes equal operators group from the left.
    // For 10 - 4 - 3, the first minus calls Binary(10), which reads 4 and stops at the second
    // minus (9 < 10); left becomes 6, then 3.
    int64_t Binary(int minimum) {
        int64_t left = Unary();
        while (const BinaryOperator* op = PeekOperator()) {
            if (op->precedence < minimum) {
                break;
            }
            ++pos_;
            int64_t right = Binary(op->precedence + 1);
            left = Apply(op->text, left, right);
        }
        return left;
    }

    int64_t Apply(std::string_view op, int64_t a, int64_t b) const {
        if ((op == "/" || op == "%") && b == 0) {
            throw CompileError(where_, "division by zero in #if expression");
        }
        if (op == "||") return a || b;
        if (op == "&&") return a && b;
        if (op == "|") return a | b;
        if (op == "^") return a ^ b;
        if (op == "&") return a & b;
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == ">") return a > b;
        if (op == "<=") return a <= b;
        if (op == ">=") return a >= b;
        // Masking keeps the count within 0 to 63, since a larger shift is undefined: 1 << 65 gives
        // 2.
        if (op == "<<") return static_cast<int64_t>(static_cast<uint64_t>(a) << (b & 63));
        if (op == ">>") return a >> (b & 63);
        // Sums, differences and products are formed unsigned, where overflow wraps instead of
        // being undefined.
        if (op == "+") return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
        if (op == "-") return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
        if (op == "*") return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
        if (op == "/") return b == -1 ? -a : a / b;
        // The remainder by -1 is 0 for every a, and computing it for the smallest value would
        // overflow.
        return b == -1 ? 0 : a % b;
    }

    // Parentheses and prefix operators both recurse through here, so this one counter bounds the
    // stack. A number inside 255 parentheses is the 256th level and passes; one more pair throws.
    int64_t Unary() {
        if (++depth_ > kMaximumDepth) {
            throw CompileError(where_, "#if expression too deeply nested");
        }
        int64_t value = Primary();
        --depth_;
        return value;
    }

    int64_t Primary() {
        if (pos_ >= tokens_.size()) {
            throw CompileError(where_, "incomplete #if expression");
        }
        const Token& token = tokens_[pos_++];
        if (token.kind == TokenKind::Number) {
            return token.value;
        }
        if (token.kind == TokenKind::Identifier) {
            return 0;
        }
        if (token.IsPunctuator("(")) {
            int64_t value = Binary(1);
            if (pos_ >= tokens_.size() || !tokens_[pos_].IsPunctuator(")")) {
                throw CompileError(where_, "expected ')' in #if expression");
            }
            ++pos_;
            return value;
        }
        if (token.IsPunctuator("!")) return !Unary();
        if (token.IsPunctuator("~")) return ~Unary();
        // Subtracting as unsigned lets the smallest value wrap to itself.
        if (token.IsPunctuator("-")) return static_cast<int64_t>(0 - static_cast<uint64_t>(Unary()));
        if (token.IsPunctuator("+")) return Unary();
        throw CompileError(where_, "unexpected '" + token.text + "' in #if expression");
    }

    std::span<const Token> tokens_;
    Location where_;
    size_t pos_ = 0;
    int depth_ = 0;
    static constexpr int kMaximumDepth = 256;
};

}  // namespace

bool EvaluateCondition(std::span<const Token> tokens, const Location& where) {
    return ConditionParser(tokens, where).Run() != 0;
}

}  // namespace rc
