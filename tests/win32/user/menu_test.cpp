// Menus as a person uses them: the bar and its popups by mouse and by keyboard, on a window whose
// user-interface thread runs a message loop of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "test_menu.h"
#include "tests/support/pixels.h"
#include "win32/drivers/headless/desktop.h"
#include "win32/user/menu_bar.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using win32::drivers::WindowKind;

// Edges, not a size: the window is 400 wide and 300 high.
constexpr RECT kWindow{100, 100, 500, 400};
// Shared with the test thread without a lock, like `clicks` and `paints`. During a test, call
// RunUntilIdle before reading or resetting them.
std::vector<UINT> commands;  // WM_COMMAND wParams, written on the interface thread
std::vector<UINT> clicks;    // WM_LBUTTONDOWN seen by the window
// SetUp doesn't reset this, so a test that counts paints sets it to zero first.
int paints = 0;              // WM_PAINT seen by the window

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The whole wParam is kept, so comparing with MAKEWPARAM(id, 0) also checks the high
            // word, which is zero for a menu choice.
            commands.push_back(static_cast<UINT>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            clicks.push_back(message);
            return 0;
        case WM_USER:  // a program's own message that asks for a repaint
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_PAINT:
            ++paints;
            // DefWindowProcA validates the window. Without that call the paint request would stay
            // and WM_PAINT would come again without end.
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

// An open menu runs a loop inside the call that opened it. The window therefore lives on the
// thread that StartProgram starts, while the test thread supplies input and waits with
// RunUntilIdle until it has been dealt with.
class Menus : public testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        commands.clear();
        clicks.clear();
        headless::StartProgram([this] {
            WNDCLASSEXA c{};
            c.cbSize = sizeof c;
            c.lpfnWndProc = Procedure;
            c.hInstance = TestMenuModule();
            c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            // CreateWindowExA below passes no menu handle, so the window gets this class menu,
            // resource 1 of the module in hInstance.
            c.lpszMenuName = MAKEINTRESOURCE(1);
            c.lpszClassName = "MenuTest";
            RegisterClassExA(&c);
            window = CreateWindowExA(0, "MenuTest", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kWindow.left,
                                     kWindow.top, kWindow.right - kWindow.left, kWindow.bottom - kWindow.top,
                                     nullptr, nullptr, TestMenuModule(), nullptr);
            MSG msg;
            // Zero means WM_QUIT and -1 an error; both end the loop.
            while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            return static_cast<int>(msg.wParam);
        });
        // `window` is assigned on the other thread and is null until then, so the wait must come
        // before GetMenu.
        headless::RunUntilIdle();
        bar = win32::user::MenuBarItemRects(*win32::user::MenuOf(GetMenu(window)));
    }
    void TearDown() override {
        // Only the thread that created a window may destroy it, so the close is posted.
        // DefWindowProcA turns it into WM_DESTROY, PostQuitMessage(0) ends the loop, and its code
        // 0 is what WaitForExit returns.
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(headless::WaitForExit(), 0);
    }

    // The item rectangles count x from the window's left edge, hence the added kWindow.left.
    POINT BarItem(int i) const { return {kWindow.left + (bar[i].left + bar[i].right) / 2, kWindow.top + 10}; }
    // Returns a snapshot, topmost window first. Call it again after input that opens or closes a
    // popup.
    std::vector<headless::NativeWindowState> Popups() const {
        std::vector<headless::NativeWindowState> popups;
        for (const auto& w : headless::ShownWindows())
            if (w.kind == WindowKind::Popup) popups.push_back(w);
        return popups;
    }
    // The middle of item `i` of a popup of `count` items, which share its height between borders.
    static POINT PopupItem(const headless::NativeWindowState& popup, int i, int count) {
        // For a popup 66 high with 3 items, each row is (66 - 6) / 3 = 20 high, so the middle of
        // item 1 is 3 + 20 + 10 = 33 below the top. This holds only when all rows are equally
        // high.
        const int border = 3, height = (popup.rect.height() - 2 * border) / count;
        return {(popup.rect.left + popup.rect.right) / 2, popup.rect.top + border + height * i + height / 2};
    }
    void ClickAt(POINT p) {
        headless::Click(p);
        headless::RunUntilIdle();
    }

    HWND window = nullptr;
    std::vector<win32::Rect> bar;
};

