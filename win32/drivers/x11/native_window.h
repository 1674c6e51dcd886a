// One X window standing for one top-level window of the layer: the main window, a dialog, or a
// popup menu, which bypasses the window manager and holds the pointer while it is open.
#pragma once

#include "xlib.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "connection.h"

namespace win32::drivers::x11 {

class NativeWindow {
public:
    // `rect` is the outer rectangle on the screen: its corner is where the frame's top-left corner
    // goes (the window's own where there is no frame), its size the window's inside the frame.
    NativeWindow(const Connection& connection, WindowKind kind, Rect rect, Window owner);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    Window id() const { return window_; }
    WindowKind kind() const { return kind_; }

    void setTitle(std::string_view title);
    void setClass(std::string_view className);
    // Rows of 0xAARRGGBB, top row first.
    void setIcon(int width, int height, std::span<const uint32_t> argb);
    void setCursor(Cursor cursor);

    void show();
    void hide();
    void restore();  // out of the iconic state
    bool shown() const { return shown_; }
    void grabPointer();
    void moveResize(Rect rect);

    // Whether a window manager has put the window into a frame of its own.
    void reparented(Window parent) { parent_ = parent; }
    bool reparentedByManager() const { return parent_ != connection_.root(); }
    // The last configure request sent: a ConfigureNotify older than it describes a stale size.
    unsigned long lastConfigureRequest() const { return lastConfigureRequest_; }

private:
    void setSizeHints(Rect rect);

    const Connection& connection_;
    WindowKind kind_;
    Window window_;
    Window parent_;
    bool shown_ = false;
    unsigned long lastConfigureRequest_ = 0;
};

}  // namespace win32::drivers::x11
