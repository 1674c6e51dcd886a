// The process-wide handle table with the stock objects in place, and the steps that the object
// calls and the device-context calls share.
#pragma once

#include <windows.h>

#include "handle_table.h"

namespace win32::gdi {

HandleTable& Handles();

// The state of a fresh device context: the stock black pen, white brush and system font.
const DeviceState& DefaultState();

// A live device context, or nullptr. The pointer stays valid until the DC is deleted. Takes no lock.
DeviceContext* FindDC(HDC dc);

// Ends one selection of `handle`; frees it when it was deleted while selected. Caller holds the lock.
void Deselect(HandleTable& table, void* handle);

}  // namespace win32::gdi
