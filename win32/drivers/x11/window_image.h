// Puts a window's surface on the screen: through a shared-memory image where the server offers
// MIT-SHM and can attach our memory, else through plain XPutImage requests.
#pragma once

#include "xlib.h"
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include "win32/gdi/surface.h"
#include "connection.h"

namespace win32::drivers::x11 {

class WindowImage {
public:
    WindowImage(const Connection& connection, Window window);
    ~WindowImage();
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;

    // Sends the pixels of `area` (surface coordinates, clipped to the surface). Waits only for the
    // server to have read the previous shared image, never for this one.
    void present(const Surface& surface, Rect area);
    // The server has finished reading the shared image (its ShmCompletion event arrived).
    void completed(const XShmCompletionEvent& event);

private:
    void presentShared(const Surface& surface, Rect area);
    void presentPlain(const Surface& surface, Rect area);
    bool attach(int width, int height);
    void detach();
    void awaitCompletion();

    const Connection& connection_;
    Window window_;
    GC gc_;
    bool useShared_;
    XShmSegmentInfo segment_{};
    XImage* shared_ = nullptr;
    bool inFlight_ = false;
};

}  // namespace win32::drivers::x11
