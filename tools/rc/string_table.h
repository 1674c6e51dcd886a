// STRINGTABLE statements, gathered per language into the platform's blocks of 16 strings.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/rc/script.h"
#include "tools/rc/token_stream.h"

namespace rc {

class StringTable {
public:
    // Reads one statement after the STRINGTABLE keyword, in the language given or named in its header.
    void Read(TokenStream& tokens, uint16_t language);
    // One RT_STRING resource per block that holds a string: name (id >> 4) + 1, slot id & 15.
    std::vector<CompiledResource> Blocks() const;

private:
    std::map<std::pair<uint16_t, uint16_t>, std::string> strings_;  // (language, id) -> text
};

}  // namespace rc
