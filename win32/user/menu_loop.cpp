// The modal menu loop: the bar highlight, the open popups, and what mouse and keys do to them.
// It runs inside DefWindowProc's WM_SYSCOMMAND, dispatches every other message as it waits (so
// paints and another thread's drawing keep reaching the screen), and translates no accelerator.
#include "menu_loop.h"

#include <cctype>
#include <memory>
#include <vector>

#include "input.h"
#include "menu_bar.h"
#include "menu_popup.h"
#include "menu_text.h"

namespace win32::user {
namespace {

struct Level {
    std::unique_ptr<PopupView> view;
    HWND window = nullptr;
};

class MenuLoop {
public:
    MenuLoop(WindowPtr owner, const Menu& menu) : owner_(std::move(owner)), menu_(menu) {}

    void run();
    // Highlights bar item `item`; with `open`, opens its popup, selecting its first item when
    // `selectFirst`.
    void selectBarItem(int item, bool open, bool selectFirst);
    void charTyped(char c);
    bool done() const { return done_; }
    bool hasOpenPopup() const { return !levels_.empty(); }
    void finish() { done_ = true; }

private:
    void handle(const MSG& msg);
    void mouse(const MSG& msg);
    void keyDown(UINT key);
    void openCascade(size_t level, bool selectFirst);
    void closeFrom(size_t level);
    void select(size_t level, int item);
    void moveSelection(int step);
    void activate(size_t level, int item, bool selectFirst);  // Enter, a mnemonic or a click
    void activateBarItem(int item);
    void beep();
    int barCount() const { return static_cast<int>(menu_.items.size()); }
    const MenuItem& selectedItem(size_t level) const {
        return levels_[level].view->popup->items[levels_[level].view->selected];
    }

