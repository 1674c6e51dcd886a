/*
 * Sorts X errors by two file-wide flags that ErrorTrap sets and OnError consults. Errors arrive
 * some time after the request that caused them, so the trap syncs at both ends: earlier errors are
 * handled before it opens, its own before it closes. The flags are shared by all traps, so one
 * must end before the next begins.
 */
#include "errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace win32::drivers::x11 {
namespace {

// Set by ErrorTrap; the handlers run on the user-interface thread, the only one that talks to X.
bool trapActive = false;
bool trapHit = false;

bool WindowAlreadyGone(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable;
}

int OnError(Display* display, XErrorEvent* error) {
    if (trapActive) {
        trapHit = true;
        return 0;
    }
    if (WindowAlreadyGone(*error)) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error: %s (request %d.%d, resource 0x%lx)\n", program_invocation_short_name,
                 text, error->request_code, error->minor_code, error->resourceid);
    std::exit(EXIT_FAILURE);
}

int OnConnectionLost(Display* display) {
    std::fprintf(stderr, "%s: lost the connection to the X server %s\n", program_invocation_short_name,
                 DisplayString(display));
    // Xlib ends the process anyway if this handler returns; exiting here keeps its own message
    // out.
    std::exit(EXIT_FAILURE);
}

}  // namespace

void InstallErrorHandlers() {
    XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnConnectionLost);
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    trapActive = true;
    trapHit = false;
}

ErrorTrap::~ErrorTrap() {
    XSync(display_, False);
    trapActive = false;
}

bool ErrorTrap::failed() {
    XSync(display_, False);
    return trapHit;
}

}  // namespace win32::drivers::x11
