/*
 * Hands out, retires and recycles the slots behind handles. A slot freed goes on the unused list,
 * which claim empties before it grows the table by another chunk. Each free or retire advances the
 * generation, which is what makes handles already given out stale.
 */
#include "handle_table.h"

namespace win32::gdi {
namespace {

static_assert(sizeof(uintptr_t) == 8, "handles carry a 40-bit generation");

// The position of T among the kinds of Object.
template <class T, class... Kinds>
constexpr size_t KindIn(std::variant<Kinds...>*) {
    constexpr bool same[] = {std::is_same_v<T, Kinds>...};
    // A type that is not among the kinds runs past the array, which a constant expression rejects
    // at compile time.
    size_t i = 0;
    while (!same[i]) ++i;
    return i;
}
template <class T>
constexpr size_t kKind = KindIn<T>(static_cast<Object*>(nullptr));

}  // namespace

Slot* HandleTable::claim() {
    if (!unused_.empty()) {
        const uint32_t index = unused_.back();
        unused_.pop_back();
        return &at(index);
    }
    if (size_ == kChunk * kChunks) return nullptr;
    if (size_ % kChunk == 0) {
        chunks_.push_back(std::make_unique<Chunk>());
        // Pairs with the acquire load in find(), which then sees the chunk's slots fully
        // constructed.
        directory_[chunks_.size() - 1].store(chunks_.back().get(), std::memory_order_release);
    }
    Slot& slot = at(size_);
    slot.index = static_cast<uint32_t>(size_++);
    return &slot;
}

void* HandleTable::handleOf(const Slot& slot) {
    // Index 0 at generation 1 gives 0x1000001; the + 1 keeps the low bits nonzero, as find()
    // requires.
    return reinterpret_cast<void*>((slot.generation << kIndexBits) | (slot.index + 1));
}

void HandleTable::nextGeneration(Slot& slot) {
    // The handle's value is never handed out again. A plain store: changes are made under the lock.
    slot.generation.store(slot.generation.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void HandleTable::free(Slot& slot) {
    // Must precede the reset to monostate, which loses the kind. A retired slot was already
    // uncounted.
    if (!slot.retired) --live_[slot.object.index()];
    slot.object = std::monostate{};
    slot.selections = 0;
    slot.deletePending = false;
    slot.retired = false;
    nextGeneration(slot);
    unused_.push_back(slot.index);
}

void HandleTable::retire(Slot& slot) {
    --live_[slot.object.index()];
    slot.retired = true;
    nextGeneration(slot);
}

// Needs a preceding retire, whose new generation makes this handle differ from the old one.
void* HandleTable::revive(Slot& slot) {
    ++live_[slot.object.index()];
    slot.retired = false;
    return handleOf(slot);
}

ObjectCounts HandleTable::counts() const {
    return {live_[kKind<Pen>], live_[kKind<Brush>], live_[kKind<const Font*>], live_[kKind<DeviceContext>]};
}

}  // namespace win32::gdi
