#include "x11_driver.h"

#include <X11/XKBlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace win32::drivers::x11 {

std::unique_ptr<Driver> OpenX11Driver() {
    std::unique_ptr<Connection> connection = Connection::Open();
    if (!connection) {
        std::fprintf(stderr, "%s: cannot open display %s\n", program_invocation_short_name,
                     XDisplayName(nullptr));
        return nullptr;
    }
    return std::make_unique<X11Driver>(std::move(connection));
}

X11Driver::X11Driver(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
    // Held keys then repeat as presses alone, without a release before each.
    XkbSetDetectableAutoRepeat(connection_->display(), True, nullptr);
}

SIZE X11Driver::screenSize() const {
    Display* display = connection_->display();
    return {DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
}

X11Driver::Entry* X11Driver::find(Window window) {
    const auto owner = owners_.find(window);
    return owner == owners_.end() ? nullptr : &entries_.at(owner->second);
}

void X11Driver::createWindow(HWND window, const NativeWindowInfo& info) {
    const auto ownerEntry = entries_.find(info.owner);
    const Window owner = ownerEntry == entries_.end() ? None : ownerEntry->second.native->id();
    auto native = std::make_unique<NativeWindow>(*connection_, info.kind, info.rect, owner);
    if (info.kind != WindowKind::Popup) {
        native->setTitle(info.title);
        native->setClass(info.className);
        if (info.icon) native->setIcon(info.icon->width, info.icon->height, info.icon->argb);
    }
    if (cursor_ != None) native->setCursor(cursor_);
    auto image = std::make_unique<WindowImage>(*connection_, native->id());
    owners_[native->id()] = window;
    entries_.emplace(
        window, Entry{window, std::move(native), std::move(image), info.surface, info.rect, {}, false, {}});
}

void X11Driver::destroyWindow(HWND window) {
    const auto popup = std::find(popups_.begin(), popups_.end(), window);
    if (popup != popups_.end()) {
        popups_.erase(popup);
        grabForTopPopup();
    }
    owners_.erase(entry(window).native->id());
    entries_.erase(window);
}

void X11Driver::setTitle(HWND window, const std::string& title) { entry(window).native->setTitle(title); }

void X11Driver::moveWindow(HWND window, Rect rect) {
    Entry& e = entry(window);
    e.rect = rect;
    e.native->moveResize(rect);
}

void X11Driver::showWindow(HWND window, ShowState state) {
    Entry& e = entry(window);
    if (state == ShowState::Hidden) {
        e.native->hide();
    } else {
        e.native->show();
        requestIconic(e, state == ShowState::Iconic);
    }
    if (e.native->kind() != WindowKind::Popup) return;
    std::erase(popups_, window);
    if (e.native->shown()) popups_.push_back(window);
    grabForTopPopup();
}

// The core tells back every iconic or restored state that we report, and by then the manager may
// have moved on: such an echo must not become a request, or it could undo a restore that followed.
void X11Driver::requestIconic(Entry& e, bool iconic) {
    const auto echo = std::find(e.reported.begin(), e.reported.end(), iconic);
    if (echo != e.reported.end()) {
        e.reported.erase(e.reported.begin(), echo + 1);
        return;
    }
    e.reported.clear();
    if (iconic == e.iconic) return;
    if (iconic) {
        XIconifyWindow(connection_->display(), e.native->id(), DefaultScreen(connection_->display()));
    } else {
        e.native->restore();  // mapping an iconified window is how a client asks for it back
    }
}

// The last popup shown holds the pointer; when it goes, the one it cascaded from takes it back.
void X11Driver::grabForTopPopup() {
    if (popups_.empty()) {
        XUngrabPointer(connection_->display(), CurrentTime);
    } else {
        entry(popups_.back()).native->grabPointer();
    }
}

void X11Driver::present(HWND window, Rect area) {
    Entry& e = entry(window);
    e.pending = e.pending.unite(area);
}

void X11Driver::presentPending() {
    for (auto& [hwnd, e] : entries_) {
        if (e.pending.empty()) continue;
        if (e.native->shown()) e.image->present(*e.surface, e.pending);
        e.pending = {};
    }
}

void X11Driver::setCursor(CursorShape shape) {
    // The remaining shape is "no cursor"; its name is one of Xlib's macros, hence no mention.
    const Cursor cursor = shape == CursorShape::Cross   ? connection_->crossCursor()
                          : shape == CursorShape::Arrow ? connection_->arrowCursor()
                                                        : connection_->blankCursor();
    if (cursor == cursor_) return;
    cursor_ = cursor;
    for (auto& [hwnd, e] : entries_) e.native->setCursor(cursor);
}

void X11Driver::beep() { XBell(connection_->display(), 0); }

void X11Driver::processEvents(bool wait, EventSink& sink) {
    // What was drawn since the last call goes out together, before any waiting.
    presentPending();
    if (wait) {
        connection_->waitForInput(-1);
    } else {
        XFlush(connection_->display());
    }
    Display* display = connection_->display();
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        dispatch(event, sink);
    }
    presentPending();
    XFlush(display);
}

void X11Driver::wake() { connection_->wake(); }

}  // namespace win32::drivers::x11
