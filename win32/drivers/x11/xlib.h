// Xlib, as every file of the driver includes it. The driver interface comes first: Xlib defines
// macros named None and CursorShape, which would otherwise rename what the interface declares.
// Xlib's CursorShape (a size class of XQueryBestSize) is not used here, so it goes.
#pragma once

#include "win32/drivers/driver.h"

#include <X11/Xlib.h>
#undef CursorShape
