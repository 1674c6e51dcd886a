// The game in a real window, started from its binary and played as a person would.
#include <gtest/gtest.h>

#include "game_session.h"
#include "tests/support/failure_output.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

using std::chrono::seconds;

// Menu bar items and the places of their commands: {index, count} per popup level.
constexpr int kFileMenu = 0, kGameMenu = 1, kHelpMenu = 2;
const std::vector<std::pair<int, int>> kExit{{0, 1}};
const std::vector<std::pair<int, int>> kNew{{0, 3}};
const std::vector<std::pair<int, int>> kResetScores{{2, 3}};
// A path reads from the outer popup inward. {1, 3} is the second of three entries in the Game
// menu, and {0, 3} the first of three in the submenu it opens. The three dialog paths share the
// first step and differ in the second.
const std::vector<std::pair<int, int>> kSizeDialog{{1, 3}, {0, 3}};
const std::vector<std::pair<int, int>> kLevelDialog{{1, 3}, {1, 3}};
const std::vector<std::pair<int, int>> kTypeDialog{{1, 3}, {2, 3}};
const std::vector<std::pair<int, int>> kAbout{{0, 1}};

// The dialogs' templates: caption, size and controls in dialog units.
struct DialogTemplate {
    const char* caption;
    int width;
    int height;
    // Where to click, in the same dialog units as width and height: x, y, width, height within the
    // dialog.
    DialogSpot ok;
    DialogSpot cancel;
};
// The captions don't tell the dialogs apart by themselves: the type dialog is titled "Size", while
// the level and size dialogs are both "Dialog". Their sizes differ, which is why width and height
// go to waitForDialog along with the caption.
constexpr DialogTemplate kTypeTemplate{"Size", 127, 127, {60, 15, 50, 14}, {60, 31, 50, 14}};
constexpr DialogTemplate kLevelTemplate{"Dialog", 130, 135, {61, 17, 50, 14}, {61, 33, 50, 14}};
constexpr DialogTemplate kSizeTemplate{"Dialog", 119, 130, {62, 14, 50, 14}, {62, 31, 50, 14}};
// About has the same spot for ok and cancel, so the cancel round of EachDialogsOkAndCancel and its
// final OK click the same place.
constexpr DialogTemplate kAboutTemplate{"About", 126, 86, {47, 52, 30, 11}, {47, 52, 30, 11}};
constexpr DialogSpot kComputerComputer{15, 96, 88, 10};
// The order matters: a position in this list is the number waitForCheckedRadio is given, so
// kLevels[0] belongs to "LEVEL 1" and kLevels[2] to "LEVEL 3".
const std::vector<DialogSpot> kLevels{
    {42, 69, 39, 10}, {42, 81, 39, 10}, {42, 92, 36, 11}, {42, 103, 36, 11}};
constexpr DialogSpot kSize4{11, 67, 31, 10};

// Without n it means the 6 x 6 board the program starts with; on another board size n has to be
// passed.
bool FreshBoard(const GameScreen& s, int n = 6) { return s.freshBoard(n); }

// The result the rules give for the claimed triangles on the screen: the marker in the colour of
// the side with more triangles, none for a draw. Each triangle fills about the same number of
// pixels, so half a triangle's worth of difference tells a win from a draw.
uint32_t ExpectedMarker(const GameScreen& s, int n) {
    // Meaningful once all triangles are claimed. With none claimed, perTriangle is 0, the draw
    // test below fails and kPlayer1 comes out, so GameOver checks the triangles before it calls
    // this.
    const auto [first, second] = s.claimedPixels(n);
    // n x n discs enclose (n - 1) * (n - 1) squares of two triangles each: 50 triangles for n = 6,
    // 18 for n = 4. With 2600 and 2400 claimed pixels on a 6 x 6 board a triangle is 5000 / 50 =
    // 100 pixels. n must be at least 2, or this divides by zero.
    const int perTriangle = (first + second) / (2 * (n - 1) * (n - 1));
    // Carrying on with 100 pixels per triangle: 2510 against 2490 differ by 20, less than 50, and
    // count as a draw; 2600 against 2400 differ by 200 and are a win for the first side.
    if (std::abs(first - second) < perTriangle / 2) return kGround;
    return first > second ? kPlayer0 : kPlayer1;
}

