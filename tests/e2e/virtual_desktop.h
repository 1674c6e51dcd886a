// An X server of the test's own (Xvfb on a free display number) and a connection that watches it:
// windows as they are mapped, and their pixels as they change, waiting on the server's events
// instead of sleeping.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "image.h"

namespace e2e {

struct WindowGeometry {
    int x = 0;  // on the screen
    int y = 0;
    int width = 0;
    int height = 0;
};

class VirtualDesktop {
public:
    static constexpr std::chrono::seconds kPatience{20};

    // `serverOptions` go to Xvfb as they are, e.g. {"-extension", "MIT-SHM"} to turn one off.
    explicit VirtualDesktop(const std::vector<std::string>& serverOptions = {});
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    const std::string& displayName() const { return displayName_; }
    std::string environment() const { return "DISPLAY=" + displayName_; }
    Display* display() const { return display_; }
    pid_t serverPid() const { return server_->pid(); }

    // The mapped top-level window with this title, waiting for it to appear; 0 after kPatience.
    Window waitForWindow(const std::string& title);
    // Waits until no mapped window has this title; false after kPatience.
    bool waitForWindowGone(const std::string& title);
    // The mapped override-redirect window (an open popup menu) that is not in `known`; 0 if none.
    Window waitForPopup(const std::vector<Window>& known = {});
    // Waits until no override-redirect window is mapped.
    bool waitForNoPopup();

    WindowGeometry geometry(Window window);
    Image capture(Window window);
    // Captures the window until `accept` holds, waking on every change of its pixels (and when
    // `alsoWatch`, a descriptor, has input). After kPatience the last picture is saved as a PNG
    // named `what` and an exception says where.
    Image waitForImage(Window window, const std::string& what,
                       const std::function<bool(const Image&)>& accept, int alsoWatch = -1);

    // Runs xdotool on this desktop with the given arguments.
    void xdotool(const std::vector<std::string>& args);

private:
    bool waitForEvent(std::chrono::steady_clock::time_point deadline, int alsoWatch = -1);
    std::vector<Window> mappedTopLevels(bool overrideRedirect);
    std::string titleOf(Window window);

    std::unique_ptr<ChildProcess> server_;
    std::string displayName_;
    Display* display_ = nullptr;
    int damageEvent_ = 0;
};

}  // namespace e2e
