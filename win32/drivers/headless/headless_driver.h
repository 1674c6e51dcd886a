// The driver behind the headless desktop: native windows are records, the screen is the
// surfaces themselves, and input comes from the test thread through a queue of events.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "desktop.h"

namespace win32::headless {

class HeadlessDriver final : public drivers::Driver {
public:
    ~HeadlessDriver() override;

    SIZE screenSize() const override { return kScreenSize; }
    void createWindow(HWND window, const drivers::NativeWindowInfo& info) override;
    void destroyWindow(HWND window) override;
    void setTitle(HWND window, const std::string& title) override;
    void moveWindow(HWND window, Rect rect) override;
    void showWindow(HWND window, drivers::ShowState state) override;
    void present(HWND window, Rect area) override;
    void setCursor(drivers::CursorShape shape) override;
    void beep() override;
    void processEvents(bool wait, drivers::EventSink& sink) override;
    void wake() override;

    // The test thread's side.
    using Event = std::function<void(drivers::EventSink&)>;
    // Routes a pointer event at a screen position to the window under it (or to the open popup
    // menu that holds the pointer) and queues it.
    void pointer(POINT screen, std::function<void(drivers::EventSink&, HWND, POINT)> event);
    void key(Event event);
    // Applies `change` to the native window as a window manager would, then queues `event` with
    // the state that results.
    using ManagedEvent = std::function<void(drivers::EventSink&, const NativeWindowState&)>;
    void manage(HWND window, std::function<void(NativeWindowState&)> change, ManagedEvent event);

    void startProgram(std::function<int()> program);
    void runUntilIdle();
    std::optional<int> exitCode();
    int waitForExit();

    std::vector<NativeWindowState> windows();  // bottom of the stack first
    Rect takePresented(HWND window);
    int beeps();
    drivers::CursorShape cursor();

private:
    struct Native {
        NativeWindowState state;
        Rect presented;
    };
    void queue(Event event);  // the caller holds mutex_
    void raise(HWND window);  // the caller holds mutex_

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<HWND, Native> windows_;
    std::vector<HWND> stack_;  // bottom first
    std::deque<Event> events_;
    bool woken_ = false;
    bool waiting_ = false;
    int beeps_ = 0;
    drivers::CursorShape cursor_ = drivers::CursorShape::Arrow;

    std::thread program_;
    bool running_ = false;
    std::optional<int> exitCode_;
};

HeadlessDriver& Desktop();  // the installed headless driver

}  // namespace win32::headless
