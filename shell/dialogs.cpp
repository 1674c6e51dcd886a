#include "shell/dialogs.h"

#include <span>

#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "shell/resources/resource.h"

int32_t boardSizeId = IDC_SIZE_6;
int32_t levelId = IDC_LEVEL_1;
int32_t pendingPlayTypeId;
int32_t pendingBoardSizeId;
int32_t pendingLevelId;

// One radio button of a settings dialog and the value that OK commits for it.
struct SettingChoice {
    int id;
    int value;
};

static const SettingChoice playTypeChoices[] = {
    {IDC_HUMAN_COMPUTER, PLAYTYPE_HUMAN_COMPUTER},
    {IDC_HUMAN_HUMAN, PLAYTYPE_HUMAN_HUMAN},
    {IDC_COMPUTER_COMPUTER, PLAYTYPE_COMPUTER_COMPUTER},
};

static const SettingChoice levelChoices[] = {
    {IDC_LEVEL_1, 1},
    {IDC_LEVEL_2, 2},
    {IDC_LEVEL_3, 3},
    {IDC_LEVEL_4, 4},
};

static const SettingChoice boardSizeChoices[] = {
    {IDC_SIZE_4, 4}, {IDC_SIZE_5, 5}, {IDC_SIZE_6, 6},   {IDC_SIZE_7, 7},
    {IDC_SIZE_8, 8}, {IDC_SIZE_9, 9}, {IDC_SIZE_10, 10}, {IDC_SIZE_20, 20},
};

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
        case WM_INITDIALOG:
            // The dialog manager gives the focus to the first tab stop, the OK button.
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                case IDCANCEL:
                    EndDialog(dialog, LOWORD(wParam));
                    return TRUE;
            }
            break;
    }
    return FALSE;
}

// The scheme that the three settings dialogs share: the opening selects the remembered button, a
// radio button becomes the pending choice, OK stops a running worker, commits the pending choice
// and starts a new game, and Cancel changes nothing.
static INT_PTR SettingsDialogMessage(HWND dialog, UINT message, WPARAM wParam, int32_t rememberedId,
                                     int32_t& pendingId, std::span<const SettingChoice> choices,
                                     void (*commit)(int value)) {
    switch (message) {
        case WM_INITDIALOG: {
            pendingId = rememberedId;
            HWND button = GetDlgItem(dialog, rememberedId);
            SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
            SetFocus(button);
            // The focus is placed already.
            return FALSE;
        }
        case WM_COMMAND: {
            int id = LOWORD(wParam);
            if (id == IDOK) {
                StopAutoPlayWorker();
                for (const SettingChoice& choice : choices) {
                    if (choice.id == pendingId) {
                        commit(choice.value);
                    }
                }
                EndDialog(dialog, IDOK);
                gameState.gameInProgress = 1;
                StartNewGame();
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            for (const SettingChoice& choice : choices) {
                if (choice.id == id) {
                    pendingId = id;
                    return TRUE;
                }
            }
            break;
        }
    }
    return FALSE;
}

static void CommitPlayType(int value) { gameState.playTypeId = value; }

static void CommitLevel(int value) {
    gameState.level = value;
    levelId = pendingLevelId;
}

static void CommitBoardSize(int value) {
    gameState.boardSize = value;
    gameState.cellSize = 20;
    // A change of size runs the main window's size handling inside the move, with the new size.
    MoveMainWindowToCorner();
    SetLayoutFromBoardSize();
    boardSizeId = pendingBoardSizeId;
}

INT_PTR CALLBACK PlayTypeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    return SettingsDialogMessage(dialog, message, wParam, gameState.playTypeId, pendingPlayTypeId,
                                 playTypeChoices, CommitPlayType);
}

INT_PTR CALLBACK LevelDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    return SettingsDialogMessage(dialog, message, wParam, levelId, pendingLevelId, levelChoices, CommitLevel);
}

INT_PTR CALLBACK BoardSizeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    return SettingsDialogMessage(dialog, message, wParam, boardSizeId, pendingBoardSizeId, boardSizeChoices,
                                 CommitBoardSize);
}
