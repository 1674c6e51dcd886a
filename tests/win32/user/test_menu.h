// A small menu resource for the tests, in the platform's binary format, shaped like the game's:
//   &File: E&xit(10)   &Game: &New(20), &Options > (&Fast(31), &Slow(32), Plain(33)), Reset(40)
//   &Help: &About(50)
#pragma once

#include <windows.h>

namespace vorpek::test {

// The module that holds the menu as RT_MENU 1.
HINSTANCE TestMenuModule();

enum TestMenuId : UINT {
    kExit = 10,
    kNew = 20,
    kFast = 31,
    kSlow = 32,
    kPlain = 33,
    kReset = 40,
    kAbout = 50
};

}  // namespace vorpek::test
