/*
 * Runs the whole program inside the test process on a headless desktop and works it as a person
 * would, with keys and mouse clicks. Each test starts from reset global state, lets WinMain run
 * until it is idle, and ends the program afterwards, because the next test starts it again in the
 * same process. The input helpers wait for idle before they return, so results can be read at once
 * from pixels, the list of windows or the program's state. A recorder placed in front of the
 * window procedure notes which messages arrived and how deeply they were nested.
 */
#include "tests/shell/program.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/dialogs.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "shell/resources/resource.h"
#include "shell/winmain.h"
#include "tests/support/pixels.h"
#include "win32/drivers/headless/desktop.h"
#include "win32/user/resource.h"

namespace vorpek::test {

namespace headless = win32::headless;

// The program keeps its state in globals that outlive a run. They have to be put back before each
// start, or settings, scores and discs of one test would reach the next.
void ResetProgramState() {
    gameState.boardSize = 6;
    gameState.cellSize = 20;
    gameState.level = 1;
    gameState.playTypeId = PLAYTYPE_HUMAN_COMPUTER;
    gameState.currentPlayer = 0;
    gameState.score[0] = gameState.score[1] = 0;
    gameState.gamesWon[0] = gameState.gamesWon[1] = 0;
    gameState.occupiedCount = 0;
    gameState.gameInProgress = 0;
    for (auto& row : gameState.board) {
        for (auto& cell : row) cell = 0;
    }
    workerControl.stop = 0;
    layoutWidth = 0;
    layoutHeight = 0;
    // Null until the program makes its window, so a window found after the start belongs to this
    // run and not to the last.
    mainWindow = nullptr;
    instance = nullptr;
    windowTitle[0] = 0;
    windowClassName[0] = 0;
    clickX = clickY = 0;
    boardSizeId = 1001;
    levelId = 1020;
    pendingPlayTypeId = pendingBoardSizeId = pendingLevelId = 0;
}

void StartWinMain(HINSTANCE module, int showCommand) {
    // Static, and not const, because WinMain takes a plain char pointer and may use it after this
    // function has returned.
    static char commandLine[] = "";
    headless::Install();
    // The values are captured by copy for the same reason: WinMain goes on running while the test
    // does.
    headless::StartProgram(
        [module, showCommand] { return WinMain(module, nullptr, commandLine, showCommand); });
}

// The order matters: the state is reset while no program runs, then the program is started, and
// only when it is idle is its window looked for.
void ProgramTest::SetUp() {
    ResetProgramState();
    StartWinMain(win32::ProgramInstance(), showCommand_);
    headless::RunUntilIdle();
    ASSERT_NE(Main(), nullptr);
}

// Pictures are taken first, while the windows still exist. A program that the test has already
// closed has an exit code and is not ended a second time.
void ProgramTest::TearDown() {
    if (HasFailure() && IsWindow(Main())) {
        SaveFailurePng(Main(), "main");
        if (HWND dialog = ShownDialog()) SaveFailurePng(dialog, "dialog");
    }
    if (!headless::ExitCode()) EndProgram();
    // The program leaves a Computer <> Computer worker to the end of the process; the next test
    // starts the program afresh in this one.
    StopAutoPlayWorker();
}

HWND ProgramTest::Main() { return mainWindow; }

RECT ProgramTest::ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The point is passed by value, so the conversion changes only this copy.
POINT ProgramTest::ToScreen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

COLORREF ProgramTest::Pixel(POINT client) { return headless::ClientPixel(Main(), client.x, client.y); }

void ProgramTest::ClickClient(POINT client) {
    headless::Click(ToScreen(Main(), client));
    headless::RunUntilIdle();
}

void ProgramTest::RequestRepaint() {
    // Only marks the client area as needing paint, background included. The WM_PAINT itself is
    // delivered during the wait below.
    InvalidateRect(Main(), nullptr, TRUE);
    headless::RunUntilIdle();
}

void Type(UINT key, char character) {
    headless::TypeKey(key, character);
    headless::RunUntilIdle();
}

// Holds Alt down around one key. Shift is only reported with the key itself; no separate Shift
// press is sent.
void TypeWithAlt(UINT key, char character, bool shift) {
    const headless::Modifiers alt{.shift = shift, .alt = true};
    headless::PressKey(VK_MENU, 0, {.alt = true});
    headless::TypeKey(key, character, alt);
    headless::ReleaseKey(VK_MENU);
    headless::RunUntilIdle();
}

// Alt pressed and released with no other key in between moves the focus to the menu bar without
// opening a popup.
void TapAlt() {
    headless::PressKey(VK_MENU, 0, {.alt = true});
    headless::ReleaseKey(VK_MENU);
    headless::RunUntilIdle();
}

namespace {

// The way to each command of menu 109: the item on the bar, then the row in each popup that
// opens; and the keys that reach it.
struct MenuPath {
    WORD command;
    // Counted from 0 along the bar, as are the rows within a popup.
    int barItem;
    std::vector<std::pair<int, int>> rows;  // row, rows in that popup
    std::function<void()> keys;
};

// The table is built once and lives until the process ends, so the returned reference stays valid.
// An unknown command records a failure and yields the first path.
const MenuPath& PathTo(WORD command) {
    static const std::vector<MenuPath> paths = {
        {IDM_EXIT, 0, {{0, 1}}, [] { TypeWithAlt('F', 'f'), Type('X', 'x'); }},
        {IDM_NEW, 1, {{0, 3}}, [] { TypeWithAlt('V', 'v'), Type('N', 'n'); }},
        {IDM_SIZE, 1, {{1, 3}, {0, 3}}, [] { TypeWithAlt('V', 'v'), Type('S', 's'), Type('S', 's'); }},
        {IDM_LEVEL, 1, {{1, 3}, {1, 3}}, [] { TypeWithAlt('V', 'v'), Type('S', 's'), Type('L', 'l'); }},
        // "Type" and "Reset Scores" have no mnemonic: the arrows lead there.
        {IDM_TYPE,
         1,
         {{1, 3}, {2, 3}},
         [] {
             // Opening a popup by its letter selects its first row, so two steps down reach the
             // third row.
             TypeWithAlt('V', 'v'), Type('S', 's');
             Type(VK_DOWN), Type(VK_DOWN), Type(VK_RETURN);
         }},
        {IDM_RESETSCORES,
         1,
         {{2, 3}},
         [] {
             // Tapping Alt selects the first item on the bar and Right moves to the second. The
             // first Down opens its popup at row 0, and two more lead to row 2.
             TapAlt(), Type(VK_RIGHT);
             Type(VK_DOWN), Type(VK_DOWN), Type(VK_DOWN), Type(VK_RETURN);
         }},
        {IDM_ABOUT, 2, {{0, 1}}, [] { TypeWithAlt('H', 'h'), Type('A', 'a'); }},
    };
    for (const MenuPath& path : paths) {
        if (path.command == command) return path;
    }
    ADD_FAILURE() << "no menu item has command " << command;
    return paths.front();
}

// The centres of the menu bar's items, in screen coordinates, found as a person finds them: the
// runs of ink in the band above the client area.
std::vector<POINT> BarItemCentres(HWND window) {
    // The menu bar lies above the client area, so its pixels have negative y: from -band up to -1.
    const int band = GetSystemMetrics(SM_CYMENU);
    RECT client{};
    GetClientRect(window, &client);
    // The background colour is read near the right end of the bar, which the items have to leave
    // free.
    const COLORREF paper = headless::ClientPixel(window, client.right - 2, -band / 2);
    std::vector<POINT> centres;
    // -1 means that no run of ink has begun yet.
    int runStart = -1, lastInk = -1;
    for (int x = 0; x < client.right; x++) {
        bool ink = false;
        // Looks down one column of the bar, leaving out two pixels at the top and two at the
        // bottom, and stops at the first pixel that is not background.
        for (int y = -band + 2; y < -2 && !ink; y++) ink = headless::ClientPixel(window, x, y) != paper;
        if (!ink) continue;
        // Letters of one word stand a pixel or two apart; items lie further apart than that.
        if (lastInk < 0 || x - lastInk > 5) {
            // A wide gap ends the run before it. With ink from 8 to 26 and the next at 40, the gap
            // is 14, so (8 + 26) / 2 = 17 is kept and a new run begins at 40.
            if (runStart >= 0) centres.push_back({(runStart + lastInk) / 2, -band / 2});
            runStart = x;
        }
        lastInk = x;
    }
    // The last run has no ink after it to end it, so it is added here.
    if (runStart >= 0) centres.push_back({(runStart + lastInk) / 2, -band / 2});
    for (POINT& centre : centres) ClientToScreen(window, &centre);
    return centres;
}

// Takes the first popup in the desktop's list. With a nested popup open, ChooseByMouse counts on
// this being the one opened last.
HWND TopmostPopup() {
    for (const headless::NativeWindowState& shown : headless::ShownWindows()) {
        if (shown.kind == win32::drivers::WindowKind::Popup) return shown.window;
    }
    return nullptr;
}

}  // namespace

void ProgramTest::ChooseByKeyboard(WORD command) { PathTo(command).keys(); }

void ProgramTest::ChooseByMouse(WORD command) {
    const MenuPath& path = PathTo(command);
    std::vector<POINT> items = BarItemCentres(Main());
    // Also guards the index below: a wrong count ends the function before an item is picked.
    ASSERT_EQ(items.size(), 3u) << "the menu bar shows &File, &Vorpek and &Help";
    headless::Click(items[path.barItem]);
    headless::RunUntilIdle();
    // Each click either opens the next popup or chooses the command, so the popup has to be looked
    // up afresh for every step.
    for (auto [row, rows] : path.rows) {
        HWND popup = TopmostPopup();
        ASSERT_NE(popup, nullptr) << "no popup menu opened";
        RECT rect = ScreenRect(popup);
        const int height = rect.bottom - rect.top;
        // Aims at the middle of the row, taking all rows as equally high. Row 1 of 3 in a popup 60
        // pixels high gives 60 * 3 / 6 = 30 from the top. Multiplying before dividing keeps the
        // integer result close.
        headless::Click({(rect.left + rect.right) / 2, rect.top + height * (2 * row + 1) / (2 * rows)});
        headless::RunUntilIdle();
    }
}

// Goes the whole way a person would: opens the dialog, clicks the choice and confirms with OK. If
// no dialog appears, it stops with a failure and clicks nothing.
void ProgramTest::ChooseSetting(WORD dialogCommand, int id) {
    ChooseByKeyboard(dialogCommand);
    HWND dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    ClickControl(dialog, id);
    ClickControl(dialog, IDOK);
}

void ProgramTest::PlayToTheEnd(int boardSize) {
    // Goes through the cells row by row; on a 4 x 4 board, cell 5 is column 1, row 1. Cells
    // already taken, by a computer reply for instance, are skipped. The loop ends as soon as the
    // game is over, and a game still open after the last cell is a failure.
    for (int cell = 0; cell < boardSize * boardSize && gameState.gameInProgress; cell++) {
        if (CellIsEmpty(cell % boardSize, cell / boardSize)) ClickCell(cell % boardSize, cell / boardSize);
    }
    ASSERT_EQ(gameState.gameInProgress, 0);
}

HWND ProgramTest::ShownDialog() {
    for (const headless::NativeWindowState& shown : headless::ShownWindows()) {
        if (shown.kind == win32::drivers::WindowKind::Dialog) return shown.window;
    }
    return nullptr;
}

// Searches every native window, not just the shown ones. A window that is not among them gives an
// empty title.
std::string ProgramTest::Title(HWND window) {
    for (const headless::NativeWindowState& native : headless::NativeWindows()) {
        if (native.window == window) return native.title;
    }
    return {};
}

void ProgramTest::ClickControl(HWND dialog, int id) {
    RECT rect = ScreenRect(GetDlgItem(dialog, id));
    headless::Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    headless::RunUntilIdle();
}

// Finds the checked button without asking the control: it is the one whose picture equals no
// other. Of three buttons, two unchecked ones look alike and the third stands alone. The result is
// 0 if none or more than one stands alone, so at least three buttons are needed to tell a checked
// one from the rest.
int ProgramTest::CheckedRadio(HWND dialog, const std::vector<int>& ids) {
    // The button picture: a square at the control's left, as tall as the lowest of the controls
    // and centred in each, since the button is centred in the height of its control.
    int side = INT_MAX;
    for (int id : ids) {
        RECT rect = ScreenRect(GetDlgItem(dialog, id));
        // One common side length gives all pictures the same number of pixels, which the
        // comparison relies on.
        side = std::min<int>(side, rect.bottom - rect.top);
    }
    std::vector<std::vector<COLORREF>> pictures;
    for (int id : ids) {
        RECT rect = ScreenRect(GetDlgItem(dialog, id));
        // Half of the spare height goes above the square: a control 16 high with a side of 12
        // starts 2 pixels down.
        POINT corner = {rect.left, rect.top + (rect.bottom - rect.top - side) / 2};
        ScreenToClient(dialog, &corner);
        std::vector<COLORREF> picture;
        for (int y = 0; y < side; y++) {
            for (int x = 0; x < side; x++) {
                picture.push_back(headless::ClientPixel(dialog, corner.x + x, corner.y + y));
            }
        }
        pictures.push_back(std::move(picture));
    }
    int checked = 0;
    for (size_t i = 0; i < ids.size(); i++) {
        int alike = 0;
        // Adds 1 for every other button with the same picture.
        for (size_t j = 0; j < ids.size(); j++) alike += j != i && pictures[j] == pictures[i];
        if (alike == 0) {
            // A second picture without a match makes the answer ambiguous.
            if (checked) return 0;
            checked = ids[i];
        }
    }
    return checked;
}

// Counts what is on screen, not what the state says, by the colour at the centre of each cell.
int ProgramTest::DiscsOnBoard(int boardSize, int player) {
    int discs = 0;
    for (int row = 0; row < boardSize; row++) {
        for (int column = 0; column < boardSize; column++) {
            discs += Pixel(CellCentre(column, row)) == kPlayerColour[player];
        }
    }
    return discs;
}

bool ProgramTest::CellIsEmpty(int column, int row) { return Pixel(CellCentre(column, row)) == kGround; }

// Ends the program by its close box once nothing else is open, and returns its exit code. Escape
// is tried at most four times, so a window that ignores it cannot hold the loop.
int ProgramTest::EndProgram() {
    // Escape closes an open popup menu or dialog, one level at a time.
    for (int level = 0; level < 4 && headless::ShownWindows().size() > 1; level++) Type(VK_ESCAPE);
    if (!headless::ExitCode()) {
        headless::PressCloseBox(Main());
        headless::RunUntilIdle();
    }
    if (!headless::ExitCode()) {
        // Nothing else ends it, and the next start would wait for its end for ever.
        ADD_FAILURE() << "the program does not end";
        // abort() need not write out buffered output, so the failure message is flushed first.
        std::fflush(nullptr);
        std::abort();
    }
    return headless::WaitForExit();
}

namespace {

// Picks the messages to be recorded. The others go to the window procedure unseen and do not count
// towards the depth.
bool IsActedOn(UINT message) {
    switch (message) {
        case WM_DESTROY:
        case WM_SIZE:
        case WM_PAINT:
        case WM_CLOSE:
        case WM_COMMAND:
        case WM_LBUTTONDOWN:
            return true;
    }
    return false;
}

std::string Describe(const MessageRecorder::Entry& entry) {
    std::ostringstream text;
    switch (entry.message) {
        case WM_DESTROY:
            text << "WM_DESTROY";
            break;
        case WM_SIZE:
            text << "WM_SIZE";
            break;
        case WM_PAINT:
            text << "WM_PAINT";
            break;
        case WM_CLOSE:
            text << "WM_CLOSE";
            break;
        case WM_COMMAND:
            // The command number is printed for this message alone; for the others the recorder
            // stores 0.
            text << "WM_COMMAND " << entry.command;
            break;
        case WM_LBUTTONDOWN:
            text << "WM_LBUTTONDOWN";
            break;
        default:
            text << "message " << entry.message;
    }
    if (entry.depth == MessageRecorder::kAnyDepth) {
        text << " (at any depth)";
    } else {
        text << " (depth " << entry.depth << ")";
    }
    return text.str();
}

// One recording at a time: the subclass procedure has no other way to find it.
std::mutex recordingLock;
// Kept outside the recorder, so the messages can still be read after the window is gone. The
// thread that runs the window writes it and the test reads it, hence the lock.
std::vector<MessageRecorder::Entry> recording;
int actedDepth = 0;  // the user-interface thread's alone

// Stands in front of the main window's procedure and calls it by name, so it fits no other window.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsActedOn(message)) return MainWindowProc(window, message, wParam, lParam);
    {
        // Released before the window procedure is called. That call can send another message and
        // enter this function again on the same thread, which would block for ever on a lock still
        // held.
        std::lock_guard hold(recordingLock);
        // The low word of wParam is the command number. The depth is noted before it is raised, so
        // an outermost message has depth 0.
        recording.push_back({message, message == WM_COMMAND ? LOWORD(wParam) : WORD{0}, actedDepth});
    }
    // Messages that arrive during the call are noted one level deeper. For Exit, WM_COMMAND gets 0
    // and the WM_DESTROY inside it gets 1.
    actedDepth++;
    LRESULT result = MainWindowProc(window, message, wParam, lParam);
    actedDepth--;
    return result;
}

}  // namespace

