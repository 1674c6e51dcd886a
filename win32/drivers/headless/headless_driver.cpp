/*
 * Joins a test thread and a user-interface thread through one mutex and one condition variable.
 * The test side queues events and reads the window records; the other side drains the queue in
 * processEvents and changes the records through the driver calls. Both processEvents and
 * runUntilIdle sleep on changed_, so it is notified when an event is queued, on a wake-up, when a
 * wait begins and when the program ends, and each sleeper checks its own condition again.
 */
#include "headless_driver.h"

#include <algorithm>
#include <utility>

namespace win32::headless {

// Destroying a std::thread that is still joinable would call std::terminate.
HeadlessDriver::~HeadlessDriver() {
    // A program still running when the process ends (a failed test) ends with it.
    if (program_.joinable()) program_.detach();
}

void HeadlessDriver::createWindow(HWND window, const drivers::NativeWindowInfo& info) {
    std::lock_guard lock(mutex_);
    // A new window goes on top of the stack but stays hidden, so it gets no pointer events until
    // it is shown.
    windows_[window] = {{window, info.kind, drivers::ShowState::Hidden, info.title, info.rect}, {}};
    stack_.push_back(window);
}

void HeadlessDriver::destroyWindow(HWND window) {
    std::lock_guard lock(mutex_);
    windows_.erase(window);
    // The map and the stack must name the same windows, because pointer() and windows() look up
    // each stack entry with at(), which throws when it is missing.
    std::erase(stack_, window);
}

void HeadlessDriver::setTitle(HWND window, const std::string& title) {
    std::lock_guard lock(mutex_);
    windows_.at(window).state.title = title;
}

void HeadlessDriver::moveWindow(HWND window, Rect rect) {
    std::lock_guard lock(mutex_);
    windows_.at(window).state.rect = rect;
}

void HeadlessDriver::showWindow(HWND window, drivers::ShowState state) {
    std::lock_guard lock(mutex_);
    Native& native = windows_.at(window);
    // Only a window coming out of Hidden is raised; one restored from Iconic keeps its place.
    if (native.state.state == drivers::ShowState::Hidden && state != drivers::ShowState::Hidden)
        raise(window);
    native.state.state = state;
}

void HeadlessDriver::present(HWND window, Rect area) {
    std::lock_guard lock(mutex_);
    Native& native = windows_.at(window);
    native.presented = native.presented.unite(area);
}

void HeadlessDriver::setCursor(drivers::CursorShape shape) {
    std::lock_guard lock(mutex_);
    cursor_ = shape;
}

void HeadlessDriver::beep() {
    std::lock_guard lock(mutex_);
    ++beeps_;
}

void HeadlessDriver::processEvents(bool wait, drivers::EventSink& sink) {
    std::deque<Event> batch;
    {
        std::unique_lock lock(mutex_);
        if (wait) {
            // Tells runUntilIdle that this thread has nothing in hand. The lock is held from here
            // until the wait gives it up, so no event can slip in unnoticed between the two.
            waiting_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return !events_.empty() || woken_; });
            waiting_ = false;
        }
        // Cleared under the same lock that takes the events, so a wake-up arriving later stays set
        // for the next call.
        woken_ = false;
        batch.swap(events_);
    }
    // Run without the mutex, since a handler may lead the core back into driver calls that lock
    // it. Events queued meanwhile wait for the next call.
    for (Event& event : batch) event(sink);
}

void HeadlessDriver::wake() {
    std::lock_guard lock(mutex_);
    woken_ = true;
    changed_.notify_all();
}

void HeadlessDriver::queue(Event event) {
    events_.push_back(std::move(event));
    changed_.notify_all();
}

void HeadlessDriver::raise(HWND window) {
    std::erase(stack_, window);
    stack_.push_back(window);
}

