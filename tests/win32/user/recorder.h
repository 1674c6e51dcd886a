// A window procedure that records what it receives, for message-sequence tests.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vorpek::test {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Records every message to windows of the class "Recorded" (registered on first use), then passes
// it to `handler` when one is set for the message, else to DefWindowProcA.
class Recorder {
public:
    Recorder();
    ~Recorder();

    static const char* ClassName();       // CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW + 1, arrow cursor
    static const char* PlainClassName();  // no class styles, no brush, no cursor

    using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
    void handle(UINT message, Handler handler) { handlers_[message] = std::move(handler); }

    // The messages received since the last call, keeping only those in `interesting`.
    std::vector<UINT> take(const std::vector<UINT>& interesting);
    std::vector<Received> takeAll();

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    std::vector<Received> received_;
    std::map<UINT, Handler> handlers_;
};

std::string MessageName(UINT message);
std::string Describe(const std::vector<UINT>& messages);

}  // namespace vorpek::test
