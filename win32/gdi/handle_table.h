// The table behind every GDI handle: pens, brushes, fonts and device contexts. A handle encodes a
// slot and that slot's generation, so a freed handle is recognised as stale instead of reaching
// whatever object takes the slot next.
#pragma once

#include <windows.h>

#include <cstdint>
#include <array>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "dc.h"
#include "device_context.h"
#include "spin_lock.h"

namespace win32::gdi {

using Object = std::variant<std::monostate, Pen, Brush, const Font*, DeviceContext>;

struct Slot {
    Object object;
    uint32_t index = 0;
    uint64_t generation = 1;
    int selections = 0;  // device contexts that have this object selected
    bool stock = false;
    bool deletePending = false;  // deleted while selected: freed when the last selection ends
};

class HandleTable {
public:
    SpinLock& mutex() { return mutex_; }

    // The caller holds mutex() for everything below.
    template <class T>
    void* add(T object, bool stock = false) {
        Slot& slot = claim();
        slot.object.emplace<T>(std::move(object));
        slot.stock = stock;
        if (!stock) ++live_[slot.object.index()];
        return handleOf(slot);
    }
    // nullptr for a handle that is not (or no longer) live. Inline: every call looks handles up.
    Slot* find(const void* handle) {
        const auto value = reinterpret_cast<uintptr_t>(handle);
        const uintptr_t index = (value & kIndexMask) - 1;
        if ((value & kIndexMask) == 0 || index >= size_) return nullptr;
        Slot& slot = at(index);
        if (slot.generation != value >> kIndexBits || std::holds_alternative<std::monostate>(slot.object))
            return nullptr;
        return &slot;
    }
    void free(Slot& slot);
    ObjectCounts counts() const;

private:
    static constexpr int kIndexBits = 24;
    static constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;

    Slot& claim();  // an unused slot
    static void* handleOf(const Slot& slot);

    static constexpr size_t kChunk = 64;
    using Chunk = std::array<Slot, kChunk>;
    Slot& at(size_t index) { return (*chunks_[index / kChunk])[index % kChunk]; }

    SpinLock mutex_;
    std::vector<std::unique_ptr<Chunk>> chunks_;  // chunks keep slots in place as the table grows
    size_t size_ = 0;
    std::vector<uint32_t> unused_;
    std::array<int, std::variant_size_v<Object>> live_{};  // objects that are not stock, by kind
};

}  // namespace win32::gdi
