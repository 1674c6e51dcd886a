// The message queue of the user-interface thread: posted messages, input from the driver, the
// quit request, and the paint requests made up from invalid windows.
#pragma once

#include <windows.h>

namespace win32::user {

// Any thread. Wakes the user-interface thread.
void PostToQueue(const MSG& msg);
// The user-interface thread, for input turned into messages; `character` is what a key press
// types, for TranslateMessage.
void PostInput(MSG msg, char character);
// A pointer motion: it takes the place of a motion still waiting for the same window, as the
// platform keeps only the latest position.
void PostMotion(MSG msg);

// GetMessageA and PeekMessageA: the next message for `window` (and its children; null: any) in
// [first, last] (0, 0: any). With `wait`, waits for one; without, false when there is none.
bool RetrieveMessage(MSG& msg, HWND window, UINT first, UINT last, bool remove, bool wait);

// The character the driver reported with a key press retrieved as `msg` (0 if none).
char CharacterOf(const MSG& msg);

}  // namespace win32::user
