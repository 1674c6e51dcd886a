/*
 * Holds the one active driver; InstallDriver must run before ActiveDriver, and installing another
 * destroys the one before.
 */
#include "driver.h"

#include <utility>

namespace win32::drivers {
namespace {

std::unique_ptr<Driver>& Slot() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

}  // namespace

Driver& ActiveDriver() { return *Slot(); }

void InstallDriver(std::unique_ptr<Driver> driver) { Slot() = std::move(driver); }

}  // namespace win32::drivers
