/*
 * Opens the display, settles the 24-bit visual that windows are created with, and pairs the X
 * socket with an eventfd so that one poll watches both. Open hands a live Display to the
 * constructor, which interns the atoms, installs the error handlers, then picks the visual and
 * looks for shared memory. Cursors stay None until first asked for, and the destructor frees those
 * that exist before closing the display they belong to. wake makes no Xlib call, which is what
 * lets other threads use it.
 */
#include "connection.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "errors.h"

namespace win32::drivers::x11 {
namespace {

// A new atom needs both a field in Atoms and a row here: a field without a row stays 0, which X
// reads as None.
constexpr std::pair<const char*, Atom Atoms::*> kAtomNames[] = {
    {"WM_PROTOCOLS", &Atoms::wmProtocols},
    {"WM_DELETE_WINDOW", &Atoms::wmDeleteWindow},
    {"WM_STATE", &Atoms::wmState},
    {"_NET_WM_NAME", &Atoms::netWmName},
    {"_NET_WM_ICON", &Atoms::netWmIcon},
    {"_NET_WM_STATE", &Atoms::netWmState},
    {"_NET_WM_STATE_HIDDEN", &Atoms::netWmStateHidden},
    {"_NET_WM_STATE_MODAL", &Atoms::netWmStateModal},
    {"_NET_WM_WINDOW_TYPE", &Atoms::netWmWindowType},
    {"_NET_WM_WINDOW_TYPE_DIALOG", &Atoms::netWmWindowTypeDialog},
    {"UTF8_STRING", &Atoms::utf8String},
};

// One round trip for all of them.
Atoms InternAtoms(Display* display) {
    std::array<char*, std::size(kAtomNames)> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = const_cast<char*>(kAtomNames[i].first);
    std::array<Atom, names.size()> values{};
    // False lets the server create names it does not know yet, so an atom is valid even if no
    // other client has used it.
    XInternAtoms(display, names.data(), names.size(), False, values.data());
    Atoms atoms{};
    for (size_t i = 0; i < names.size(); ++i) atoms.*kAtomNames[i].second = values[i];
    return atoms;
}

// Surfaces hold 0x00RRGGBB words, which a 24-bit TrueColor visual with the usual masks shows as is.
bool FitsSurfacePixels(const Visual* visual) {
    // The match must be exact: with red and blue swapped, the word 0x00FF0000 would show as blue
    // instead of red.
    return visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

// SetCursor(NULL) hides the pointer: a cursor of one transparent pixel.
Cursor CreateBlankCursor(Display* display, Window root) {
    const char empty = 0;
    const Pixmap pixmap = XCreateBitmapFromData(display, root, &empty, 1, 1);
    XColor black{};
    // The one bitmap serves as shape and as mask; its zero bit in the mask leaves the pixel
    // undrawn, so the colour given does not matter.
    const Cursor cursor = XCreatePixmapCursor(display, pixmap, pixmap, &black, &black, 0, 0);
    XFreePixmap(display, pixmap);
    return cursor;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    return std::make_unique<Connection>(display);
}

Connection::Connection(Display* display)
    : display_(display),
      screen_(DefaultScreen(display)),
      root_(RootWindow(display, screen_)),
      atoms_(InternAtoms(display)),
      wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    InstallErrorHandlers();

    XVisualInfo info{};
    if (DefaultDepth(display, screen_) == 24 && FitsSurfacePixels(DefaultVisual(display, screen_))) {
        visual_ = DefaultVisual(display, screen_);
        depth_ = 24;
        colormap_ = DefaultColormap(display, screen_);
    } else if (XMatchVisualInfo(display, screen_, 24, TrueColor, &info) && FitsSurfacePixels(info.visual)) {
        // A visual other than the default cannot use the default colormap, so it gets one of its
        // own.
        visual_ = info.visual;
        depth_ = 24;
        colormap_ = XCreateColormap(display, root_, visual_, AllocNone);
    } else {
        std::fprintf(stderr, "%s: the X server %s offers no 24-bit TrueColor visual\n",
                     program_invocation_short_name, DisplayString(display));
        std::exit(EXIT_FAILURE);
    }

    if (XShmQueryExtension(display)) {
        sharedMemory_ = true;
        // The server assigns extension event numbers at run time, so the type is the base plus an
        // offset. Without the extension it stays -1, which no event type equals.
        shmCompletionEvent_ = XShmGetEventBase(display) + ShmCompletion;
    }
}

Connection::~Connection() {
    close(wakeFd_);
    for (Cursor cursor : {arrow_, cross_, blank_}) {
        if (cursor != None) XFreeCursor(display_, cursor);
    }
    XCloseDisplay(display_);
}

Cursor Connection::arrowCursor() {
    if (arrow_ == None) arrow_ = XCreateFontCursor(display_, XC_left_ptr);
    return arrow_;
}

Cursor Connection::crossCursor() {
    if (cross_ == None) cross_ = XCreateFontCursor(display_, XC_crosshair);
    return cross_;
}

Cursor Connection::blankCursor() {
    if (blank_ == None) blank_ = CreateBlankCursor(display_, root_);
    return blank_;
}

void Connection::wake() {
    const uint64_t one = 1;
    // A full counter already means a wake is pending, so a failed write loses nothing.
    [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

void Connection::waitForInput(int timeoutMs) {
    XFlush(display_);
    // Events already read into Xlib's queue no longer show on the socket, so polling without this
    // check could sleep with work waiting.
    if (XPending(display_) == 0) {
        std::array<pollfd, 2> fds{pollfd{ConnectionNumber(display_), POLLIN, 0}, pollfd{wakeFd_, POLLIN, 0}};
        poll(fds.data(), fds.size(), timeoutMs);
    }
    // One read takes the whole count and resets it: three wakes before a wait leave 3 and end a
    // single wait. With none pending, the non-blocking descriptor makes the read fail at once
    // instead of hanging.
    uint64_t count;
    [[maybe_unused]] ssize_t read_ = read(wakeFd_, &count, sizeof count);
}

}  // namespace win32::drivers::x11