void HeadlessDriver::pointer(POINT screen, std::function<void(drivers::EventSink&, HWND, POINT)> event) {
    std::lock_guard lock(mutex_);
    auto shown = [&](HWND w) { return windows_.at(w).state.state == drivers::ShowState::Normal; };
    // An open popup menu holds the pointer: it gets every pointer event, wherever it happens.
    HWND target = nullptr;
    // Searches from the top down. A popup found here ends this loop and skips the next, which goes
    // by position.
    for (auto it = stack_.rbegin(); it != stack_.rend() && !target; ++it)
        if (shown(*it) && windows_.at(*it).state.kind == drivers::WindowKind::Popup) target = *it;
    for (auto it = stack_.rbegin(); it != stack_.rend() && !target; ++it)
        if (shown(*it) && windows_.at(*it).state.rect.contains(screen.x, screen.y)) target = *it;
    // A pointer event over no shown window is dropped.
    if (!target) return;
    const Rect& r = windows_.at(target).state.rect;
    // For a window at left 100, top 50, screen point (130, 60) becomes (30, 10). A popup holding
    // the pointer can get negative values.
    POINT position{screen.x - r.left, screen.y - r.top};
    queue([=](drivers::EventSink& sink) { event(sink, target, position); });
}

void HeadlessDriver::key(Event event) {
    std::lock_guard lock(mutex_);
    queue(std::move(event));
}

void HeadlessDriver::manage(HWND window, std::function<void(NativeWindowState&)> change, ManagedEvent event) {
    std::lock_guard lock(mutex_);
    auto found = windows_.find(window);
    if (found == windows_.end()) return;
    change(found->second.state);
    // The event carries a copy of the state as it is now, so later changes to the record do not
    // alter what it reports.
    queue([state = found->second.state, event = std::move(event)](drivers::EventSink& sink) {
        event(sink, state);
    });
}

void HeadlessDriver::startProgram(std::function<int()> program) {
    // Assigning to a joinable std::thread would terminate the process, so a second start blocks
    // until the first program has returned.
    if (program_.joinable()) program_.join();
    {
        std::lock_guard lock(mutex_);
        // Set before the thread exists; otherwise a runUntilIdle straight after could take the
        // program for finished.
        running_ = true;
        exitCode_.reset();
    }
    program_ = std::thread([this, program = std::move(program)] {
        int result = program();
        std::lock_guard lock(mutex_);
        exitCode_ = result;
        running_ = false;
        changed_.notify_all();
    });
}

void HeadlessDriver::runUntilIdle() {
    std::unique_lock lock(mutex_);
    // waiting_ alone is not enough: it stays true after an event is queued until the other thread
    // gets to run, so the queue must be empty and no wake-up pending too.
    changed_.wait(lock, [&] { return !running_ || (waiting_ && events_.empty() && !woken_); });
}

std::optional<int> HeadlessDriver::exitCode() {
    std::lock_guard lock(mutex_);
    return exitCode_;
}

int HeadlessDriver::waitForExit() {
    // Joined before locking, because the program's thread needs the mutex to store its result.
    // Without any program started the answer is -1.
    if (program_.joinable()) program_.join();
    std::lock_guard lock(mutex_);
    return exitCode_.value_or(-1);
}

std::vector<NativeWindowState> HeadlessDriver::windows() {
    std::lock_guard lock(mutex_);
    std::vector<NativeWindowState> result;
    for (HWND window : stack_) result.push_back(windows_.at(window).state);
    return result;
}

Rect HeadlessDriver::takePresented(HWND window) {
    std::lock_guard lock(mutex_);
    auto found = windows_.find(window);
    // Reads and resets in one locked step, so no presented area is lost or reported twice.
    return found == windows_.end() ? Rect{} : std::exchange(found->second.presented, Rect{});
}

int HeadlessDriver::beeps() {
    std::lock_guard lock(mutex_);
    return beeps_;
}

drivers::CursorShape HeadlessDriver::cursor() {
    std::lock_guard lock(mutex_);
    return cursor_;
}

}  // namespace win32::headless
