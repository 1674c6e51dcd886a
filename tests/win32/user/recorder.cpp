/*
 * Captures the messages that reach windows of two test classes and lets a test answer some of them
 * itself. Constructing a Recorder makes it the active one and registers both classes, so it must
 * exist before the windows are created. Their shared procedure stores each message first, then
 * calls the test's handler for it or else DefWindowProcA. Tests read the list through take or
 * takeAll, and both empty it. MessageName and Describe turn message numbers into text, so that a
 * failed comparison shows names.
 */
#include "recorder.h"

#include <algorithm>
#include <utility>

namespace vorpek::test {
namespace {

// A window procedure has no object of its own, so it finds the recorder through this pointer. One
// recorder at a time is the rule: a new one takes over the messages.
Recorder* active = nullptr;

void Register(const char* name, UINT style, HBRUSH brush, HCURSOR cursor, WNDPROC procedure) {
    WNDCLASSEXA c{};
    c.cbSize = sizeof c;
    c.style = style;
    c.lpfnWndProc = procedure;
    c.hbrBackground = brush;
    c.hCursor = cursor;
    c.lpszClassName = name;
    RegisterClassExA(&c);  // fails harmlessly when a previous test registered it
}

}  // namespace

Recorder::Recorder() {
    active = this;
    // A system colour as class brush is its index plus one, so that index 0 differs from a null
    // brush. The two styles ask for a full repaint when the width or height changes.
    Register(ClassName(), CS_HREDRAW | CS_VREDRAW, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
             LoadCursorA(nullptr, IDC_ARROW), Procedure);
    // No redraw styles, brush or cursor: a resize repaints only what it uncovers, and there is no
    // brush to erase with.
    Register(PlainClassName(), 0, nullptr, nullptr, Procedure);
}

Recorder::~Recorder() { active = nullptr; }

const char* Recorder::ClassName() { return "Recorded"; }
const char* Recorder::PlainClassName() { return "RecordedPlain"; }

LRESULT CALLBACK Recorder::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!active) return DefWindowProcA(window, message, wParam, lParam);
    // Stored before the handler runs, so messages sent from inside a handler come after the one
    // that caused them.
    active->received_.push_back({window, message, wParam, lParam});
    auto handler = active->handlers_.find(message);
    // The handler's result is final. DefWindowProcA isn't called as well, so a handler for
    // WM_CLOSE keeps the window and one for WM_PAINT must validate it.
    if (handler != active->handlers_.end()) return handler->second(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// Messages outside `interesting` are discarded, not kept for a later call.
std::vector<UINT> Recorder::take(const std::vector<UINT>& interesting) {
    std::vector<UINT> result;
    for (const Received& r : takeAll())
        if (std::find(interesting.begin(), interesting.end(), r.message) != interesting.end())
            result.push_back(r.message);
    return result;
}

std::vector<Received> Recorder::takeAll() { return std::exchange(received_, {}); }

std::string MessageName(UINT message) {
    static const std::map<UINT, std::string> names = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_USER, "WM_USER"},
        {WM_USER + 1, "WM_USER+1"},
        {WM_QUIT, "WM_QUIT"},
    };
    auto found = names.find(message);
    return found != names.end() ? found->second : "0x" + std::to_string(message);
}

std::string Describe(const std::vector<UINT>& messages) {
    std::string text;
    // The comma goes in only once there is text, so an empty list gives "", which tests compare
    // with to say that nothing came.
    for (UINT m : messages) text += (text.empty() ? "" : ", ") + MessageName(m);
    return text;
}

}  // namespace vorpek::test
