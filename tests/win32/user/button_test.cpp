// BUTTON by mouse (automatic radio groups, press and release with capture) and in the classic
// look, pixel by pixel.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialog_test_ids.h"
#include "tests/support/pixels.h"

namespace dialog_test {
namespace {

using win32::headless::Click;
using win32::headless::MoveMouse;
using win32::headless::PressMouse;
using win32::headless::ReleaseMouse;
using win32::headless::RunUntilIdle;

constexpr Command clicked(int id) { return {id, BN_CLICKED, true}; }

// The radio button checked in the Keys dialog, or 0.
int CheckedRadio(HWND dialog) {
    for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE}) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) return id;
    }
    return 0;
}

// Filled in by the probe while the dialog's controls still exist, and compared after the dialog
// has closed.
struct Outcome {
    int checked = 0;
    int focus = 0;
    bool redTabStop = false;
    bool greenTabStop = false;
};

// The session keeps a reference to outcome, so outcome has to live until the dialog is closed. Red
// starts out checked, which gives the tests a known button to lose its check mark.
Session Probing(Outcome& outcome) {
    Session session;
    session.init = [](HWND dialog, HWND) -> INT_PTR {
        CheckRadioButton(dialog, IDC_RED, IDC_BLUE, IDC_RED);
        return TRUE;
    };
    session.probe = [&outcome](HWND dialog) {
        outcome.checked = CheckedRadio(dialog);
        outcome.focus = GetDlgCtrlID(GetFocus());
        // Any nonzero result of the mask becomes true. The style is read from the live control
        // because the tab stop moves along with the check mark.
        outcome.redTabStop = GetWindowLongPtrA(GetDlgItem(dialog, IDC_RED), GWL_STYLE) & WS_TABSTOP;
        outcome.greenTabStop = GetWindowLongPtrA(GetDlgItem(dialog, IDC_GREEN), GWL_STYLE) & WS_TABSTOP;
    };
    return session;
}

TEST(Button, ClickingAnAutomaticRadioButtonChecksItAndClearsTheRestOfItsGroup) {
    Outcome outcome;
    Open(IDD_KEYS, Probing(outcome));
    Click(CentreOf(GetDlgItem(Current().dialog, IDC_GREEN)));
    // The click has to be handled before the next one is made, or the order of commands and focus
    // changes would not be settled.
    RunUntilIdle();
    Click(CentreOf(GetDlgItem(Current().dialog, IDC_BLUE)));
    RunUntilIdle();
    Click(CentreOf(GetDlgItem(Current().dialog, IDC_GREEN)));
    RunUntilIdle();
    CloseWithProbe();
    // One command for each click and none for the buttons that are unchecked as a result. Green
    // appears twice because Blue took the check mark in between.
    EXPECT_EQ(Current().commands,
              (std::vector<Command>{clicked(IDC_GREEN), clicked(IDC_BLUE), clicked(IDC_GREEN)}));
    EXPECT_EQ(outcome.checked, IDC_GREEN);
    EXPECT_EQ(outcome.focus, IDC_GREEN);
    EXPECT_TRUE(outcome.greenTabStop) << "the checked radio button is the group's tab stop";
    EXPECT_FALSE(outcome.redTabStop);
}

TEST(Button, APressReleasedOutsideTheButtonIsNoClick) {
    Outcome outcome;
    Open(IDD_KEYS, Probing(outcome));
    HWND blue = GetDlgItem(Current().dialog, IDC_BLUE);
    HWND cancel = GetDlgItem(Current().dialog, IDCANCEL);
    PressMouse(CentreOf(blue));
    RunUntilIdle();
    MoveMouse(CentreOf(cancel));
    ReleaseMouse(CentreOf(cancel));  // the button holds the mouse: Cancel hears nothing either
    RunUntilIdle();
    CloseWithProbe();
    EXPECT_TRUE(Current().commands.empty());
    // The check mark moves on a completed click, so Red keeps it although Blue was pressed and has
    // the focus.
    EXPECT_EQ(outcome.checked, IDC_RED);
    EXPECT_EQ(outcome.focus, IDC_BLUE) << "the press alone takes the focus";
}

