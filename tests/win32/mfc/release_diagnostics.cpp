// Built without _DEBUG, as a release build's sources are.

#include "release_diagnostics.h"

#include <afx.h>

#ifdef _DEBUG
#error "this file must be built as a release build's sources are"
#endif

void TraceAndAssertInRelease(int& evaluations) {
    TRACE("%d\n", ++evaluations);
    ASSERT(++evaluations == 0);
}
