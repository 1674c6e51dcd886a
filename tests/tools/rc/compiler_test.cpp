// The binary form of each statement, where the platform's formats are easy to get wrong.
#include <gtest/gtest.h>

#include "tests/tools/rc/script_files.h"

namespace rc::testing {
namespace {

// The low word comes first and Words puts the low byte first, so Dword(0x80C00040) gives the bytes
// 40 00 C0 80.
std::vector<uint8_t> Dword(uint32_t value) {
    return Words({static_cast<uint16_t>(value), static_cast<uint16_t>(value >> 16)});
}

// An item is its flags, then an id unless it is a popup, then its text. The flags add up from 0x10
// for a popup, 0x80 for the last item of its level, 0x08 for checked and 0x01 for grayed.
TEST(RcCompiler, MenuMarksTheLastItemOfEachLevelAndLeavesTheIdOutOfPopups) {
    CompiledScript script = CompileText(R"(
1 MENU
BEGIN
    POPUP "&Game"
    BEGIN
        MENUITEM "&New\tF2", 10
        MENUITEM SEPARATOR
        POPUP "Sub", GRAYED
        BEGIN
            MENUITEM "Deep", 11, CHECKED, GRAYED
        END
    END
    MENUITEM "&Quit", 12
END
)");
    // "&Game" has 0x10 alone because "&Quit" follows it on the same level. "Sub" closes its level
    // and is grayed, so 0x10 + 0x80 + 0x01 = 0x91, and "Deep" gets 0x80 + 0x08 + 0x01 = 0x89. The
    // separator is three zero words: no flags, id 0 and an empty text.
    EXPECT_EQ(Only(script, kMenu).bytes,
              Concat({Words({0, 0}), Words({0x10}), Utf16z("&Game"), Words({0, 10}), Utf16z("&New\tF2"),
                      Words({0, 0, 0}), Words({0x91}), Utf16z("Sub"), Words({0x89, 11}), Utf16z("Deep"),
                      Words({0x80, 12}), Utf16z("&Quit")}));
}

// An entry is four words: flags, key, command and padding.
TEST(RcCompiler, AcceleratorsAreEightByteEntriesWithTheEndMarkOnTheLast) {
    CompiledScript script = CompileText(R"(
1 ACCELERATORS
BEGIN
    "?", 104, ASCII, ALT
    "a", 20, VIRTKEY, CONTROL, SHIFT
    "^C", 21
    0x70, 22, VIRTKEY, NOINVERT
END
)");
    // VIRTKEY is 0x01, NOINVERT 0x02, SHIFT 0x04, CONTROL 0x08, ALT 0x10 and the end mark 0x80.
    // The second entry is therefore 0x01 + 0x08 + 0x04 = 0x0D, and the last 0x01 + 0x02 + 0x80 =
    // 0x83. A letter used as a virtual key is stored in upper case, and "^C" becomes control
    // character 3.
    EXPECT_EQ(Only(script, kAccelerator).bytes,
              Concat({Words({0x10, '?', 104, 0}), Words({0x0D, 'A', 20, 0}), Words({0x00, 3, 21, 0}),
                      Words({0x83, 0x70, 22, 0})}));
}

// Block number is id / 16 + 1 and the slot within it is id % 16, so id 1 is slot 1 of block 1,
// while 16 and 17 are slots 0 and 1 of block 2. Id 1 occurs again in the second table without a
// clash, because blocks are kept apart by language.
TEST(RcCompiler, StringsAreGroupedInBlocksOfSixteenPerLanguage) {
    CompiledScript script = CompileText(R"(
STRINGTABLE
BEGIN
    1, "one"
    16 "say ""hi"""
    17 L"tab\there"
END
LANGUAGE 0x0C, 0x02
STRINGTABLE BEGIN 1 "un" END
)");
    std::vector<std::tuple<uint16_t, uint16_t, std::vector<uint8_t>>> blocks;
    for (const CompiledResource& resource : script.resources) {
        ASSERT_EQ(resource.type, kString);
        blocks.emplace_back(resource.language, resource.name.ordinal, resource.bytes);
    }
    // An unused slot is a single zero length word, so fourteen of them take 28 bytes.
    std::vector<uint8_t> empty14(28, 0);
    // Strings in a block carry their length in front and no terminator, hence the two bytes cut
    // from what Utf16z returns.
    auto counted = [](const std::string& text) {
        std::vector<uint8_t> units = Utf16z(text);
        units.resize(units.size() - 2);
        return Concat({Words({static_cast<uint16_t>(text.size())}), units});
    };
    // Each block must fill sixteen slots: one empty, one used and fourteen empty in blocks 1, two
    // used and fourteen empty in block 2. Language 0x0C with sublanguage 0x02 is 0x02 << 10 | 0x0C
    // = 0x080C.
    EXPECT_EQ(blocks, (std::vector<std::tuple<uint16_t, uint16_t, std::vector<uint8_t>>>{
                          {0x0409, 1, Concat({Words({0}), counted("one"), empty14})},
                          {0x0409, 2, Concat({counted("say \"hi\""), counted("tab\there"), empty14})},
                          {0x080C, 1, Concat({Words({0}), counted("un"), empty14})},
                      }));
}

// In the extended form an item starts with its help id, then the extended style, then the style,
// and its id is a full dword.
TEST(RcCompiler, ExtendedDialogPutsTheExtendedStyleBeforeTheStyleAndAlignsItems) {
    CompiledScript script = CompileText(R"(
1 DIALOGEX 1, 2, 30, 40, 77
STYLE 0x80000000
EXSTYLE 0x8
CAPTION "Ti"
FONT 8, "F", 700, 1, 2
BEGIN
    CONTROL "B", -1, "Button", 0x1, 3, 4, 5, 6, 0x200, 99
END
)");
    // The dialog style is the given 0x80000000 plus 0x00C00000 for the caption and 0x40 for the
    // font. The header ends at byte 46 after the font name, so one zero word pads it to 48, since
    // items start on a multiple of four. The control's 0x1 gains child and visible, 0x50000000.
    EXPECT_EQ(Only(script, kDialog).bytes, Concat({Words({1, 0xFFFF}),
                                                   Dword(77),
                                                   Dword(0x8),
                                                   Dword(0x80C00040),
                                                   Words({1, 1, 2, 30, 40}),
                                                   Words({0, 0}),
                                                   Utf16z("Ti"),
                                                   Words({8, 700}),
                                                   {1, 2},
                                                   Utf16z("F"),
                                                   Words({0}),
                                                   Dword(99),
                                                   Dword(0x200),
                                                   Dword(0x50000001),
                                                   Words({3, 4, 5, 6}),
                                                   Dword(0xFFFFFFFF),
                                                   Words({0xFFFF, 0x80}),
                                                   Utf16z("B"),
                                                   Words({0})}));
}

// The classic form puts the style before the extended style and keeps item ids in a word, so -1 is
// 0xFFFF. Here the header ends at byte 28 and the first item at 56, both already multiples of
// four, so no padding appears. ICON takes an ordinal as its text and has size 0 by 0 when none is
// given.
TEST(RcCompiler, ClassicDialogTakesTheDefaultStyleAndWordIds) {
    CompiledScript script = CompileText(R"(
2 DIALOG 1, 2, 3, 4
CAPTION "C"
MENU 9
BEGIN
    LTEXT "x", 5, 1, 1, 1, 1
    ICON 107, -1, 2, 2
END
)");
    // No STYLE: WS_POPUP | WS_BORDER | WS_SYSMENU, and CAPTION adds WS_CAPTION; no FONT, no font data.
    EXPECT_EQ(Only(script, kDialog).bytes,
              Concat({Dword(0x80C80000), Dword(0), Words({2, 1, 2, 3, 4}), Words({0xFFFF, 9, 0}), Utf16z("C"),
                      Dword(0x50020000), Dword(0), Words({1, 1, 1, 1, 5}), Words({0xFFFF, 0x82}), Utf16z("x"),
                      Words({0}), Dword(0x50000003), Dword(0), Words({2, 2, 0, 0, 0xFFFF}),
                      Words({0xFFFF, 0x82}), Words({0xFFFF, 107}), Words({0})}));
}

TEST(RcCompiler, ControlStatementsImplyTheirStyles) {
    struct Case {
        const char* control;
        uint32_t style;
    };
    // All controls start from child and visible, 0x50000000; 0x10000 is the tab stop and 0x20000
    // the group mark. Given styles are added to the implied ones and NOT takes bits away, even
    // implied ones: the last LTEXT starts with 0x50020000, gains 0x10000, loses 0x20000 and ends
    // as 0x50010000.
    const Case cases[] = {
        {R"(PUSHBUTTON "a",1,0,0,1,1)", 0x50010000},
        {R"(DEFPUSHBUTTON "a",1,0,0,1,1,0x20000)", 0x50030001},
        {R"(CHECKBOX "a",1,0,0,1,1)", 0x50010002},
        {R"(RADIOBUTTON "a",1,0,0,1,1)", 0x50000004},
        {R"(AUTORADIOBUTTON "a",1,0,0,1,1)", 0x50000009},
        {R"(GROUPBOX "a",1,0,0,1,1)", 0x50000007},
        {R"(LTEXT "a",1,0,0,1,1,0x80)", 0x50020080},
        {R"(CTEXT "a",1,0,0,1,1)", 0x50020001},
        {R"(RTEXT "a",1,0,0,1,1)", 0x50020002},
        {R"(ICON 7,1,0,0,20,20)", 0x50000003},
        {R"(CONTROL "a",1,"Static",3,0,0,1,1)", 0x50000003},
        {R"(PUSHBUTTON "a",1,0,0,1,1,NOT 0x10000)", 0x50000000},
        {R"(LTEXT "a",1,0,0,1,1,0x10000 | NOT 0x20000)", 0x50010000},
    };
    for (const Case& c : cases) {
        CompiledScript script =
            CompileText(std::string("1 DIALOG 0,0,9,9\nSTYLE 0\nBEGIN\n") + c.control + "\nEND\n");
        const std::vector<uint8_t>& bytes = Only(script, kDialog).bytes;
        // Stops before the bytes up to index 27 are read from a result that is too short.
        ASSERT_GE(bytes.size(), 28u) << c.control;
        // The header without caption, menu, class or font takes 24 bytes; the item's style follows.
        uint32_t style =
            bytes[24] | bytes[25] << 8 | bytes[26] << 16 | static_cast<uint32_t>(bytes[27]) << 24;
        EXPECT_EQ(style, c.style) << c.control;
    }
}

// The directory is 6 bytes plus two entries of 16, so the first image begins at 38. The images are
// 56 and 72 bytes long, which puts the second at 94.
std::string IconFile() {
    // Two images whose directory leaves planes and bit count 0; their bitmap headers say 1 and 4.
    auto image = [](uint8_t size) {
        // An icon's bitmap header gives twice the image height, because it covers the colour image
        // and the mask below it.
        std::vector<uint8_t> header = Concat({Dword(40), Dword(size), Dword(size * 2), Words({1, 4})});
        header.resize(40 + size, 0xAB);
        return header;
    };
    std::vector<uint8_t> small = image(16), large = image(32);
    std::vector<uint8_t> file = Concat({Words({0, 1, 2}),
                                        {16, 16, 16, 0},
                                        Words({0, 0}),
                                        Dword(static_cast<uint32_t>(small.size())),
                                        Dword(38),
                                        {32, 32, 16, 0},
                                        Words({0, 0}),
                                        Dword(static_cast<uint32_t>(large.size())),
                                        Dword(static_cast<uint32_t>(38 + small.size())),
                                        small,
                                        large});
    return std::string(file.begin(), file.end());
}

TEST(RcCompiler, IconsBecomeNumberedImagesAndAGroupDirectory) {
    // Both statements name the same file, yet each gets image resources of its own.
    CompiledScript script =
        CompileFiles({{"test.rc", "app ICON \"a.ico\"\n7 ICON \"a.ico\"\n"}, {"a.ico", IconFile()}});
    ASSERT_EQ(script.resources.size(), 6u);
    std::string file = IconFile();
    for (uint16_t ordinal : {1, 2, 3, 4}) {
        // The order is images 1 and 2, group, images 3 and 4, group. Images 3 and 4 thus sit at
        // indexes 3 and 4, one place later than images 1 and 2 would suggest.
        const CompiledResource& icon = script.resources[ordinal <= 2 ? ordinal - 1 : ordinal];
        EXPECT_EQ(icon.type, kIcon);
        EXPECT_EQ(icon.name, (ResourceId{ordinal, {}}));
        size_t offset = ordinal % 2 ? 38 : 38 + 56;
        size_t size = ordinal % 2 ? 56 : 72;
        EXPECT_EQ(icon.bytes, std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + size));
    }
    const CompiledResource& group = script.resources[2];
    EXPECT_EQ(group.type, kGroupIcon);
    EXPECT_EQ(group.name, (ResourceId{0, "APP"}));
    // A group entry takes its planes and bit count from the bitmap header, 1 and 4 here, and ends
    // in the image's ordinal where the file has an offset.
    EXPECT_EQ(group.bytes, Concat({Words({0, 1, 2}),
                                   {16, 16, 16, 0},
                                   Words({1, 4}),
                                   Dword(56),
                                   Words({1}),
                                   {32, 32, 16, 0},
                                   Words({1, 4}),
                                   Dword(72),
                                   Words({2})}));
    EXPECT_EQ(script.resources[5].name, (ResourceId{7, {}}));
    // The first entry starts at byte 6 and its ordinal lies 12 bytes into it, at 18.
    EXPECT_EQ(script.resources[5].bytes[18], 3);  // the second statement's images are 3 and 4
}

TEST(RcCompiler, LanguageAppliesToWhatFollowsOrToOneResourceFromItsHeader) {
    CompiledScript script = CompileText(R"(
1 ACCELERATORS BEGIN "a", 1 END
LANGUAGE 0x0C, 0x01
2 ACCELERATORS BEGIN "a", 1 END
3 ACCELERATORS LANGUAGE 0x0C, 0x02 BEGIN "a", 1 END
4 DIALOG 0, 0, 1, 1 LANGUAGE 0x09, 0x01 BEGIN END
5 ACCELERATORS BEGIN "a", 1 END
)");
    std::vector<uint16_t> languages;
    for (const CompiledResource& resource : script.resources) {
        languages.push_back(resource.language);
    }
    // The language is sublanguage << 10 | primary, so 0x0C, 0x01 gives 0x040C. Resource 5 has
    // 0x040C again, which shows that the headers of 3 and 4 did not change the script's current
    // language.
    EXPECT_EQ(languages, (std::vector<uint16_t>{0x0409, 0x040C, 0x080C, 0x0409, 0x040C}));
}

// An identifier with no macro behind it is accepted as a name, so a missing #define shows up as a
// string name and not as an error.
TEST(RcCompiler, NamesAreOrdinalsOrUpperCaseStrings) {
    CompiledScript script = CompileText(R"(
#define KNOWN 40
KNOWN ACCELERATORS BEGIN "a", 1 END
Misspelt ACCELERATORS BEGIN "a", 1 END
"quoted" ACCELERATORS BEGIN "a", 1 END
)");
    ASSERT_EQ(script.resources.size(), 3u);
    EXPECT_EQ(script.resources[0].name, (ResourceId{40, {}}));
    EXPECT_EQ(script.resources[1].name, (ResourceId{0, "MISSPELT"}));
    EXPECT_EQ(script.resources[2].name, (ResourceId{0, "QUOTED"}));
}

}  // namespace
}  // namespace rc::testing
