// Input from the desktop: which window a press, a motion or a key reaches, with what position,
// and what the cursor, the close box, Alt+F4 and the window manager's changes do.
#include <gtest/gtest.h>
#include <windows.h>

#include "recorder.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using win32::drivers::CursorShape;

// Each test starts with a visible window at screen (100, 100) and one child in it, and with an
// empty recorder. `recorder` is a member, so its constructor has registered the window class
// before SetUp names it, and it outlives the windows that TearDown destroys.
class Input : public testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        top = CreateWindowExA(0, Recorder::ClassName(), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                              200, nullptr, nullptr, nullptr, nullptr);
        // A child's position is relative to its parent's client area. That area starts at (100,
        // 100) here, so the child covers screen x 150 to 189 and y 160 to 189.
        child = CreateWindowExA(0, Recorder::ClassName(), "", WS_CHILD | WS_VISIBLE, 50, 60, 40, 30, top,
                                nullptr, nullptr, nullptr);
        // Pumping comes before takeAll: messages still queued by the creation, such as a paint,
        // would otherwise be recorded in the middle of the test.
        Pump();
        recorder.takeAll();
    }
    void TearDown() override {
        // A test may already have closed the window, as the Alt+F4 test does.
        if (IsWindow(top)) DestroyWindow(top);
        Pump();
    }
    static void Pump() {
        MSG msg;
        // PeekMessageA returns at once when nothing waits, so this ends on an empty queue where
        // GetMessageA would block. TranslateMessage is what makes WM_CHAR and WM_SYSCHAR out of
        // the key messages.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // The messages in `interesting`, to `only` when it is set.
    std::vector<Received> Of(std::vector<UINT> interesting, HWND only = nullptr) {
        std::vector<Received> kept;
        // takeAll empties the recorder, so messages that the filter rejects are lost too. A test
        // that needs several kinds must ask for them in one call.
        for (const Received& r : recorder.takeAll())
            if (std::find(interesting.begin(), interesting.end(), r.message) != interesting.end() &&
                (!only || r.window == only))
                kept.push_back(r);
        return kept;
    }
    Recorder recorder;
    HWND top = nullptr, child = nullptr;
};

TEST_F(Input, APressReachesTheDeepestWindowUnderItInClientCoordinates) {
    struct Case {
        const char* what;
        POINT screen;
        HWND* window;
        POINT client;
    };
    // The third case sits on the child's right edge: 100 + 50 + 40 = 190 is the first column
    // outside it, so the press goes to the top window at client x 190 - 100 = 90.
    const std::vector<Case> cases = {
        {"the top window", {110, 120}, &top, {10, 20}},
        {"the child's corner", {150, 160}, &child, {0, 0}},
        {"just past the child", {190, 160}, &top, {90, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Click(c.screen);
        Pump();
        // Filtering by window leaves out whatever other windows receive for the same click. Three
        // messages mean one WM_SETCURSOR for the whole click, caused by the press and not by the
        // release.
        auto got = Of({WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}, *c.window);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].message, static_cast<UINT>(WM_SETCURSOR))
            << "the cursor is set before the press arrives";
        // The low word is the hit-test result, the high word the mouse message that led to the
        // request.
        EXPECT_EQ(got[0].lParam, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        EXPECT_EQ(got[1].message, static_cast<UINT>(WM_LBUTTONDOWN));
        EXPECT_EQ(got[1].window, *c.window);
        EXPECT_EQ(got[1].lParam, MAKELPARAM(c.client.x, c.client.y));
        EXPECT_EQ(got[1].wParam, static_cast<WPARAM>(MK_LBUTTON));
        EXPECT_EQ(got[2].message, static_cast<UINT>(WM_LBUTTONUP));
    }
}

TEST_F(Input, DisabledWindowsTakeNoInput) {
    EnableWindow(child, FALSE);
    headless::Click({150, 160});
    Pump();
    // No window is given, so a second press delivered anywhere, the disabled child included, would
    // break the count.
    auto got = Of({WM_LBUTTONDOWN});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].window, top) << "a disabled child lets the press through to its parent";

    EnableWindow(top, FALSE);
    const int beeps = headless::BeepCount();
    headless::Click({110, 120});
    headless::TypeKey('A', 'a');
    Pump();
    EXPECT_TRUE(Of({WM_LBUTTONDOWN, WM_KEYDOWN, WM_CHAR}).empty());
    // Both the click and the key were dropped, but the difference is 1, so the key made no sound.
    EXPECT_EQ(headless::BeepCount() - beeps, 1) << "a press on a disabled window beeps (HTERROR)";
    EnableWindow(top, TRUE);
}

TEST_F(Input, TheClassCursorComesBackWhenTheMouseMoves) {
    // SetCursor acts at once and lasts until the next motion. The WM_SETCURSOR that the motion
    // brings goes to DefWindowProcA, which puts back the arrow that Recorder registers for its
    // class.
    SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(headless::CurrentCursor(), CursorShape::Cross);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_CROSS), LoadCursorA(nullptr, IDC_CROSS)) << "shared handles";
    headless::MoveMouse({120, 130});
    Pump();
    EXPECT_EQ(headless::CurrentCursor(), CursorShape::Arrow);
    EXPECT_EQ(SetCursor(nullptr), LoadCursorA(nullptr, IDC_ARROW)) << "SetCursor returns the previous cursor";
    EXPECT_EQ(headless::CurrentCursor(), CursorShape::None);
}

