// The dialog keyboard interface, key by key: Tab over tab stops, arrows within a group (clicking
// automatic radio buttons), Enter, Esc and mnemonics.
#include <gtest/gtest.h>

#include <optional>

#include "dialog_fixture.h"
#include "dialog_test_ids.h"

namespace dialog_test {
namespace {

using win32::headless::Modifiers;

// One key press and its outcome: focus, checked and defaultId prepare the dialog, key, character
// and modifiers are the input, and the remaining fields are what must follow. 0 can mean "none"
// because no control in these rows has that id.
struct KeyRow {
    const char* name;
    int dialog;
    int focus;      // the control that has the focus before the key
    int checked;    // the radio button checked before the key, or 0
    int defaultId;  // DM_SETDEFID before the key, or 0 for the template's default
    UINT key;
    char character;
    Modifiers modifiers;
    std::optional<Command> command;  // the WM_COMMAND the dialog gets, if any
    int focusAfter;
    int checkedAfter;  // the radio button checked afterwards, or 0
};

constexpr Modifiers none{};
constexpr Modifiers shift{.shift = true};
constexpr Modifiers alt{.alt = true};
// The true demands that lParam be the button's own handle. Rows on IDD_LONE, where Enter and Esc
// have no matching button, spell out a Command with false instead.
constexpr Command clicked(int id) { return {id, BN_CLICKED, true}; }

// On IDD_KEYS the Tab rows together describe one cycle: OK, Cancel, one radio button, Apply, and
// back to OK. The radio group counts as a single stop, entered at the checked button: from Cancel,
// Tab reaches IDC_RED when none is checked but IDC_GREEN when that one is. Arrows stay inside a
// group, so Down from IDC_BLUE wraps to IDC_RED.
const KeyRow rows[] = {
    {"tab to the next tab stop", IDD_KEYS, IDOK, 0, 0, VK_TAB, '\t', none, {}, IDCANCEL, 0},
    {"tab to the first radio button", IDD_KEYS, IDCANCEL, 0, 0, VK_TAB, '\t', none, {}, IDC_RED, 0},
    {"tab past the label", IDD_KEYS, IDC_RED, 0, 0, VK_TAB, '\t', none, {}, IDC_APPLY, 0},
    {"tab skips the disabled button and wraps", IDD_KEYS, IDC_APPLY, 0, 0, VK_TAB, '\t', none, {}, IDOK, 0},
    {"shift+tab wraps backwards", IDD_KEYS, IDOK, 0, 0, VK_TAB, '\t', shift, {}, IDC_APPLY, 0},
    {"tab comes back to the checked radio button",
     IDD_KEYS,
     IDCANCEL,
     IDC_GREEN,
     0,
     VK_TAB,
     '\t',
     none,
     {},
     IDC_GREEN,
     IDC_GREEN},
    {"down moves and clicks", IDD_KEYS, IDC_RED, IDC_RED, 0, VK_DOWN, 0, none, clicked(IDC_GREEN), IDC_GREEN,
     IDC_GREEN},
    {"down wraps at the group's end", IDD_KEYS, IDC_BLUE, 0, 0, VK_DOWN, 0, none, clicked(IDC_RED), IDC_RED,
     IDC_RED},
    {"up wraps at the group's start", IDD_KEYS, IDC_RED, 0, 0, VK_UP, 0, none, clicked(IDC_BLUE), IDC_BLUE,
     IDC_BLUE},
    {"right moves like down", IDD_KEYS, IDC_GREEN, IDC_GREEN, 0, VK_RIGHT, 0, none, clicked(IDC_BLUE),
     IDC_BLUE, IDC_BLUE},
    {"arrows move between push buttons without a command",
     IDD_KEYS,
     IDOK,
     0,
     0,
     VK_DOWN,
     0,
     none,
     {},
     IDCANCEL,
     0},
    {"arrows skip the label and the disabled button",
     IDD_KEYS,
     IDC_APPLY,
     0,
     0,
     VK_DOWN,
     0,
     none,
     {},
     IDC_APPLY,
     0},
    {"enter on the default button", IDD_KEYS, IDOK, 0, 0, VK_RETURN, '\r', none, clicked(IDOK), IDOK, 0},
    {"enter on another push button presses it", IDD_KEYS, IDCANCEL, 0, 0, VK_RETURN, '\r', none,
     clicked(IDCANCEL), IDCANCEL, 0},
    {"enter on a radio button presses the default", IDD_KEYS, IDC_RED, IDC_RED, 0, VK_RETURN, '\r', none,
     clicked(IDOK), IDC_RED, IDC_RED},
    {"enter with a disabled default does nothing",
     IDD_KEYS,
     IDC_RED,
     0,
     IDC_OFF,
     VK_RETURN,
     '\r',
     none,
     {},
     IDC_RED,
     0},
    {"enter without any default gives IDOK", IDD_LONE, IDC_ONE, 0, 0, VK_RETURN, '\r', none,
     Command{IDOK, BN_CLICKED, false}, IDC_ONE, 0},
    {"escape gives IDCANCEL", IDD_KEYS, IDC_RED, 0, 0, VK_ESCAPE, 0x1B, none, clicked(IDCANCEL), IDC_RED, 0},
    {"escape without a Cancel button", IDD_LONE, IDC_ONE, 0, 0, VK_ESCAPE, 0x1B, none,
     Command{IDCANCEL, BN_CLICKED, false}, IDC_ONE, 0},
    {"a letter presses the push button it names", IDD_KEYS, IDC_RED, 0, 0, 'A', 'a', none, clicked(IDC_APPLY),
     IDC_RED, 0},
    {"alt+letter focuses and clicks a radio button", IDD_KEYS, IDOK, 0, 0, 'G', 'g', alt, clicked(IDC_GREEN),
     IDC_GREEN, IDC_GREEN},
    {"a label's letter moves the focus past it", IDD_KEYS, IDOK, 0, 0, 'N', 'n', none, {}, IDC_APPLY, 0},
    {"a letter that names nothing", IDD_KEYS, IDC_RED, 0, 0, 'X', 'x', none, {}, IDC_RED, 0},
};

// Each row gets a fresh dialog, so no focus, check mark or command carries over from the row
// before.
TEST(DialogKeyboard, EachKeyCommandsAndMovesTheFocusAsTheTableSays) {
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        int focusAfter = 0;
        int checkedAfter = 0;
        Session session;
        // Runs during WM_INITDIALOG, before the key is typed. Any WM_COMMAND that this preparation
        // caused would land in the same list and fail the row.
        session.init = [&row](HWND dialog, HWND) -> INT_PTR {
            if (row.checked) CheckRadioButton(dialog, IDC_RED, IDC_BLUE, row.checked);
            if (row.defaultId) SendMessageA(dialog, DM_SETDEFID, row.defaultId, 0);
            SetFocus(GetDlgItem(dialog, row.focus));
            // FALSE keeps the focus just set; TRUE would let the dialog manager give it to the
            // first control instead.
            return FALSE;
        };
        // Focus and check marks are read inside the probe because the dialog and its controls are
        // gone once CloseWithProbe returns.
        session.probe = [&](HWND dialog) {
            focusAfter = GetDlgCtrlID(GetFocus());
            // The list covers the radio buttons of both dialogs, so it relies on an id that the
            // open dialog lacks reading as unchecked.
            for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE, IDC_ONE}) {
                if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) checkedAfter = id;
            }
        };
        Open(row.dialog, session);
        win32::headless::TypeKey(row.key, row.character, row.modifiers);
        // Lets the dialog finish with the key before the probe is posted; otherwise the outcome
        // could be read too early.
        win32::headless::RunUntilIdle();
        CloseWithProbe();

        // The whole list is compared, so a repeated or additional command fails the row just as a
        // missing one does.
        const std::vector<Command> expected =
            row.command ? std::vector<Command>{*row.command} : std::vector<Command>{};
        EXPECT_EQ(Current().commands, expected);
        EXPECT_EQ(focusAfter, row.focusAfter);
        EXPECT_EQ(checkedAfter, row.checkedAfter);
    }
}

// The focus stays where the keys put it when the mouse goes down on the dialog between controls.
TEST(DialogKeyboard, AClickBetweenControlsLeavesTheFocus) {
    int focusAfter = 0;
    Session session;
    session.probe = [&](HWND) { focusAfter = GetDlgCtrlID(GetFocus()); };
    Open(IDD_KEYS, session);
    win32::headless::TypeKey(VK_TAB, '\t');  // OK -> Cancel
    win32::headless::RunUntilIdle();
    POINT corner{0, 0};
    ClientToScreen(Current().dialog, &corner);
    // IDD_KEYS has a client area of 240 x 163 pixels, so 230, 150 is still inside it, near the
    // bottom right corner.
    win32::headless::Click({corner.x + 230, corner.y + 150});  // right of the buttons, below them all
    win32::headless::RunUntilIdle();
    CloseWithProbe();
    // Cancel had the focus from the Tab, so OK here would mean that the click had reset it to the
    // first control.
    EXPECT_EQ(focusAfter, IDCANCEL);
}

}  // namespace
}  // namespace dialog_test
