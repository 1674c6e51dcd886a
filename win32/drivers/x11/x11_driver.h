// The driver for real windows on an X server.
#pragma once

#include "xlib.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "connection.h"
#include "native_window.h"
#include "window_image.h"

namespace win32::drivers::x11 {

// Opens the display that DISPLAY names; null, after saying so on standard error, when it cannot.
std::unique_ptr<Driver> OpenX11Driver();

class X11Driver final : public Driver {
public:
    explicit X11Driver(std::unique_ptr<Connection> connection);

    SIZE screenSize() const override;
    void createWindow(HWND window, const NativeWindowInfo& info) override;
    void destroyWindow(HWND window) override;
    void setTitle(HWND window, const std::string& title) override;
    void moveWindow(HWND window, Rect rect) override;
    void showWindow(HWND window, ShowState state) override;
    void present(HWND window, Rect area) override;
    void setCursor(CursorShape shape) override;
    void beep() override;
    void processEvents(bool wait, EventSink& sink) override;
    void wake() override;

private:
    struct Entry {
        HWND hwnd;
        std::unique_ptr<NativeWindow> native;
        std::unique_ptr<WindowImage> image;
        std::shared_ptr<Surface> surface;
        Rect rect;     // the outer rectangle as the core knows it
        Rect pending;  // what is still to be presented
        bool iconic = false;
        std::vector<bool> reported;  // iconic states reported that the core has not told back yet
    };
    using Handler = void (X11Driver::*)(XEvent&, EventSink&);

    Entry* find(Window window);
    Entry& entry(HWND window) { return entries_.at(window); }
    void presentPending();
    void grabForTopPopup();
    void requestIconic(Entry& e, bool iconic);
    void dispatch(XEvent& event, EventSink& sink);
    static const std::array<Handler, LASTEvent>& Handlers();

    // Event handlers, in x11_events.cpp.
    void onExpose(XEvent& event, EventSink& sink);
    void onConfigure(XEvent& event, EventSink& sink);
    void onMap(XEvent& event, EventSink& sink);
    void onUnmap(XEvent& event, EventSink& sink);
    void onReparent(XEvent& event, EventSink& sink);
    void onProperty(XEvent& event, EventSink& sink);
    void onClientMessage(XEvent& event, EventSink& sink);
    void onButton(XEvent& event, EventSink& sink);
    void onMotion(XEvent& event, EventSink& sink);
    void onKey(XEvent& event, EventSink& sink);
    void setIconic(Entry& entry, bool iconic, EventSink& sink);
    bool managerSaysIconic(Window window);
    // The window pointer events are reported for: the popup holding the pointer, if any.
    Entry* pointerTarget(Window window);

    std::unique_ptr<Connection> connection_;
    std::unordered_map<HWND, Entry> entries_;
    std::unordered_map<Window, HWND> owners_;
    std::vector<HWND> popups_;  // shown popup menus, the one holding the pointer last
    std::vector<unsigned> keysDown_;
    Cursor cursor_ = None;  // shown over every window of ours
};

}  // namespace win32::drivers::x11
