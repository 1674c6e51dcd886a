// LoadMenuA: each call builds a new menu from the RT_MENU resource, as the platform does.
#include "win32/user/menu_resource.h"

#include <map>
#include <memory>
#include <mutex>

#include "win32/user/resource.h"
#include "win32/user/resource_reader.h"

namespace win32::user {
namespace {

class MenuTable {
public:
    HMENU Add(Menu menu) {
        auto owned = std::make_unique<Menu>(std::move(menu));
        HMENU handle = reinterpret_cast<HMENU>(owned.get());
        std::lock_guard lock(mutex_);
        menus_.emplace(handle, std::move(owned));
        return handle;
    }

    const Menu* Find(HMENU handle) {
        std::lock_guard lock(mutex_);
        auto found = menus_.find(handle);
        return found == menus_.end() ? nullptr : found->second.get();
    }

private:
    std::mutex mutex_;
    std::map<HMENU, std::unique_ptr<Menu>> menus_;
};

MenuTable& Menus() {
    static MenuTable table;
    return table;
}

// Reads the items of one level, up to the one that carries MF_END.
std::vector<MenuItem> ReadItems(ResourceReader& in) {
    std::vector<MenuItem> items;
    for (bool last = false; !last && !in.Failed();) {
        MenuItem item;
        WORD flags = in.Word();
        last = flags & MF_END;
        item.flags = flags & ~MF_END;
        if (!(flags & MF_POPUP)) {
            item.id = in.Word();
        }
        item.text = in.Text();
        if (flags & MF_POPUP) {
            item.items = ReadItems(in);
        } else if (item.id == 0 && item.flags == 0 && item.text.empty()) {
            item.flags = MF_SEPARATOR;  // how the resource stores a separator
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

const Menu* MenuOf(HMENU menu) { return Menus().Find(menu); }

}  // namespace win32::user

using namespace win32::user;

HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name) {
    ResourceReader in(FindResourceBytes(instance, RT_MENU, name));
    in.Word();           // version
    in.Skip(in.Word());  // the items follow the header after this many bytes
    Menu menu{ReadItems(in)};
    if (in.Failed()) {
        return nullptr;
    }
    return Menus().Add(std::move(menu));
}
