// ACCELERATORS: entries of 8 bytes (flags, key, command, padding); the last one carries 0x80.
#include <array>
#include <cctype>

#include "tools/rc/binary_writer.h"
#include "tools/rc/expression.h"
#include "tools/rc/statements.h"

namespace rc {
namespace {

constexpr uint16_t kVirtualKey = 0x01;
constexpr uint16_t kLast = 0x80;

constexpr std::array<KeywordFlag, 6> kOptions = {{
    {"ASCII", 0x00},
    {"VIRTKEY", kVirtualKey},
    {"NOINVERT", 0x02},
    {"SHIFT", 0x04},
    {"CONTROL", 0x08},
    {"ALT", 0x10},
}};

// The event is a character ("a", or "^A" for a control character) or a number.
uint16_t ParseKey(TokenStream& tokens, bool& fromString) {
    fromString = tokens.Peek().kind == TokenKind::String;
    if (!fromString) {
        return static_cast<uint16_t>(ParseValue(tokens));
    }
    std::string text = tokens.Peek().text;
    if (text.size() == 2 && text[0] == '^' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        tokens.Next();
        return static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(text[1])) - 'A' + 1);
    }
    if (text.size() != 1) {
        tokens.Fail("an accelerator key is one character or ^ and a letter, not \"" + text + "\"");
    }
    tokens.Next();
    return static_cast<unsigned char>(text[0]);
}

}  // namespace

std::vector<uint8_t> CompileAccelerators(TokenStream& tokens, uint16_t& language) {
    SkipMemoryOptions(tokens);
    ReadHeaderOptions(tokens, language);
    tokens.ExpectBegin();
    BinaryWriter out;
    while (!tokens.TakeEnd()) {
        bool fromString = false;
        uint16_t key = ParseKey(tokens, fromString);
        tokens.ExpectComma();
        uint16_t command = static_cast<uint16_t>(ParseValue(tokens));
        uint16_t flags = 0;
        while (tokens.TakePunctuator(",")) {
            std::optional<uint16_t> flag = TakeFlag(tokens, kOptions);
            if (!flag) {
                tokens.Expected("ASCII, VIRTKEY, NOINVERT, SHIFT, CONTROL or ALT");
            }
            flags |= *flag;
        }
        // A letter given as a virtual key is its upper-case key code.
        if ((flags & kVirtualKey) && fromString) {
            key = static_cast<uint16_t>(std::toupper(key));
        }
        out.Word(flags);
        out.Word(key);
        out.Word(command);
        out.Word(0);
    }
    if (out.Size() > 0) {
        out.OrWord(out.Size() - 8, kLast);
    }
    return out.Take();
}

}  // namespace rc
