// X events in, the core's events out: one handler per event type, looked up in one table.
#include "x11_driver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "keyboard.h"

namespace win32::drivers::x11 {
namespace {

POINT PointOf(int x, int y) { return {x, y}; }

// The first `count` longs of a format-32 property, or none when it is missing or shorter.
std::vector<long> LongProperty(Display* display, Window window, Atom property, size_t count) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, property, 0, static_cast<long>(count), False, AnyPropertyType,
                           &type, &format, &items, &after, &data) == Success &&
        format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    XFree(data);
    return values;
}

}  // namespace

const std::array<X11Driver::Handler, LASTEvent>& X11Driver::Handlers() {
    static const std::array<Handler, LASTEvent> handlers = [] {
        std::array<Handler, LASTEvent> table{};
        table[Expose] = &X11Driver::onExpose;
        table[ConfigureNotify] = &X11Driver::onConfigure;
        table[MapNotify] = &X11Driver::onMap;
        table[UnmapNotify] = &X11Driver::onUnmap;
        table[ReparentNotify] = &X11Driver::onReparent;
        table[PropertyNotify] = &X11Driver::onProperty;
        table[ClientMessage] = &X11Driver::onClientMessage;
        table[ButtonPress] = table[ButtonRelease] = &X11Driver::onButton;
        table[MotionNotify] = &X11Driver::onMotion;
        table[KeyPress] = table[KeyRelease] = &X11Driver::onKey;
        return table;
    }();
    return handlers;
}

void X11Driver::dispatch(XEvent& event, EventSink& sink) {
    if (event.type == connection_->shmCompletionEvent()) {
        const auto& done = reinterpret_cast<const XShmCompletionEvent&>(event);
        if (Entry* e = find(done.drawable)) e->image->completed(done);
        return;
    }
    if (event.type < LASTEvent && Handlers()[event.type]) (this->*Handlers()[event.type])(event, sink);
}

// The surface is the window's content; an uncovered part is shown again from it, not repainted.
void X11Driver::onExpose(XEvent& event, EventSink&) {
    const XExposeEvent& expose = event.xexpose;
    if (Entry* e = find(expose.window)) {
        e->pending =
            e->pending.unite({expose.x, expose.y, expose.x + expose.width, expose.y + expose.height});
    }
}

// The window's own place on the screen is what the core keeps: the menu bar, popup menus and
// dialogs are placed from it. (A move asks for the frame's corner; see NativeWindow.)
void X11Driver::onConfigure(XEvent& event, EventSink& sink) {
    const XConfigureEvent& configure = event.xconfigure;
    Entry* e = find(configure.window);
    // Older than our last move: it describes a size the window no longer has.
    if (!e || configure.serial < e->native->lastConfigureRequest()) return;
    int left = configure.x, top = configure.y;
    // A manager's own notice gives the screen position; the server's notice of a framed window
    // gives its place in the frame, so the screen position is asked for.
    if (!configure.send_event && e->native->reparentedByManager()) {
        Window child;
        if (!XTranslateCoordinates(connection_->display(), configure.window, connection_->root(), 0, 0, &left,
                                   &top, &child)) {
            return;
        }
    }
    const Rect outer{left, top, left + configure.width, top + configure.height};
    if (outer == e->rect) return;
    e->rect = outer;
    sink.moved(e->hwnd, outer);
}

void X11Driver::setIconic(Entry& entry, bool iconic, EventSink& sink) {
    if (entry.iconic == iconic) return;
    entry.iconic = iconic;
    entry.reported.push_back(iconic);
    sink.iconified(entry.hwnd, iconic);
}

bool X11Driver::managerSaysIconic(Window window) {
    Display* display = connection_->display();
    const Atoms& atoms = connection_->atoms();
    const std::vector<long> state = LongProperty(display, window, atoms.wmState, 1);
    if (!state.empty() && state[0] == IconicState) return true;
    const std::vector<long> netState = LongProperty(display, window, atoms.netWmState, 32);
    return std::find(netState.begin(), netState.end(), static_cast<long>(atoms.netWmStateHidden)) !=
           netState.end();
}

