/*
 * Creates one X window per object and turns its setters into requests on that window. Managed
 * kinds receive their protocol, input and size hints in the constructor, before show can map them,
 * because the window manager reads these when the window is mapped; popups skip them all. The
 * requests are buffered by Xlib, so they reach the server at a later flush. The connection must
 * outlive the object, whose destructor still uses the display.
 */
#include "native_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <string>
#include <vector>

namespace win32::drivers::x11 {
namespace {

// StructureNotifyMask covers configure, map and reparent events; PropertyChangeMask reports what
// the manager writes to properties such as WM_STATE.
constexpr long kEventMask = ExposureMask | StructureNotifyMask | PropertyChangeMask | KeyPressMask |
                            KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            EnterWindowMask | LeaveWindowMask | FocusChangeMask;

// Window titles are single-byte Latin-1 text; _NET_WM_NAME wants UTF-8.
std::string Utf8FromLatin1(std::string_view text) {
    std::string utf8;
    // The unsigned type matters: as a signed char, 0xE9 would be negative and pass for ASCII. Here
    // it becomes 0xC3 (0xC0 | 3) followed by 0xA9 (0x80 | 0x29).
    for (unsigned char c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

Window CreateNativeWindow(const Connection& connection, WindowKind kind, Rect rect) {
    XSetWindowAttributes attributes{};
    // No background: the server leaves exposed parts alone until we present them from the surface.
    attributes.background_pixmap = None;
    // Border pixel and colormap must both be given: their defaults come from the parent, and
    // creation fails with BadMatch when the chosen visual differs from the root's.
    attributes.border_pixel = 0;
    attributes.colormap = connection.colormap();
    attributes.event_mask = kEventMask;
    attributes.override_redirect = kind == WindowKind::Popup;
    attributes.save_under = kind == WindowKind::Popup;
    // No cursor of its own until the core sets one: the root window's shows meanwhile.
    const unsigned long mask =
        CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask | CWOverrideRedirect | CWSaveUnder;
    // Width and height must be at least 1; the server answers a zero with BadValue, which OnError
    // treats as fatal outside a trap.
    return XCreateWindow(connection.display(), connection.root(), rect.left, rect.top,
                         static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()), 0,
                         connection.depth(), InputOutput, connection.visual(), mask, &attributes);
}

}  // namespace

// parent_ starts as the root, so reparentedByManager stays false until reparented reports a frame.
NativeWindow::NativeWindow(const Connection& connection, WindowKind kind, Rect rect, Window owner)
    : connection_(connection),
      kind_(kind),
      window_(CreateNativeWindow(connection, kind, rect)),
      parent_(connection.root()) {
    Display* display = connection_.display();
    const Atoms& atoms = connection_.atoms();
    if (kind_ == WindowKind::Popup) return;

    // With this protocol set, the manager's close button sends a message instead of cutting the
    // client's connection.
    Atom protocols[] = {atoms.wmDeleteWindow};
    XSetWMProtocols(display, window_, protocols, 1);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window_, &hints);
    setSizeHints(rect);

    if (kind_ == WindowKind::Dialog) {
        if (owner) XSetTransientForHint(display, window_, owner);
        Atom type = atoms.netWmWindowTypeDialog;
        XChangeProperty(display, window_, atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&type), 1);
        // The property can be written directly because the window is not mapped yet; once it is,
        // the manager maintains this state.
        Atom state = atoms.netWmStateModal;
        XChangeProperty(display, window_, atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&state), 1);
    }
}

NativeWindow::~NativeWindow() { XDestroyWindow(connection_.display(), window_); }

void NativeWindow::setSizeHints(Rect rect) {
    XSizeHints* hints = XAllocSizeHints();
    // North-west gravity: the position asked for is where the frame's outer corner goes.
    hints->flags = USPosition | USSize | PWinGravity;
    hints->x = rect.left;
    hints->y = rect.top;
    hints->width = rect.width();
    hints->height = rect.height();
    hints->win_gravity = NorthWestGravity;
    if (kind_ == WindowKind::Dialog) {
        hints->flags |= PMinSize | PMaxSize;
        // Equal limits make a dialog a fixed size for the user, so each new size needs new hints.
        hints->min_width = hints->max_width = rect.width();
        hints->min_height = hints->max_height = rect.height();
    }
    XSetWMNormalHints(connection_.display(), window_, hints);
    XFree(hints);
}

void NativeWindow::setTitle(std::string_view title) {
    Display* display = connection_.display();
    // The view need not end in a NUL, which XStoreName relies on; the copy adds one. The UTF-8
    // property below is sent with an explicit length instead.
    const std::string latin1(title);
    XStoreName(display, window_, latin1.c_str());
    const std::string utf8 = Utf8FromLatin1(title);
    XChangeProperty(display, window_, connection_.atoms().netWmName, connection_.atoms().utf8String, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
}

void NativeWindow::setClass(std::string_view className) {
    // XClassHint wants writable, NUL-terminated strings; these copies need to live just until
    // XSetClassHint returns.
    std::string name(program_invocation_short_name);
    std::string windowClass(className);
    XClassHint hint{name.data(), windowClass.data()};
    XSetClassHint(connection_.display(), window_, &hint);
}

void NativeWindow::setIcon(int width, int height, std::span<const uint32_t> argb) {
    // Format-32 properties travel as longs on the client side, whatever their width on the wire.
    std::vector<unsigned long> data;
    // Width and height lead the pixels, so a 2x2 icon is sent as six items. The span must hold
    // width times height pixels, since the reader finds the rows by those two numbers.
    data.reserve(2 + argb.size());
    data.push_back(static_cast<unsigned long>(width));
    data.push_back(static_cast<unsigned long>(height));
    data.insert(data.end(), argb.begin(), argb.end());
    XChangeProperty(connection_.display(), window_, connection_.atoms().netWmIcon, XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
}

void NativeWindow::setCursor(Cursor cursor) { XDefineCursor(connection_.display(), window_, cursor); }

void NativeWindow::show() {
    if (shown_) return;
    shown_ = true;
    XMapRaised(connection_.display(), window_);
}

// An iconified window still has shown_ set, so show would return early; this maps it regardless.
void NativeWindow::restore() {
    shown_ = true;
    XMapRaised(connection_.display(), window_);
}

void NativeWindow::hide() {
    if (!shown_) return;
    shown_ = false;
    XUnmapWindow(connection_.display(), window_);
}

void NativeWindow::grabPointer() {
    // Requests are handled in order, so a popup mapped just before is viewable by now. Every
    // pointer event comes to this window, positioned relative to it, also outside our windows.
    XGrabPointer(connection_.display(), window_, False,
                 ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync, GrabModeAsync, None,
                 None, CurrentTime);
}

void NativeWindow::moveResize(Rect rect) {
    // The hints go first: a dialog of 300x200 still has that as its minimum and maximum, and the
    // manager could hold a request for 400x250 to it.
    if (kind_ != WindowKind::Popup) setSizeHints(rect);
    // Read after the hints are sent and just before the resize, this is the resize's own serial.
    // If it is 120, a ConfigureNotify with serial 119 predates the new size.
    lastConfigureRequest_ = NextRequest(connection_.display());
    XMoveResizeWindow(connection_.display(), window_, rect.left, rect.top,
                      static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()));
}

}  // namespace win32::drivers::x11
