// Holds an object for the whole process and never destroys it. The layer's tables are used by any
// thread that draws, and a worker thread may still be drawing while the process exits: it must
// never meet a table that static destruction has already taken down. The object stays reachable,
// so leak checkers do not report it.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace win32::gdi {

template <class T>
class Lasting {
public:
    template <class... Args>
    explicit Lasting(Args&&... args) {
        std::construct_at(get(), std::forward<Args>(args)...);
    }
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    T& operator*() { return *get(); }
    T* operator->() { return get(); }

private:
    T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }

    alignas(T) std::byte storage_[sizeof(T)];
};

}  // namespace win32::gdi
