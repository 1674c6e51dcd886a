#include "handle_table.h"

namespace win32::gdi {
namespace {

constexpr int kIndexBits = 24;
constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;
static_assert(sizeof(uintptr_t) == 8, "handles carry a 40-bit generation");

}  // namespace

void* HandleTable::add(Object object, bool stock) {
    uint32_t index;
    if (unused_.empty()) {
        if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<Chunk>());
        index = static_cast<uint32_t>(size_++);
        at(index).index = index;
    } else {
        index = unused_.back();
        unused_.pop_back();
    }
    Slot& slot = at(index);
    if (!stock) count(object, +1);
    slot.object = std::move(object);
    slot.stock = stock;
    return reinterpret_cast<void*>((slot.generation << kIndexBits) | (index + 1));
}

Slot* HandleTable::find(const void* handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    const uintptr_t index = (value & kIndexMask) - 1;
    if ((value & kIndexMask) == 0 || index >= size_) return nullptr;
    Slot& slot = at(index);
    if (slot.generation != value >> kIndexBits || std::holds_alternative<std::monostate>(slot.object))
        return nullptr;
    return &slot;
}

void HandleTable::free(Slot& slot) {
    count(slot.object, -1);
    slot.object = std::monostate{};
    slot.selections = 0;
    slot.deletePending = false;
    ++slot.generation;  // the value just freed is never handed out again
    unused_.push_back(slot.index);
}

void HandleTable::count(const Object& object, int delta) {
    std::visit(
        [&](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, Pen>) counts_.pens += delta;
            if constexpr (std::is_same_v<T, Brush>) counts_.brushes += delta;
            if constexpr (std::is_same_v<T, const Font*>) counts_.fonts += delta;
            if constexpr (std::is_same_v<T, DeviceContext>) counts_.dcs += delta;
        },
        object);
}

}  // namespace win32::gdi
