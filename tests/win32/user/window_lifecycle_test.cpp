// Creating, showing, updating and destroying windows: the messages in their order, and the
// geometry of the client area.
#include <gtest/gtest.h>
#include <windows.h>

#include "recorder.h"
#include "test_menu.h"
#include "tests/support/pixels.h"
#include "win32/drivers/headless/desktop.h"
#include "win32/gdi/dc.h"

namespace vorpek::test {
namespace {

// The filter for the order tests. Messages outside this list may come in between without failing
// them.
const std::vector<UINT> kLifecycle = {WM_NCCREATE,   WM_CREATE,  WM_SHOWWINDOW, WM_ACTIVATE,
                                      WM_SETFOCUS,   WM_SIZE,    WM_MOVE,       WM_PAINT,
                                      WM_ERASEBKGND, WM_DESTROY, WM_NCDESTROY};

// Gives each test a recorder and destroys what it created. TearDown runs before the members are
// destroyed, so the recorder still exists while the last windows receive their destruction
// messages.
class WindowLifecycle : public testing::Test {
protected:
    void SetUp() override { win32::headless::Install(); }
    void TearDown() override {
        // Tests destroy some windows themselves, and destroying a parent takes its children along,
        // so a handle in the list may already be dead. A failed creation leaves a null here, which
        // IsWindow also turns away.
        for (HWND w : created)
            if (IsWindow(w)) DestroyWindow(w);
    }
    // The rectangle holds edges, not a size: the default {100, 50, 400, 250} makes a window 300
    // wide and 200 high at (100, 50). For a child the position counts from the parent's client
    // area.
    HWND Create(DWORD style, HWND parent = nullptr, RECT r = {100, 50, 400, 250},
                LPCSTR className = nullptr) {
        HWND w =
            CreateWindowExA(0, className ? className : Recorder::ClassName(), "Test", style, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr);
        created.push_back(w);
        return w;
    }
    // Takes everything recorded so far, so a test must empty the recorder after its setup if it
    // wants the order of one DestroyWindow alone.
    std::vector<std::pair<HWND, UINT>> DestructionOrder() {
        std::vector<std::pair<HWND, UINT>> order;
        for (const Received& r : recorder.takeAll())
            if (r.message == WM_DESTROY || r.message == WM_NCDESTROY) order.push_back({r.window, r.message});
        return order;
    }
    Recorder recorder;
    std::vector<HWND> created;
};

// Each take returns only what came since the one before, which splits the sequence into creation,
// first show and painting. A window created with WS_VISIBLE gets the show messages during
// creation, so the later ShowWindow must add none.
TEST_F(WindowLifecycle, CreationAndFirstShowSendTheirMessagesInOrder) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<UINT> create;
        std::vector<UINT> show;
    };
    const std::vector<Case> cases = {
        // An overlapped window learns its size from its first show, not at creation.
        {"overlapped",
         WS_OVERLAPPEDWINDOW,
         {WM_NCCREATE, WM_CREATE},
         {WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS, WM_SIZE, WM_MOVE}},
        {"popup",
         WS_POPUP,
         {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE},
         {WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS}},
        {"visible overlapped",
         WS_OVERLAPPEDWINDOW | WS_VISIBLE,
         {WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS, WM_SIZE, WM_MOVE},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = Create(c.style);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Describe(recorder.take(kLifecycle)), Describe(c.create));
        ShowWindow(w, SW_SHOWNORMAL);
        EXPECT_EQ(Describe(recorder.take(kLifecycle)), Describe(c.show));
        // The update paints at once, and BeginPaint erases with the class brush.
        UpdateWindow(w);
        EXPECT_EQ(Describe(recorder.take(kLifecycle)), Describe({WM_PAINT, WM_ERASEBKGND}));
        UpdateWindow(w);
        EXPECT_EQ(Describe(recorder.take(kLifecycle)), "") << "nothing is left to paint";
        DestroyWindow(w);
        // Drops the destruction messages, so the next case starts from an empty record.
        recorder.takeAll();
    }
}

