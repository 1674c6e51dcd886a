/*
 * Runs an X event loop on a thread of its own that frames windows asking to be mapped, answers
 * their configure requests and tracks whether they are iconic. The public calls that change a
 * window only post a client message to the mailbox; the loop then updates the record in managed_
 * and passes the result to the server. Records are thus changed by one thread, and mutex_ is there
 * for frameOf, which reads them from other threads. To shut down, the stop flag is set before a
 * last message wakes the loop, and the connections close after the join.
 */
#include "mini_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace e2e {

MiniWindowManager::MiniWindowManager(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())), sender_(XOpenDisplay(displayName.c_str())) {
    if (!display_ || !sender_) throw std::runtime_error("the window manager cannot open " + displayName);
    root_ = DefaultRootWindow(display_);
    wmState_ = XInternAtom(display_, "WM_STATE", False);
    wmChangeState_ = XInternAtom(display_, "WM_CHANGE_STATE", False);
    frameExtents_ = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    wakeUp_ = XInternAtom(display_, "VORPEK_TEST_WM_REQUEST", False);
    mailbox_ = XCreateSimpleWindow(display_, root_, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(display_, root_, SubstructureRedirectMask | SubstructureNotifyMask);
    // The redirect and the mailbox must exist on the server before the constructor returns. A
    // program started next could otherwise map its window unframed, and a request sent over the
    // other connection could name a window the server does not know yet.
    XSync(display_, False);
    thread_ = std::thread([this] { run(); });
}

MiniWindowManager::~MiniWindowManager() {
    stop_ = true;
    post(0, Iconify);  // wakes the thread, which then ends
    thread_.join();
    XCloseDisplay(sender_);
    XCloseDisplay(display_);
}

// Requests travel as client messages to our own mailbox window over the callers' connection, in
// the order they are made, so that only the manager's thread uses display_.
void MiniWindowManager::post(Window client, Request request, int a, int b) {
    std::lock_guard lock(senderMutex_);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = mailbox_;
    message.xclient.message_type = wakeUp_;
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(client);
    message.xclient.data.l[1] = request;
    message.xclient.data.l[2] = a;
    message.xclient.data.l[3] = b;
    // With an empty event mask the server delivers the message to the client that created the
    // window, which is the connection the manager's thread reads.
    XSendEvent(sender_, mailbox_, False, NoEventMask, &message);
    XFlush(sender_);
}

void MiniWindowManager::iconify(Window client) { post(client, Iconify); }
void MiniWindowManager::restore(Window client) { post(client, Restore); }
void MiniWindowManager::moveFrame(Window client, int x, int y) { post(client, Move, x, y); }
void MiniWindowManager::resizeClient(Window client, int width, int height) {
    post(client, Resize, width, height);
}

Window MiniWindowManager::frameOf(Window client) {
    std::lock_guard lock(mutex_);
    const auto found = managed_.find(client);
    return found == managed_.end() ? 0 : found->second.frame;
}

void MiniWindowManager::run() {
    while (!stop_) {
        XEvent event;
        XNextEvent(display_, &event);
        // Locked only once an event has arrived, so frameOf is not held up while the loop sleeps
        // in XNextEvent.
        std::lock_guard lock(mutex_);
        handle(event);
        XFlush(display_);
    }
}

void MiniWindowManager::handle(XEvent& event) {
    switch (event.type) {
        case MapRequest: {
            const Window client = event.xmaprequest.window;
            // A managed client that maps itself again also lands here, because its frame redirects
            // too; it keeps its frame and returns to the normal state.
            if (!managed_.count(client)) manage(client);
            Managed& m = managed_.at(client);
            XMapWindow(display_, client);
            XMapWindow(display_, m.frame);
            setState(client, m, false);
            break;
        }
        case ConfigureRequest: {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            const auto found = managed_.find(request.window);
            if (found == managed_.end()) {
                // A window without a frame gets the position and size it asks for; the mask drops
                // border width and stacking.
                XWindowChanges changes{request.x, request.y, request.width, request.height, 0, None, 0};
                XConfigureWindow(display_, request.window,
                                 static_cast<unsigned>(request.value_mask & (CWX | CWY | CWWidth | CWHeight)),
                                 &changes);
                break;
            }
            // North-west gravity: the position asked for is the frame's.
            Managed& m = found->second;
            // Fields outside the mask hold the window's current geometry. Inside the frame that
            // position is the offset 4, 20, which would send the frame there if it were copied.
            if (request.value_mask & CWX) m.x = request.x;
            if (request.value_mask & CWY) m.y = request.y;
            if (request.value_mask & CWWidth) m.width = request.width;
            if (request.value_mask & CWHeight) m.height = request.height;
            place(request.window, m);
            break;
        }
        case ClientMessage: {
            const XClientMessageEvent& message = event.xclient;
            const Window client = static_cast<Window>(message.data.l[0]);
            // WM_CHANGE_STATE carries its client in the window field and the wanted state in l[0].
            // Our own requests are addressed to the mailbox, so their client travels in l[0].
            const auto found =
                managed_.find(message.message_type == wmChangeState_ ? message.window : client);
            // The destructor's message for window 0 ends here, as do requests for clients already
            // destroyed.
            if (found == managed_.end()) break;
            Managed& m = found->second;
            if (message.message_type == wmChangeState_) {
                if (message.data.l[0] == IconicState) setState(found->first, m, true);
                break;
            }
            switch (message.data.l[1]) {
                case Iconify:
                    setState(client, m, true);
                    break;
                case Restore:
                    setState(client, m, false);
                    break;
                case Move:
                    m.x = static_cast<int>(message.data.l[2]);
                    m.y = static_cast<int>(message.data.l[3]);
                    place(client, m);
                    break;
                case Resize:
                    m.width = static_cast<int>(message.data.l[2]);
                    m.height = static_cast<int>(message.data.l[3]);
                    place(client, m);
                    break;
            }
            break;
        }
        case DestroyNotify: {
            const auto found = managed_.find(event.xdestroywindow.window);
            if (found == managed_.end()) break;
            XDestroyWindow(display_, found->second.frame);
            managed_.erase(found);
            break;
        }
    }
}

void MiniWindowManager::manage(Window client) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, client, &attributes);
    Managed m{0, attributes.x, attributes.y, attributes.width, attributes.height, false};
    XSizeHints hints{};
    long supplied = 0;
    // A position in the size hints, whether set by the user or the program, replaces the window's
    // present one. Either way it becomes the frame's corner, so the client itself appears 4 to the
    // right and 20 below.
    if (XGetWMNormalHints(display_, client, &hints, &supplied) && (hints.flags & (USPosition | PPosition))) {
        m.x = hints.x;
        m.y = hints.y;
    }
    m.frame = XCreateSimpleWindow(display_, root_, m.x, m.y, static_cast<unsigned>(m.width + kLeft + kRight),
                                  static_cast<unsigned>(m.height + kTop + kBottom), 0, 0, 0x808080);
    // The client's own requests to move or resize come to us, as for any window manager.
    XSelectInput(display_, m.frame, SubstructureRedirectMask);
    // Brings the DestroyNotify that removes the record; once the client sits inside the frame, the
    // root's mask no longer reports it.
    XSelectInput(display_, client, StructureNotifyMask);
    // If this connection ends first, the server moves the client back out of the frame instead of
    // destroying both.
    XAddToSaveSet(display_, client);
    XReparentWindow(display_, client, m.frame, kLeft, kTop);
    // Xlib takes format 32 data as an array of long, even where long has 64 bits.
    const long extents[] = {kLeft, kRight, kTop, kBottom};
    XChangeProperty(display_, client, frameExtents_, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
    managed_[client] = m;
    place(client, managed_[client]);
}

