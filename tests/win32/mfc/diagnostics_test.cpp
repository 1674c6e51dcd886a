/*
 * Captures stderr around the MFC diagnostics and compares it with the exact text expected.
 * kDebugBuild selects the expectation, because tracing and assertions print in debug builds only,
 * whereas AfxAssertFailedLine reports in both. The release behaviour is also checked from a debug
 * build, through a function compiled without _DEBUG.
 */
#include "release_diagnostics.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <string>

namespace {

#ifdef _DEBUG
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

// Report("registry.cpp", 69) gives "registry.cpp(69): assertion failed" and a newline.
std::string Report(const char* file, int line) {
    return std::string(file) + "(" + std::to_string(line) + "): assertion failed\n";
}

TEST(Diagnostics, TraceFormatsOneLinePrintfStyle) {
    const std::string longName(700, 'n');  // past the 512 characters of old trace buffers
    const struct {
        std::string expected;
        void (*trace)(const std::string&);
    } cases[] = {
        {"Registry Error Reading \"Level\", Entry Not found\n",
         [](const std::string&) { AfxTrace("Registry Error Reading \"%s\", Entry Not found\n", "Level"); }},
        {"Registry Error -5 Reading \"x\"\n",
         [](const std::string&) { AfxTrace("Registry Error %ld Reading \"%s\"\n", -5L, "x"); }},
        {"[" + longName + "]\n", [](const std::string& name) { AfxTrace("[%s]\n", name.c_str()); }},
        {"", [](const std::string&) { AfxTrace("%s", ""); }},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        c.trace(longName);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), kDebugBuild ? c.expected : "");
    }
}

TEST(Diagnostics, AFailedAssertionIsReportedAndTheProgramGoesOn) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxAssertFailedLine("registry.cpp", 69), FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Report("registry.cpp", 69));
}

TEST(Diagnostics, AssertAndTraceRunOnlyInDebugBuilds) {
    int evaluations = 0;
    testing::internal::CaptureStderr();
    TRACE("trace %d\n", ++evaluations);
    // TRACE has raised the count to 1, so this assertion sees 2 and passes silently. The next one
    // sees 3 and fails, which leaves one report.
    ASSERT(++evaluations == 2);
    // The failing ASSERT must stay on the very next line, or the expected line number is wrong.
    const int failingLine = __LINE__ + 1;
    ASSERT(++evaluations == 0);
    const std::string debugOutput = testing::internal::GetCapturedStderr();
    if (kDebugBuild) {
        EXPECT_EQ(evaluations, 3);
        EXPECT_EQ(debugOutput, "trace 1\n" + Report(__FILE__, failingLine));
    } else {
        EXPECT_EQ(evaluations, 0);
        EXPECT_EQ(debugOutput, "");
    }

    // A release build's sources evaluate and print nothing, whatever this build is.
    evaluations = 0;
    testing::internal::CaptureStderr();
    TraceAndAssertInRelease(evaluations);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(evaluations, 0);
}

}  // namespace

// A source file that names itself for its reports, as wizard-made sources do.
#ifdef _DEBUG
#undef THIS_FILE
// From here on ASSERT reports this name. The definition has to stay below the tests above, which
// expect __FILE__, and the macro of the same name must be undefined before an array can take it.
static char THIS_FILE[] = "named.cpp";
#endif

TEST(Diagnostics, ReportsNameTheFileThatThisFileGives) {
    testing::internal::CaptureStderr();
    const int line = __LINE__ + 1;
    ASSERT(1 + 1 == 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kDebugBuild ? Report("named.cpp", line) : "");
}