TEST(Button, AButtonHeldDownLooksPressedUntilTheMouseLeavesIt) {
    Open(IDD_KEYS);
    HWND cancel = GetDlgItem(Current().dialog, IDCANCEL);
    auto pixel = [cancel](int x, int y) { return win32::headless::ClientPixel(cancel, x, y); };
    PressMouse(CentreOf(cancel));
    RunUntilIdle();
    // Going inwards from the corner, a pressed button shows one pixel of frame, one of shadow and
    // then its face. The highlight of the raised look is gone.
    EXPECT_EQ(pixel(0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(pixel(1, 1), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(pixel(2, 2), GetSysColor(COLOR_3DFACE));
    // The mouse button is still down during this move: the look follows the pointer, while the
    // capture stays with Cancel.
    MoveMouse(CentreOf(GetDlgItem(Current().dialog, IDOK)));
    RunUntilIdle();
    EXPECT_EQ(pixel(0, 0), GetSysColor(COLOR_3DHILIGHT)) << "raised again once the mouse is off it";
    ReleaseMouse(CentreOf(GetDlgItem(Current().dialog, IDOK)));
    RunUntilIdle();
    // The picture has to be taken before CloseWithProbe, while there is still a dialog to draw.
    if (HasFailure()) vorpek::test::SaveFailurePng(Current().dialog, "pressed");
    CloseWithProbe();
    EXPECT_TRUE(Current().commands.empty());
}

TEST(Button, PushButtonsCommandByMouseAndSpaceBar) {
    Session session;
    session.init = [](HWND dialog, HWND) -> INT_PTR {
        SetFocus(GetDlgItem(dialog, IDC_APPLY));
        // FALSE tells the dialog manager to keep the focus set here. With TRUE it would move to
        // the first tab stop, and the space bar would press another button.
        return FALSE;
    };
    Open(IDD_KEYS, session);
    win32::headless::TypeKey(VK_SPACE, ' ');
    RunUntilIdle();
    Click(CentreOf(GetDlgItem(Current().dialog, IDCANCEL)));
    RunUntilIdle();
    Click(CentreOf(GetDlgItem(Current().dialog, IDC_OFF)));  // disabled: no command
    RunUntilIdle();
    CloseWithProbe();
    // The space bar and the mouse give the same notification, so the parent cannot tell them
    // apart.
    EXPECT_EQ(Current().commands, (std::vector<Command>{clicked(IDC_APPLY), clicked(IDCANCEL)}));
}

// One sampled point of the look. The expected value is kept as an index for GetSysColor, not as a
// colour, so the table follows the system colours in use.
struct PixelRow {
    const char* name;
    int control;
    int x, y;    // control client coordinates
    int colour;  // the system colour of that part of the look
};

// OK is the focused default button (75 x 23), Cancel a plain one; Red is checked and Green not,
// their 12-pixel glyphs standing 2 pixels down in 16-pixel-high buttons. The look is drawn in the
// system colours (the classic scheme: face grey, highlight white, shadow dark grey, text black).
const PixelRow pixels[] = {
    {"default button frame", IDOK, 0, 0, COLOR_WINDOWFRAME},
    {"default button frame, far corner", IDOK, 74, 22, COLOR_WINDOWFRAME},
    {"default button bevel light", IDOK, 1, 1, COLOR_3DHILIGHT},
    {"default button bevel dark", IDOK, 73, 21, COLOR_3DDKSHADOW},
    {"default button inner shadow", IDOK, 72, 20, COLOR_3DSHADOW},
    {"default button face", IDOK, 5, 11, COLOR_3DFACE},
    {"focus dot", IDOK, 3, 3, COLOR_BTNTEXT},
    {"between focus dots", IDOK, 4, 3, COLOR_3DFACE},
    {"button bevel light", IDCANCEL, 0, 0, COLOR_3DHILIGHT},
    {"button bevel dark", IDCANCEL, 74, 22, COLOR_3DDKSHADOW},
    {"button inner shadow", IDCANCEL, 73, 21, COLOR_3DSHADOW},
    {"button face where focus would be", IDCANCEL, 3, 3, COLOR_3DFACE},
    {"radio outer ring, above", IDC_RED, 5, 2, COLOR_3DSHADOW},
    {"radio inner ring, above", IDC_RED, 5, 3, COLOR_3DDKSHADOW},
    {"radio outer ring, below", IDC_RED, 5, 13, COLOR_3DHILIGHT},
    {"radio well", IDC_RED, 3, 6, COLOR_WINDOW},
    {"radio dot", IDC_RED, 5, 7, COLOR_WINDOWTEXT},
    {"radio dot's rounded corner", IDC_RED, 4, 6, COLOR_WINDOW},
    {"unchecked radio well", IDC_GREEN, 5, 7, COLOR_WINDOW},
    {"radio button face right of the glyph", IDC_GREEN, 13, 1, COLOR_3DFACE},
};

// The default button's frame takes the outermost pixel, so its bevel lies one pixel further in
// than Cancel's: highlight at (1, 1) against (0, 0), dark edge at (73, 21) against (74, 22). Focus
// dots fall on every other pixel, hence text colour at x 3 and face at x 4. The radio glyph's 12
// rows run from 2 to 13, which is where its outer ring is sampled above and below.
TEST(Button, TheClassicLook) {
    Session session;
    session.init = [](HWND dialog, HWND) -> INT_PTR {
        CheckRadioButton(dialog, IDC_RED, IDC_BLUE, IDC_RED);
        return TRUE;  // the focus goes to OK
    };
    Open(IDD_KEYS, session);
    HWND dialog = Current().dialog;
    bool failed = false;
    for (const PixelRow& row : pixels) {
        const COLORREF got = win32::headless::ClientPixel(GetDlgItem(dialog, row.control), row.x, row.y);
        const COLORREF expected = GetSysColor(row.colour);
        EXPECT_EQ(got, expected) << row.name << " at " << row.x << ", " << row.y;
        failed = failed || got != expected;
    }

    // A disabled button writes its text in grey, and nothing in the text colour.
    HWND off = GetDlgItem(dialog, IDC_OFF);
    RECT client;
    GetClientRect(off, &client);
    int grey = 0, text = 0;
    // Stays 3 pixels inside the edge, because the bevel's shadow is grey too and would be counted
    // as text.
    for (int y = 3; y < client.bottom - 3; ++y) {
        for (int x = 3; x < client.right - 3; ++x) {
            const COLORREF pixel = win32::headless::ClientPixel(off, x, y);
            grey += pixel == GetSysColor(COLOR_GRAYTEXT);
            text += pixel == GetSysColor(COLOR_BTNTEXT);
        }
    }
    // Some grey is enough: the exact number would depend on the shapes of the letters.
    EXPECT_GT(grey, 0);
    EXPECT_EQ(text, 0);
    if (failed || HasFailure()) vorpek::test::SaveFailurePng(dialog, "classic_look");
    CloseWithProbe();
}

}  // namespace
}  // namespace dialog_test
