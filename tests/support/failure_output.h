// Where a failed test leaves what it saw, so that the failure can be looked at.
#pragma once

#include <string>

namespace vorpek::test {

// A file in $VORPEK_TEST_OUTPUT (set by CTest; else the system's temporary folder, never the
// working directory), named after the running test and `label`, with its folder made.
std::string FailureOutputPath(const std::string& label, const std::string& extension);

}  // namespace vorpek::test
