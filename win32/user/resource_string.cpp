// LoadStringA: strings live in RT_STRING blocks of 16, each a length and that many UTF-16 units.
#include "win32/user/resource.h"
#include "win32/user/resource_reader.h"

using namespace win32::user;

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    ResourceReader in(FindResourceBytes(instance, RT_STRING, MAKEINTRESOURCE((id >> 4) + 1)));
    for (UINT slot = 0; slot < (id & 15); ++slot) {
        in.Skip(in.Word() * 2u);
    }
    const WORD length = in.Word();
    int copied = 0;
    for (; copied < length && copied < size - 1 && !in.Failed(); ++copied) {
        buffer[copied] = ResourceReader::Narrow(in.Word());
    }
    if (in.Failed()) {
        copied = 0;
    }
    buffer[copied] = '\0';
    return copied;
}
