// The key handles a process holds: what each names and which rights it was opened with.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace win32::advapi {

struct OpenKey {
    std::vector<std::string> path;  // from the hive's top: a predefined root's name first
    REGSAM access = 0;
};

// A predefined root stands for itself with every right; any other handle is one that OpenKeyHandle
// gave and CloseKeyHandle has not yet taken back.
std::optional<OpenKey> LookUpKeyHandle(HKEY key);
HKEY OpenKeyHandle(OpenKey key);
// Returns false for a handle that is not open. Closing a predefined root succeeds and changes nothing.
bool CloseKeyHandle(HKEY key);

}  // namespace win32::advapi
