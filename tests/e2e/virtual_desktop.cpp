/*
 * Starts a private X server and offers waits on it: for windows by title, for popups and for a
 * window's picture. Each wait looks at the server's state, sleeps in waitForEvent until something
 * happens or the deadline passes, and looks again. Events are thrown away after waking the wait,
 * so they must be requested before the first look: window changes under the root in the
 * constructor, drawing through a damage object in waitForImage. Input goes through the xdotool
 * program as a separate client.
 */
#include "virtual_desktop.h"
#include "tests/support/failure_output.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The descriptor on which Xvfb writes its display number once it accepts connections.
constexpr int kDisplayFd = 9;

// Windows come and go under our feet; a request about one already gone is no failure of the test.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped because poll takes a negative timeout as waiting without end.
    return static_cast<int>(std::max<long long>(left, 0));
}

std::string ReadDisplayNumber(int fd) {
    std::string number;
    // One deadline covers the whole number, not each byte.
    const auto deadline = Clock::now() + VirtualDesktop::kPatience;
    char c;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, MillisecondsUntil(deadline)) != 1 || read(fd, &c, 1) != 1) {
            throw std::runtime_error("Xvfb did not start");
        }
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

VirtualDesktop::VirtualDesktop(const std::vector<std::string>& serverOptions) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    // -terminate: the server ends with its last client, our own connection, even when the test
    // process ends without cleaning up.
    std::vector<std::string> command{"Xvfb",      "-displayfd", std::to_string(kDisplayFd),
                                     "-screen",   "0",          "1024x768x24",
                                     "-nolisten", "tcp",        "-terminate"};
    command.insert(command.end(), serverOptions.begin(), serverOptions.end());
    server_ = std::make_unique<ChildProcess>(command, std::vector<std::string>{},
                                             std::vector<std::pair<int, int>>{{ready[1], kDisplayFd}},
                                             (vorpek::test::FailureOutputFolder() / "xvfb.log").string());
    // While our copy of the write end is open, a server that dies early causes no end of file, and
    // the reader would wait out its full patience.
    close(ready[1]);
    const std::string number = ReadDisplayNumber(ready[0]);
    close(ready[0]);
    displayName_ = ":" + number;

    // The handler holds for every Xlib connection in the process; the default one would end the
    // test at the first protocol error.
    XSetErrorHandler(IgnoreErrors);
    display_ = XOpenDisplay(displayName_.c_str());
    if (!display_) throw std::runtime_error("cannot open " + displayName_);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    int damageError, major = 1, minor = 1;
    if (!XDamageQueryExtension(display_, &damageEvent_, &damageError) ||
        !XDamageQueryVersion(display_, &major, &minor)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
}

VirtualDesktop::~VirtualDesktop() {
    XCloseDisplay(display_);
    // Closing our connection lets the server end by itself; the signal covers the case that
    // another client is still connected.
    kill(server_->pid(), SIGTERM);
    server_->waitForExit(kPatience);
}

// Returns false when the deadline passes or poll fails. A negative alsoWatch is left out;
// otherwise that descriptor turning readable also counts as a reason to look again, even with no X
// event.
bool VirtualDesktop::waitForEvent(Clock::time_point deadline, int alsoWatch) {
    // Events already in Xlib's queue no longer make the socket readable, so poll could sleep past
    // them. XPending also sends out requests still in the buffer.
    if (XPending(display_) == 0) {
        pollfd p[2] = {{ConnectionNumber(display_), POLLIN, 0}, {alsoWatch, POLLIN, 0}};
        if (poll(p, alsoWatch < 0 ? 1 : 2, MillisecondsUntil(deadline)) < 1) return false;
    }
    // Every event only says "look again"; what matters is read from the server afresh.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
    return true;
}

namespace {

std::vector<Window> ChildrenOf(Display* display, Window window) {
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count))
        found.assign(children, children + count);
    XFree(children);
    return found;
}

}  // namespace

// The windows of clients at the top: children of the root, or of a window manager's frames there.
std::vector<Window> VirtualDesktop::mappedTopLevels(bool overrideRedirect) {
    std::vector<Window> found;
    for (Window top : ChildrenOf(display_, DefaultRootWindow(display_))) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, top, &attributes) || attributes.map_state != IsViewable ||
            (attributes.override_redirect != 0) != overrideRedirect) {
            continue;
        }
        found.push_back(top);
        if (!overrideRedirect) {
            // One level down reaches the client inside a frame. For an unframed window these are
            // its own children, and their map state is not checked.
            for (Window client : ChildrenOf(display_, top)) found.push_back(client);
        }
    }
    return found;
}

