// The connection to the X server: the display, the visual the surfaces' pixels fit, the atoms and
// cursors the driver uses, and a wake-up channel that any thread may signal.
#pragma once

#include "xlib.h"

#include <memory>

namespace win32::drivers::x11 {

struct Atoms {
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom wmState;
    Atom netWmName;
    Atom netWmIcon;
    Atom netWmState;
    Atom netWmStateHidden;
    Atom netWmStateModal;
    Atom netWmWindowType;
    Atom netWmWindowTypeDialog;
    Atom utf8String;
};

class Connection {
public:
    // Null when no display can be opened (DISPLAY unset or the server unreachable).
    static std::unique_ptr<Connection> Open();
    explicit Connection(Display* display);  // takes ownership
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return root_; }
    Visual* visual() const { return visual_; }
    int depth() const { return depth_; }
    Colormap colormap() const { return colormap_; }
    const Atoms& atoms() const { return atoms_; }
    bool sharedMemory() const { return sharedMemory_; }
    int shmCompletionEvent() const { return shmCompletionEvent_; }
    // Made at first use: loading the cursor theme takes a good part of start-up otherwise.
    Cursor arrowCursor();
    Cursor crossCursor();
    Cursor blankCursor();

    // Any thread: makes the next waitForInput return.
    void wake();
    // The user-interface thread: sends what is buffered, then blocks until an X event is ready, wake
    // is called, or timeoutMs passes (-1 waits for ever). Clears a pending wake.
    void waitForInput(int timeoutMs);

private:
    Display* display_;
    int screen_;
    Window root_;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    Colormap colormap_ = 0;
    Atoms atoms_{};
    bool sharedMemory_ = false;
    int shmCompletionEvent_ = -1;
    Cursor arrow_ = None;
    Cursor cross_ = None;
    Cursor blank_ = None;
    int wakeFd_;
};

}  // namespace win32::drivers::x11
