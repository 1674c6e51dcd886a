// LoadAcceleratorsA and TranslateAcceleratorA. Character entries match the WM_CHAR or WM_SYSCHAR
// that TranslateMessage made; virtual-key entries match WM_KEYDOWN or WM_SYSKEYDOWN with the
// Shift and Ctrl states exactly. Both need Alt down exactly when they carry FALT.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/user/resource.h"
#include "win32/user/resource_reader.h"

namespace {

using Table = std::vector<ACCEL>;

constexpr BYTE kLastEntry = 0x80;
constexpr LPARAM kAltDown = 1 << 29;

// Tables are loaded once per resource and live for the process, like the platform's.
class AcceleratorTables {
public:
    HACCEL Load(std::span<const std::byte> resource) {
        std::lock_guard lock(mutex_);
        auto& table = byResource_[resource.data()];
        if (!table) {
            table = std::make_unique<Table>(Read(resource));
        }
        return reinterpret_cast<HACCEL>(table.get());
    }

    // Tables never change once loaded, so the one found may be read without the lock.
    const Table* Find(HACCEL handle) {
        std::lock_guard lock(mutex_);
        for (const auto& [resource, table] : byResource_) {
            if (reinterpret_cast<HACCEL>(table.get()) == handle) {
                return table.get();
            }
        }
        return nullptr;
    }

private:
    // Entries of 8 bytes: flags, key, command and padding, up to the one flagged as the last.
    static Table Read(std::span<const std::byte> resource) {
        win32::user::ResourceReader in(resource);
        Table table;
        for (bool last = false; !last;) {
            WORD flags = in.Word();
            ACCEL entry{static_cast<BYTE>(flags & ~kLastEntry), in.Word(), in.Word()};
            in.Word();
            if (in.Failed()) {
                break;
            }
            last = flags & kLastEntry;
            table.push_back(entry);
        }
        return table;
    }

    std::mutex mutex_;
    std::map<const std::byte*, std::unique_ptr<Table>> byResource_;
};

AcceleratorTables& Tables() {
    static AcceleratorTables tables;
    return tables;
}

bool Down(int key) { return GetKeyState(key) < 0; }

// Alt comes from the message's context bit, which both kinds of key message carry.
bool Matches(const ACCEL& entry, const MSG& msg) {
    const bool alt = ((entry.fVirt & FALT) != 0) == ((msg.lParam & kAltDown) != 0);
    switch (msg.message) {
        case WM_CHAR:
        case WM_SYSCHAR:
            return !(entry.fVirt & FVIRTKEY) && msg.wParam == entry.key && alt;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return (entry.fVirt & FVIRTKEY) && msg.wParam == entry.key && alt &&
                   ((entry.fVirt & FSHIFT) != 0) == Down(VK_SHIFT) &&
                   ((entry.fVirt & FCONTROL) != 0) == Down(VK_CONTROL);
        default:
            return false;
    }
}

}  // namespace

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
    std::span<const std::byte> resource = win32::user::FindResourceBytes(instance, RT_ACCELERATOR, name);
    return resource.empty() ? nullptr : Tables().Load(resource);
}

// The command is sent to `window`, not to the message's window. A disabled or minimised window gets
// none, yet the key counts as translated, so that it is not dispatched either.
int WINAPI TranslateAcceleratorA(HWND window, HACCEL table, LPMSG msg) {
    if (!table || !msg || !IsWindow(window)) {
        return 0;
    }
    const Table* entries = Tables().Find(table);
    if (!entries) {
        return 0;
    }
    for (const ACCEL& entry : *entries) {
        if (Matches(entry, *msg)) {
            if (IsWindowEnabled(window) && !IsIconic(window)) {
                SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            }
            return 1;
        }
    }
    return 0;
}
