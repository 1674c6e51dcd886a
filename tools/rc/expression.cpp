/*
 * Computes the 32-bit numbers used in statements, such as ids, coordinates and styles. Expression
 * folds terms from left to right with equal rank for its operators, and Term reads one operand,
 * returning to Expression for parentheses. Arithmetic is unsigned and wraps, so negative numbers
 * travel as their two's complement.
 */
#include "tools/rc/expression.h"

namespace rc {
namespace {

constexpr int kMaximumDepth = 256;

uint32_t Term(TokenStream& tokens, int depth);

// Precedence differs from C: 1 | 1 + 1 is (1 | 1) + 1 = 2, not 3.
uint32_t Expression(TokenStream& tokens, uint32_t value, int depth) {
    // Joins the first term to the starting value, so an implied style keeps its bits.
    char op = '|';
    for (;;) {
        if (tokens.TakeKeyword("NOT")) {
            // Clears bits whatever operator came before: 7 | NOT 2 gives 5.
            value &= ~Term(tokens, depth);
        } else {
            uint32_t term = Term(tokens, depth);
            value = op == '|'   ? value | term
                    : op == '&' ? value & term
                    : op == '+' ? value + term
                                : value - term;
        }
        const Token& next = tokens.Peek();
        // The length test keeps out longer operators such as "||", whose first character alone
        // would match.
        if (next.kind != TokenKind::Punctuator || next.text.size() != 1 ||
            std::string_view("|&+-").find(next.text[0]) == std::string_view::npos) {
            return value;
        }
        op = tokens.Next().text[0];
    }
}

uint32_t Term(TokenStream& tokens, int depth) {
    if (depth > kMaximumDepth) {
        tokens.Fail("expression too deeply nested");
    }
    const Token& token = tokens.Peek();
    if (token.kind == TokenKind::Number) {
        return static_cast<uint32_t>(tokens.Next().value);
    }
    if (token.kind == TokenKind::Identifier && !token.IsKeyword("NOT")) {
        tokens.Fail("unknown identifier '" + token.text + "' in a number");
    }
    if (tokens.TakePunctuator("(")) {
        uint32_t value = Expression(tokens, 0, depth + 1);
        if (!tokens.TakePunctuator(")")) {
            tokens.Expected("')'");
        }
        return value;
    }
    // A prefix applies to one term: -1 + 2 is 1. It also counts as a nesting level, so long chains
    // of prefixes are bounded too.
    if (tokens.TakePunctuator("-")) return 0 - Term(tokens, depth + 1);
    if (tokens.TakePunctuator("~")) return ~Term(tokens, depth + 1);
    if (tokens.TakePunctuator("+")) return Term(tokens, depth + 1);
    tokens.Expected("a number");
}

}  // namespace

uint32_t ParseValue(TokenStream& tokens, uint32_t implied) { return Expression(tokens, implied, 0); }

}  // namespace rc
