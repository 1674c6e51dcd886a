// DialogBoxParamA's modal loop and results, the close box, and where the dialog appears.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "dialog_fixture.h"
#include "dialog_test_ids.h"
#include "win32/gdi/dc.h"

namespace dialog_test {
namespace {

using win32::headless::ShownWindows;

// Tests use this for presence only; order and count of the recorded messages don't matter to it.
bool Saw(const std::vector<UINT>& messages, UINT message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

RECT ScreenRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

// Open returns with the dialog still running, so the first checks see it live. With no loop after
// the dialog, the 42 given to EndDialog becomes DialogBoxParamA's result and then the program's
// exit code.
TEST(DialogBox, ReturnsTheEndDialogResultAndDisablesTheOwnerMeanwhile) {
    Open(IDD_KEYS);
    ASSERT_FALSE(ShownWindows().empty());
    EXPECT_EQ(ShownWindows().front().window, Current().dialog);
    EXPECT_EQ(ShownWindows().front().kind, win32::drivers::WindowKind::Dialog);
    EXPECT_EQ(ShownWindows().front().title, "Keys");
    EXPECT_FALSE(IsWindowEnabled(Current().owner));

    EXPECT_EQ(CloseWithProbe(42), 42);
    EXPECT_TRUE(Current().ownerEnabledAfter);
    EXPECT_FALSE(IsWindow(Current().dialog));
}

TEST(DialogBox, TheOwnerIsStillPaintedWhileTheDialogRuns) {
    Open(IDD_KEYS);
    auto paints = [] {
        return std::count(Current().ownerMessages.begin(), Current().ownerMessages.end(), WM_PAINT);
    };
    // Opening the dialog may already have painted the owner, so the test compares with this count
    // rather than an absolute number.
    const auto before = paints();
    InvalidateRect(Current().owner, nullptr, TRUE);  // as an uncovering, or another thread, might
    PostMessageA(Current().owner, WM_NULL, 0, 0);    // wakes the dialog's loop
    win32::headless::RunUntilIdle();
    EXPECT_EQ(paints(), before + 1);
    CloseWithProbe();
}

// The dialog may re-enable only an owner that it disabled itself. This one is disabled before
// DialogBoxParamA is called, so it must still be disabled when the call returns.
TEST(DialogBox, AnOwnerDisabledBeforehandStaysDisabled) {
    Session session;
    session.ownerBefore = OwnerBefore::Disabled;
    Open(IDD_KEYS, session);
    EXPECT_EQ(CloseWithProbe(3), 3);
    EXPECT_FALSE(Current().ownerEnabledAfter);
}

TEST(DialogBox, EndDialogDuringInitDialogReturnsBeforeTheDialogShows) {
    Session session;
    session.init = [](HWND dialog, HWND) -> INT_PTR {
        EndDialog(dialog, 7);
        return TRUE;
    };
    Open(IDD_KEYS, session);
    // The dialog is already gone, so there is nothing to post a probe to; the test waits for the
    // exit code directly.
    EXPECT_EQ(win32::headless::WaitForExit(), 7);
    EXPECT_FALSE(Saw(Current().dialogMessages, WM_PAINT));
    EXPECT_FALSE(Saw(Current().ownerMessages, WM_ENABLE)) << "the owner was never disabled";
}

// The dialog's loop takes WM_QUIT off the queue and has to post it again, or the session's own
// GetMessageA loop would keep waiting. The 5 arrives as that loop's exit code, while
// DialogBoxParamA returns 0.
TEST(DialogBox, AQuitMessageEndsTheDialogAndReachesTheOuterLoop) {
    Session session;
    session.loopAfter = true;
    session.init = [](HWND, HWND) -> INT_PTR {
        PostQuitMessage(5);
        return TRUE;
    };
    Open(IDD_KEYS, session);
    EXPECT_EQ(win32::headless::WaitForExit(), 5);
    EXPECT_EQ(Current().result, 0);
    EXPECT_TRUE(Current().ownerEnabledAfter);
}

TEST(DialogBox, FailuresAreReportedByResult) {
    struct Row {
        const char* name;
        int dialog;
        OwnerBefore owner;
        INT_PTR result;
    };
    // A dialog that cannot be created gives -1, an invalid owner 0. The last row's owner is a
    // stale handle, not null: the fixture destroys the window but still passes its handle.
    const Row rows[] = {
        {"no such template", 999, OwnerBefore::Enabled, -1},
        {"a control of a class that does not exist", IDD_UNKNOWN_CLASS, OwnerBefore::Enabled, -1},
        {"an owner that is no window", IDD_KEYS, OwnerBefore::Destroyed, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Session session;
        session.ownerBefore = row.owner;
        Open(row.dialog, session);
        EXPECT_EQ(win32::headless::WaitForExit(), row.result);
        EXPECT_EQ(Current().dialog, nullptr) << "no dialog procedure ran WM_INITDIALOG";
    }
}

TEST(DialogBox, TheCloseBoxPostsCancel) {
    Open(IDD_KEYS);
    win32::headless::PressCloseBox(Current().dialog);
    win32::headless::RunUntilIdle();
    EXPECT_EQ(Current().commands, (std::vector<Command>{{IDCANCEL, BN_CLICKED, true}}));
    EXPECT_TRUE(IsWindow(Current().dialog)) << "only the dialog procedure ends the dialog";

    // Posted, not sent: nothing has arrived when WM_CLOSE returns, and the command waits in the queue.
    size_t commandsAfterClose = 0;
    bool queued = false;
    // Capturing locals by reference works because CloseWithProbe waits for the program to end
    // before the test reads them.
    Current().probe = [&](HWND dialog) {
        SendMessageA(dialog, WM_CLOSE, 0, 0);
        commandsAfterClose = Current().commands.size();
        MSG message;
        queued = PeekMessageA(&message, dialog, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) &&
                 LOWORD(message.wParam) == IDCANCEL;
    };
    CloseWithProbe();
    // The one command is from the earlier press of the close box. Had WM_CLOSE sent its command,
    // the dialog procedure would have recorded a second and this would be 2.
    EXPECT_EQ(commandsAfterClose, 1u);
    EXPECT_TRUE(queued);
}

TEST(DialogBox, AltF4AsksForCancelAsTheCloseBoxDoes) {
    Open(IDD_KEYS);
    win32::headless::TypeKey(VK_F4, 0, {.alt = true});
    win32::headless::RunUntilIdle();
    EXPECT_EQ(Current().commands, (std::vector<Command>{{IDCANCEL, BN_CLICKED, true}}));
    CloseWithProbe();
}

TEST(DialogBox, OpeningAndClosingLeavesNoObjectBehind) {
    Open(IDD_TEXTS);  // warms up what the desktop keeps for the process (fonts, classes)
    CloseWithProbe();
    const win32::gdi::ObjectCounts before = win32::gdi::LiveObjectCounts();
    for (int dialog : {IDD_KEYS, IDD_TEXTS}) {
        Open(dialog);
        win32::headless::TypeKey(VK_TAB, '\t');
        win32::headless::RunUntilIdle();
        CloseWithProbe();
    }
    EXPECT_EQ(win32::gdi::LiveObjectCounts(), before);
}

TEST(DialogBox, TheCloseBoxBeepsWhenCancelIsDisabled) {
    Session session;
    session.init = [](HWND dialog, HWND) -> INT_PTR {
        EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
        return TRUE;
    };
    Open(IDD_KEYS, session);
    // The test compares beeps as a difference, so earlier ones don't count.
    const int beeps = win32::headless::BeepCount();
    win32::headless::PressCloseBox(Current().dialog);
    win32::headless::RunUntilIdle();
    EXPECT_TRUE(Current().commands.empty());
    EXPECT_EQ(win32::headless::BeepCount(), beeps + 1);
    CloseWithProbe();
}

TEST(DialogBox, TheClientAreaStartsAtTheTemplatePositionFromTheOwnersClientCorner) {
    struct Row {
        const char* name;
        int dialog;
        RECT screen;
    };
    // Keys: 10, 10, 160, 100 units at 6 x 13; Far: 2000, 2000, 100, 50, pushed back inside the
    // 1280 x 1024 screen at the right and bottom.
    const Row rows[] = {
        {"from the owner",
         IDD_KEYS,
         {kOwnerCorner.x + 15, kOwnerCorner.y + 16, kOwnerCorner.x + 255, kOwnerCorner.y + 179}},
        {"pushed back on screen", IDD_FAR, {1130, 943, 1280, 1024}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(row.dialog);
        const RECT got = ScreenRect(Current().dialog);
        POINT client{0, 0};
        ClientToScreen(Current().dialog, &client);
        // Left and top come from the client area, right and bottom from the window rectangle, so
        // the row holds only if the frame adds nothing at the right and bottom.
        EXPECT_EQ((std::array{client.x, client.y, got.right, got.bottom}),
                  (std::array{row.screen.left, row.screen.top, row.screen.right, row.screen.bottom}));
        CloseWithProbe();
    }
}

}  // namespace
}  // namespace dialog_test
