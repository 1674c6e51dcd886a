// The whole program from WinMain on, under a long, seeded, random stream of what a person can do,
// with the game's invariants checked after every step. A failure prints the seed and the step, so
// that the same stream can be replayed:
//   VORPEK_SOAK_SEED=<seed> VORPEK_SOAK_STEPS=<steps> tests/soak/soak
// The input is the same on a replay; how far a Computer <> Computer worker gets between two steps
// depends on the machine, so such games may run differently.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "tests/soak/invariants.h"
#include "tests/soak/worker_watch.h"
#include "win32/drivers/headless/desktop.h"
#include "win32/user/resource.h"

namespace vorpek::soak {
namespace {

namespace headless = win32::headless;
using test::CellCentre;
using test::TapAlt;
using test::Type;
using test::TypeWithAlt;

// Base 0 lets strtoull take decimal, 0x for hexadecimal and a leading 0 for octal, so "010" reads
// as 8. An unset or empty variable gives `otherwise`, while text that is no number gives 0.
unsigned long long EnvironmentNumber(const char* name, unsigned long long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : otherwise;
}

// The radio buttons of the three settings dialogs; each dialog holds some of them.
constexpr int kRadioIds[] = {IDC_COMPUTER_COMPUTER, IDC_HUMAN_HUMAN, IDC_HUMAN_COMPUTER,
                             IDC_LEVEL_4,           IDC_SIZE_8,      IDC_SIZE_9,
                             IDC_SIZE_10,           IDC_SIZE_20};
constexpr WORD kCommands[] = {IDM_NEW, IDM_SIZE, IDM_LEVEL, IDM_TYPE, IDM_ABOUT, IDM_RESETSCORES, IDM_EXIT};

struct Key {
    UINT key;
    char character;
};
constexpr Key kKeys[] = {{VK_RETURN, '\r'}, {VK_ESCAPE, 0}, {VK_TAB, '\t'}, {VK_SPACE, ' '}, {VK_LEFT, 0},
                         {VK_RIGHT, 0},     {VK_UP, 0},     {VK_DOWN, 0},   {VK_F4, 0},      {VK_F10, 0},
                         {VK_BACK, 0},      {'N', 'n'},     {'S', 's'},     {'L', 'l'},      {'X', 'x'},
                         {'A', 'a'},        {'F', 'f'},     {'V', 'v'},     {'H', 'h'},      {'Q', 'q'},
                         {'4', '4'},        {'1', '1'}};

class Soak : public test::ProgramTest {
protected:
    // The program's end stops its worker; its thread still has its last lines to run.
    void TearDown() override {
        // Waiting first would hold the test until a running game ended by itself, since the wait
        // has no time limit.
        ProgramTest::TearDown();
        WaitForWorkersToLeave();
    }

    // One thing a person does, then run until idle; its description goes to `action_`.
    void Step() {
        // A minimised window has no cells or menu to click, so this case goes first. The others go
        // from the innermost thing open outwards: a dialog, then a menu, then the window itself.
        if (IsIconic(Main())) {
            WhileMinimised();
        } else if (HWND dialog = ShownDialog()) {
            InDialog(dialog);
        } else if (HWND popup = ShownPopup()) {
            InMenu(popup);
        } else {
            AtTheWindow();
        }
        // Whichever branch ran, the user-interface thread must be at rest before Check reads the
        // game record.
        headless::RunUntilIdle();
        // Restarting within the same step gives the check that follows a main window to look at.
        if (headless::ExitCode()) Restart();
    }

    // Exit and the close box end the program; a person starts it again.
    void Restart() {
        action_ += ", then a new run of the program";
        headless::WaitForExit();
        // The worker writes to the game record, so it is stopped before ResetProgramState rewrites
        // that record.
        StopAutoPlayWorker();
        test::ResetProgramState();
        test::StartWinMain(win32::ProgramInstance());
        headless::RunUntilIdle();
        restarts_++;
    }

    // Every choice of the stream draws from this one engine. One draw more or less shifts all
    // later choices, so a seed noted earlier then replays as a different stream.
    std::mt19937_64 random_;
    // Restart appends to it, so a failure can read "Alt+key 115, then a new run of the program".
    std::string action_;
    long restarts_ = 0;

private:
    // Gives 0 to count - 1, so `count` must be at least 1.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // Both ends are included, and `low` must not exceed `high`.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Picks an index with the given weights.
    int Weighted(std::initializer_list<int> weights) {
        // A weight of 0 is never drawn, which is how callers switch a case off. The index is the
        // position in the list, so weights must stand in the order of the case labels.
        return std::discrete_distribution<int>(weights.begin(), weights.end())(random_);
    }
    template <typename T, size_t N>
    const T& Any(const T (&items)[N]) {
        // N comes from the array's type, so a longer table needs no other change here, though it
        // alters what a given seed replays.
        return items[Below(N)];
    }