MessageRecorder::MessageRecorder(HWND window) : window_(window) {
    {
        std::lock_guard hold(recordingLock);
        // Emptied before the procedure is exchanged, so no message of the new recording can be
        // wiped out.
        recording.clear();
    }
    previous_ = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc));
}

MessageRecorder::~MessageRecorder() {
    // A test that closes the program destroys the window first, and then there is no procedure to
    // put back.
    if (IsWindow(window_)) SetWindowLongPtrA(window_, GWLP_WNDPROC, previous_);
}

// Returns a copy made under the lock, so a message that arrives later does not change what the
// test is looking at.
std::vector<MessageRecorder::Entry> MessageRecorder::Acted() const {
    std::lock_guard hold(recordingLock);
    return recording;
}

::testing::AssertionResult SequenceMatches(const std::vector<MessageRecorder::Entry>& actual,
                                           const std::vector<MessageRecorder::Entry>& expected) {
    // Equal lengths are settled first; only then is it right to index both lists with the same i.
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); i++) {
        // The free depth applies to the expected entry only, while message and command always have
        // to match.
        same = actual[i].message == expected[i].message && actual[i].command == expected[i].command &&
               (expected[i].depth == MessageRecorder::kAnyDepth || actual[i].depth == expected[i].depth);
    }
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream text;
    // On a mismatch both lists are printed in full, so the failure shows where they part.
    text << "expected:";
    for (const auto& entry : expected) text << "\n  " << Describe(entry);
    text << "\nreceived:";
    for (const auto& entry : actual) text << "\n  " << Describe(entry);
    return ::testing::AssertionFailure() << text.str();
}

}  // namespace vorpek::test
