#include <afx.h>

void AfxThrowMemoryException() {
    // One shared object, so that reporting a lack of memory needs none.
    static CMemoryException outOfMemory;
    throw &outOfMemory;
}