// The checks run from left to right and stop at the first that fails, so the marker is compared
// only on a full board with its triangles claimed. A picture taken while the end is still being
// drawn is simply refused, and the wait goes on.
bool GameOver(const GameScreen& s, int n) {
    return s.occupiedCount(n) == n * n && s.allTrianglesClaimed(n) &&
           s.resultMarker() == ExpectedMarker(s, n);
}

// The pixels of the text that starts at a client position, `width` x `height`.
std::vector<uint32_t> Patch(const GameScreen& s, int x, int y, int width = 7, int height = 12) {
    // Pixels are gathered row by row without their position, so patches of equal width and height
    // can be compared with == even when they come from different places, as the tallies of the top
    // and bottom panels are.
    std::vector<uint32_t> pixels;
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) pixels.push_back(s.client(x + dx, y + dy));
    }
    return pixels;
}

// Where a test's files go: the program's output, the pictures of failed checks.
std::string OutputPath(const std::string& name) { return (vorpek::test::FailureOutputFolder() / name).string(); }

// Valid only while a test is running, since GoogleTest has no current test otherwise. The fixture
// is built within its test, so the initializer of session_ may call it.
std::string CurrentTestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// GoogleTest builds a new fixture object for each test, so no test inherits a board, score or
// level from another: session_ is created anew each time.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test bodies rely on this wait: they click and take reference pictures at once, which
        // would go wrong on a window still being drawn.
        session_.waitFor("the first board", [](const GameScreen& s) { return FreshBoard(s); });
    }

    // A sanitizer's report or an error message of the layer is a fault, whatever the screen shows.
    void TearDown() override {
        // Runs after a failed test body too, so the program's own report appears next to the
        // failed check.
        const std::string output = session_.output();
        for (const char* sign : {"Sanitizer", "runtime error", "X error"}) {
            // EXPECT, not ASSERT, so one sign found doesn't stop the search for the others. The
            // whole output is printed, as the sign alone would not say what happened.
            EXPECT_EQ(output.find(sign), std::string::npos) << output;
        }
    }

    // The cell has to be empty beforehand: the wait asks whether it is occupied, not by whom, so a
    // disc already there would satisfy it at once.
    GameScreen placeDisc(int column, int row) {
        session_.clickCell(column, row);
        return session_.waitFor("a disc at the click",
                                [&](const GameScreen& s) { return s.occupied(column, row); });
    }

    // The first cell still shows the person's disc: no new game has cleared it.
    void waitForDiscAtTheCorner(const std::string& what) {
        // Looks at the colour in the middle of the cell instead of calling occupied, because a
        // disc of the other side would count as occupied there.
        session_.waitFor(what, [](const GameScreen& s) {
            const Point centre = s.cellCentre(0, 0);
            return s.image().at(centre.x, centre.y) == kPlayer0;
        });
    }

    // For the Game menu's dialogs only; About hangs under another bar item, so its test calls
    // chooseMenu itself.
    GameSession::Dialog openDialog(const std::vector<std::pair<int, int>>& path, const DialogTemplate& t) {
        session_.chooseMenu(kGameMenu, path);
        return session_.waitForDialog(t.caption, t.width, t.height);
    }

    void closeDialog(const GameSession::Dialog& dialog, DialogSpot button, const char* caption) {
        session_.clickControl(dialog, button);
        // Waiting for the window to go keeps the next search by caption from finding the old
        // dialog, which matters as two dialogs share one caption. ASSERT_TRUE needs a function
        // returning void and leaves only this one: after a failure the calling test runs on,
        // already marked as failed.
        ASSERT_TRUE(session_.desktop().waitForWindowGone(caption));
    }

    // Created before SetUp runs. The log carries the test's name, so tests don't write over one
    // another's output.
    GameSession session_{OutputPath(CurrentTestName() + "-program.log")};
};

