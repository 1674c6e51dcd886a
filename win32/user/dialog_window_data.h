// Per-window records of the dialog manager and its controls, kept beside the core's windows and
// looked up by handle.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace win32::user {

// Records live until Erase; a pointer from Find stays valid until then, so a caller may hold it
// across messages that it sends, as long as nothing in between can end the window it belongs to.
template <typename Record>
class WindowData {
public:
    Record* Find(HWND window) const {
        std::lock_guard lock(mutex_);
        auto found = records_.find(window);
        return found == records_.end() ? nullptr : found->second.get();
    }

    Record& Create(HWND window) {
        std::lock_guard lock(mutex_);
        auto& record = records_[window];
        record = std::make_unique<Record>();
        return *record;
    }

    void Erase(HWND window) {
        std::unique_ptr<Record> gone;
        std::lock_guard lock(mutex_);
        auto found = records_.find(window);
        if (found != records_.end()) {
            gone = std::move(found->second);
            records_.erase(found);
        }
    }

    // The frame of a control's window procedure: the record is made on WM_CREATE and dropped on
    // WM_NCDESTROY; `handle(window, record, message, wParam, lParam)` takes the messages in
    // between, DefWindowProcA the others.
    template <typename Handler>
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handler handle) {
        if (message == WM_NCDESTROY) {
            Erase(window);
        } else if (message == WM_CREATE) {
            Create(window);
        }
        Record* record = Find(window);
        return record ? handle(window, *record, message, wParam, lParam)
                      : DefWindowProcA(window, message, wParam, lParam);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<HWND, std::unique_ptr<Record>> records_;
};

}  // namespace win32::user
