// Identifiers of the dialog tests' own resource script.
#pragma once

#define IDD_KEYS 100
#define IDD_LONE 101
#define IDD_FAR 102
#define IDD_UNKNOWN_CLASS 103
#define IDD_TEXTS 104

// CheckRadioButton treats IDC_RED to IDC_BLUE as a range, so these three must stay together with
// no other button's id between them.
#define IDC_RED 201
#define IDC_GREEN 202
#define IDC_BLUE 203
#define IDC_LABEL 301
#define IDC_APPLY 302
#define IDC_OFF 303
#define IDC_ONE 401

#define IDC_LEFT 501
#define IDC_CENTRE 502
#define IDC_RIGHT 503
#define IDC_PREFIXED 504
#define IDC_NOPREFIX 505
#define IDC_WRAPPED 506