// Apart from WM_SHOWWINDOW, the child's messages are compared unfiltered, so an additional message
// of any other kind fails the test. Messages to the parent are left out by the window check.
TEST_F(WindowLifecycle, ChildWindowsGetSizeAndMoveAtCreation) {
    HWND parent = Create(WS_OVERLAPPEDWINDOW);
    recorder.takeAll();
    HWND child = Create(WS_CHILD | WS_VISIBLE, parent, {10, 20, 60, 40});
    auto all = recorder.takeAll();
    std::vector<UINT> toChild;
    for (const Received& r : all)
        if (r.window == child && r.message != WM_SHOWWINDOW) toChild.push_back(r.message);
    EXPECT_EQ(Describe(toChild), Describe({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    for (const Received& r : all) {
        if (r.window != child) continue;
        if (r.message == WM_SIZE) {
            // The edges {10, 20, 60, 40} give a size of 50 by 20. WM_MOVE carries the position
            // within the parent's client area, (10, 20), not a screen position.
            EXPECT_EQ(r.lParam, MAKELPARAM(50, 20));
        } else if (r.message == WM_MOVE) {
            EXPECT_EQ(r.lParam, MAKELPARAM(10, 20));
        }
    }
}

// The result tells whether the window was visible before the call, not whether the call succeeded.
// The first show of a hidden window therefore returns false, and so does hiding it a second time.
TEST_F(WindowLifecycle, ShowWindowReturnsThePreviousVisibility) {
    HWND w = Create(WS_OVERLAPPEDWINDOW);
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_TRUE(ShowWindow(w, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_TRUE(ShowWindow(w, SW_HIDE));
    EXPECT_FALSE(ShowWindow(w, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(w));
}

// WM_DESTROY travels down the tree, each window before its children, and WM_NCDESTROY comes back
// up, children before their parent. The grandchild shows that this holds below the first level: it
// gets WM_DESTROY after "first" but WM_NCDESTROY before it.
TEST_F(WindowLifecycle, DestroyTellsTheWindowBeforeItsChildrenAndFinishesWithItself) {
    HWND parent = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND first = Create(WS_CHILD | WS_VISIBLE, parent, {0, 0, 10, 10});
    HWND grandchild = Create(WS_CHILD | WS_VISIBLE, first, {0, 0, 5, 5});
    HWND second = Create(WS_CHILD | WS_VISIBLE, parent, {20, 0, 30, 10});
    recorder.takeAll();

    DestroyWindow(parent);
    const std::vector<std::pair<HWND, UINT>> expected = {
        {parent, WM_DESTROY},       {first, WM_DESTROY},   {grandchild, WM_DESTROY}, {second, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {first, WM_NCDESTROY}, {second, WM_NCDESTROY},   {parent, WM_NCDESTROY},
    };
    EXPECT_EQ(DestructionOrder(), expected);
    for (HWND w : {parent, first, grandchild, second}) EXPECT_FALSE(IsWindow(w));
}

// For a popup the parent argument names its owner. Unlike a child, an owned window goes through
// both of its messages before the owner gets its first one.
TEST_F(WindowLifecycle, DestroyingAnOwnerDestroysTheWindowsItOwnsFirst) {
    HWND owner = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND owned = Create(WS_POPUP | WS_VISIBLE, owner);
    recorder.takeAll();
    DestroyWindow(owner);
    const std::vector<std::pair<HWND, UINT>> expected = {
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {owner, WM_DESTROY}, {owner, WM_NCDESTROY}};
    EXPECT_EQ(DestructionOrder(), expected);
}

TEST_F(WindowLifecycle, CreationFailsWhenTheWindowRefuses) {
    struct Case {
        UINT message;
        LRESULT refusal;
    };
    // The two messages refuse with different values: WM_NCCREATE with FALSE, WM_CREATE with -1.
    for (Case c : {Case{WM_NCCREATE, FALSE}, Case{WM_CREATE, -1}}) {
        SCOPED_TRACE(MessageName(c.message));
        recorder.handle(c.message, [&](HWND, UINT, WPARAM, LPARAM) { return c.refusal; });
        // Capturing has to start before the creation, as the text read back below is what was
        // written to stderr in between.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Create(WS_OVERLAPPEDWINDOW), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(MessageName(c.message)), std::string::npos)
            << "the layer says why";
        // The refusing handler refers to this iteration's c, so it must be replaced before the
        // iteration ends. Forwarding to DefWindowProcA gives the message its default treatment
        // again, and the next case then meets only its own refusal.
        recorder.handle(c.message,
                        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); });
    }
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
}

// The cases run in order on one window, each starting from the state the one before left, so every
// command is a real change and must send exactly one WM_SIZE. A minimised window reports size 0;
// restoring brings back 300 by 200, the full size given at creation.
TEST_F(WindowLifecycle, MinimisingAndRestoringSendSizeWithTheirKinds) {
    HWND w = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    recorder.takeAll();
    struct Case {
        int command;
        WPARAM kind;
        LPARAM size;
        bool iconic;
    };
    for (Case c : {Case{SW_MINIMIZE, SIZE_MINIMIZED, 0, true},
                   Case{SW_RESTORE, SIZE_RESTORED, MAKELPARAM(300, 200), false},
                   Case{SW_SHOWMINIMIZED, SIZE_MINIMIZED, 0, true},
                   Case{SW_SHOWNORMAL, SIZE_RESTORED, MAKELPARAM(300, 200), false}}) {
        SCOPED_TRACE(c.command);
        ShowWindow(w, c.command);
        std::vector<Received> sizes;
        for (const Received& r : recorder.takeAll())
            if (r.message == WM_SIZE) sizes.push_back(r);
        // Stops the test here unless there is exactly one message, since the lines below read
        // element 0.
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_EQ(sizes[0].wParam, c.kind);
        EXPECT_EQ(sizes[0].lParam, c.size);
        EXPECT_EQ(IsIconic(w) != FALSE, c.iconic);
    }
    ShowWindow(w, SW_RESTORE);
    EXPECT_EQ(Describe(recorder.take({WM_SIZE})), "") << "restoring a restored window changes nothing";
}

TEST_F(WindowLifecycle, AttributesReadBackWhatWasSet) {
    HWND w = Create(WS_POPUP);
    char text[8];
    EXPECT_TRUE(SetWindowTextA(w, "Vorpek title"));
    // The buffer holds 8 bytes, so 7 characters and the zero fit: "Vorpek" and the space after it.
    EXPECT_EQ(GetWindowTextA(w, text, sizeof text), 7) << "cut to the buffer, with its terminating zero";
    EXPECT_STREQ(text, "Vorpek ");
    // SetWindowLongPtrA returns the value it replaces, which is 0 for a new window.
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 1234);
    EXPECT_EQ(GetWindowLongPtrA(w, GWL_STYLE) & WS_VISIBLE, 0);
    // SW_SHOWNA shows the window without activating it; the WS_VISIBLE bit in the style has to
    // follow.
    ShowWindow(w, SW_SHOWNA);
    EXPECT_NE(GetWindowLongPtrA(w, GWL_STYLE) & WS_VISIBLE, 0);

    recorder.takeAll();
    // The result is true when the window was disabled before the call. The second call changes
    // nothing, so the two together send one WM_ENABLE.
    EXPECT_FALSE(EnableWindow(w, FALSE)) << "it was enabled";
    EXPECT_TRUE(EnableWindow(w, FALSE)) << "it was disabled";
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_EQ(Describe(recorder.take({WM_ENABLE})), Describe({WM_ENABLE})) << "only a change is told";
    EnableWindow(w, TRUE);
    EXPECT_TRUE(IsWindowEnabled(w));

    HWND owned = Create(WS_POPUP, w);
    HWND child = Create(WS_CHILD, w);
    EXPECT_EQ(GetParent(owned), w) << "a popup's owner";
    EXPECT_EQ(GetParent(child), w);
    EXPECT_EQ(GetParent(w), nullptr);
}

TEST_F(WindowLifecycle, TheMenuBarTakesTheTopOfTheWindowAndTheClientAreaIsTheRest) {
    // The test needs a class of its own because the menu comes from the class: lpszMenuName is
    // looked up in the module given as hInstance, here the one holding the test menu.
    WNDCLASSEXA c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = TestMenuModule();
    c.lpszMenuName = MAKEINTRESOURCE(1);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = "WithMenu";
    RegisterClassExA(&c);
    HWND w = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {0, 0, 300, 200}, "WithMenu");
    RECT client, outer;
    GetClientRect(w, &client);
    GetWindowRect(w, &outer);
    EXPECT_EQ(client.right, 300);
    // The bar's height is taken out of the 200 given at creation, so the outer height stays the
    // same. The window stands at y = 0, which makes the client origin's screen y below equal to
    // that height too.
    EXPECT_EQ(client.bottom, 200 - GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(outer.bottom - outer.top, 200);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, GetSystemMetrics(SM_CYMENU));
}

TEST_F(WindowLifecycle, DrawingThroughGetDCLandsInTheClientAreaAndIsClippedToIt) {
    HWND parent = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {0, 0, 200, 100});
    // Both windows are brought up to date before the drawing, so that no pending paint can erase
    // the red afterwards.
    UpdateWindow(parent);
    HWND child = Create(WS_CHILD | WS_VISIBLE, parent, {50, 40, 90, 60});
    UpdateWindow(child);
    ASSERT_TRUE(ClientPixelIs(parent, 10, 10, RGB(255, 255, 255))) << "erased with COLOR_WINDOW";

    HDC dc = GetDC(child);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Reaches past the child on every side, so only clipping can keep the red inside its 40 by 20
    // client area. Pixel (39, 19) is the last one inside; in the parent the red starts at (50,
    // 40), while (49, 40) and (90, 60) lie just outside.
    RECT everything{-100, -100, 500, 500};
    FillRect(dc, &everything, red);
    DeleteObject(red);
    ReleaseDC(child, dc);

    EXPECT_TRUE(ClientPixelIs(child, 0, 0, RGB(255, 0, 0)));
    EXPECT_TRUE(ClientPixelIs(child, 39, 19, RGB(255, 0, 0)));
    EXPECT_TRUE(ClientPixelIs(parent, 50, 40, RGB(255, 0, 0)));
    EXPECT_TRUE(ClientPixelIs(parent, 49, 40, RGB(255, 255, 255)));
    EXPECT_TRUE(ClientPixelIs(parent, 90, 60, RGB(255, 255, 255)));
}

// The worker thread may still hold a device context of the main window when the window goes: its
// ReleaseDC must free the context all the same.
TEST_F(WindowLifecycle, ReleasingADeviceContextOfADestroyedWindowFreesIt) {
    // Counted before the window exists, so the final comparison also covers the objects that came
    // with the window, not just the device context.
    const win32::gdi::ObjectCounts before = win32::gdi::LiveObjectCounts();
    HWND w = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    DestroyWindow(w);
    // The handle no longer names a window here, so the release has to find the context by dc
    // alone.
    ReleaseDC(w, dc);
    EXPECT_EQ(win32::gdi::LiveObjectCounts(), before);
}

}  // namespace
}  // namespace vorpek::test