TEST_F(GameTest, OpensAtTheScreenCornerWithItsNameClassAndIcon) {
    VirtualDesktop& desktop = session_.desktop();
    const WindowGeometry g = desktop.geometry(session_.mainWindow());
    // Compared as vectors so that a failure prints all four numbers at once.
    EXPECT_EQ(std::vector<int>({g.x, g.y, g.width, g.height}), std::vector<int>({0, 0, 220, 320}));

    Display* d = desktop.display();
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(d, session_.mainWindow(), &hint));
    EXPECT_STREQ(hint.res_class, "VORPEK");
    // XGetClassHint allocates both strings and leaves them to the caller to free.
    XFree(hint.res_name);
    XFree(hint.res_class);

    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // 4096 is the most to fetch, in 32-bit units; the icon needs 2 + 32 * 32 = 1026, so it arrives
    // in one piece.
    XGetWindowProperty(d, session_.mainWindow(), XInternAtom(d, "_NET_WM_ICON", False), 0, 4096, False,
                       XA_CARDINAL, &type, &format, &count, &after, &data);
    // Width and height come first, then one item per pixel. ASSERT, because the lines below read
    // from data and must not do so when the property is absent or short.
    ASSERT_EQ(count, 2u + 32 * 32);
    // Xlib hands out format-32 items as an array of long, whatever the size of a long, so reading
    // them through a 32-bit pointer would go wrong where long has 64 bits.
    const auto* icon = reinterpret_cast<const long*>(data);
    EXPECT_EQ(icon[0], 32);
    EXPECT_EQ(icon[1], 32);
    XFree(data);
}

TEST_F(GameTest, AWholeHumanAgainstComputerGame) {
    GameScreen s = session_.screen();
    // The count is read from the screen after each round instead of being added up. Each round
    // adds two discs, so placed goes 0, 2, 4 up to 36 in 18 rounds.
    for (int placed = 0; placed < 36; placed = s.occupiedCount(6)) {
        // Finds the first empty cell in reading order; cell 7 is column 1, row 1. It can't run
        // past the board, because fewer than 36 cells are occupied here.
        int cell = 0;
        while (s.occupied(cell % 6, cell / 6)) ++cell;
        session_.clickCell(cell % 6, cell / 6);
        // The person's disc, then the computer's answer, until the board is full.
        s = session_.waitFor("the answer to a move", [&](const GameScreen& now) {
            return now.occupied(cell % 6, cell / 6) && now.occupiedCount(6) == std::min(placed + 2, 36);
        });
    }
    session_.waitFor("the result of the game", [](const GameScreen& now) { return GameOver(now, 6); });
}

TEST_F(GameTest, ComputerAgainstComputerOnTwoBoardSizes) {
    // OK in this dialog starts a new game, and with the computer on both sides it plays to the end
    // without a click.
    auto type = openDialog(kTypeDialog, kTypeTemplate);
    session_.clickControl(type, kComputerComputer);
    closeDialog(type, kTypeTemplate.ok, kTypeTemplate.caption);
    session_.waitFor("the end of a 6 x 6 game", [](const GameScreen& s) { return GameOver(s, 6); });

    auto size = openDialog(kSizeDialog, kSizeTemplate);
    session_.clickControl(size, kSize4);
    closeDialog(size, kSizeTemplate.ok, kSizeTemplate.caption);
    session_.waitFor("the end of a 4 x 4 game", [](const GameScreen& s) {
        // The size is tested first so that the 4 x 4 checks aren't applied to a picture of the
        // larger board. Two columns and two rows fewer take 40 pixels off each side: 220 x 320
        // becomes 180 x 280.
        return s.image().width == 180 && s.image().height == 280 && GameOver(s, 4);
    });
    const WindowGeometry g = session_.desktop().geometry(session_.mainWindow());
    EXPECT_EQ(std::vector<int>({g.x, g.y, g.width, g.height}), std::vector<int>({0, 0, 180, 280}));
}