// A window that has no name or is already gone gives an empty title.
std::string VirtualDesktop::titleOf(Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display_, window, &name) && name) title = name;
    XFree(name);
    return title;
}

Window VirtualDesktop::waitForWindow(const std::string& title) {
    const auto deadline = Clock::now() + kPatience;
    do {
        for (Window w : mappedTopLevels(false)) {
            // A window manager's frame precedes its client in the list but has no name, so a
            // search for a real title finds the client.
            if (titleOf(w) == title) return w;
        }
    } while (waitForEvent(deadline));
    return 0;
}

bool VirtualDesktop::waitForWindowGone(const std::string& title) {
    const auto deadline = Clock::now() + kPatience;
    do {
        const auto windows = mappedTopLevels(false);
        if (std::none_of(windows.begin(), windows.end(), [&](Window w) { return titleOf(w) == title; }))
            return true;
    } while (waitForEvent(deadline));
    return false;
}

Window VirtualDesktop::waitForPopup(const std::vector<Window>& known) {
    const auto deadline = Clock::now() + kPatience;
    do {
        for (Window w : mappedTopLevels(true)) {
            if (std::find(known.begin(), known.end(), w) == known.end()) return w;
        }
    } while (waitForEvent(deadline));
    return 0;
}

bool VirtualDesktop::waitForNoPopup() {
    const auto deadline = Clock::now() + kPatience;
    do {
        if (mappedTopLevels(true).empty()) return true;
    } while (waitForEvent(deadline));
    return false;
}

WindowGeometry VirtualDesktop::geometry(Window window) {
    Window root, child;
    int x, y, screenX = 0, screenY = 0;
    unsigned width = 0, height = 0, border, depth;
    XGetGeometry(display_, window, &root, &x, &y, &width, &height, &border, &depth);
    // XGetGeometry gives x and y relative to the parent, which may be a frame, so the window's
    // origin is translated to the root.
    XTranslateCoordinates(display_, window, root, 0, 0, &screenX, &screenY, &child);
    return {screenX, screenY, static_cast<int>(width), static_cast<int>(height)};
}

Image VirtualDesktop::capture(Window window) {
    const WindowGeometry g = geometry(window);
    Image image{g.width, g.height, {}};
    XImage* shot = XGetImage(display_, window, 0, 0, static_cast<unsigned>(g.width),
                             static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
    // The server refuses a window that is gone or not viewable; the empty picture stands for that.
    if (!shot) return {};
    image.pixels.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x)
            image.pixels[static_cast<size_t>(y) * g.width + x] = XGetPixel(shot, x, y) & 0xFFFFFF;
    }
    XDestroyImage(shot);
    return image;
}

Image VirtualDesktop::waitForImage(Window window, const std::string& what,
                                   const std::function<bool(const Image&)>& accept, int alsoWatch) {
    const auto deadline = Clock::now() + kPatience;
    // At this level an event comes only when the damaged area turns from empty to non-empty, so
    // without the emptying in each round there would be no second wake-up.
    const Damage damage = XDamageCreate(display_, window, XDamageReportNonEmpty);
    Image image;
    bool accepted = false;
    do {
        // Emptied before the picture is taken, so a change after it is never missed.
        XDamageSubtract(display_, damage, None, None);
        image = capture(window);
        // An empty picture counts as not yet accepted and is kept from accept, which may therefore
        // read pixels.
        accepted = !image.pixels.empty() && accept(image);
    } while (!accepted && waitForEvent(deadline, alsoWatch));
    XDamageDestroy(display_, damage);
    XSync(display_, False);  // while the window surely still exists
    if (!accepted) {
        throw std::runtime_error("the window never showed " + what +
                                 "; last picture: " + SavePng(image, what));
    }
    return image;
}

// Returns once the tool has ended and throws if it fails. The program's reaction is not awaited,
// so callers follow up with one of the waits.
void VirtualDesktop::xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    RunCommand(command, {environment()});
}

}  // namespace e2e
