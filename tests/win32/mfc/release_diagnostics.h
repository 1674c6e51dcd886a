#pragma once

// Runs a TRACE and a failing ASSERT whose arguments count their evaluations, in a release build.
void TraceAndAssertInRelease(int& evaluations);
