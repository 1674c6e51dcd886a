// GetMessageA, PeekMessageA, PostMessageA, PostQuitMessage, TranslateMessage, DispatchMessageA
// and SendMessageA over the one queue of the user-interface thread.
#include "queue.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "input.h"
#include "paint.h"
#include "win32/drivers/driver.h"
#include "window.h"

namespace win32::user {
namespace {

// Retrieval looks at `posted` first, then `quit`, then `input`. The quit request is a flag and not
// a queued message, so messages posted after it still come out before WM_QUIT.
struct Queue {
    std::mutex mutex;
    std::deque<MSG> posted;
    std::deque<MSG> input;
    std::optional<int> quit;
    DWORD clock = 0;                   // stamps every message, so that a key press can be found again
    std::map<DWORD, char> characters;  // the characters of recent key presses, by stamp
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// Bounds the map, since entries are not removed when their key press is retrieved.
constexpr size_t kRememberedCharacters = 256;

bool Matches(const MSG& msg, HWND window, UINT first, UINT last) {
    if (window && !IsWithin(msg.hwnd, window)) return false;
    return (first == 0 && last == 0) || (msg.message >= first && msg.message <= last);
}

// The caller holds the queue's mutex.
bool Take(std::deque<MSG>& from, MSG& msg, HWND window, UINT first, UINT last, bool remove) {
    // Takes the oldest match; messages that the filter skips keep their place for a later call.
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (!Matches(*it, window, first, last)) continue;
        msg = *it;
        if (remove) from.erase(it);
        return true;
    }
    return false;
}

bool TakeQueued(MSG& msg, HWND window, UINT first, UINT last, bool remove) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    if (Take(q.posted, msg, window, first, last, remove)) return true;
    // The quit request becomes WM_QUIT only once everything posted before it is delivered.
    if (q.quit && q.posted.empty() && !window) {
        // WM_QUIT passes whatever [first, last] says, but a window filter holds it back. A peek
        // that does not remove it leaves the request standing.
        msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(*q.quit), 0, q.clock, {}};
        if (remove) q.quit.reset();
        return true;
    }
    return Take(q.input, msg, window, first, last, remove);
}

}  // namespace

void PostToQueue(const MSG& msg) {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        q.posted.push_back(msg);
        // The stamp replaces any time the caller filled in. The inner scope releases the mutex
        // before the driver is called.
        q.posted.back().time = ++q.clock;
    }
    drivers::ActiveDriver().wake();
}

void PostInput(MSG msg, char character) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    msg.time = ++q.clock;
    if (character) {
        q.characters[msg.time] = character;
        // The map is ordered by stamp, so its first entry is the oldest key press: storing the
        // 257th drops that one.
        if (q.characters.size() > kRememberedCharacters) q.characters.erase(q.characters.begin());
    }
    q.input.push_back(msg);
}

void PostMotion(MSG msg) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    msg.time = ++q.clock;
    // Comparing with the last entry alone keeps the order of events: in motion, click, motion, the
    // click separates the two motions and both stay.
    if (!q.input.empty() && q.input.back().hwnd == msg.hwnd && q.input.back().message == msg.message)
        q.input.back() = msg;
    else
        q.input.push_back(msg);
}

char CharacterOf(const MSG& msg) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    auto found = q.characters.find(msg.time);
    return found == q.characters.end() ? 0 : found->second;
}

// Each round tries driver events, then queued messages, then painting, so a window is painted when
// no matching message is left.
bool RetrieveMessage(MSG& msg, HWND window, UINT first, UINT last, bool remove, bool wait) {
    for (;;) {
        ProcessDriverEvents(false);
        if (TakeQueued(msg, window, first, last, remove)) return true;
        // A paint request is not stored anywhere. It is made up again on each call until the
        // window's update region is emptied, as BeginPaint does, so `remove` makes no difference
        // to it.
        if (HWND invalid = FindWindowToPaint(window);
            invalid && Matches({invalid, WM_PAINT, 0, 0, 0, {}}, window, first, last)) {
            msg = MSG{invalid, WM_PAINT, 0, 0, TheQueue().clock, {}};
            return true;
        }
        if (!wait) return false;
        // Shows what has been drawn so far before the thread blocks; otherwise it would stay off
        // the screen during the wait.
        PresentDamage();
        ProcessDriverEvents(true);
    }
}

}  // namespace win32::user

using namespace win32::user;

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT first, UINT last) {
    // There are three results: -1 for a bad window, 0 for WM_QUIT, and nonzero for other messages.
    if (window && !IsWindow(window)) return -1;
    RetrieveMessage(*msg, window, first, last, true, true);
    return msg->message != WM_QUIT;
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
    return RetrieveMessage(*msg, window, first, last, (remove & PM_REMOVE) != 0, false);
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !IsWindow(window)) return FALSE;
    PostToQueue(MSG{window, message, wParam, lParam, 0, {}});
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode) {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        // A second call before WM_QUIT is retrieved replaces the exit code.
        q.quit = exitCode;
    }
    win32::drivers::ActiveDriver().wake();
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
    UINT charMessage;
    switch (msg->message) {
        case WM_KEYDOWN:
            charMessage = WM_CHAR;
            break;
        case WM_SYSKEYDOWN:
            charMessage = WM_SYSCHAR;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return TRUE;
        default:
            return FALSE;
    }
    // The lookup goes by msg->time, so the caller must pass the message with the stamp it was
    // retrieved with.
    if (char c = CharacterOf(*msg)) {
        // The character goes to the front of the queue: it is the next message retrieved.
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        // `posted` is searched before `input`, so its front is ahead of both. The cast keeps
        // characters above 0x7F from being sign-extended in wParam.
        q.posted.push_front(
            MSG{msg->hwnd, charMessage, static_cast<unsigned char>(c), msg->lParam, msg->time, msg->pt});
    }
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
    if (!msg->hwnd || msg->message == WM_QUIT) return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Messages are always delivered by a direct call: the program sends only on its own thread.
LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A handle without a record yields 0, so a queued message whose window has gone is dropped
    // here.
    WindowPtr w = FindWindowRecord(window);
    if (!w) return 0;
    return w->procedure(window, message, wParam, lParam);
}