// Cancel and Esc change nothing: the game goes on. OK in a settings dialog starts a new game; OK in
// About changes nothing.
TEST_F(GameTest, EachDialogsOkAndCancel) {
    struct Case {
        // References to the constants at the top of the file, which outlive the cases; a temporary
        // must not be put here.
        const std::vector<std::pair<int, int>>& path;
        int barItem;
        const DialogTemplate& dialog;
        bool okStartsAGame;
    };
    const Case cases[] = {{kTypeDialog, kGameMenu, kTypeTemplate, true},
                          {kLevelDialog, kGameMenu, kLevelTemplate, true},
                          {kSizeDialog, kGameMenu, kSizeTemplate, true},
                          {kAbout, kHelpMenu, kAboutTemplate, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog.caption);
        // This disc is the evidence for the whole case: still there, the game went on; gone, a new
        // one began.
        placeDisc(0, 0);
        for (bool escape : {false, true}) {
            session_.chooseMenu(c.barItem, c.path);
            const auto dialog = session_.waitForDialog(c.dialog.caption, c.dialog.width, c.dialog.height);
            if (escape) {
                // Escape goes to the window under the pointer, so the pointer has to be inside the
                // dialog first.
                session_.desktop().xdotool(
                    {"mousemove", "--window", std::to_string(dialog.window), "5", "5"});
                session_.pressKeys("Escape");
                ASSERT_TRUE(session_.desktop().waitForWindowGone(c.dialog.caption));
            } else {
                closeDialog(dialog, c.dialog.cancel, c.dialog.caption);
            }
            waitForDiscAtTheCorner("the game going on");
        }
        session_.chooseMenu(c.barItem, c.path);
        closeDialog(session_.waitForDialog(c.dialog.caption, c.dialog.width, c.dialog.height), c.dialog.ok,
                    c.dialog.caption);
        if (c.okStartsAGame) {
            session_.waitFor("a new game after OK", [](const GameScreen& s) { return FreshBoard(s); });
        } else {
            waitForDiscAtTheCorner("the game going on");
            // About leaves the disc in place, so a new game is started here to hand over an empty
            // corner, as the settings dialogs do by their OK.
            session_.chooseMenu(kGameMenu, kNew);
            session_.waitFor("a new game", [](const GameScreen& s) { return FreshBoard(s); });
        }
    }
}

TEST_F(GameTest, ADialogShowsTheRememberedChoice) {
    // Taken before anything is chosen, as the reference for how the label "LEVEL 1" looks.
    const GameScreen before = session_.screen();
    auto level = openDialog(kLevelDialog, kLevelTemplate);
    session_.waitForCheckedRadio(level, kLevels, 0);
    session_.clickControl(level, kLevels[2]);
    session_.waitForCheckedRadio(level, kLevels, 2);
    closeDialog(level, kLevelTemplate.ok, kLevelTemplate.caption);
    // "LEVEL 3" where "LEVEL 1" stood, above the bottom panel.
    const GameScreen after = session_.waitFor("the new level's label", [&](const GameScreen& s) {
        // The patch covers rows 245 to 256 and ends just above row 257, where the bottom panel's
        // tally is read in ResetScoresClearsTheTallies. FreshBoard is asked as well because OK
        // also starts a new game.
        return Patch(s, 70, 245, 80, 12) != Patch(before, 70, 245, 80, 12) && FreshBoard(s);
    });

    level = openDialog(kLevelDialog, kLevelTemplate);
    session_.waitForCheckedRadio(level, kLevels, 2);
    // Checks another button without confirming it. Were the choice stored at the click instead of
    // at OK, the dialog would open with index 1 next time.
    session_.clickControl(level, kLevels[1]);
    session_.waitForCheckedRadio(level, kLevels, 1);
    closeDialog(level, kLevelTemplate.cancel, kLevelTemplate.caption);
    level = openDialog(kLevelDialog, kLevelTemplate);
    session_.waitForCheckedRadio(level, kLevels, 2);  // Cancel kept the remembered level
    closeDialog(level, kLevelTemplate.cancel, kLevelTemplate.caption);
    session_.waitFor("the level's label as it was", [&](const GameScreen& s) {
        return Patch(s, 70, 245, 80, 12) == Patch(after, 70, 245, 80, 12);
    });
}

