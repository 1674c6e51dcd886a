// The C++ source that carries compiled resources into the program and registers them with the layer.
#pragma once

#include <string>
#include <string_view>

#include "tools/rc/script.h"

namespace rc {

std::string GeneratedSource(const CompiledScript& script, std::string_view scriptName);

}  // namespace rc
