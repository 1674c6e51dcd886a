/*
 * Keeps one process-wide table from handle numbers to key paths and access rights, guarded by a
 * mutex. Predefined roots are recognised before the lock is taken and never enter the table. A
 * lookup hands out a copy, so callers use it without the lock.
 */
#include "open_keys.h"

#include "hive_text.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>

namespace win32::advapi {
namespace {

// In the order of kRootNames.
const HKEY kRootHandles[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
// An index found in one array is used in the other, so a mismatch in length has to stop the build.
static_assert(std::size(kRootHandles) == std::size(kRootNames));

std::mutex openKeysLock;
std::map<std::uintptr_t, OpenKey> openKeys;
// Numbers are never reused, so a stale handle cannot name a key opened later.
std::uintptr_t lastHandle = 0;

std::optional<std::size_t> RootIndex(HKEY key) {
    for (std::size_t i = 0; i < std::size(kRootHandles); ++i)
        if (kRootHandles[i] == key) return i;
    return std::nullopt;
}

}  // namespace

std::optional<OpenKey> LookUpKeyHandle(HKEY key) {
    if (auto root = RootIndex(key)) return OpenKey{{std::string(kRootNames[*root])}, KEY_ALL_ACCESS};
    std::lock_guard guard(openKeysLock);
    auto found = openKeys.find(reinterpret_cast<std::uintptr_t>(key));
    if (found == openKeys.end()) return std::nullopt;
    return found->second;
}

HKEY OpenKeyHandle(OpenKey key) {
    std::lock_guard guard(openKeysLock);
    // The counter is raised before use: the first handle is 1, and a null handle matches no entry.
    openKeys.emplace(++lastHandle, std::move(key));
    return reinterpret_cast<HKEY>(lastHandle);
}

bool CloseKeyHandle(HKEY key) {
    if (RootIndex(key)) return true;
    std::lock_guard guard(openKeysLock);
    return openKeys.erase(reinterpret_cast<std::uintptr_t>(key)) == 1;
}

}  // namespace win32::advapi
