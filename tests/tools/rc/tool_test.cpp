// vorpek_rc as the build runs it: a good script gives a source, a broken one an error and no output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace {

// A file that cannot be opened reads as empty text.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

int RunTool(const std::filesystem::path& script, const std::filesystem::path& output,
            const std::filesystem::path& errors) {
    std::string command =
        std::string(VORPEK_RC) + " -o " + output.string() + " " + script.string() + " 2>" + errors.string();
    int status = std::system(command.c_str());
    // A tool ended by a signal has no exit code; -1 keeps that apart from the 0 and 1 the test
    // expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The good script runs first so that the broken one finds an output to leave alone.
TEST(RcTool, WritesTheSourceOrReportsAndLeavesTheOutputAlone) {
    std::filesystem::path directory = std::filesystem::path(testing::TempDir()) / "rc_tool_test";
    std::filesystem::create_directories(directory);
    std::filesystem::path output = directory / "out.cpp", errors = directory / "errors.txt";
    Write(directory / "good.rc", "1 ACCELERATORS BEGIN \"a\", 7 END\n");
    Write(directory / "bad.rc", "1 MENU\nPOPUP \"a\"\n");

    // The later comparison needs a real source, so the test stops here if none was made.
    ASSERT_EQ(RunTool(directory / "good.rc", output, errors), 0);
    std::string source = Read(output);
    EXPECT_NE(source.find("RegisterResources"), std::string::npos);

    EXPECT_EQ(RunTool(directory / "bad.rc", output, errors), 1);
    EXPECT_EQ(Read(errors), (directory / "bad.rc").string() + ":2: expected BEGIN, found 'POPUP'\n");
    // The failed run got the same output path, yet the earlier source must still be there
    // unchanged.
    EXPECT_EQ(Read(output), source);
    // No half-written temporary file may remain beside the output either.
    EXPECT_FALSE(std::filesystem::exists(directory / "out.cpp.tmp"));
}

}  // namespace
