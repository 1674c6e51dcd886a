// Where a failed test leaves what it saw, so that the failure can be looked at.
#pragma once

#include <filesystem>
#include <string>

namespace vorpek::test {

// $VORPEK_TEST_OUTPUT (set by CTest), else a folder in the system's temporary one, never the
// working directory; made when missing.
std::filesystem::path FailureOutputFolder();

// A file in FailureOutputFolder() named after the running test and `label`.
std::string FailureOutputPath(const std::string& label, const std::string& extension);

}  // namespace vorpek::test
