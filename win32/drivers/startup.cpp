// The program's entry point where the platform is not Windows: open the display, run WinMain,
// and end the process with its result.
#include <windows.h>

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "win32/drivers/x11/x11_driver.h"
#include "win32/user/resource.h"

int main() {
    auto driver = win32::drivers::x11::OpenX11Driver();
    if (!driver) return 1;  // the driver has said why on standard error
    win32::drivers::InstallDriver(std::move(driver));

    char commandLine[] = "";
    int result = WinMain(win32::ProgramInstance(), nullptr, commandLine, SW_SHOWNORMAL);
    // A Computer <> Computer worker may still be drawing: the process ends here, without running
    // the destructors of the program-wide objects that thread still uses.
    std::fflush(nullptr);
    _exit(result);
}