TEST_F(Input, KeysGoToTheFocusAndTypeTheirCharacters) {
    SetFocus(child);
    // SetFocus sends its messages during the call, so they are recorded without a Pump.
    auto focus = Of({WM_KILLFOCUS, WM_SETFOCUS});
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].window, top);
    EXPECT_EQ(focus[0].message, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(focus[1].window, child);

    headless::TypeKey('Q', 'q');
    headless::PressKey(VK_MENU);
    headless::TypeKey('X', 'x', {.alt = true});
    headless::ReleaseKey(VK_MENU, {.alt = true});
    Pump();
    // Alt and the X typed with it arrive as system key messages, which this filter leaves out
    // apart from WM_SYSCHAR. What remains is down, character and up for Q, then the system
    // character for X.
    auto got = Of({WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_SYSCHAR});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(got[0].window, child);
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(got[1].wParam, static_cast<WPARAM>('q'));
    EXPECT_EQ(got[3].message, static_cast<UINT>(WM_SYSCHAR));
    EXPECT_EQ(got[3].wParam, static_cast<WPARAM>('x'));
    EXPECT_TRUE(got[3].lParam & (1 << 29)) << "the context code says Alt was down";
    // The high bit is set while a key is down; Pump has taken the release from the queue by now.
    EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0);
}

TEST_F(Input, AltF4AndTheCloseBoxCloseTheWindow) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Alt+F4");
        // The first round destroys the window, so the second builds a new pair and again discards
        // the messages of its creation.
        if (!IsWindow(top)) SetUp();
        if (closeBox) {
            headless::PressCloseBox(top);
        } else {
            headless::PressKey(VK_MENU);
            headless::TypeKey(VK_F4, 0, {.alt = true});
        }
        Pump();
        auto got = Of({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
        // The child may get a WM_DESTROY of its own, so the count can exceed three.
        ASSERT_GE(got.size(), 3u);
        EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(SC_CLOSE));
        EXPECT_EQ(got[1].message, static_cast<UINT>(WM_CLOSE));
        EXPECT_FALSE(IsWindow(top));
        // Alt must be up before the next round. It was never pressed in the close-box round.
        headless::ReleaseKey(VK_MENU);
        Pump();
    }
}

TEST_F(Input, TheWindowManagersChangesArriveAsSizeMessages) {
    headless::ResizeByUser(top, 400, 250);
    Pump();
    // WM_SIZE carries the client width in the low word of lParam and the height in the high word.
    // WM_PAINT comes second because it is made up only once the queue holds nothing else.
    auto got = Of({WM_SIZE, WM_PAINT}, top);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].lParam, MAKELPARAM(400, 250));
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_PAINT)) << "the class styles ask for a repaint";

    headless::Iconify(top);
    Pump();
    got = Of({WM_SIZE});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
    EXPECT_TRUE(IsIconic(top));
    headless::Deiconify(top);
    Pump();
    got = Of({WM_SIZE});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(SIZE_RESTORED));
    EXPECT_EQ(got[0].lParam, MAKELPARAM(400, 250));

    headless::MoveByUser(top, 5, 6);
    Pump();
    EXPECT_EQ(Of({WM_MOVE, WM_SIZE}).size(), 1u) << "a move alone: WM_MOVE and no WM_SIZE";
}

TEST_F(Input, MotionsWaitingTogetherArriveAsTheLatestOne) {
    // All four inputs wait before the single Pump. The first two motions merge into the later one,
    // (120, 130), which is client (20, 30). The click ends that run, so the last motion stays
    // separate. Every point is left of the child's x 150, so all of them belong to `top`.
    headless::MoveMouse({110, 110});
    headless::MoveMouse({120, 130});
    headless::Click({130, 140});
    headless::MoveMouse({140, 150});
    Pump();
    std::vector<std::pair<UINT, LPARAM>> got;
    for (const Received& r : Of({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}, top))
        got.push_back({r.message, r.lParam});
    const std::vector<std::pair<UINT, LPARAM>> expected = {{WM_MOUSEMOVE, MAKELPARAM(20, 30)},
                                                           {WM_LBUTTONDOWN, MAKELPARAM(30, 40)},
                                                           {WM_LBUTTONUP, MAKELPARAM(30, 40)},
                                                           {WM_MOUSEMOVE, MAKELPARAM(40, 50)}};
    EXPECT_EQ(got, expected) << "a press keeps its place between the motions around it";
}

TEST_F(Input, ALoopInsideAHandlerGetsTheInputThatFollows) {
    // A close box whose WM_CLOSE runs a loop of its own, as a "really quit?" box would: the key
    // pressed after the close request reaches that loop, in order.
    std::vector<UINT> inside;
    // A handler replaces DefWindowProcA for its message, so WM_CLOSE doesn't destroy the window
    // here. The handler refers to the local `inside`, which is gone by TearDown; DestroyWindow
    // there sends no WM_CLOSE that would call it.
    recorder.handle(WM_CLOSE, [&](HWND, UINT, WPARAM, LPARAM) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) inside.push_back(msg.message);
        return LRESULT{0};
    });
    headless::PressCloseBox(top);
    headless::TypeKey('A', 'a');
    Pump();
    // There is no WM_CHAR, because the inner loop never calls TranslateMessage.
    EXPECT_EQ(Describe(inside), Describe({WM_KEYDOWN, WM_KEYUP}));
    EXPECT_TRUE(IsWindow(top)) << "the handler kept the window";
}

TEST_F(Input, MessageBeepBeepsWhateverTheValue) {
    const int before = headless::BeepCount();
    for (UINT type : {0u, 10u, 0xFFFFFFFFu, static_cast<UINT>(MB_ICONHAND)}) EXPECT_TRUE(MessageBeep(type));
    EXPECT_EQ(headless::BeepCount() - before, 4);
}

}  // namespace
}  // namespace vorpek::test