    static HWND ShownPopup() {
        for (const headless::NativeWindowState& shown : headless::ShownWindows()) {
            if (shown.kind == win32::drivers::WindowKind::Popup) return shown.window;
        }
        return nullptr;
    }

    // Braces evaluate from left to right, so x is drawn before y on every replay.
    POINT AnywhereOnScreen() { return {Below(headless::kScreenSize.cx), Below(headless::kScreenSize.cy)}; }
    POINT Inside(const RECT& rect) {
        // A RECT's right and bottom lie just outside it, hence the - 1: with left 0 and right 260,
        // x runs from 0 to 259. An empty rectangle would break Between's rule.
        return {Between(rect.left, rect.right - 1), Between(rect.top, rect.bottom - 1)};
    }

    void ClickAt(POINT screen, const char* what) {
        action_ =
            std::string("click ") + what + " at " + std::to_string(screen.x) + "," + std::to_string(screen.y);
        if (Below(8) == 0) {
            action_ += " with the right button";
            headless::PressMouse(screen, headless::MouseButton::Right);
            headless::ReleaseMouse(screen, headless::MouseButton::Right);
        } else {
            headless::Click(screen);
        }
    }

    void PressAnyKey() {
        const Key& key = Any(kKeys);
        // One key in three goes with Alt, and one in four of those with Shift too, which makes one
        // in twelve of all.
        if (Below(3) == 0) {
            action_ = "Alt+key " + std::to_string(key.key);
            TypeWithAlt(key.key, key.character, Below(4) == 0);
        } else {
            action_ = "key " + std::to_string(key.key);
            Type(key.key, key.character);
        }
    }

    void AtTheWindow() {
        const int n = gameState.boardSize;
        const bool watching = autoPlayWorkerRunning.load() != 0;
        const bool humanPlays =
            gameState.playTypeId != PLAYTYPE_COMPUTER_COMPUTER && gameState.gameInProgress;
        // The first ten weights add up to 76. A running worker adds 6, and 1 more on a board of at
        // most 6; a human game adds 2. With a human game and no worker, a cell click thus comes up
        // 30 times in 78.
        switch (Weighted({30, 8, 4, 5, 8, 2, 14, 3, 1, 1, watching ? 6 : 0, watching && n <= 6 ? 1 : 0,
                          humanPlays ? 2 : 0})) {
            case 0:
                ClickAt(ToScreen(Main(), CellCentre(Below(n), Below(n))), "a cell");
                break;
            case 1: {
                RECT client{};
                GetClientRect(Main(), &client);
                POINT point = Inside(client);
                ClickAt(ToScreen(Main(), point), "the client area");
                break;
            }
            case 2: {
                RECT client{};
                GetClientRect(Main(), &client);
                // The menu bar lies above the client area, where client y is negative. With a menu
                // height of 20, y runs from -1 to -19.
                const POINT band = {Below(client.right), -Between(1, GetSystemMetrics(SM_CYMENU) - 1)};
                ClickAt(ToScreen(Main(), band), "the menu bar");
                break;
            }
            case 3:
                ClickAt(Below(2) ? Inside(ScreenRect(Main())) : AnywhereOnScreen(), "the screen");
                break;
            case 4:
                PressAnyKey();
                break;
            case 5:
                action_ = "Alt alone";
                TapAlt();
                break;
            case 6: {
                WORD command = Any(kCommands);
                // Exit is drawn once in seven and kept once in ten, so one menu command in 70 ends
                // the program; the other nine draws become a new game.
                if (command == IDM_EXIT && Below(10)) command = IDM_NEW;  // ending the program is rarer
                const bool byMouse = Below(2);
                action_ =
                    "menu command " + std::to_string(command) + (byMouse ? " by mouse" : " by keyboard");
                byMouse ? ChooseByMouse(command) : ChooseByKeyboard(command);
                break;
            }
            case 7: {
                const int width = Between(40, 900), height = Between(40, 900);
                action_ = "resize to " + std::to_string(width) + "x" + std::to_string(height);
                // Check still expects the size that WindowSizeFor gives for the board, so the
                // program has to hold to it whatever is asked here.
                headless::ResizeByUser(Main(), width, height);
                break;
            }
            case 8:
                action_ = "minimise";
                // The next step then goes to WhileMinimised, and Check leaves out the window size
                // until the window is restored.
                headless::Iconify(Main());
                break;
            case 9: {
                const int x = Below(600), y = Below(400);
                action_ = "move to " + std::to_string(x) + "," + std::to_string(y);
                headless::MoveByUser(Main(), x, y);
                break;
            }
            case 10:
                action_ = "Reset Scores during Computer <> Computer play";
                ChooseByKeyboard(IDM_RESETSCORES);
                break;
            case 11:
                // Watching a whole game lets its end be checked too; only small boards, as it takes
                // the worker's pauses.
                action_ = "watch the Computer <> Computer game to its end";
                // Blocks while the value is 1, and returns at once if the worker has ended since
                // `watching` was read.
                autoPlayWorkerRunning.wait(1);
                break;
            case 12:
                // A person who plays a game out, clicking empty cells until the board is full.
                action_ = "play the game out";
                // Cells are numbered row by row: on a board of 8, cell 19 is row 2, column 3. The
                // board is read afresh before each click, because the computer's replies take
                // cells as well.
                for (int cell = 0; cell < n * n && gameState.gameInProgress; cell++) {
                    if (!gameState.board[cell / n][cell % n]) ClickCell(cell % n, cell / n);
                }
                break;
        }
    }

