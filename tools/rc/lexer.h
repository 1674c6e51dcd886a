// Splits one logical line of a script or header into tokens.
#pragma once

#include <string_view>
#include <vector>

#include "tools/rc/token.h"

namespace rc {

std::vector<Token> Tokenize(std::string_view line, const Location& where);

}  // namespace rc
