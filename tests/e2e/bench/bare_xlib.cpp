// The yardstick of the benchmark: about the least an Xlib program does to show one frame in a
// window of the game's size. It maps the window and, at each Expose, puts one full image of the
// board's ground colour; a click fills a 10 x 10 square where it lands; the close box ends it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    constexpr int kWidth = 220;
    constexpr int kHeight = 320;
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0, 0, 0);
    XStoreName(display, window, "Bare");
    Atom close = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &close, 1);
    XSelectInput(display, window, ExposureMask | ButtonPressMask);
    XMapWindow(display, window);

    std::vector<uint32_t> pixels(kWidth * kHeight, 0x000064);
    XImage* frame = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), kWidth, kHeight, 32, 0);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, 0x0000E6);
    for (bool running = true; running;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
            case Expose:
                XPutImage(display, window, gc, frame, 0, 0, 0, 0, kWidth, kHeight);
                break;
            case ButtonPress:
                XFillRectangle(display, window, gc, event.xbutton.x - 5, event.xbutton.y - 5, 10, 10);
                break;
            case ClientMessage:
                running = static_cast<Atom>(event.xclient.data.l[0]) != close;
                break;
        }
        XFlush(display);
    }
    frame->data = nullptr;  // the vector's
    XDestroyImage(frame);
    XFreeGC(display, gc);
    XCloseDisplay(display);
    return 0;
}
