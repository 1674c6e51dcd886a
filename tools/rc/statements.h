// The parsers of the script's resource statements. Each starts after the statement's type keyword
// and reads up to and including its END, returning the resource in its binary form.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/script.h"
#include "tools/rc/token_stream.h"

namespace rc {

std::vector<uint8_t> CompileMenu(TokenStream& tokens, uint16_t& language);
std::vector<uint8_t> CompileAccelerators(TokenStream& tokens, uint16_t& language);
std::vector<uint8_t> CompileDialog(TokenStream& tokens, bool extended, uint16_t& language);

// One RT_ICON per image of the .ico file, numbered from `nextOrdinal` on, and the RT_GROUP_ICON `name`.
std::vector<CompiledResource> CompileIcon(const ResourceId& name, uint16_t language, std::string_view file,
                                          uint16_t& nextOrdinal, const Location& where);

// Shared pieces of the statements.
std::string UpperCase(std::string text);
ResourceId ParseName(TokenStream& tokens);
uint16_t ParseLanguage(TokenStream& tokens);  // after LANGUAGE: "primary, sub"
void SkipMemoryOptions(TokenStream& tokens);  // PRELOAD, DISCARDABLE, ...: without effect
// An option keyword and the flag it stands for; TakeFlag reads one if the next token is one of them.
struct KeywordFlag {
    std::string_view keyword;
    uint16_t flag;
};
std::optional<uint16_t> TakeFlag(TokenStream& tokens, std::span<const KeywordFlag> options);
// LANGUAGE, CHARACTERISTICS and VERSION between a statement's first line and its BEGIN.
void ReadHeaderOptions(TokenStream& tokens, uint16_t& language);

}  // namespace rc
