// The program's own resources, compiled from shell/resources/vorpek.rc, as the layer loads them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "shell/resources/resource.h"
#include "win32/gdi/icon.h"
#include "win32/user/dialog_template.h"
#include "win32/user/menu_resource.h"
#include "win32/user/resource.h"

namespace {

using win32::ProgramInstance;

// LoadStringA returns the number of characters without the terminating zero, 6 for either name.
// Both buffers start as "junk", so a load that wrote nothing could not pass the text comparisons.
TEST(ProgramResources, StringsGiveTheTitleAndTheClassName) {
    char title[100] = "junk", className[100] = "junk";
    EXPECT_EQ(LoadStringA(ProgramInstance(), IDS_APP_TITLE, title, 100), 6);
    EXPECT_STREQ(title, "Vorpek");
    EXPECT_EQ(LoadStringA(ProgramInstance(), IDC_VORPEK, className, 100), 6);
    EXPECT_STREQ(className, "VORPEK");
}

// One line per item: its depth, text, id and flags.
void Describe(const std::vector<win32::user::MenuItem>& items, int depth, std::ostringstream& out) {
    // An item is written before its children, which follow one level deeper, so the order of the
    // lines and their depth numbers together fix the shape of the tree.
    for (const win32::user::MenuItem& item : items) {
        // The stream keeps its number base, so it goes back to decimal after the flags. Without
        // that, the next depth and id would come out in hex: 105 would print as 69.
        out << depth << " " << item.text << " " << item.id << " " << std::hex << item.flags << std::dec
            << "\n";
        Describe(item.items, depth + 1, out);
    }
}

// The whole tree is flattened to text and compared at once, so a missing, moved or wrongly nested
// item shows as a differing line. Flags of 10 are MF_POPUP in hex. "&Help" closes the top level
// and still prints 10, and "E&xit" closes its popup and prints 0, so the template's end marker,
// 0x80, must not be left in the flags.
TEST(ProgramResources, MenuHasTheGamesTreeOfPlainEnabledItems) {
    HMENU menu = LoadMenuA(ProgramInstance(), MAKEINTRESOURCE(IDC_VORPEK));
    const win32::user::Menu* tree = win32::user::MenuOf(menu);
    ASSERT_NE(tree, nullptr);
    std::ostringstream described;
    Describe(tree->items, 1, described);
    EXPECT_EQ(described.str(),
              "1 &File 0 10\n"
              "2 E&xit 105 0\n"
              "1 &Vorpek 0 10\n"
              "2 &New 32771 0\n"
              "2 &Settings 0 10\n"
              "3 &Size 32775 0\n"
              "3 &Level 32772 0\n"
              "3 Type 32774 0\n"
              "2 Reset Scores 32780 0\n"
              "1 &Help 0 10\n"
              "2 &About ... 104 0\n");
    // Each load builds a menu of its own.
    EXPECT_NE(LoadMenuA(ProgramInstance(), MAKEINTRESOURCE(IDC_VORPEK)), menu);
    // The address of a local stream stands in for a handle that no menu load returned. MenuOf has
    // to answer null for it, not treat the memory there as a menu.
    EXPECT_EQ(win32::user::MenuOf(reinterpret_cast<HMENU>(&described)), nullptr);
}

// The expected values of one control. The id is 32 bits wide because an extended template stores
// it so: the same "no id" value is 0xFFFFFFFF in IDD_PLAYTYPE and 0xFFFF in the plain templates.
struct Control {
    DWORD id;
    WORD classAtom;
    const char* text;  // nullptr: icon 107
    int x, y, cx, cy;
    DWORD style;
    DWORD exStyle = 0;
};

// In a template a predefined window class is stored as a number instead of a name: 0x80 is the
// button class and 0x82 the static one.
constexpr WORD kButton = 0x80, kStatic = 0x82;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON;
// DS_SETFONT announces that font data follows the caption in the template, which is why the test
// can demand a font of every dialog.
constexpr DWORD kFrame = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

struct Dialog {
    int id;
    bool extended;
    DWORD style;
    std::array<int, 4> rect;  // x, y, width, height
    const char* caption;
    const char* face;
    std::vector<Control> controls;
};

// Controls stand in template order, which follows neither their ids nor their positions: in
// IDD_BOARDSIZE id 1020 comes before 1002 and 1001. They are compared by index, so an entry put in
// the wrong place fails even when all its values are right.
const Dialog kDialogs[] = {
    {IDD_ABOUTBOX,
     false,
     kFrame,
     {12, 17, 126, 86},
     "About",
     "System",
     {{2, kStatic, nullptr, 8, 9, 20, 20, kChild | SS_ICON},
      {0xFFFF, kStatic, "Vorpek Version 1.0", 36, 7, 66, 18, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP},
      {IDOK, kButton, "OK", 47, 52, 30, 11, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP}}},
    {IDD_PLAYTYPE,
     true,
     kFrame,
     {5, 5, 127, 127},
     "Size",
     "MS Sans Serif",
     {{IDOK, kButton, "OK", 60, 15, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, WS_EX_STATICEDGE},
      {IDCANCEL, kButton, "Cancel", 60, 31, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP, WS_EX_STATICEDGE},
      {0xFFFFFFFF, kStatic, nullptr, 15, 14, 20, 20, kChild | SS_ICON},
      {1001, kButton, "Computer <> Computer", 15, 96, 88, 10, kRadio},
      {1003, kButton, "PlayType", 14, 56, 97, 57, kChild | BS_GROUPBOX},
      {1020, kButton, "Human <> Computer", 15, 70, 81, 10, kRadio},
      {1002, kButton, "Human <> Human", 15, 83, 73, 10, kRadio}}},
    {IDD_LEVEL,
     false,
     kFrame | WS_POPUP,
     {5, 5, 130, 135},
     "Dialog",
     "MS Sans Serif",
     {{IDOK, kButton, "OK", 61, 17, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {IDCANCEL, kButton, "Cancel", 61, 33, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
      {0xFFFF, kStatic, nullptr, 17, 18, 20, 20, kChild | SS_ICON},
      {0xFFFF, kButton, "Level", 31, 58, 65, 62, kChild | BS_GROUPBOX},
      {1020, kButton, "Level 1", 42, 69, 39, 10, kRadio},
      {1002, kButton, "Level 2", 42, 81, 39, 10, kRadio},
      {1001, kButton, "Level 3", 42, 92, 36, 11, kRadio},
      {1031, kButton, "Level 4", 42, 103, 36, 11, kRadio}}},
    {IDD_BOARDSIZE,
     false,
     kFrame | WS_POPUP,
     {5, 5, 119, 130},
     "Dialog",
     "MS Sans Serif",
     {{IDOK, kButton, "OK", 62, 14, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {IDCANCEL, kButton, "Cancel", 62, 31, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
      {1011, kButton, "SizeType", 7, 54, 105, 62, kChild | BS_GROUPBOX | WS_GROUP},
      {1020, kButton, "4 x 4", 11, 67, 31, 10, kRadio},
      {1002, kButton, "5 x 5", 11, 79, 31, 10, kRadio},
      {1001, kButton, "6 x 6", 11, 90, 31, 10, kRadio},
      {1031, kButton, "7 x 7", 11, 102, 31, 10, kRadio},
      {0xFFFF, kStatic, nullptr, 24, 19, 21, 20, kChild | SS_ICON},
      {1032, kButton, "8 x 8", 59, 67, 31, 10, kRadio},
      {1033, kButton, "9 x 9", 59, 79, 31, 10, kRadio},
      {1035, kButton, "10 x 10", 59, 90, 39, 10, kRadio},
      {1036, kButton, "20 x 20", 59, 102, 39, 10, kRadio}}},
};

// Runs the four templates through one parser, although IDD_PLAYTYPE uses the extended layout and
// the others the plain one. The traces name the dialog and the control, counted from 1, in any
// failure.
TEST(ProgramResources, DialogTemplatesHoldTheirControlsInTemplateOrder) {
    for (const Dialog& expected : kDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(expected.id));
        std::optional<win32::user::DialogTemplate> dialog = win32::user::ParseDialogTemplate(
            win32::user::FindResourceBytes(ProgramInstance(), RT_DIALOG, MAKEINTRESOURCE(expected.id)));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->extended, expected.extended);
        EXPECT_EQ(dialog->style, expected.style);
        EXPECT_EQ(dialog->exStyle, 0u);
        EXPECT_EQ((std::array<int, 4>{dialog->x, dialog->y, dialog->cx, dialog->cy}), expected.rect);
        EXPECT_EQ(dialog->caption, expected.caption);
        ASSERT_TRUE(dialog->font);
        EXPECT_EQ(dialog->font->pointSize, 8);
        EXPECT_EQ(dialog->font->face, expected.face);
        // A plain template stores only a point size and a face name. The same weight 0, no italic
        // and charset 1 are expected of both layouts, so for a plain one the parser has to supply
        // them itself.
        EXPECT_EQ(dialog->font->weight, 0);
        EXPECT_FALSE(dialog->font->italic);
        EXPECT_EQ(dialog->font->charset, 1);
        // This has to stop the test on a mismatch, because the loop below indexes the parsed items
        // by the expected count.
        ASSERT_EQ(dialog->items.size(), expected.controls.size());
        for (size_t i = 0; i < expected.controls.size(); ++i) {
            const Control& want = expected.controls[i];
            const win32::user::DialogItem& item = dialog->items[i];
            SCOPED_TRACE("control " + std::to_string(i + 1));
            EXPECT_EQ(item.id, want.id);
            EXPECT_EQ(item.classAtom, want.classAtom);
            // A control carries either text or the number of an icon. A null expected text
            // therefore means ordinal IDI_VORPEK with an empty string, and any other text means
            // ordinal 0.
            EXPECT_EQ(item.textOrdinal, want.text ? 0 : IDI_VORPEK);
            EXPECT_EQ(item.text, want.text ? want.text : "");
            EXPECT_EQ((std::array<int, 4>{item.x, item.y, item.cx, item.cy}),
                      (std::array<int, 4>{want.x, want.y, want.cx, want.cy}));
            EXPECT_EQ(item.style, want.style);
            EXPECT_EQ(item.exStyle, want.exStyle);
        }
    }
}

// Every shorter prefix of a whole menu or dialog template is refused, never read as something else.
TEST(ProgramResources, TruncatedMenusAndTemplatesAreRefused) {
    std::span<const std::byte> menu =
        win32::user::FindResourceBytes(ProgramInstance(), RT_MENU, MAKEINTRESOURCE(IDC_VORPEK));
    std::vector<std::span<const std::byte>> dialogs;
    for (const Dialog& dialog : kDialogs) {
        dialogs.push_back(
            win32::user::FindResourceBytes(ProgramInstance(), RT_DIALOG, MAKEINTRESOURCE(dialog.id)));
    }
    // A separate module keeps the cut menus apart from the program's own resources. It is static,
    // like the data registered under it, because the registration outlasts the test body.
    static HINSTANCE__ module{};
    // The table must outlive its registration, as compiled tables do.
    static std::vector<unsigned char> copy(menu.size());
    std::transform(menu.begin(), menu.end(), copy.begin(),
                   [](std::byte b) { return std::to_integer<unsigned char>(b); });
    static std::vector<win32::user::Resource> prefixes;
    for (size_t size = 0; size < copy.size(); ++size) {
        // Type 4 is RT_MENU. Names are one more than the length, so the empty prefix is resource 1
        // and number 0 is never used as a name. The loop stops before the full length, so the
        // complete menu is not in the table.
        prefixes.push_back({{4, {}}, {static_cast<WORD>(size + 1), {}}, 0, std::span(copy).first(size)});
    }
    // Registered only once the vector is full, since push_back may move the entries to new storage
    // as it grows.
    win32::user::RegisterResources(&module, prefixes);
    for (size_t size = 0; size < copy.size(); ++size) {
        EXPECT_EQ(LoadMenuA(&module, MAKEINTRESOURCE(size + 1)), nullptr) << "menu cut to " << size;
    }
    for (std::span<const std::byte> dialog : dialogs) {
        // The full template must parse first. Otherwise the refusals below could come from a
        // parser that rejects everything, not from the cut.
        ASSERT_TRUE(win32::user::ParseDialogTemplate(dialog));
        for (size_t size = 0; size < dialog.size(); ++size) {
            EXPECT_FALSE(win32::user::ParseDialogTemplate(dialog.first(size))) << "template cut to " << size;
        }
    }
}

// Loading the icon twice gives the same handle, whereas each menu load gives a new one.
TEST(ProgramResources, IconIsOne32By32ImageDrawnFromTheTopLeft) {
    HICON icon = LoadIconA(ProgramInstance(), MAKEINTRESOURCE(IDI_VORPEK));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(ProgramInstance(), MAKEINTRESOURCE(IDI_VORPEK)), icon);
    const win32::gdi::IconImage* image = win32::gdi::IconImageOf(icon);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 32);
    // Pixels are stored row by row from the top, so (2, 3) is element 3 * 32 + 2 = 98. The size
    // checks above must come first, because the index assumes a width of 32.
    auto at = [&](int x, int y) { return image->argb[y * 32 + x]; };
    // Only the alpha byte is compared; the colour bits of a transparent pixel are left open.
    EXPECT_EQ(at(0, 0) >> 24, 0u) << "the corners are transparent";
    EXPECT_EQ(at(2, 0), 0xFF000064u) << "dark blue ground";
    EXPECT_EQ(at(2, 3), 0xFF000064u) << "left half of a byte whose right half is the grid";
    EXPECT_EQ(at(3, 3), 0xFFFFFFFFu) << "the grid's top-left corner";
    EXPECT_EQ(at(7, 7), 0xFF0000E6u) << "the blue disc in the top-left cell";
    EXPECT_EQ(at(22, 22), 0xFFC800C8u) << "the magenta triangle at the bottom right";
}

}  // namespace