TEST_F(Menus, AClickOnABarItemOpensItsPopupBelowItAndAClickOnAnItemChoosesIt) {
    ClickAt(BarItem(1));
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].rect.left, kWindow.left + bar[1].left);
    EXPECT_EQ(popups[0].rect.top, kWindow.top + win32::user::kMenuBarHeight);
    // The open item is highlighted in the band (the band lies above the client area).
    POINT inBand{bar[1].left + 2, 3 - win32::user::kMenuBarHeight};
    // Client y 0 is the first row below the bar, so rows of the bar have negative y: with a bar 20
    // high, its row 3 would be y -17.
    EXPECT_TRUE(ClientPixelIs(window, inBand.x, inBand.y, GetSysColor(COLOR_HIGHLIGHT)));

    // The rectangle taken before this click still holds, since the popup hasn't moved or closed.
    ClickAt(PopupItem(popups[0], 0, 3));
    EXPECT_EQ(commands, std::vector<UINT>{MAKEWPARAM(kNew, 0)});
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(ClientPixelIs(window, inBand.x, inBand.y, GetSysColor(COLOR_MENU)));
}

TEST_F(Menus, APopupShowsItsSelectedItemHighlightedOnTheMenuColour) {
    headless::PressKey(VK_MENU);
    headless::TypeKey('G', 'g', {.alt = true});
    headless::ReleaseKey(VK_MENU, {.alt = true});
    headless::RunUntilIdle();
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    HWND popup = popups[0].window;
    const POINT first = PopupItem(popups[0], 0, 3), second = PopupItem(popups[0], 1, 3);
    // Left of the text, inside the item's row.
    auto at = [&](POINT screen) {
        // x 5 lies just inside the 3-pixel border. Subtracting the popup's top turns a screen y
        // into a client y.
        return ClientPixelIs(popup, 5, screen.y - popups[0].rect.top, GetSysColor(COLOR_HIGHLIGHT));
    };
    EXPECT_TRUE(at(first)) << "the first item is selected as the popup opens";
    EXPECT_NE(headless::ClientPixel(popup, 5, second.y - popups[0].rect.top), GetSysColor(COLOR_HIGHLIGHT));
    headless::TypeKey(VK_DOWN);
    headless::RunUntilIdle();
    EXPECT_NE(headless::ClientPixel(popup, 5, first.y - popups[0].rect.top), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_TRUE(at(second));
    // (2, 2) is still within the border, so the selection must not colour it.
    EXPECT_TRUE(ClientPixelIs(popup, 2, 2, GetSysColor(COLOR_MENU)));
    // The first Esc closes the popup and the second leaves the bar, so the menu's loop has ended
    // before TearDown posts its close.
    headless::TypeKey(VK_ESCAPE);
    headless::TypeKey(VK_ESCAPE);
    headless::RunUntilIdle();
}

TEST_F(Menus, TheMenuLoopKeepsDeliveringOtherMessages) {
    ClickAt(BarItem(1));
    ASSERT_EQ(Popups().size(), 1u);
    // Reset only after the popup is open, so that paints caused by opening it don't count.
    paints = 0;
    // While the popup is open, only the menu's own loop can dispatch this message and the WM_PAINT
    // that its InvalidateRect leads to.
    PostMessageA(window, WM_USER, 0, 0);
    headless::RunUntilIdle();
    EXPECT_EQ(paints, 1) << "the window repainted while its menu stayed open";
    EXPECT_EQ(Popups().size(), 1u);
    headless::TypeKey(VK_ESCAPE);
    headless::TypeKey(VK_ESCAPE);
    headless::RunUntilIdle();
}

TEST_F(Menus, ThePointerOverAPopupItemOpensItsCascade) {
    ClickAt(BarItem(1));
    // Item 1 is the one with a cascade; the pointer moves there without a press.
    headless::MoveMouse(PopupItem(Popups()[0], 1, 3));
    headless::RunUntilIdle();
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 2u) << "the cascade opened";
    const auto& cascade = popups[0];  // topmost first
    ClickAt(PopupItem(cascade, 1, 3));
    EXPECT_EQ(commands, std::vector<UINT>{MAKEWPARAM(kSlow, 0)});
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Menus, APressOutsideClosesTheMenuAndGoesNoFurther) {
    ClickAt(BarItem(0));
    ASSERT_EQ(Popups().size(), 1u);
    // This point is inside the window but outside the popup. The first click there only closes the
    // menu, and the same click afterwards reaches the window procedure.
    ClickAt({300, 300});
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(clicks.empty());
    ClickAt({300, 300});
    EXPECT_EQ(clicks.size(), 1u) << "with the menu closed, clicks reach the window again";
}

