// The value of an #if or #elif expression, once `defined` and the macros are replaced.
#pragma once

#include <span>

#include "tools/rc/token.h"

namespace rc {

// Identifiers left in the expression count as 0, as in C.
bool EvaluateCondition(std::span<const Token> tokens, const Location& where);

}  // namespace rc