    void InDialog(HWND dialog) {
        std::vector<int> radios;
        for (int id : kRadioIds) {
            if (GetDlgItem(dialog, id)) radios.push_back(id);
        }
        // Without radio buttons the first weight is 0, so case 0 never calls Below with a count of
        // 0.
        switch (Weighted({radios.empty() ? 0 : 35, 15, 10, 5, 5, 6, 5, 2})) {
            case 0: {
                const int id = radios[Below(static_cast<int>(radios.size()))];
                action_ = "radio " + std::to_string(id);
                ClickControl(dialog, id);
                break;
            }
            case 1:
                action_ = "OK";
                ClickControl(dialog, IDOK);
                break;
            case 2:
                action_ = "Cancel";
                // A dialog without a Cancel button is left with Escape instead.
                if (GetDlgItem(dialog, IDCANCEL)) {
                    ClickControl(dialog, IDCANCEL);
                } else {
                    Type(VK_ESCAPE);
                }
                break;
            case 3:
                action_ = "Return in the dialog";
                Type(VK_RETURN, '\r');
                break;
            case 4:
                action_ = "Escape in the dialog";
                Type(VK_ESCAPE);
                break;
            case 5:
                PressAnyKey();
                break;
            case 6:
                ClickAt(Below(2) ? Inside(ScreenRect(dialog)) : AnywhereOnScreen(), "around the dialog");
                break;
            case 7:
                action_ = "the dialog's close box";
                headless::PressCloseBox(dialog);
                break;
        }
    }

    void InMenu(HWND popup) {
        if (Below(2)) {
            PressAnyKey();
        } else {
            // Two clicks in three land in the popup; the rest may fall anywhere, so also outside
            // the menu.
            ClickAt(Below(3) ? Inside(ScreenRect(popup)) : AnywhereOnScreen(), "around the open menu");
        }
    }

    void WhileMinimised() {
        if (Below(5)) {
            action_ = "restore";
            headless::Deiconify(Main());
        } else {
            PressAnyKey();
        }
    }
};

TEST_F(Soak, InvariantsHoldThroughARandomStreamOfUserInput) {
    const unsigned long long seed = EnvironmentNumber("VORPEK_SOAK_SEED", std::random_device{}());
    const unsigned long long steps = EnvironmentNumber("VORPEK_SOAK_STEPS", 100000);
    random_.seed(seed);
    std::printf("soak: seed %llu, %llu steps\n", seed, steps);
    const auto start = std::chrono::steady_clock::now();

    Invariants invariants;
    // SetUp has run the program until idle and no step has opened anything yet, so these counts
    // are those of the program at rest.
    invariants.TakeBaseline();
    // The count of started workers runs for the whole process, so the summary prints the
    // difference.
    const long workersBefore = Workers().started;
    unsigned long long step = 0;
    for (; step < steps; step++) {
        Step();
        // The helpers can record a test failure without returning one, so that is looked at first,
        // and Check is then skipped.
        const std::string fault = HasFailure() ? "a step of the person failed" : invariants.Check(Main());
        if (!fault.empty()) {
            // Steps count from 0, so a failure at step 41 needs 42 steps to replay.
            ADD_FAILURE() << "step " << step << " (" << action_ << "): " << fault
                          << "\nreplay with VORPEK_SOAK_SEED=" << seed << " VORPEK_SOAK_STEPS=" << step + 1;
            break;
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "soak: %llu steps in %.1f s (%.0f a second); %ld checks with the game at rest, %ld ended games "
        "seen, %ld workers, %ld new runs of the program\n",
        step, seconds, step / seconds, invariants.quietChecks, invariants.gamesSeenEnded,
        Workers().started - workersBefore, restarts_);
}

}  // namespace
}  // namespace vorpek::soak
