// Each item of the main window's menu, chosen with the mouse and with the keys, and the two
// accelerators of the About command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using Entry = MessageRecorder::Entry;

// The key that types '/' and, with Shift, '?' on the keyboards the desktop knows.
constexpr UINT kSlashKey = 0xBF;

class Menu : public ProgramTest {};

// What each command leaves on screen: the caption of the dialog it opens, or nothing.
struct Item {
    WORD command;
    const char* dialog;
};
const Item kItems[] = {
    {IDM_NEW, nullptr}, {IDM_SIZE, "Dialog"},       {IDM_LEVEL, "Dialog"},
    {IDM_TYPE, "Size"}, {IDM_RESETSCORES, nullptr}, {IDM_ABOUT, "About"},
};

TEST_F(Menu, EveryItemSendsItsCommandByMouseAndByKeyboard) {
    for (bool byMouse : {false, true}) {
        for (const Item& item : kItems) {
            SCOPED_TRACE(::testing::Message()
                         << "command " << item.command << (byMouse ? " by mouse" : " by keys"));
            MessageRecorder recorder(Main());
            if (byMouse) {
                ChooseByMouse(item.command);
            } else {
                ChooseByKeyboard(item.command);
            }
            std::vector<Entry> acted = recorder.Acted();
            ASSERT_FALSE(acted.empty());
            EXPECT_EQ(acted.front(), (Entry{WM_COMMAND, item.command, 0}));
            HWND dialog = ShownDialog();
            if (item.dialog) {
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(Title(dialog), item.dialog);
                Type(VK_ESCAPE);
            }
            EXPECT_EQ(ShownDialog(), nullptr);
            EXPECT_EQ(headless::ShownWindows().size(), 1u) << "a menu or dialog stayed open";
        }
    }
}

TEST_F(Menu, AltWithQuestionMarkOrSlashOpensAboutButNotFromADialog) {
    struct Case {
        const char* name;
        char character;
        bool shift;
    };
    for (const Case& keys : {Case{"Alt+?", '?', true}, Case{"Alt+/", '/', false}}) {
        SCOPED_TRACE(keys.name);
        MessageRecorder recorder(Main());
        TypeWithAlt(kSlashKey, keys.character, keys.shift);
        EXPECT_TRUE(SequenceMatches(recorder.Acted(), {{WM_COMMAND, IDM_ABOUT, 0}}));
        HWND about = ShownDialog();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(Title(about), "About");

        // The modal loop translates no accelerators: no second About opens.
        TypeWithAlt(kSlashKey, keys.character, keys.shift);
        EXPECT_TRUE(SequenceMatches(recorder.Acted(), {{WM_COMMAND, IDM_ABOUT, 0}}));
        EXPECT_EQ(headless::ShownWindows().size(), 2u);
        Type(VK_ESCAPE);
        EXPECT_EQ(ShownDialog(), nullptr);
    }
}

}  // namespace
}  // namespace vorpek::test