// A window unmapped by someone else is iconified, mapped again it is restored: these events keep
// their order even when an iconify and a restore come too close together for WM_STATE to show
// both. Managers that iconify without unmapping say so in WM_STATE and _NET_WM_STATE.
void X11Driver::onMap(XEvent& event, EventSink& sink) {
    if (Entry* e = find(event.xmap.window)) setIconic(*e, false, sink);
}

void X11Driver::onUnmap(XEvent& event, EventSink& sink) {
    Entry* e = find(event.xunmap.window);
    if (e && e->native->shown()) setIconic(*e, true, sink);
}

void X11Driver::onReparent(XEvent& event, EventSink&) {
    if (Entry* e = find(event.xreparent.window)) e->native->reparented(event.xreparent.parent);
}

void X11Driver::onProperty(XEvent& event, EventSink& sink) {
    const XPropertyEvent& property = event.xproperty;
    Entry* e = find(property.window);
    if (!e) return;
    const Atoms& atoms = connection_->atoms();
    if (property.atom == atoms.wmState || property.atom == atoms.netWmState) {
        setIconic(*e, managerSaysIconic(property.window), sink);
    }
}

void X11Driver::onClientMessage(XEvent& event, EventSink& sink) {
    const XClientMessageEvent& message = event.xclient;
    const Atoms& atoms = connection_->atoms();
    Entry* e = find(message.window);
    if (e && message.message_type == atoms.wmProtocols &&
        static_cast<Atom>(message.data.l[0]) == atoms.wmDeleteWindow) {
        sink.closeRequested(e->hwnd);
    }
}

X11Driver::Entry* X11Driver::pointerTarget(Window window) {
    return popups_.empty() ? find(window) : &entry(popups_.back());
}

void X11Driver::onButton(XEvent& event, EventSink& sink) {
    const XButtonEvent& button = event.xbutton;
    MouseButton which;
    switch (button.button) {
        case Button1:
            which = MouseButton::Left;
            break;
        case Button2:
            which = MouseButton::Middle;
            break;
        case Button3:
            which = MouseButton::Right;
            break;
        default:
            return;  // wheel steps
    }
    Entry* e = pointerTarget(button.window);
    if (!e) return;
    // Sent before a popup took the pointer: move it into the popup's frame of reference.
    const POINT at = button.window == e->native->id()
                         ? PointOf(button.x, button.y)
                         : PointOf(button.x_root - e->rect.left, button.y_root - e->rect.top);
    sink.mouseButton(e->hwnd, at, which, button.type == ButtonPress, ModifiersOf(button.state));
}

void X11Driver::onMotion(XEvent& event, EventSink& sink) {
    // Only the latest position of a run of motions matters.
    while (XCheckTypedWindowEvent(connection_->display(), event.xmotion.window, MotionNotify, &event)) {
    }
    const XMotionEvent& motion = event.xmotion;
    Entry* e = pointerTarget(motion.window);
    if (!e) return;
    const POINT at = motion.window == e->native->id()
                         ? PointOf(motion.x, motion.y)
                         : PointOf(motion.x_root - e->rect.left, motion.y_root - e->rect.top);
    sink.mouseMove(e->hwnd, at, ModifiersOf(motion.state));
}

void X11Driver::onKey(XEvent& event, EventSink& sink) {
    Entry* e = find(event.xkey.window);
    if (!e) return;
    const bool pressed = event.type == KeyPress;
    const Key key = TranslateKey(event.xkey);
    if (key.virtualKey == 0 && key.character == 0) return;

    const auto down = std::find(keysDown_.begin(), keysDown_.end(), event.xkey.keycode);
    const bool repeat = pressed && down != keysDown_.end();
    if (pressed && !repeat) keysDown_.push_back(event.xkey.keycode);
    if (!pressed && down != keysDown_.end()) keysDown_.erase(down);

    // X gives the state before the event; a modifier's own press already counts as held.
    Modifiers modifiers = ModifiersOf(event.xkey.state);
    if (pressed) {
        modifiers.shift |= key.virtualKey == VK_SHIFT;
        modifiers.control |= key.virtualKey == VK_CONTROL;
        modifiers.alt |= key.virtualKey == VK_MENU;
    }
    sink.key(e->hwnd, key.virtualKey, pressed, key.character, modifiers, repeat);
}

}  // namespace win32::drivers::x11
