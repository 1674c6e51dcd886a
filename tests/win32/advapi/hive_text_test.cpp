/*
 * Checks the text form of a hive in both directions. Trees are built on EmptyHive() with Path and
 * MakeValue, written by FormatHive and read back by ParseHive. The result either carries a tree or
 * leaves it empty and gives a line number and a message. The accepting tests compare trees, values
 * or exact text, and the rejecting ones pin the reported line or cut a good text short.
 */
#include "hive_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win32::advapi {
namespace {

// The bytes come as a std::string so that they can hold NULs. A literal with a NUL inside needs
// its length spelled out by the caller, or the string ends at the first one.
Value MakeValue(std::string name, DWORD kind, std::string bytes) {
    return Value{std::move(name), kind, std::vector<BYTE>(bytes.begin(), bytes.end())};
}

// Walks down from the tree, reusing a subkey that is found and adding one that is not, so calls
// with a common prefix meet in the same keys. The result refers into the tree and must not outlive
// it.
Key& Path(Key& tree, std::vector<std::string> names) {
    Key* key = &tree;
    for (std::string& name : names) {
        Key* next = key->FindSubkey(name);
        key = next ? next : &key->AddSubkey(std::move(name));
    }
    return *key;
}

// Every byte value, in names and in data, comes back from the text form as it went in.
TEST(HiveText, FormatsAndParsesBackEveryTree) {
    std::string everyByte;
    // The counter is an int because an 8-bit type could never reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);

    Key tree = EmptyHive();
    Key& pelvox = Path(tree, {"HKEY_LOCAL_MACHINE", "SOFTWARE", "PELVOX"});
    // The lowest byte comes first, so this is 0x80000004, a number with its top bit set.
    pelvox.SetValue(MakeValue("Level", REG_DWORD, std::string("\x04\x00\x00\x80", 4)));
    pelvox.SetValue(MakeValue("Name", REG_SZ, std::string("Ann\0", 4)));
    pelvox.SetValue(MakeValue("", REG_SZ, ""));  // the key's default value
    // The name holds the characters that the text form itself uses: percent, quote, bracket and
    // backslash.
    pelvox.SetValue(MakeValue("100% \"odd\" ]\\ name", REG_BINARY, everyByte));
    // Two bytes do not fill the eight digits of the dword form, so the odd length has to survive
    // in some other way.
    pelvox.SetValue(MakeValue("short dword", REG_DWORD, "ab"));
    pelvox.SetValue(MakeValue("kind 12", 12, "x"));
    // substr(1) leaves out the NUL, so the name runs from byte 1 to byte 255.
    pelvox.SetValue(MakeValue(everyByte.substr(1), REG_MULTI_SZ, std::string("a\0b\0\0", 5)));
    Path(tree, {"HKEY_LOCAL_MACHINE", "SOFTWARE", "Locked"}).readOnly = true;
    // The bracket, percent sign and space could be taken for syntax after a path, and the last key
    // has neither values nor subkeys yet must come back.
    Path(tree, {"HKEY_LOCAL_MACHINE", "SOFTWARE", "Odd] %Name", "Empty"});
    Path(tree, {"HKEY_CURRENT_USER"}).readOnly = true;
    Path(tree, {"HKEY_USERS"}).SetValue(MakeValue("at the root", REG_NONE, ""));
    Key* deep = &Path(tree, {"HKEY_CLASSES_ROOT"});
    // Ends exactly kMaxKeyDepth levels below the root, the deepest tree that must still parse. The
    // rejecting test goes one level further.
    for (std::size_t level = 0; level < kMaxKeyDepth; ++level) deep = &deep->AddSubkey("k");

    const std::string text = FormatHive(tree);
    const ParsedHive parsed = ParseHive(text);
    ASSERT_TRUE(parsed.tree) << "line " << parsed.errorLine << ": " << parsed.error;
    EXPECT_EQ(*parsed.tree, tree);
    EXPECT_EQ(FormatHive(*parsed.tree), text);
}

TEST(HiveText, WritesAReadableText) {
    Key tree = EmptyHive();
    Key& pelvox = Path(tree, {"HKEY_LOCAL_MACHINE", "SOFTWARE", "PELVOX"});
    pelvox.SetValue(MakeValue("Level", REG_DWORD, std::string("\x04\x00\x00\x00", 4)));
    // The ten bytes include the closing NUL, which appears in the text as %00, just as the percent
    // sign becomes %25 and each quote %22.
    pelvox.SetValue(MakeValue("Name", REG_SZ, std::string("50% \"Ann\"\0", 10)));
    Path(tree, {"HKEY_LOCAL_MACHINE", "SOFTWARE", "Locked"}).readOnly = true;

    // SOFTWARE gets a line though it holds no values, while the bare root gets none. Locked
    // follows PELVOX, so keys stand in the order they were added, not sorted.
    EXPECT_EQ(FormatHive(tree),
              "VORPEK-HIVE 1\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\PELVOX]\n"
              "\"Level\"=dword:00000004\n"
              "\"Name\"=sz:\"50%25 %22Ann%22%00\"\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Locked] read-only\n"
              "END\n");
    EXPECT_EQ(FormatHive(EmptyHive()), "VORPEK-HIVE 1\nEND\n");
}

// What a person editing the file may write: comments, blank lines, any case of root names and hex
// digits, keys listed without the keys above them.
TEST(HiveText, ParsesAHandWrittenText) {
    const ParsedHive parsed = ParseHive(
        "VORPEK-HIVE 1\n"
        "# the program's settings\n"
        "\n"
        "[hkey_local_machine\\Software\\PELVOX]\n"
        "\"Level\"=dword:0000abCD\n"
        "\"Raw\"=4:\"%01%02%03%04\"\n"
        "END\n"
        "\n"
        "# edited by hand\n");
    ASSERT_TRUE(parsed.tree) << parsed.error;
    // SOFTWARE had no line of its own; it exists because the path below it named it.
    const Key* software = parsed.tree->FindSubkey("HKEY_LOCAL_MACHINE")->FindSubkey("SOFTWARE");
    ASSERT_NE(software, nullptr);
    EXPECT_EQ(software->name, "Software");
    const Key* pelvox = software->FindSubkey("pelvox");
    ASSERT_NE(pelvox, nullptr);
    // The digits are a number, so 0000abCD is stored as CD AB 00 00.
    EXPECT_EQ(*pelvox->FindValue("level"), MakeValue("Level", REG_DWORD, std::string("\xCD\xAB\x00\x00", 4)));
    // Quoted data is taken byte by byte in the order written, unlike dword digits, and the number
    // 4 before it stands for REG_DWORD.
    EXPECT_EQ(*pelvox->FindValue("Raw"), MakeValue("Raw", REG_DWORD, "\x01\x02\x03\x04"));
}

TEST(HiveText, RejectsAFaultyTextNamingTheLine) {
    const std::string deepPath = [] {
        std::string path = "[HKEY_USERS";
        // The <= makes kMaxKeyDepth + 1 levels below the root, the smallest depth that is refused.
        for (std::size_t level = 0; level <= kMaxKeyDepth; ++level) path += "\\k";
        return path + "]";
    }();
    const struct {
        const char* what;
        std::string text;
        // Counted from 1. A missing END is reported on the line where it was due, so two complete
        // lines without it give 3, and a duplicate is reported at its second listing.
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"another version", "VORPEK-HIVE 2\nEND\n", 1},
        {"no version line", "[HKEY_USERS\\A]\nEND\n", 1},
        {"cut at a line end", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n", 3},
        {"cut inside data", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=sz:\"ab", 3},
        {"cut inside a path", "VORPEK-HIVE 1\n[HKEY_USERS\\A", 2},
        {"cut inside END", "VORPEK-HIVE 1\nEN", 2},
        {"garbled line", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\nv=1\nEND\n", 3},
        {"value before any key", "VORPEK-HIVE 1\n\"v\"=sz:\"a\"\nEND\n", 2},
        {"path not at a root", "VORPEK-HIVE 1\n[SOFTWARE\\A]\nEND\n", 2},
        {"empty key name", "VORPEK-HIVE 1\n[HKEY_USERS\\\\A]\nEND\n", 2},
        {"escaped backslash in a key name", "VORPEK-HIVE 1\n[HKEY_USERS\\A%5CB]\nEND\n", 2},
        {"key deeper than allowed", "VORPEK-HIVE 1\n" + deepPath + "\nEND\n", 2},
        {"unknown attribute", "VORPEK-HIVE 1\n[HKEY_USERS\\A] hidden\nEND\n", 2},
        {"key listed twice", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n[HKEY_USERS\\B]\n[hkey_users\\a]\nEND\n", 4},
        {"value listed twice", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=sz:\"\"\n\"V\"=sz:\"\"\nEND\n", 4},
        {"bad escape", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=sz:\"%4\"\nEND\n", 3},
        {"control character", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=sz:\"a\tb\"\nEND\n", 3},
        {"line ending in a carriage return", "VORPEK-HIVE 1\r\nEND\n", 1},
        {"unknown kind", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=word:\"\"\nEND\n", 3},
        {"kind beyond 32 bits", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=4294967296:\"\"\nEND\n", 3},
        {"short dword digits", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=dword:1234\nEND\n", 3},
        {"unquoted data of another kind", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=binary:00000001\nEND\n", 3},
        {"text after the data", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=sz:\"a\" b\nEND\n", 3},
        {"text after END", "VORPEK-HIVE 1\nEND\n[HKEY_USERS\\A]\n", 3},
    };
    for (const auto& c : cases) {
        const ParsedHive parsed = ParseHive(c.text);
        EXPECT_FALSE(parsed.tree) << c.what;
        EXPECT_EQ(parsed.errorLine, c.line) << c.what;
        EXPECT_FALSE(parsed.error.empty()) << c.what;
    }
}

// A file cut short anywhere is told from a whole one, so a write can never build on a part of it.
TEST(HiveText, RejectsEveryCutOfAWholeText) {
    Key tree = EmptyHive();
    Key& key = Path(tree, {"HKEY_LOCAL_MACHINE", "SOFTWARE", "PELVOX"});
    key.SetValue(MakeValue("Level", REG_DWORD, std::string("\x04\x00\x00\x00", 4)));
    key.SetValue(MakeValue("Name", REG_SZ, std::string("Ann\0", 4)));
    const std::string text = FormatHive(tree);
    // The longest cut tried here drops two bytes and so ends in "EN". The cut that loses just the
    // line feed is left for the check below.
    for (std::size_t length = 0; length + 1 < text.size(); ++length)
        EXPECT_FALSE(ParseHive(text.substr(0, length)).tree) << "cut after " << length << " bytes";
    // Only the final line feed may go.
    EXPECT_TRUE(ParseHive(text.substr(0, text.size() - 1)).tree);
}

}  // namespace
}  // namespace win32::advapi
