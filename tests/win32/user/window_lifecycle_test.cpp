// Creating, showing, updating and destroying windows: the messages in their order, and the
// geometry of the client area.
#include <gtest/gtest.h>
#include <windows.h>

#include "recorder.h"
#include "test_menu.h"
#include "tests/support/pixels.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

const std::vector<UINT> kLifecycle = {WM_NCCREATE,   WM_CREATE,  WM_SHOWWINDOW, WM_ACTIVATE,
                                      WM_SETFOCUS,   WM_SIZE,    WM_MOVE,       WM_PAINT,
                                      WM_ERASEBKGND, WM_DESTROY, WM_NCDESTROY};

class WindowLifecycle : public testing::Test {
protected:
    void SetUp() override { win32::headless::Install(); }
    void TearDown() override {
        for (HWND w : created)
            if (IsWindow(w)) DestroyWindow(w);
    }
    HWND Create(DWORD style, HWND parent = nullptr, RECT r = {100, 50, 400, 250},
                LPCSTR className = nullptr) {
        HWND w =
            CreateWindowExA(0, className ? className : Recorder::ClassName(), "Test", style, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr);
        created.push_back(w);
        return w;
    }
    std::vector<std::pair<HWND, UINT>> DestructionOrder() {
        std::vector<std::pair<HWND, UINT>> order;
        for (const Received& r : recorder.takeAll())
            if (r.message == WM_DESTROY || r.message == WM_NCDESTROY) order.push_back({r.window, r.message});
        return order;
    }
    Recorder recorder;
    std::vector<HWND> created;
};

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
        recorder.takeAll();
    }
}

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
            EXPECT_EQ(r.lParam, MAKELPARAM(50, 20));
        } else if (r.message == WM_MOVE) {
            EXPECT_EQ(r.lParam, MAKELPARAM(10, 20));
        }
    }
}

TEST_F(WindowLifecycle, ShowWindowReturnsThePreviousVisibility) {
    HWND w = Create(WS_OVERLAPPEDWINDOW);
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_TRUE(ShowWindow(w, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_TRUE(ShowWindow(w, SW_HIDE));
    EXPECT_FALSE(ShowWindow(w, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(w));
}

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
    for (Case c : {Case{WM_NCCREATE, FALSE}, Case{WM_CREATE, -1}}) {
        SCOPED_TRACE(MessageName(c.message));
        recorder.handle(c.message, [&](HWND, UINT, WPARAM, LPARAM) { return c.refusal; });
        EXPECT_EQ(Create(WS_OVERLAPPEDWINDOW), nullptr);
        recorder.handle(c.message,
                        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); });
    }
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
}

TEST_F(WindowLifecycle, TheMenuBarTakesTheTopOfTheWindowAndTheClientAreaIsTheRest) {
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
    EXPECT_EQ(client.bottom, 200 - GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(outer.bottom - outer.top, 200);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, GetSystemMetrics(SM_CYMENU));
}

TEST_F(WindowLifecycle, DrawingThroughGetDCLandsInTheClientAreaAndIsClippedToIt) {
    HWND parent = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {0, 0, 200, 100});
    UpdateWindow(parent);
    HWND child = Create(WS_CHILD | WS_VISIBLE, parent, {50, 40, 90, 60});
    UpdateWindow(child);
    ASSERT_TRUE(ClientPixelIs(parent, 10, 10, RGB(255, 255, 255))) << "erased with COLOR_WINDOW";

    HDC dc = GetDC(child);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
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

}  // namespace
}  // namespace vorpek::test
