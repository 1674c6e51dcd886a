// The seam between the window core and a display. A driver creates one native window per
// top-level window, presents damaged parts of that window's surface, shows cursors, beeps, and
// reports input and configuration changes back to the core. Everything else (hit testing,
// messages, painting, menus) is the core's.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "win32/gdi/icon.h"
#include "win32/gdi/surface.h"

namespace win32::drivers {

enum class WindowKind {
    Main,    // an ordinary top-level window
    Dialog,  // a dialog box: transient for its owner, which takes no input while it is open
    Popup,   // a popup menu: no decoration, holds the pointer while it is shown
};

enum class ShowState { Hidden, Normal, Iconic };

enum class CursorShape { None, Arrow, Cross };

enum class MouseButton { Left, Right, Middle };

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// What the core hands a driver about a new top-level window. `rect` is the outer rectangle in
// screen coordinates; frame and caption, where there are any, are the desktop's and lie outside
// it. The surface has the rectangle's size and is kept up to date by the core; the driver may
// present any part of it again at any time (an expose, for instance).
struct NativeWindowInfo {
    WindowKind kind = WindowKind::Main;
    HWND owner = nullptr;  // dialogs and popup menus: the window they belong to
    std::string title;
    std::string className;
    Rect rect;
    std::shared_ptr<Surface> surface;
    const gdi::IconImage* icon = nullptr;  // lives for the whole process
};

// Driver -> core, called only from inside Driver::processEvents on the user-interface thread.
// Pointer positions are relative to the top-left corner of the native window they are reported
// for; while a popup menu holds the pointer they are reported for it and may lie outside it.
class EventSink {
public:
    virtual void mouseButton(HWND window, POINT position, MouseButton button, bool pressed,
                             Modifiers modifiers) = 0;
    virtual void mouseMove(HWND window, POINT position, Modifiers modifiers) = 0;
    // `key` is a virtual-key code (VK_*, 'A'..'Z', '0'..'9'); `character` is what the key types
    // with the modifiers held (0 when it types nothing); `repeat` marks an auto-repeat press.
    virtual void key(HWND window, UINT key, bool pressed, char character, Modifiers modifiers,
                     bool repeat) = 0;
    // The user or the window manager gave the window a new outer rectangle (screen coordinates).
    virtual void moved(HWND window, Rect rect) = 0;
    virtual void iconified(HWND window, bool iconic) = 0;
    // The close box, or the window manager's close request.
    virtual void closeRequested(HWND window) = 0;

protected:
    ~EventSink() = default;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual SIZE screenSize() const = 0;

    // All of these are called on the user-interface thread.
    virtual void createWindow(HWND window, const NativeWindowInfo& info) = 0;
    virtual void destroyWindow(HWND window) = 0;
    virtual void setTitle(HWND window, const std::string& title) = 0;
    // The core has resized the surface already when the size changes.
    virtual void moveWindow(HWND window, Rect rect) = 0;
    virtual void showWindow(HWND window, ShowState state) = 0;
    // Puts `area` (surface pixels) of the window's surface on the screen.
    virtual void present(HWND window, Rect area) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    virtual void beep() = 0;

    // Hands every pending event to `sink`; with `wait`, first waits until there is at least one
    // or wake() has been called.
    virtual void processEvents(bool wait, EventSink& sink) = 0;

    // Any thread: makes a waiting processEvents return, so that the core presents what another
    // thread has drawn or handles what it has posted. A wake-up that comes while the core is not
    // waiting makes its next wait return at once.
    virtual void wake() = 0;
};

// The driver the core talks to. Installed once at start-up (or by a test) before any window.
Driver& ActiveDriver();
void InstallDriver(std::unique_ptr<Driver> driver);

}  // namespace win32::drivers