TEST_F(GameTest, ResetScoresClearsTheTallies) {
    const GameScreen start = session_.screen();
    const auto zero = Patch(start, 25, 2);  // the top panel's 0 at the start
    const int bottom = 320 - 63;
    // Both tallies must look alike at 0 for this patch to serve as the pattern of a zero;
    // otherwise the "!= zero" below would hold before any game was counted.
    ASSERT_EQ(Patch(start, 25, bottom), zero);

    auto type = openDialog(kTypeDialog, kTypeTemplate);
    session_.clickControl(type, kComputerComputer);
    closeDialog(type, kTypeTemplate.ok, kTypeTemplate.caption);
    // The tallies are the last thing the end of a game draws.
    session_.waitFor("the end of the game, counted", [&](const GameScreen& s) {
        // The bottom panel has two tallies, at x = 25 and x = 185. It isn't known beforehand who
        // wins, so a change in either will do.
        return GameOver(s, 6) && (Patch(s, 25, bottom) != zero || Patch(s, 220 - 35, bottom) != zero);
    });

    session_.chooseMenu(kGameMenu, kResetScores);
    const GameScreen reset = session_.waitFor("both tallies at 0", [&](const GameScreen& s) {
        return Patch(s, 25, bottom) == zero && Patch(s, 220 - 35, bottom) == zero;
    });
    // The board stays as it was.
    EXPECT_TRUE(GameOver(reset, 6));
}

TEST_F(GameTest, AChangeOfSizeSnapsBackWithANewGame) {
    VirtualDesktop& desktop = session_.desktop();
    const std::string id = std::to_string(session_.mainWindow());
    // Without a disc on the board FreshBoard would hold from the start, and the wait after the
    // resize would prove nothing about a new game.
    placeDisc(2, 2);
    desktop.xdotool({"windowsize", id, "400", "300"});
    session_.waitFor("the board's size back, with a new game", [&](const GameScreen& s) {
        const WindowGeometry g = desktop.geometry(session_.mainWindow());
        return g.x == 0 && g.y == 0 && FreshBoard(s);
    });

    // Moved without a change of size, the window stays where it was put, and so does the game.
    placeDisc(1, 1);
    desktop.xdotool({"windowmove", "--sync", id, "100", "50"});
    // The second disc shows that the program has handled input after the move, so finding (1, 1)
    // still occupied isn't just an old picture.
    const GameScreen moved = placeDisc(4, 4);
    EXPECT_TRUE(moved.occupied(1, 1));
    EXPECT_EQ(desktop.geometry(session_.mainWindow()).x, 100);
    session_.chooseMenu(kGameMenu, kNew);
    session_.waitFor("New back at the corner", [&](const GameScreen& s) {
        return desktop.geometry(session_.mainWindow()).x == 0 && FreshBoard(s);
    });

    // Iconified and restored: each is a change of size, and the game starts again.
    placeDisc(3, 3);
    desktop.xdotool({"windowunmap", "--sync", id});
    desktop.xdotool({"windowmap", "--sync", id});
    session_.waitFor("a new game after the restore", [](const GameScreen& s) { return FreshBoard(s); });
}

