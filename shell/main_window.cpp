#include "shell/main_window.h"

#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "engine/human_move.h"
#include "engine/new_game.h"
#include "shell/dialogs.h"
#include "shell/geometry.h"
#include "shell/winmain.h"
#include "shell/resources/resource.h"

// The sound of a press on the board; not one of the named sound types.
#define CLICK_BEEP 10

int32_t clickX;
int32_t clickY;

void MoveMainWindowToCorner() {
    // Where this changes the size, the WM_SIZE it sends runs the size handling before it returns.
    MoveWindow(mainWindow, 0, 0, gameState.boardSize * gameState.cellSize + 100,
               gameState.boardSize * gameState.cellSize + 200, TRUE);
}

void SetLayoutFromBoardSize() {
    layoutWidth = gameState.boardSize * gameState.cellSize + 100;
    layoutHeight = gameState.boardSize * gameState.cellSize + 200;
}

// Every change of size, minimising and restoring included, snaps the window back and starts afresh.
static void OnSize() {
    MoveMainWindowToCorner();
    SetLayoutFromBoardSize();
    gameState.gameInProgress = 1;
    StartNewGame();
}

// StartNewGame redraws the whole extent through device contexts of its own; BeginPaint and
// EndPaint only mark the window as painted.
static void OnPaint(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    StartNewGame();
    EndPaint(window, &paint);
}

static void OnLeftButtonDown(LPARAM lParam) {
    MessageBeep(CLICK_BEEP);
    clickX = LOWORD(lParam);
    clickY = HIWORD(lParam);
    // The class cursor comes back with the next movement of the mouse.
    SetCursor(LoadCursorA(NULL, IDC_CROSS));
    if (gameState.gameInProgress) {
        HandleBoardClick(clickX, clickY);
    }
}

static void OnNewGame(HWND window) {
    MoveMainWindowToCorner();
    UpdateWindow(window);
    gameState.gameInProgress = 1;
    StartNewGame();
}

static void OpenDialog(HWND window, int templateId, DLGPROC procedure) {
    DialogBoxParamA(instance, MAKEINTRESOURCE(templateId), window, procedure, 0);
}

// Returns FALSE for a command that is not the menu's.
static BOOL OnCommand(HWND window, WORD command) {
    switch (command) {
        case IDM_ABOUT:
            OpenDialog(window, IDD_ABOUTBOX, AboutDialogProc);
            return TRUE;
        case IDM_EXIT:
            DestroyWindow(window);
            return TRUE;
        case IDM_NEW:
            OnNewGame(window);
            return TRUE;
        case IDM_LEVEL:
            OpenDialog(window, IDD_LEVEL, LevelDialogProc);
            return TRUE;
        case IDM_TYPE:
            OpenDialog(window, IDD_PLAYTYPE, PlayTypeDialogProc);
            return TRUE;
        case IDM_SIZE:
            OpenDialog(window, IDD_BOARDSIZE, BoardSizeDialogProc);
            return TRUE;
        case IDM_RESETSCORES:
            ResetScores();
            return TRUE;
    }
    return FALSE;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            OnSize();
            return 0;
        case WM_PAINT:
            OnPaint(window);
            return 0;
        case WM_COMMAND:
            if (OnCommand(window, LOWORD(wParam))) {
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(lParam);
            return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
