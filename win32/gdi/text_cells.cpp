/*
 * Stores ready cells by colour pair, then by character code. Lookups take no lock: they load
 * pointers with acquire, while add, holding lock_, completes an object before publishing its
 * pointer with a release store. Published pairs and cells are not replaced, so a returned pointer
 * stays valid as long as the TextCells object.
 */
#include "text_cells.h"

namespace win32::gdi {

const TextCells::Colours* TextCells::pair(uint32_t ink, uint32_t back) const {
    for (const auto& slot : pairs_) {
        const Colours* c = slot.load(std::memory_order_acquire);
        if (!c) return nullptr;  // pairs are published in order: none further on
        if (c->ink == ink && c->back == back) return c;
    }
    return nullptr;
}

const uint32_t* TextCells::find(uint32_t ink, uint32_t back, unsigned char code) const {
    const Colours* c = pair(ink, back);
    return c ? c->cells[code].load(std::memory_order_acquire) : nullptr;
}

const uint32_t* TextCells::add(uint32_t ink, uint32_t back, unsigned char code,
                               std::vector<uint32_t> pixels) {
    std::lock_guard guard(lock_);
    size_t i = 0;
    while (i < kPairs && owned_[i] && (owned_[i]->ink != ink || owned_[i]->back != back)) ++i;
    if (i == kPairs) return nullptr;
    if (!owned_[i]) {
        owned_[i] = std::make_unique<Colours>();
        owned_[i]->ink = ink;
        owned_[i]->back = back;
        pairs_[i].store(owned_[i].get(), std::memory_order_release);
    }
    Colours& c = *owned_[i];
    // A repeated add for the same pair and code returns the first cell and drops the new pixels,
    // as readers may already hold the first one's address.
    if (const uint32_t* cell = c.cells[code].load(std::memory_order_relaxed)) return cell;
    c.kept[code] = std::move(pixels);
    c.cells[code].store(c.kept[code].data(), std::memory_order_release);
    return c.kept[code].data();
}

}  // namespace win32::gdi
