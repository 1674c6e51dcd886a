// The preprocessor in front of the script, observed through the strings it lets through.
#include <gtest/gtest.h>

#include "tests/tools/rc/script_files.h"

namespace rc::testing {
namespace {

// The strings of a compiled script, read back from their blocks.
std::map<int, std::string> Strings(const CompiledScript& script) {
    // A block is sixteen strings, each a length word followed by that many UTF-16 units. The id
    // comes back from the block's ordinal and the slot: slot 4 of block 2 is (2 - 1) * 16 + 4 =
    // 20.
    std::map<int, std::string> strings;
    for (const CompiledResource& block : script.resources) {
        size_t at = 0;
        for (int slot = 0; slot < 16; ++slot) {
            uint16_t length = block.bytes[at] | block.bytes[at + 1] << 8;
            at += 2;
            std::string text;
            // Keeps the low byte of each unit, which is enough for the ASCII texts used here.
            for (int i = 0; i < length; ++i, at += 2) text += static_cast<char>(block.bytes[at]);
            // Length 0 marks an unused id, so a string defined as empty would be missing from the
            // map as well.
            if (length) strings[(block.name.ordinal - 1) * 16 + slot] = text;
        }
    }
    return strings;
}

TEST(RcPreprocessor, IncludesDefinesAndConditionals) {
    CompiledScript script = CompileFiles({
        {"test.rc", R"(#include "ids.h"
#include <sys.h>
#include <sys.h>
#ifdef RC_INVOKED
#define RC_SEEN 1
#endif
STRINGTABLE
BEGIN
    ID_A "a"
    ID_B "b"
#if defined(ID_A) && ID_A > 5 && !defined NOPE
    20 "if"
#elif 1
    21 "elif"
#else
    22 "else"
#endif
#if 0
#bogus directives in a skipped branch are not read
#elif ID_A == 10
    23 "elif"
#endif
#ifndef RC_SEEN
    24 "RC_INVOKED missing"
#endif
    /* a comment
       over lines */ SYS "sys" // and one to the end of the line
    LONG_ONE "continued"
    LATE "late"
END
)"},
        // In a header only the directives count: C declarations there are no script.
        {"ids.h",
         "#pragma once\n#define ID_A 10\n#define PLUS(a, b) ((a) + (b))\n#define ID_B PLUS(ID_A, 1)\n"
         "typedef struct { int x; } S; const char* s = \"unterminated;\n#define LATE ID_LATER\n"},
        {"include/sys.h", "#pragma once\n#define SYS 30\n#define LONG_ONE \\\n    40\n#define ID_LATER 50\n"},
    });
    // Ids 21 and 22 are missing because the first branch was taken, and 24 because RC_INVOKED is
    // predefined. LATE is 50 although ids.h names ID_LATER before sys.h defines it: macros are
    // expanded where they are used.
    EXPECT_EQ(
        Strings(script),
        (std::map<int, std::string>{
            {10, "a"}, {11, "b"}, {20, "if"}, {23, "elif"}, {30, "sys"}, {40, "continued"}, {50, "late"}}));
    std::vector<std::filesystem::path> read(script.dependencies.begin(), script.dependencies.end());
    // A header included twice is listed once.
    EXPECT_EQ(read, (std::vector<std::filesystem::path>{"test.rc", "ids.h", "include/sys.h"}));
}

TEST(RcPreprocessor, UndefinedMacrosAndUndefLeaveAName) {
    CompiledScript script =
        CompileText("#define NAME 5\n#undef NAME\nNAME ACCELERATORS BEGIN \"a\", 1 END\n");
    ASSERT_EQ(script.resources.size(), 1u);
    EXPECT_EQ(script.resources[0].name, (ResourceId{0, "NAME"}));
}

}  // namespace
}  // namespace rc::testing
