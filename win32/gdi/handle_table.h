// The table behind every GDI handle: pens, brushes, fonts and device contexts. A handle encodes a
// slot and that slot's generation, so a freed handle is recognised as stale instead of reaching
// whatever object takes the slot next. Like the platform, the table holds a bounded number of
// objects; creating more fails.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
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
    std::atomic<uint64_t> generation = 1;  // changed under the lock, read by find() without it
    int selections = 0;  // device contexts that have this object selected
    bool stock = false;
    bool deletePending = false;  // deleted while selected: freed when the last selection ends
    bool retired = false;        // see HandleTable::retire
};

class HandleTable {
public:
    SpinLock& mutex() { return mutex_; }

    // The caller holds mutex() for add, free and counts.
    // The new object's handle, or nullptr when the table is full.
    template <class T>
    void* add(T object, bool stock = false) {
        Slot* slot = claim();
        if (!slot) return nullptr;
        slot->object.emplace<T>(std::move(object));
        slot->stock = stock;
        if (!stock) ++live_[slot->object.index()];
        return handleOf(*slot);
    }
    // nullptr for a handle that is not (or no longer) live. Without the lock, for a handle that no
    // other thread frees meanwhile (a device context on the thread that uses it): slots stay in
    // place and a freed slot's generation has moved on. Inline: every call looks handles up.
    Slot* find(const void* handle) const {
        const auto value = reinterpret_cast<uintptr_t>(handle);
        const uintptr_t index = (value & kIndexMask) - 1;
        if ((value & kIndexMask) == 0 || index >= kChunk * kChunks) return nullptr;
        Chunk* chunk = directory_[index / kChunk].load(std::memory_order_acquire);
        if (!chunk) return nullptr;
        Slot& slot = (*chunk)[index % kChunk];
        if (slot.generation.load(std::memory_order_acquire) != value >> kIndexBits ||
            std::holds_alternative<std::monostate>(slot.object))
            return nullptr;
        return &slot;
    }
    void free(Slot& slot);  // a live or a retired slot
    // The slot's handle goes stale and its object stops counting as live, but stays in the slot,
    // to be revived under a new handle.
    void retire(Slot& slot);
    void* revive(Slot& slot);
    ObjectCounts counts() const;

private:
    static constexpr int kIndexBits = 24;
    static constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;

    Slot* claim();  // an unused slot, or nullptr when the table is full
    static void* handleOf(const Slot& slot);
    static void nextGeneration(Slot& slot);

    static constexpr size_t kChunk = 64;
    static constexpr size_t kChunks = 1024;  // 65,536 objects, the most the platform allows a process
    using Chunk = std::array<Slot, kChunk>;
    Slot& at(size_t index) { return (*chunks_[index / kChunk])[index % kChunk]; }

    SpinLock mutex_;
    std::vector<std::unique_ptr<Chunk>> chunks_;  // chunks keep slots in place as the table grows
    std::array<std::atomic<Chunk*>, kChunks> directory_{};  // chunks_ for find() without the lock
    size_t size_ = 0;
    std::vector<uint32_t> unused_;
    std::array<int, std::variant_size_v<Object>> live_{};  // objects that are not stock, by kind
};

}  // namespace win32::gdi