TEST_F(GameTest, UncoveredItShowsTheSameGame) {
    const GameScreen played = placeDisc(0, 0);
    Display* d = session_.desktop().display();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // White, and at 300 x 400 larger than the 220 x 320 window, so the game is covered completely
    // before the cover goes.
    attributes.background_pixel = 0xFFFFFF;
    const Window cover =
        XCreateWindow(d, DefaultRootWindow(d), 0, 0, 300, 400, 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(d, cover);
    // Sends the request and waits until the server has handled it, so the cover is really up
    // before it is destroyed.
    XSync(d, False);
    XDestroyWindow(d, cover);
    XSync(d, False);
    session_.waitFor("the game as it was",
                     [&](const GameScreen& s) { return s.image().pixels == played.image().pixels; });
}

TEST_F(GameTest, AltQuestionMarkAndAltSlashOpenAbout) {
    for (const char* keys : {"alt+question", "alt+slash"}) {
        SCOPED_TRACE(keys);
        // Keys go to the window under the pointer while no window manager gives the focus.
        session_.desktop().xdotool({"mousemove", "--sync", "110", "200"});
        session_.pressKeys(keys);
        closeDialog(session_.waitForDialog("About", kAboutTemplate.width, kAboutTemplate.height),
                    kAboutTemplate.ok, "About");
    }
}

TEST_F(GameTest, ExitEndsWithExitCodeZero) {
    session_.chooseMenu(kFileMenu, kExit);
    EXPECT_EQ(session_.program().waitForExit(VirtualDesktop::kPatience), 0);
}

TEST_F(GameTest, TheCloseBoxEndsWithExitCodeZero) {
    Display* d = session_.desktop().display();
    XEvent close{};
    // The message a window manager sends when the close box is clicked. There is no manager here,
    // so the test sends it itself.
    close.xclient.type = ClientMessage;
    close.xclient.window = session_.mainWindow();
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is the program.
    XSendEvent(d, session_.mainWindow(), False, NoEventMask, &close);
    // XSendEvent only queues the request, and waitForExit doesn't use this connection, so without
    // the flush the message might never leave.
    XFlush(d);
    EXPECT_EQ(session_.program().waitForExit(VirtualDesktop::kPatience), 0);
}

// With a window manager the frame, not the window inside it, goes to the screen's corner, and a
// drag of the frame's border snaps back as it does without one.
TEST(ManagedGame, TheFrameSitsAtTheCornerAndSnapsBack) {
    GameSession session(OutputPath("managed-program.log"), true);
    VirtualDesktop& desktop = session.desktop();
    // Looks the frame up anew for each picture. It serves three waits: after the start, after the
    // resize and after the restore.
    const auto frameAtCorner = [&](const GameScreen& s) {
        const Window frame = session.manager()->frameOf(session.mainWindow());
        const WindowGeometry g = desktop.geometry(frame);
        return frame && g.x == 0 && g.y == 0 && FreshBoard(s);
    };
    session.waitFor("the frame at the corner", frameAtCorner);
    const WindowGeometry inside = desktop.geometry(session.mainWindow());
    // With the frame at 0,0 the window inside lies at exactly the width of the left border and the
    // height of the top one.
    EXPECT_EQ(std::vector<int>({inside.x, inside.y, inside.width, inside.height}),
              std::vector<int>({MiniWindowManager::kLeft, MiniWindowManager::kTop, 220, 320}));

    session.clickCell(0, 0);
    session.waitFor("a disc", [](const GameScreen& s) { return s.occupied(0, 0); });
    session.manager()->resizeClient(session.mainWindow(), 300, 400);
    session.waitFor("the board's size back at the corner, with a new game", [&](const GameScreen& s) {
        // The width is asked as well, so that a picture from before the resize has been undone
        // isn't accepted.
        return desktop.geometry(session.mainWindow()).width == 220 && frameAtCorner(s);
    });
    session.clickCell(1, 1);
    session.waitFor("a disc", [](const GameScreen& s) { return s.occupied(1, 1); });
    session.manager()->iconify(session.mainWindow());
    session.manager()->restore(session.mainWindow());
    session.waitFor("a new game after the restore", frameAtCorner);
    session.chooseMenu(kFileMenu, kExit);
    EXPECT_EQ(session.program().waitForExit(VirtualDesktop::kPatience), 0);
}

TEST(GameStart, WithoutADisplayItSaysSoAndFails) {
    // No GameTest here: its SetUp waits for a first board, which can't appear without a display.
    const std::string log = OutputPath("no-display-program.log");
    // A log left by an earlier run could hold the expected message and let the test pass wrongly.
    std::filesystem::remove(log);
    ChildProcess program({VORPEK_PROGRAM}, {"DISPLAY=:424242"}, {}, log);
    const auto status = program.waitForExit(VirtualDesktop::kPatience);
    // Without a status the program hasn't ended within kPatience; this has to be settled before
    // *status is read.
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    EXPECT_NE(text.str().find("cannot open display :424242"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace e2e
