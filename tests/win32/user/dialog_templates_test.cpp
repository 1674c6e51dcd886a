// The game's four dialog templates, opened over an owner window and laid out in pixels: the
// dialog's client area from the owner's client corner, every control in template order.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dialog_fixture.h"
#include "shell/resources/resource.h"
#include "tests/support/pixels.h"
#include "win32/gdi/icon.h"
#include "win32/user/dialog_state.h"
#include "win32/user/resource.h"

namespace dialog_test {
namespace {

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

// One expected control. Its place in the list matters, because the test pairs rows with controls
// by index; the id alone would not do, as IDC_STATIC can occur twice in one dialog.
struct ControlRow {
    int id;
    Box box;  // dialog client coordinates
    bool icon = false;
};

// The screen box already includes the owner's client corner. About's 124, 84 is 100, 50 plus 24,
// 34, which is what 12, 17 dialog units make at base units 8 x 16.
struct TemplateRow {
    int dialog;
    const char* caption;
    SIZE baseUnits;  // what MapDialogRect makes of 4 x 8 dialog units
    Box screen;      // the dialog's client area on the screen
    std::vector<ControlRow> controls;
};

// "System" 8 pt gives base units 8 x 16 (About); "MS Sans Serif" 8 pt 6 x 13 (the other three).
// Icon controls take the icon's 32 x 32 whatever the template says.
const TemplateRow templates[] = {
    {IDD_ABOUTBOX,
     "About",
     {8, 16},
     {124, 84, 252, 172},
     {{IDC_ABOUT_ICON, {16, 18, 32, 32}, true}, {IDC_STATIC, {72, 14, 132, 36}}, {IDOK, {94, 104, 60, 22}}}},
    {IDD_PLAYTYPE,
     "Size",
     {6, 13},
     {108, 58, 191, 206},
     {{IDOK, {90, 24, 75, 23}},
      {IDCANCEL, {90, 50, 75, 23}},
      {IDC_STATIC, {23, 23, 32, 32}, true},
      {IDC_COMPUTER_COMPUTER, {23, 156, 132, 16}},
      {IDC_PLAYTYPE_GROUP, {21, 91, 146, 93}},
      {IDC_HUMAN_COMPUTER, {23, 114, 122, 16}},
      {IDC_HUMAN_HUMAN, {23, 135, 110, 16}}}},
    {IDD_LEVEL,
     "Dialog",
     {6, 13},
     {108, 58, 195, 219},
     {{IDOK, {92, 28, 75, 23}},
      {IDCANCEL, {92, 54, 75, 23}},
      {IDC_STATIC, {26, 29, 32, 32}, true},
      {IDC_STATIC, {47, 94, 98, 101}},
      {IDC_LEVEL_1, {63, 112, 59, 16}},
      {IDC_LEVEL_2, {63, 132, 59, 16}},
      {IDC_LEVEL_3, {63, 150, 54, 18}},
      {IDC_LEVEL_4, {63, 167, 54, 18}}}},
    {IDD_BOARDSIZE,
     "Dialog",
     {6, 13},
     {108, 58, 179, 211},
     {{IDOK, {93, 23, 75, 23}},
      {IDCANCEL, {93, 50, 75, 23}},
      {IDC_SIZE_GROUP, {11, 88, 158, 101}},
      {IDC_SIZE_4, {17, 109, 47, 16}},
      {IDC_SIZE_5, {17, 128, 47, 16}},
      {IDC_SIZE_6, {17, 146, 47, 16}},
      {IDC_SIZE_7, {17, 166, 47, 16}},
      {IDC_STATIC, {36, 31, 32, 32}, true},
      {IDC_SIZE_8, {89, 109, 47, 16}},
      {IDC_SIZE_9, {89, 128, 47, 16}},
      {IDC_SIZE_10, {89, 146, 59, 16}},
      {IDC_SIZE_20, {89, 166, 59, 16}}}},
};

// Turns the window rectangle's exclusive right and bottom edges into a width and height, so boxes
// can be compared wherever the window stands.
Box ScreenBox(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The icon control shows icon 107 pixel for pixel where the icon is opaque.
void ExpectIconDrawn(HWND control) {
    const win32::gdi::IconImage* icon =
        win32::gdi::IconImageOf(LoadIconA(win32::ProgramInstance(), MAKEINTRESOURCE(IDI_VORPEK)));
    // A failed ASSERT returns from this helper only; the calling test goes on with its next
    // control.
    ASSERT_NE(icon, nullptr);
    int differing = 0;
    for (int y = 0; y < icon->height; ++y) {
        for (int x = 0; x < icon->width; ++x) {
            // Rows are stored one after another from the top, width pixels each, with alpha in the
            // highest byte.
            const uint32_t argb = icon->argb[static_cast<size_t>(y) * icon->width + x];
            // Where the icon is fully transparent the dialog's background shows through, so there
            // is no icon colour to compare.
            if ((argb >> 24) == 0) continue;
            // COLORREF keeps red in its lowest byte, the reverse of the icon's order, so the
            // channels are taken apart: 0xFF804020 becomes RGB(0x80, 0x40, 0x20).
            const COLORREF expected = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
            // Differences are counted rather than checked one by one, so a bad icon gives one
            // failure instead of up to 1024.
            differing += win32::headless::ClientPixel(control, x, y) != expected;
        }
    }
    EXPECT_EQ(differing, 0);
    if (differing) vorpek::test::SaveFailurePng(control, "icon");
}

TEST(DialogTemplates, TheGamesDialogsOpenLaidOutInPixels) {
    for (const TemplateRow& row : templates) {
        // Two of the templates share the caption "Dialog", so the trace adds the identifier to
        // tell them apart.
        SCOPED_TRACE(row.caption + std::string(" ") + std::to_string(row.dialog));
        int firstFocus = 0;
        LRESULT defaultId = 0;
        Session session;
        // wParam of WM_INITDIALOG names the control due to get the focus. Returning TRUE accepts
        // it, which the GetFocus check further down relies on.
        session.init = [&](HWND, HWND first) -> INT_PTR {
            firstFocus = GetDlgCtrlID(first);
            return TRUE;
        };
        // MapDialogRect scales x by a quarter and y by an eighth of the base units, so 4 x 8
        // dialog units come out as the base units themselves: 4 * 6 / 4 = 6 and 8 * 13 / 8 = 13.
        RECT units{0, 0, 4, 8};
        session.probe = [&](HWND dialog) {
            defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
            MapDialogRect(dialog, &units);
        };
        Open(row.dialog, session);
        HWND dialog = Current().dialog;
        ASSERT_NE(dialog, nullptr);

        char caption[64] = {};
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, row.caption);
        POINT corner{0, 0};
        ClientToScreen(dialog, &corner);
        // The corner is the client area's but the size is the window rectangle's, so the row
        // matches only if the frame adds nothing to the window's size.
        EXPECT_EQ((Box{corner.x, corner.y, ScreenBox(dialog).width, ScreenBox(dialog).height}), row.screen);

        const std::vector<HWND> controls = win32::user::DialogControls(dialog);
        // An ASSERT, because the loop below indexes both lists with the same i.
        ASSERT_EQ(controls.size(), row.controls.size());
        for (size_t i = 0; i < controls.size(); ++i) {
            SCOPED_TRACE("control " + std::to_string(i + 1));
            // Classic templates keep identifiers in 16 bits, so -1 reads back as 0xFFFF there.
            EXPECT_EQ(static_cast<WORD>(GetDlgCtrlID(controls[i])), static_cast<WORD>(row.controls[i].id));
            Box box = ScreenBox(controls[i]);
            // Moves the box from screen to client coordinates: About's icon at 140, 102 less the
            // corner 124, 84 gives 16, 18.
            box.left -= corner.x;
            box.top -= corner.y;
            EXPECT_EQ(box, row.controls[i].box);
            if (row.controls[i].icon) ExpectIconDrawn(controls[i]);
        }
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
        // The probe runs only now, so defaultId and units hold their results from this line on.
        EXPECT_EQ(CloseWithProbe(IDOK), IDOK);
        EXPECT_EQ(firstFocus, IDOK);
        // DM_GETDEFID answers with the id in the low word and DC_HASDEFID in the high word when
        // there is a default button.
        EXPECT_EQ(defaultId, MAKELRESULT(IDOK, DC_HASDEFID));
        EXPECT_EQ(units.right, row.baseUnits.cx);
        EXPECT_EQ(units.bottom, row.baseUnits.cy);
    }
}

// The radio buttons stand inside group boxes, which come before or after them in the template: a
// click anywhere on a radio button reaches it, never the frame around it.
TEST(DialogTemplates, EveryRadioButtonTakesTheClicksInsideItsGroupBox) {
    struct Row {
        int dialog;
        std::vector<int> radios;
    };
    const Row rows[] = {
        {IDD_PLAYTYPE, {IDC_COMPUTER_COMPUTER, IDC_HUMAN_COMPUTER, IDC_HUMAN_HUMAN}},
        {IDD_LEVEL, {IDC_LEVEL_1, IDC_LEVEL_2, IDC_LEVEL_3, IDC_LEVEL_4}},
        {IDD_BOARDSIZE,
         {IDC_SIZE_4, IDC_SIZE_5, IDC_SIZE_6, IDC_SIZE_7, IDC_SIZE_8, IDC_SIZE_9, IDC_SIZE_10, IDC_SIZE_20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        std::vector<int> checked;
        Session session;
        session.probe = [&](HWND dialog) {
            // Collects every checked button instead of stopping at the first, so two checked at
            // once would show up.
            for (int id : row.radios) {
                if (IsDlgButtonChecked(dialog, id)) checked.push_back(id);
            }
        };
        Open(row.dialog, session);
        std::vector<Command> expected;
        for (int id : row.radios) {
            HWND radio = GetDlgItem(Current().dialog, id);
            RECT r;
            GetWindowRect(radio, &r);
            // The outer points lie one pixel in from opposite corners. Right and bottom are
            // exclusive, so right - 2 mirrors left + 1: on a 47 x 16 button they are 1, 1 and 45,
            // 14.
            for (POINT at :
                 {POINT{r.left + 1, r.top + 1}, CentreOf(radio), POINT{r.right - 2, r.bottom - 2}}) {
                win32::headless::Click(at);
                win32::headless::RunUntilIdle();
                // A click on a button that is already checked still sends its command, so each
                // button adds three: the Type dialog's three buttons make nine.
                expected.push_back({id, BN_CLICKED, true});
            }
        }
        CloseWithProbe();
        EXPECT_EQ(Current().commands, expected);
        // The buttons are clicked in list order, so only the last may stay checked; the automatic
        // group must have cleared the others.
        EXPECT_EQ(checked, std::vector<int>{row.radios.back()}) << "one radio button checked in each dialog";
    }
}

// The Type dialog's OK and Cancel carry WS_EX_STATICEDGE: a thin sunken edge round the button.
TEST(DialogTemplates, TheTypeDialogsButtonsStandInAThinSunkenEdge) {
    Open(IDD_PLAYTYPE);
    struct Row {
        int id, x, y, colour;
    };
    // The buttons are 75 x 23, so 74, 22 is the last pixel. The outer ring is dark at the top left
    // and light at the bottom right. Inside it OK, as the default button, has a black frame at 1,
    // 1 that pushes its highlight in to 2, 2, while Cancel's highlight starts at 1, 1.
    const Row rows[] = {
        {IDOK, 0, 0, COLOR_3DSHADOW},      {IDOK, 74, 22, COLOR_3DHILIGHT},
        {IDOK, 1, 1, COLOR_WINDOWFRAME},   {IDOK, 2, 2, COLOR_3DHILIGHT},
        {IDCANCEL, 0, 0, COLOR_3DSHADOW},  {IDCANCEL, 74, 22, COLOR_3DHILIGHT},
        {IDCANCEL, 1, 1, COLOR_3DHILIGHT}, {IDCANCEL, 73, 21, COLOR_3DDKSHADOW},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(win32::headless::ClientPixel(GetDlgItem(Current().dialog, row.id), row.x, row.y),
                  GetSysColor(row.colour))
            << "control " << row.id << " at " << row.x << ", " << row.y;
    }
    // The picture has to be taken before CloseWithProbe destroys the dialog.
    if (HasFailure()) vorpek::test::SaveFailurePng(Current().dialog, "static_edge");
    CloseWithProbe();
}

}  // namespace
}  // namespace dialog_test