TEST_F(Menus, KeyboardSequencesChooseWhatTheyName) {
    struct Key {
        UINT key;
        char character;
        bool alt;
    };
    const Key altDown{VK_MENU, 0, false}, esc{VK_ESCAPE, 0, false}, enter{VK_RETURN, '\r', false};
    const Key left{VK_LEFT, 0, false}, right{VK_RIGHT, 0, false}, down{VK_DOWN, 0, false};
    // The virtual-key code of a letter is its capital's character code, so 'g' gives the key 'G'
    // with the character 'g'.
    auto letter = [](char c) { return Key{static_cast<UINT>(c - 'a' + 'A'), c, false}; };
    auto altLetter = [](char c) { return Key{static_cast<UINT>(c - 'a' + 'A'), c, true}; };
    struct Case {
        const char* what;
        std::vector<Key> keys;
        UINT command;  // 0: none
        int beeps;
    };
    // A popup opens with its first item selected. In "arrows and Enter", Alt+G selects kNew, Down
    // moves to the cascade item, Right opens the cascade on kFast and Enter chooses it. From the
    // bar, the first Enter only opens the popup, so the kAbout case needs two. After two Escs no
    // menu is left to take the Enter, so no command comes.
    const std::vector<Case> cases = {
        {"Alt alone, then mnemonics", {altDown, letter('g'), letter('n')}, kNew, 0},
        {"Alt+letter opens the popup, letters cascade", {altLetter('g'), letter('o'), letter('s')}, kSlow, 0},
        {"arrows and Enter", {altLetter('g'), down, right, enter}, kFast, 0},
        {"Left from a popup opens the previous one", {altLetter('g'), left, enter}, kExit, 0},
        {"Left from the bar wraps to the last item", {altDown, left, enter, enter}, kAbout, 0},
        {"F10, Right, Down opens the popup", {{VK_F10, 0, false}, right, down, enter}, kNew, 0},
        {"Esc closes the popup, a second Esc the menu", {altLetter('g'), esc, esc, enter}, 0, 0},
        {"a letter matching nothing beeps and the menu stays", {altLetter('g'), letter('z'), enter}, kNew, 1},
        {"Alt with a letter matching nothing beeps and opens nothing", {altLetter('z'), enter}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        commands.clear();
        // The count runs on through all cases, so each one compares with its own start.
        const int beeps = headless::BeepCount();
        for (const Key& k : c.keys) {
            // `altDown` stands for a full press and release, which activates the bar without
            // opening a popup.
            if (k.key == VK_MENU) {
                headless::PressKey(VK_MENU);
                headless::ReleaseKey(VK_MENU, {.alt = true});
            } else if (k.alt) {
                headless::PressKey(VK_MENU);
                headless::TypeKey(k.key, k.character, {.alt = true});
                headless::ReleaseKey(VK_MENU, {.alt = true});
            } else {
                headless::TypeKey(k.key, k.character);
            }
            // Each key must take effect before the next is sent, since what a key does depends on
            // the menu state that the previous one left.
            headless::RunUntilIdle();
        }
        std::vector<UINT> expected;
        if (c.command) expected.push_back(MAKEWPARAM(c.command, 0));
        EXPECT_EQ(commands, expected);
        EXPECT_EQ(headless::BeepCount() - beeps, c.beeps);
        EXPECT_TRUE(Popups().empty());
        // Leave the menu, whatever state the case ended in.
        headless::TypeKey(VK_ESCAPE);
        headless::TypeKey(VK_ESCAPE);
        headless::RunUntilIdle();
        commands.clear();
    }
}

}  // namespace
}  // namespace vorpek::test
