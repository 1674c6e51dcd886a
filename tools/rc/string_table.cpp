/*
 * Collects string definitions into one ordered map keyed by language and id, then cuts that map
 * into binary resources of sixteen slots. Read can run once per statement and keeps adding to the
 * shared map, so duplicates are caught across statements as well. Blocks changes nothing and
 * yields resources sorted by language, then block.
 */
#include "tools/rc/string_table.h"

#include <array>

#include "tools/rc/binary_writer.h"
#include "tools/rc/expression.h"
#include "tools/rc/statements.h"

namespace rc {

void StringTable::Read(TokenStream& tokens, uint16_t language) {
    SkipMemoryOptions(tokens);
    ReadHeaderOptions(tokens, language);
    tokens.ExpectBegin();
    while (!tokens.TakeEnd()) {
        Location where = tokens.Peek().where;
        uint32_t id = ParseValue(tokens);
        // The result is ignored on purpose: the comma between id and string is optional.
        tokens.TakePunctuator(",");
        std::string text = tokens.ExpectString("the string");
        if (id > 0xFFFF) {
            throw CompileError(where, "string id " + std::to_string(id) + " out of range");
        }
        if (!strings_.emplace(std::pair{language, static_cast<uint16_t>(id)}, std::move(text)).second) {
            throw CompileError(where, "string id " + std::to_string(id) + " is defined twice");
        }
    }
}

std::vector<CompiledResource> StringTable::Blocks() const {
    std::map<std::pair<uint16_t, uint16_t>, std::array<const std::string*, 16>> blocks;
    for (const auto& [key, text] : strings_) {
        auto [language, id] = key;
        // Id 17 goes to block 2, slot 1. A new block starts with sixteen null pointers, so unset
        // slots stay null and become zero lengths.
        blocks[{language, static_cast<uint16_t>((id >> 4) + 1)}][id & 15] = &text;
    }
    std::vector<CompiledResource> resources;
    for (const auto& [key, slots] : blocks) {
        BinaryWriter out;
        for (const std::string* text : slots) {
            out.Word(text ? static_cast<uint16_t>(text->size()) : 0);
            if (text) {
                out.Utf16(*text);
            }
        }
        resources.push_back(CompiledResource{kString, ResourceId{key.second, {}}, key.first, out.Take()});
    }
    return resources;
}

}  // namespace rc
