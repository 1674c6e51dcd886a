#include "shell/winmain.h"

#include <cstdlib>

#include "shell/geometry.h"
#include "shell/main_window.h"
#include "shell/resources/resource.h"

HINSTANCE instance;
char windowTitle[MAX_LOADSTRING];
char windowClassName[MAX_LOADSTRING];

ATOM RegisterMainWindowClass(HINSTANCE hInstance) {
    WNDCLASSEXA windowClass;
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    // Every change of width or height invalidates the whole client area, so the board is redrawn.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = hInstance;
    windowClass.hIcon = LoadIconA(hInstance, MAKEINTRESOURCE(IDI_VORPEK));
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCE(IDC_VORPEK);
    windowClass.lpszClassName = windowClassName;
    windowClass.hIconSm = LoadIconA(hInstance, MAKEINTRESOURCE(IDI_VORPEK));
    return RegisterClassExA(&windowClass);
}

BOOL CreateMainWindow(HINSTANCE hInstance, int nCmdShow) {
    // The size and paint messages of ShowWindow and UpdateWindow start the first game, which needs
    // both handles.
    instance = hInstance;
    mainWindow = CreateWindowExA(0, windowClassName, windowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                 CW_USEDEFAULT, 0, NULL, NULL, hInstance, NULL);
    if (!mainWindow) {
        return FALSE;
    }
    ShowWindow(mainWindow, nCmdShow);
    UpdateWindow(mainWindow);
    return TRUE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    (void)hPrevInstance;
    (void)lpCmdLine;
    LoadStringA(hInstance, IDS_APP_TITLE, windowTitle, MAX_LOADSTRING);
    LoadStringA(hInstance, IDC_VORPEK, windowClassName, MAX_LOADSTRING);
    RegisterMainWindowClass(hInstance);
    // A window that cannot be created is a failed start, and the exit code says so.
    if (!CreateMainWindow(hInstance, nCmdShow)) {
        return EXIT_FAILURE;
    }
    HACCEL accelerators = LoadAcceleratorsA(hInstance, MAKEINTRESOURCE(IDC_VORPEK));
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0)) {
        if (!TranslateAcceleratorA(message.hwnd, accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return (int)message.wParam;
}
