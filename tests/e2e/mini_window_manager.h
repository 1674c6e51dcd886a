// A small reparenting window manager for tests, on a thread and a connection of its own: it puts a
// frame of known extents around each managed window, places the frame where a configure request
// with north-west gravity asks, tells the window its screen position with a synthetic
// ConfigureNotify, and iconifies and restores through WM_STATE as desktops do.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace e2e {

class MiniWindowManager {
public:
    static constexpr int kLeft = 4, kRight = 4, kTop = 20, kBottom = 4;

    explicit MiniWindowManager(const std::string& displayName);
    ~MiniWindowManager();
    MiniWindowManager(const MiniWindowManager&) = delete;
    MiniWindowManager& operator=(const MiniWindowManager&) = delete;

    // What a person does with the frame's buttons and borders. Asynchronous: the manager's thread
    // carries them out.
    void iconify(Window client);
    void restore(Window client);
    void moveFrame(Window client, int x, int y);
    void resizeClient(Window client, int width, int height);

    // The frame around `client`, 0 while it has none.
    Window frameOf(Window client);

private:
    struct Managed {
        Window frame;
        int x, y, width, height;  // the frame's position, the client's size
        bool iconic;
    };
    enum Request { Iconify = 1, Restore, Move, Resize };

    void run();
    void handle(XEvent& event);
    void manage(Window client);
    void place(Window client, Managed& m);
    void setState(Window client, Managed& m, bool iconic);
    void post(Window client, Request request, int a = 0, int b = 0);

    Display* display_;  // the manager's thread's
    Display* sender_;   // the callers', under senderMutex_
    std::mutex senderMutex_;
    Window root_;
    Atom wmState_, wmChangeState_, frameExtents_, wakeUp_;
    Window mailbox_;  // a window of ours that carries requests to the manager's thread
    std::mutex mutex_;
    std::map<Window, Managed> managed_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace e2e
