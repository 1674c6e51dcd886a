// Symbolic ids shared by the resource script and the program code. A classic include guard, which
// every resource compiler's preprocessor knows.
#ifndef VORPEK_RESOURCE_H
#define VORPEK_RESOURCE_H

// Strings.
#define IDS_APP_TITLE 103

// Icon.
#define IDI_VORPEK 107

// Menu, accelerator table and the string holding the window class name share this id.
#define IDC_VORPEK 109

// Dialogs.
#define IDD_ABOUTBOX 103
#define IDD_PLAYTYPE 131
#define IDD_LEVEL 133
#define IDD_BOARDSIZE 135

// Commands.
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_NEW 32771
#define IDM_LEVEL 32772
#define IDM_TYPE 32774
#define IDM_SIZE 32775
#define IDM_RESETSCORES 32780

// Controls no code addresses.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// About dialog: its icon control carries id 2, the About dialog having no Cancel button.
#define IDC_ABOUT_ICON 2

// Type dialog.
#define IDC_COMPUTER_COMPUTER 1001
#define IDC_HUMAN_HUMAN 1002
#define IDC_PLAYTYPE_GROUP 1003
#define IDC_HUMAN_COMPUTER 1020

// Level dialog.
#define IDC_LEVEL_1 1020
#define IDC_LEVEL_2 1002
#define IDC_LEVEL_3 1001
#define IDC_LEVEL_4 1031

// Size dialog.
#define IDC_SIZE_4 1020
#define IDC_SIZE_5 1002
#define IDC_SIZE_6 1001
#define IDC_SIZE_7 1031
#define IDC_SIZE_8 1032
#define IDC_SIZE_9 1033
#define IDC_SIZE_10 1035
#define IDC_SIZE_20 1036
#define IDC_SIZE_GROUP 1011

#endif  // VORPEK_RESOURCE_H
