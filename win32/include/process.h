// The C run-time's thread functions.
#pragma once

#include <cstdint>

#ifndef __cdecl
#define __cdecl
#endif

extern "C" {
uintptr_t _beginthread(void(__cdecl* start)(void*), unsigned stackSize, void* argument);
void _endthread(void);
}
