// A fixture that runs the whole program, from WinMain on, on the headless desktop, and plays the
// person in front of it: clicks and keys in, pixels, windows and the exit code out.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorpek::test {

constexpr int kGridLeft = 45;
constexpr int kGridTop = 90;
constexpr int kCell = 20;
constexpr COLORREF kGround = RGB(0, 0, 100);
constexpr COLORREF kPlayerColour[2] = {RGB(0, 0, 230), RGB(200, 0, 200)};

// The window size that the program gives a board of this size.
inline SIZE WindowSizeFor(int boardSize) { return {boardSize * kCell + 100, boardSize * kCell + 200}; }
// A client position inside the disc of a cell.
inline POINT CellCentre(int column, int row) {
    return {kGridLeft + kCell / 2 + column * kCell, kGridTop + kCell / 2 + row * kCell};
}

// Puts every program-wide value back to what a fresh process holds, so that each test starts the
// program as a new run does.
void ResetProgramState();

// Runs WinMain with `instance` on the desktop's user-interface thread.
void StartWinMain(HINSTANCE instance, int showCommand = SW_SHOWNORMAL);

// Each key pressed and released by itself, or with Alt (and Shift) held down all along; then run
// until idle.
void Type(UINT key, char character = 0);
void TypeWithAlt(UINT key, char character, bool shift = false);
// Alt pressed and released alone, which puts the menu bar in keyboard mode.
void TapAlt();

class ProgramTest : public ::testing::Test {
protected:
    // A fresh program state, then WinMain with the program's own module, run until idle.
    void SetUp() override;
    // Saves the windows when the test failed, then ends the program if it still runs.
    void TearDown() override;

    static HWND Main();
    static RECT ScreenRect(HWND window);
    static POINT ToScreen(HWND window, POINT client);
    static COLORREF Pixel(POINT client);

    // A click at a client position of the main window, run until idle.
    static void ClickClient(POINT client);
    static void ClickCell(int column, int row) { ClickClient(CellCentre(column, row)); }
    // A command of the main window's menu, chosen with the keys or the mouse as a person does.
    static void ChooseByKeyboard(WORD command);
    static void ChooseByMouse(WORD command);
    // Opens a settings dialog from the menu, clicks the radio button `id` and then OK.
    static void ChooseSetting(WORD dialogCommand, int id);
    // Plays Human <> Computer moves on the first empty cells until the game is over.
    static void PlayToTheEnd(int boardSize);

    // Invalidates the whole main window from this thread, as anything may; the paint request
    // follows.
    static void RequestRepaint();

    // The one dialog on screen, or null.
    static HWND ShownDialog();
    static std::string Title(HWND window);
    static void ClickControl(HWND dialog, int id);
    // The radio button among `ids` that shows as checked: the one whose button picture differs
    // from all the others, which look alike; 0 when there is no such one.
    static int CheckedRadio(HWND dialog, const std::vector<int>& ids);

    // How many discs stand on the board, and in whose colour, read from the pixels.
    static int DiscsOnBoard(int boardSize, int player);
    static bool CellIsEmpty(int column, int row);

    // Closes what is open and the main window; the program's exit code. A program that does not
    // end aborts the test program, which could not start another.
    static int EndProgram();

    // The show command that SetUp hands to WinMain.
    int showCommand_ = SW_SHOWNORMAL;
};

// The messages that reach MainWindowProc while one lives, recorded through a subclass of the main
// window, with how deeply each is nested inside another.
class MessageRecorder {
public:
    struct Entry {
        UINT message;
        WORD command;  // WM_COMMAND's identifier, else 0
        int depth;
        bool operator==(const Entry&) const = default;
    };
    static constexpr int kAnyDepth = -1;

    explicit MessageRecorder(HWND window);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The recorded messages among those the program acts on (WM_CLOSE too), in order of arrival.
    std::vector<Entry> Acted() const;

private:
    HWND window_;
    LONG_PTR previous_;
};

// Compares a recording with an expectation whose depths may be kAnyDepth.
::testing::AssertionResult SequenceMatches(const std::vector<MessageRecorder::Entry>& actual,
                                           const std::vector<MessageRecorder::Entry>& expected);

}  // namespace vorpek::test
