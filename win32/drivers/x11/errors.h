// How X errors are treated: an error about a window or drawable that is already gone is harmless
// (the server may destroy a window while requests about it are still on their way); any other error
// and the loss of the display end the process with a message on standard error.
#pragma once

#include "xlib.h"

namespace win32::drivers::x11 {

void InstallErrorHandlers();

// While alive, X errors are recorded instead of ending the process; used to probe requests that
// may legitimately fail, such as attaching shared memory to a server on another host.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Waits for the server to process every request sent so far; true if any of them failed.
    bool failed();

private:
    Display* display_;
};

}  // namespace win32::drivers::x11