    WindowPtr owner_;
    const Menu& menu_;
    int barItem_ = -1;
    std::vector<Level> levels_;  // the open popups, the bar's first
    bool done_ = false;
    UINT chosen_ = 0;
};

bool Choosable(const MenuItem& item) {
    return !(item.flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

void MenuLoop::run() {
    while (!done_) {
        MSG msg;
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the program's own loop must see it too
            break;
        }
        if (!IsWindow(owner_->handle) || !owner_->enabled()) break;
        handle(msg);
    }
    closeFrom(0);
    barItem_ = -1;
    if (!IsWindow(owner_->handle)) return;
    PaintMenuBar(*owner_);
    SendMessageA(owner_->handle, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(owner_->handle, WM_EXITMENULOOP, FALSE, 0);
    // The command comes back through the program's own loop once the menu has closed.
    if (chosen_) PostMessageA(owner_->handle, WM_COMMAND, MAKEWPARAM(chosen_, 0), 0);
}

void MenuLoop::handle(const MSG& msg) {
    switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_NCLBUTTONDOWN:
            mouse(msg);
            return;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            TranslateMessage(&msg);
            keyDown(static_cast<UINT>(msg.wParam));
            return;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // Alt or F10 on its own leaves the menu.
            if ((msg.wParam == VK_MENU || msg.wParam == VK_F10) && MenuKeyAlone()) finish();
            return;
        case WM_CHAR:
        case WM_SYSCHAR:
            charTyped(static_cast<char>(msg.wParam));
            return;
        default:
            DispatchMessageA(&msg);
            return;
    }
}

void MenuLoop::mouse(const MSG& msg) {
    const bool press =
        msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN;
    const bool release = msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP;
    for (size_t level = levels_.size(); level-- > 0;) {
        int item = PopupItemAt(levels_[level].window, msg.pt);
        if (item < 0) {
            RECT r;
            GetWindowRect(levels_[level].window, &r);
            if (Rect{r.left, r.top, r.right, r.bottom}.contains(msg.pt.x, msg.pt.y)) return;  // the border
            continue;
        }
        const MenuItem& target = levels_[level].view->popup->items[item];
        if (release) {
            if (Choosable(target)) {
                chosen_ = target.id;
                finish();
            }
            return;
        }
        if (levels_[level].view->selected != item) select(level, item);
        if ((target.flags & MF_POPUP) && levels_.size() == level + 1) openCascade(level, false);
        return;
    }
    const int bar = MenuBarItemAt(*owner_, msg.pt);
    if (bar >= 0) {
        if (press && bar == barItem_ && !levels_.empty())
            finish();  // a second press on the open item closes the menu
        else if (press || (bar != barItem_ && !levels_.empty()))
            selectBarItem(bar, true, false);
        return;
    }
    if (press) finish();  // a press anywhere else closes the menu, and goes no further
}

void MenuLoop::keyDown(UINT key) {
    switch (key) {
        case VK_ESCAPE:
            // The first Esc closes the open popup and leaves its bar item highlighted.
            if (levels_.empty())
                finish();
            else
                closeFrom(levels_.size() - 1);
            break;
        case VK_LEFT:
            if (levels_.size() >= 2)
                closeFrom(levels_.size() - 1);
            else
                selectBarItem((barItem_ + barCount() - 1) % barCount(), !levels_.empty(), true);
            break;
        case VK_RIGHT:
            if (!levels_.empty() && levels_.back().view->selected >= 0 &&
                (selectedItem(levels_.size() - 1).flags & MF_POPUP))
                openCascade(levels_.size() - 1, true);
            else
                selectBarItem((barItem_ + 1) % barCount(), !levels_.empty(), true);
            break;
        case VK_UP:
        case VK_DOWN:
            if (levels_.empty())
                selectBarItem(barItem_, true, true);
            else
                moveSelection(key == VK_DOWN ? 1 : -1);
            break;
        case VK_RETURN:
            if (levels_.empty())
                activateBarItem(barItem_);
            else if (levels_.back().view->selected >= 0)
                activate(levels_.size() - 1, levels_.back().view->selected, true);
            break;
        default:
            break;
    }
}

void MenuLoop::charTyped(char c) {
    if (static_cast<unsigned char>(c) < ' ') return;  // Enter, Esc and the like act as keys
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (levels_.empty()) {
        for (int i = 0; i < barCount(); ++i)
            if (MnemonicOf(menu_.items[i].text) == wanted) return activateBarItem(i);
    } else {
        const auto& items = levels_.back().view->popup->items;
        for (size_t i = 0; i < items.size(); ++i)
            if (MnemonicOf(items[i].text) == wanted)
                return activate(levels_.size() - 1, static_cast<int>(i), true);
    }
    // A letter that matches nothing: the owner is asked, and by default the menu beeps.
    LRESULT answer =
        SendMessageA(owner_->handle, WM_MENUCHAR, MAKEWPARAM(static_cast<unsigned char>(c), MF_POPUP),
                     reinterpret_cast<LPARAM>(owner_->menu));
    if (HIWORD(answer) == MNC_CLOSE) finish();
    if (HIWORD(answer) == MNC_IGNORE) beep();
}

void MenuLoop::selectBarItem(int item, bool open, bool selectFirst) {
    closeFrom(0);
    barItem_ = item;
    PaintMenuBar(*owner_, barItem_);
    const MenuItem& barEntry = menu_.items[item];
    if (!open || !(barEntry.flags & MF_POPUP) || barEntry.items.empty()) return;
    std::vector<Rect> rects = MenuBarItemRects(menu_);
    auto view = std::make_unique<PopupView>(PopupView{&barEntry, selectFirst ? 0 : -1});
    POINT at{owner_->rect.left + rects[item].left, owner_->rect.top + kMenuBarHeight};
    HWND window = OpenPopupWindow(owner_->handle, view.get(), at);
    levels_.push_back({std::move(view), window});
}

void MenuLoop::openCascade(size_t level, bool selectFirst) {
    closeFrom(level + 1);
    const MenuItem& item = selectedItem(level);
    if (item.items.empty()) return;
    Rect row = PopupItemOnScreen(levels_[level].window, levels_[level].view->selected);
    RECT outer;
    GetWindowRect(levels_[level].window, &outer);
    auto view = std::make_unique<PopupView>(PopupView{&item, selectFirst ? 0 : -1});
    HWND window = OpenPopupWindow(owner_->handle, view.get(), {outer.right - 3, row.top - 3});
    levels_.push_back({std::move(view), window});
}

void MenuLoop::closeFrom(size_t level) {
    while (levels_.size() > level) {
        DestroyWindow(levels_.back().window);
        levels_.pop_back();
    }
}

void MenuLoop::select(size_t level, int item) {
    closeFrom(level + 1);
    levels_[level].view->selected = item;
    RedrawPopup(levels_[level].window);
}

void MenuLoop::moveSelection(int step) {
    PopupView& view = *levels_.back().view;
    const int count = static_cast<int>(view.popup->items.size());
    int item = view.selected;
    for (int tries = 0; tries < count; ++tries) {
        item = ((item < 0 && step < 0 ? count : item) + step + count) % count;
        if (!(view.popup->items[item].flags & MF_SEPARATOR)) break;
    }
    select(levels_.size() - 1, item);
}

void MenuLoop::activate(size_t level, int item, bool selectFirst) {
    select(level, item);
    const MenuItem& target = levels_[level].view->popup->items[item];
    if (target.flags & MF_POPUP) {
        openCascade(level, selectFirst);
    } else if (Choosable(target)) {
        chosen_ = target.id;
        finish();
    }
}

void MenuLoop::activateBarItem(int item) {
    const MenuItem& target = menu_.items[item];
    if (target.flags & MF_POPUP) {
        selectBarItem(item, true, true);
    } else if (Choosable(target)) {
        chosen_ = target.id;
        finish();
    }
}

void MenuLoop::beep() { MessageBeep(0); }

// Enters the loop for `window` and runs it once `start` has set up the first state.
// False when the window has no menu to run.
template <class Start>
bool RunMenu(HWND window, Start start) {
    WindowPtr owner = FindWindowRecord(window);
    const Menu* menu = owner ? MenuOf(owner->menu) : nullptr;
    if (!menu || menu->items.empty()) return false;
    SendMessageA(window, WM_ENTERMENULOOP, FALSE, 0);
    SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(owner->menu), 0);
    MenuLoop loop(owner, *menu);
    start(loop);
    loop.run();
    return true;
}

}  // namespace

void RunMenuFromKeyboard(HWND window, char character) {
    const bool ran = RunMenu(window, [&](MenuLoop& loop) {
        loop.selectBarItem(0, false, false);
        // Alt+letter opens the popup of that mnemonic; with none, the menu beeps and closes.
        if (character) {
            loop.charTyped(character);
            if (!loop.done() && !loop.hasOpenPopup()) loop.finish();
        }
    });
    // Alt with a letter where there is no menu to take it.
    if (!ran && character) MessageBeep(0);
}

void RunMenuFromMouse(HWND window, POINT screen) {
    RunMenu(window, [&](MenuLoop& loop) {
        WindowPtr owner = FindWindowRecord(window);
        int item = MenuBarItemAt(*owner, screen);
        if (item < 0)
            loop.finish();
        else
            loop.selectBarItem(item, true, false);
    });
}

}  // namespace win32::user
