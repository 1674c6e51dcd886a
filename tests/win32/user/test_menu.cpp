/*
 * Builds a small menu template byte by byte and registers it as menu 1 of a module of its own.
 * Calls to the builder must follow the tree: a popup's items come straight after it, and the last
 * entry of each level carries the end flag. Both the bytes and the registration are static, so
 * they are made once, on the first call, and stay valid afterwards.
 */
#include "test_menu.h"

#include <string>
#include <vector>

#include "win32/user/resource.h"

namespace vorpek::test {
namespace {

struct Builder {
    std::vector<unsigned char> bytes{0, 0, 0, 0};  // version 0, header size 0
    void word(unsigned w) {
        // Low byte first, so id 31 is stored as 31, 0.
        bytes.push_back(w & 0xFF);
        bytes.push_back((w >> 8) & 0xFF);
    }
    void text(const std::string& s) {
        for (char c : s) word(static_cast<unsigned char>(c));
        word(0);
    }
    void popup(const std::string& s, bool last) {
        // A popup has no id word; its text follows the flags directly.
        word(MF_POPUP | (last ? MF_END : 0));
        text(s);
    }
    void item(const std::string& s, UINT id, bool last) {
        word(last ? MF_END : 0);
        word(id);
        text(s);
    }
};

std::vector<unsigned char> MenuBytes() {
    Builder b;
    b.popup("&File", false);
    b.item("E&xit", kExit, true);
    b.popup("&Game", false);
    b.item("&New", kNew, false);
    b.popup("&Options", false);
    b.item("&Fast", kFast, false);
    b.item("&Slow", kSlow, false);
    // This ends the "&Options" level, so "Reset" below belongs to "&Game" again and ends it in
    // turn.
    b.item("Plain", kPlain, true);
    b.item("Reset", kReset, true);
    b.popup("&Help", true);
    b.item("&About", kAbout, true);
    return b.bytes;
}

}  // namespace

HINSTANCE TestMenuModule() {
    static HINSTANCE__ module{};
    static const std::vector<unsigned char> bytes = MenuBytes();
    static const win32::user::Resource table[] = {{{4, {}}, {1, {}}, win32::user::kUserLanguage, bytes}};
    static const bool registered = (win32::user::RegisterResources(&module, table), true);
    (void)registered;
    return &module;
}

}  // namespace vorpek::test
