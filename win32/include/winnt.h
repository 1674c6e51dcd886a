// Language identifiers, as resources and the resource script name them.
#pragma once

#include <windef.h>

typedef WORD LANGID;

// The sublanguage sits above the ten bits of the primary language: LANG_FRENCH with
// SUBLANG_FRENCH_CANADIAN gives (3 << 10) | 0x0c = 0x0C0C, which the two macros below split again.
#define MAKELANGID(primary, sub) ((((WORD)(sub)) << 10) | (WORD)(primary))
#define PRIMARYLANGID(language) ((WORD)(language) & 0x3ff)
#define SUBLANGID(language) ((WORD)(language) >> 10)

#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define LANG_FRENCH 0x0c

#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01
// Sublanguage numbers repeat between languages, so one means nothing without its primary.
#define SUBLANG_FRENCH 0x01
#define SUBLANG_FRENCH_BELGIAN 0x02
#define SUBLANG_FRENCH_CANADIAN 0x03
#define SUBLANG_FRENCH_SWISS 0x04