// Brings frame and client in line with the record, so callers change m first. A client of 300 x
// 200 with its frame at 50, 60 gets a frame of 308 x 224 and is told the position 54, 80; the
// server's own notice would give its place within the frame.
void MiniWindowManager::place(Window client, Managed& m) {
    XMoveResizeWindow(display_, m.frame, m.x, m.y, static_cast<unsigned>(m.width + kLeft + kRight),
                      static_cast<unsigned>(m.height + kTop + kBottom));
    XMoveResizeWindow(display_, client, kLeft, kTop, static_cast<unsigned>(m.width),
                      static_cast<unsigned>(m.height));
    // The client learns its place on the screen from a synthetic notice.
    XEvent notice{};
    notice.xconfigure.type = ConfigureNotify;
    notice.xconfigure.event = client;
    notice.xconfigure.window = client;
    notice.xconfigure.x = m.x + kLeft;
    notice.xconfigure.y = m.y + kTop;
    notice.xconfigure.width = m.width;
    notice.xconfigure.height = m.height;
    XSendEvent(display_, client, False, StructureNotifyMask, &notice);
}

void MiniWindowManager::setState(Window client, Managed& m, bool iconic) {
    m.iconic = iconic;
    // The client is unmapped along with its frame, so it sees the change itself. The record stays,
    // and restoring brings back the same frame.
    if (iconic) {
        XUnmapWindow(display_, client);
        XUnmapWindow(display_, m.frame);
    } else {
        XMapWindow(display_, client);
        XMapWindow(display_, m.frame);
    }
    const long state[] = {iconic ? IconicState : NormalState, None};
    XChangeProperty(display_, client, wmState_, wmState_, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state), 2);
}

}  // namespace e2e
