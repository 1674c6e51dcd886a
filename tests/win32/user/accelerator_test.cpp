// TranslateAcceleratorA with the program's table 109 and a virtual-key table of the test's own.
#include <gtest/gtest.h>
#include <windows.h>

#include "recorder.h"
#include "shell/resources/resource.h"
#include "win32/drivers/headless/desktop.h"
#include "win32/user/resource.h"

namespace vorpek::test {
namespace {

// Bit 29 of a key message's lParam, which is set while Alt is held down.
constexpr LPARAM kAlt = 1 << 29;

// F5 as a virtual key, the last entry of its table.
const unsigned char kVirtualKeyTable[] = {FVIRTKEY | 0x80, 0, VK_F4 + 1, 0, 0x39, 0x30, 0, 0};
const win32::user::Resource kTables[] = {{{9, {}}, {1, {}}, 0, kVirtualKeyTable}};

class Accelerators : public testing::Test {
protected:
    // The headless desktop has to be in place before the first window is created. The recorder is
    // emptied last, so that messages from creating the windows are not counted.
    void SetUp() override {
        win32::headless::Install();
        window = CreateWindowExA(0, Recorder::ClassName(), "Keys", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                                 nullptr, nullptr, nullptr, nullptr);
        other = CreateWindowExA(0, Recorder::ClassName(), "Other", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                                nullptr, nullptr, nullptr, nullptr);
        recorder.takeAll();
    }
    void TearDown() override {
        DestroyWindow(window);
        DestroyWindow(other);
    }
    // The commands the window was sent, as wParam values.
    std::vector<WPARAM> Commands() {
        std::vector<WPARAM> commands;
        for (const Received& r : recorder.takeAll()) {
            if (r.message == WM_COMMAND) {
                EXPECT_EQ(r.window, window);
                EXPECT_EQ(r.lParam, 0);
                commands.push_back(r.wParam);
            }
        }
        return commands;
    }
    Recorder recorder;
    HWND window = nullptr;
    HWND other = nullptr;
};

TEST_F(Accelerators, CharacterEntriesFireOnTheCharacterTypedWithAlt) {
    HACCEL table = LoadAcceleratorsA(win32::ProgramInstance(), MAKEINTRESOURCE(IDC_VORPEK));
    ASSERT_NE(table, nullptr);
    // Loading the same table again gives the same handle, not a second copy.
    EXPECT_EQ(LoadAcceleratorsA(win32::ProgramInstance(), MAKEINTRESOURCE(IDC_VORPEK)), table);
    // Static, so that the address under which the tables are registered stays valid after this
    // test has returned.
    static HINSTANCE__ module{};
    win32::user::RegisterResources(&module, kTables);
    HACCEL virtualKeys = LoadAcceleratorsA(&module, MAKEINTRESOURCE(1));

    struct Case {
        const char* what;
        HACCEL table;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool translated;
    };
    // The high word of 1 marks a command as coming from an accelerator; a menu would send 0.
    const std::vector<WPARAM> about = {MAKEWPARAM(IDM_ABOUT, 1)};
    // Character entries match on WM_SYSCHAR alone, so the same code in WM_CHAR or in a key-down
    // message is left for normal handling. The virtual-key entry is the reverse: it needs the
    // key-down message, and since it does not ask for Alt, holding Alt rules it out. A null or
    // foreign handle must be refused without a command.
    const Case cases[] = {
        {"Alt+?", table, WM_SYSCHAR, '?', kAlt, true},
        {"Alt+/", table, WM_SYSCHAR, '/', kAlt, true},
        {"? without Alt", table, WM_CHAR, '?', 0, false},
        {"/ without Alt", table, WM_CHAR, '/', 0, false},
        {"another character with Alt", table, WM_SYSCHAR, 'v', kAlt, false},
        {"the key itself, not the character", table, WM_SYSKEYDOWN, '?', kAlt, false},
        {"a key down", table, WM_KEYDOWN, '/', 0, false},
        {"no table", nullptr, WM_SYSCHAR, '?', kAlt, false},
        {"not a table", reinterpret_cast<HACCEL>(&module), WM_SYSCHAR, '?', kAlt, false},
        {"a virtual key on its key down", virtualKeys, WM_KEYDOWN, VK_F4 + 1, 0, true},
        {"a virtual key's code as a character", virtualKeys, WM_CHAR, VK_F4 + 1, 0, false},
        {"a virtual key with Alt, which the entry lacks", virtualKeys, WM_SYSKEYDOWN, VK_F4 + 1, kAlt, false},
    };
    for (const Case& c : cases) {
        // The message is addressed to the other window, which shows that the command goes to the
        // window passed to TranslateAcceleratorA and not to the one that had the key.
        MSG msg{other, c.message, c.wParam, c.lParam, 0, {}};
        EXPECT_EQ(TranslateAcceleratorA(window, c.table, &msg) != 0, c.translated) << c.what;
        std::vector<WPARAM> expected;
        if (c.translated) {
            expected.push_back(MAKEWPARAM(c.table == table ? IDM_ABOUT : 0x3039, 1));
        }
        EXPECT_EQ(Commands(), expected) << c.what;
    }
}

TEST_F(Accelerators, DisabledOrMinimisedWindowGetsNoCommandButTheKeyIsTaken) {
    HACCEL table = LoadAcceleratorsA(win32::ProgramInstance(), MAKEINTRESOURCE(IDC_VORPEK));
    MSG msg{window, WM_SYSCHAR, '?', kAlt, 0, {}};
    EnableWindow(window, FALSE);
    // A nonzero result tells the message loop that the key is used up, so it is not dispatched as
    // ordinary input even though no command was sent.
    EXPECT_NE(TranslateAcceleratorA(window, table, &msg), 0);
    EXPECT_TRUE(Commands().empty());
    // Enabled again before minimising, so that being minimised is the one reason left for holding
    // the command back.
    EnableWindow(window, TRUE);
    ShowWindow(window, SW_MINIMIZE);
    recorder.takeAll();
    EXPECT_NE(TranslateAcceleratorA(window, table, &msg), 0);
    EXPECT_TRUE(Commands().empty());
    ShowWindow(window, SW_RESTORE);
    recorder.takeAll();
    // The same message works once the window is restored, so it was the window's state that
    // stopped it before.
    EXPECT_NE(TranslateAcceleratorA(window, table, &msg), 0);
    EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(IDM_ABOUT, 1)});
    // No window to send the command to: the key is not an accelerator.
    EXPECT_EQ(TranslateAcceleratorA(nullptr, table, &msg), 0);
}

}  // namespace
}  // namespace vorpek::test
