// RegisterClassExA and the class table.
#include "window_class.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

namespace win32::user {
namespace {

// Classes are only appended, and the position at registration determines the atom. Records are
// const and shared, so one that was looked up stays usable after the mutex is released.
struct ClassTable {
    std::mutex mutex;
    std::vector<std::shared_ptr<const WindowClass>> classes;
};

ClassTable& Classes() {
    static ClassTable table;
    return table;
}

// The range form of std::equal also compares lengths, so "Edit" does not match "EditBox". The
// casts matter because std::tolower is undefined for negative char values.
bool SameName(const std::string& a, const char* b) {
    return std::equal(a.begin(), a.end(), b, b + std::strlen(b), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Atoms of registered classes, in the range the platform uses for them.
constexpr ATOM kFirstAtom = 0xC000;

// The caller holds the table's mutex.
std::shared_ptr<const WindowClass> Find(ClassTable& table, LPCSTR name) {
    // An atom arrives as a small number in the pointer itself, so it is compared as a number and
    // must not be read as a string.
    auto found = std::find_if(table.classes.begin(), table.classes.end(), [&](const auto& c) {
        return IS_INTRESOURCE(name) ? c->atom == reinterpret_cast<ULONG_PTR>(name) : SameName(c->name, name);
    });
    return found == table.classes.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name) {
    if (!name) return nullptr;
    ClassTable& table = Classes();
    std::lock_guard lock(table.mutex);
    return Find(table, name);
}

}  // namespace win32::user

using namespace win32::user;

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* info) {
    // An atom is refused as the class name here, since a new class needs real text to be found by.
    if (!info || info->cbSize != sizeof(WNDCLASSEXA) || !info->lpszClassName ||
        IS_INTRESOURCE(info->lpszClassName) || !info->lpfnWndProc)
        return 0;
    auto c = std::make_shared<WindowClass>();
    c->name = info->lpszClassName;
    c->style = info->style;
    c->procedure = info->lpfnWndProc;
    c->windowExtra = std::max(0, info->cbWndExtra);
    c->instance = info->hInstance;
    c->icon = info->hIcon;
    c->cursor = info->hCursor;
    c->background = info->hbrBackground;
    if (info->lpszMenuName && !IS_INTRESOURCE(info->lpszMenuName)) {
        c->menuNameText = info->lpszMenuName;
        // Points into the record's own copy, so the caller's buffer may go away. The record must
        // stay where it is, as moving or copying it could leave this pointer behind; the table
        // therefore holds shared pointers, not values.
        c->menuName = c->menuNameText.c_str();
    } else {
        c->menuName = info->lpszMenuName;
    }
    ClassTable& table = Classes();
    // The duplicate check, the atom and the insertion share one lock, so two threads cannot
    // register the same name or get the same atom. The first class gets 0xC000, the third 0xC002.
    std::lock_guard lock(table.mutex);
    if (Find(table, info->lpszClassName)) return 0;
    c->atom = static_cast<ATOM>(kFirstAtom + table.classes.size());
    table.classes.push_back(c);
    return c->atom;
}
