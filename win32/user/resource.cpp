/*
 * Keeps the resource tables registered for each module and picks one entry by type, name and
 * language. A lookup first collects the entries that match type and name in all of the module's
 * tables, then ranks them by language and returns the bytes of the best. The registry stores views
 * and not copies, so a registered table must stay in place for as long as lookups can happen.
 */
#include "win32/user/resource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <mutex>
#include <vector>

namespace win32 {

HINSTANCE ProgramInstance() {
    // Only the address matters: it is a unique, non-null handle that stays the same for the whole
    // process.
    static HINSTANCE__ program{};
    return &program;
}

}  // namespace win32

namespace win32::user {
namespace {

class ResourceRegistry {
public:
    void Add(HINSTANCE module, std::span<const Resource> table) {
        std::lock_guard lock(mutex_);
        // Tables for the same module add up; a later one does not replace an earlier one.
        tables_[module].push_back(table);
    }

    std::vector<const Resource*> Matching(HINSTANCE module, LPCSTR type, LPCSTR name) {
        std::lock_guard lock(mutex_);
        std::vector<const Resource*> found;
        auto tables = tables_.find(module);
        if (tables == tables_.end()) {
            return found;
        }
        for (std::span<const Resource> table : tables->second) {
            for (const Resource& resource : table) {
                if (Matches(resource.type, type) && Matches(resource.name, name)) {
                    // The pointer leads into the registered table itself, so it stays good after
                    // the lock is released.
                    found.push_back(&resource);
                }
            }
        }
        return found;
    }

private:
    static bool Matches(const ResourceId& id, LPCSTR wanted) {
        if (IS_INTRESOURCE(wanted)) {
            return id.name.empty() && id.ordinal == reinterpret_cast<ULONG_PTR>(wanted);
        }
        std::string_view text(wanted);
        // "#123" names resource number 123.
        if (text.starts_with('#')) {
            unsigned number = 0;
            auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
            // The number must fill the rest of the string: "#12a" and "#" match nothing, and are
            // not tried as plain names either.
            return error == std::errc{} && end == text.data() + text.size() && id.name.empty() &&
                   id.ordinal == number;
        }
        // With both ends given, std::equal also requires equal lengths, so a prefix does not
        // match.
        return std::equal(id.name.begin(), id.name.end(), text.begin(), text.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        });
    }

    std::mutex mutex_;
    std::map<HINSTANCE, std::vector<std::span<const Resource>>> tables_;
};

ResourceRegistry& Registry() {
    static ResourceRegistry registry;
    return registry;
}

// Lower is better: the exact language, then the same primary language, then neutral, then any.
std::pair<int, LANGID> Preference(LANGID candidate, LANGID wanted) {
    // With 0x0409 wanted, 0x0409 ranks 0, 0x0809 ranks 1, 0 ranks 2 and 0x0407 ranks 3. The id in
    // the pair then settles ties within a rank.
    int rank = candidate == wanted                                 ? 0
               : PRIMARYLANGID(candidate) == PRIMARYLANGID(wanted) ? 1
               : PRIMARYLANGID(candidate) == LANG_NEUTRAL          ? 2
                                                                   : 3;
    return {rank, candidate};
}

}  // namespace

void RegisterResources(HINSTANCE module, std::span<const Resource> table) { Registry().Add(module, table); }

std::span<const std::byte> FindResourceBytes(HINSTANCE module, LPCSTR type, LPCSTR name, LANGID language) {
    std::vector<const Resource*> candidates = Registry().Matching(module, type, name);
    // Of entries with the same language, min_element keeps the first, so the table registered
    // earlier wins.
    auto best =
        std::min_element(candidates.begin(), candidates.end(), [&](const Resource* a, const Resource* b) {
            return Preference(a->language, language) < Preference(b->language, language);
        });
    if (best == candidates.end()) {
        return {};
    }
    return std::as_bytes((*best)->bytes);
}

}  // namespace win32::user
