/*
 * Settles where a failing test's output goes: the folder is chosen and created first, then the
 * file name is joined from the running test, a label and an extension.
 */
#include "failure_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace vorpek::test {

std::filesystem::path FailureOutputFolder() {
    const char* directory = std::getenv("VORPEK_TEST_OUTPUT");
    const std::filesystem::path folder = directory
                                             ? std::filesystem::path(directory)
                                             : std::filesystem::temp_directory_path() / "vorpek-test-output";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string FailureOutputPath(const std::string& label, const std::string& extension) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
    name += "-" + label;
    // Parameterized tests carry slashes in their names, which would otherwise be taken as
    // subfolders that were not created.
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), ' ', '-');
    return (FailureOutputFolder() / (name + extension)).string();
}

}  // namespace vorpek::test
