// Numeric fields of the script: numbers and macros joined by + - | & with equal precedence, left to
// right, unary - ~ and parentheses. In a style, `NOT x` clears the bits of x from the value so far,
// which starts from the styles the statement implies.
#pragma once

#include <cstdint>

#include "tools/rc/token_stream.h"

namespace rc {

uint32_t ParseValue(TokenStream& tokens, uint32_t implied = 0);

}  // namespace rc
