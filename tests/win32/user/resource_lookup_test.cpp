// Finding resources by type, name and language, and LoadStringA's buffer rules.
#include <gtest/gtest.h>
#include <windows.h>

#include "win32/user/resource.h"

namespace {

using win32::user::FindResourceBytes;
using win32::user::Resource;

constexpr LANGID kFrance = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
constexpr LANGID kBelgium = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_BELGIAN);
constexpr LANGID kCanada = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN);
constexpr LANGID kUnitedStates = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kGermany = 0x0407;

// Each resource's one byte says which version was found.
const unsigned char kOne[] = {1}, kTwo[] = {2}, kThree[] = {3}, kFour[] = {4};
const Resource kTable[] = {
    {{5, {}}, {1, {}}, kFrance, kOne},         {{5, {}}, {2, {}}, kBelgium, kTwo},
    {{5, {}}, {2, {}}, kFrance, kOne},         {{5, {}}, {3, {}}, kBelgium, kTwo},
    {{5, {}}, {3, {}}, kUnitedStates, kThree}, {{5, {}}, {3, {}}, LANG_NEUTRAL, kFour},
    {{5, {}}, {0, "NAMED"}, kBelgium, kTwo},
};

HINSTANCE TestModule() {
    static HINSTANCE__ module{};
    static const bool registered = (win32::user::RegisterResources(&module, kTable), true);
    (void)registered;
    return &module;
}

TEST(ResourceLookup, ChoosesALanguageDeterministically) {
    struct Case {
        LPCSTR name;
        LANGID language;
        int found;  // 0: nothing
    };
    const Case cases[] = {
        {MAKEINTRESOURCE(1), kBelgium, 1},       // present in fr-FR only, found for fr-BE
        {MAKEINTRESOURCE(1), kUnitedStates, 1},  // and for any other language
        {MAKEINTRESOURCE(2), kBelgium, 2},
        {MAKEINTRESOURCE(2), kFrance, 1},
        {MAKEINTRESOURCE(2), kUnitedStates, 1},  // neither: the lowest language id
        {MAKEINTRESOURCE(3), kCanada, 2},        // the same primary language first
        {MAKEINTRESOURCE(3), kGermany, 4},       // then the neutral one
        {MAKEINTRESOURCE(3), kUnitedStates, 3},
        {"named", kFrance, 2},  // string names without case
        {"#2", kBelgium, 2},    // "#n" is number n
        {"#2x", kBelgium, 0},
        {MAKEINTRESOURCE(9), kFrance, 0},
    };
    for (const Case& c : cases) {
        std::span<const std::byte> bytes = FindResourceBytes(TestModule(), RT_DIALOG, c.name, c.language);
        int found = bytes.empty() ? 0 : std::to_integer<int>(bytes[0]);
        EXPECT_EQ(found, c.found) << (IS_INTRESOURCE(c.name)
                                          ? std::to_string(reinterpret_cast<uintptr_t>(c.name))
                                          : std::string(c.name))
                                  << " in language " << c.language;
    }
    EXPECT_TRUE(FindResourceBytes(TestModule(), RT_MENU, MAKEINTRESOURCE(1)).empty()) << "another type";
    EXPECT_TRUE(FindResourceBytes(nullptr, RT_DIALOG, MAKEINTRESOURCE(1)).empty()) << "another module";
}

// A string block holding string 33 ("Vorpek") alone: block 3, slot 1.
const unsigned char kBlock[] = {0, 0, 6, 0, 'V', 0, 'o', 0, 'r', 0, 'p', 0, 'e', 0, 'k', 0,
                                0, 0, 0, 0, 0,   0, 0,   0, 0,   0, 0,   0, 0,   0, 0,   0,
                                0, 0, 0, 0, 0,   0, 0,   0, 0,   0, 0,   0, 0,   0};
const Resource kStrings[] = {{{6, {}}, {3, {}}, kFrance, kBlock}};

TEST(ResourceLookup, LoadStringCopiesAtMostOneLessThanTheBuffer) {
    static HINSTANCE__ module{};
    win32::user::RegisterResources(&module, kStrings);
    struct Case {
        UINT id;
        int size;
        int copied;
        const char* text;
    };
    const Case cases[] = {
        {33, 100, 6, "Vorpek"}, {33, 7, 6, "Vorpek"}, {33, 6, 5, "Vorpe"},
        {33, 1, 0, ""},         {32, 100, 0, ""},  // an empty slot of the block
        {34, 100, 0, ""},                          // a slot past the last string
        {300, 100, 0, ""},                         // no such block
    };
    for (const Case& c : cases) {
        char buffer[101];
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_EQ(LoadStringA(&module, c.id, buffer, c.size), c.copied) << c.id << " into " << c.size;
        EXPECT_STREQ(buffer, c.text) << c.id << " into " << c.size;
        EXPECT_EQ(buffer[c.size], 'x') << "wrote past the buffer";
    }
    char untouched = 'x';
    EXPECT_EQ(LoadStringA(&module, 33, &untouched, 0), 0);
    EXPECT_EQ(untouched, 'x');
}

}  // namespace
