// Replays the inputs kept for the two file parsers: the program's real resource script and a hive
// that the registry store wrote, the seeds, every input a fuzzer ever failed on, and hand-made bad
// inputs whose error must name the line at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/parser_checks.h"
#include "tools/rc/diagnostic.h"
#include "win32/advapi/hive_text.h"

namespace vorpek::fuzz {
namespace {

namespace fs = std::filesystem;

// The path hangs on the source folder fixed at build time by VORPEK_SOURCE_DIR, not on the folder
// the tests are started from.
const fs::path kFuzzFolder = fs::path(VORPEK_SOURCE_DIR) / "tests" / "fuzz";

// Reads in binary mode so that carriage returns reach the parsers unchanged; one of the bad hives
// below fails on exactly such a byte. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Gathers the regular files directly inside a target's two folders, without descending further.
// The order is whatever the file system gives, so callers must not rely on it.
std::vector<fs::path> KeptInputs(const std::string& target) {
    std::vector<fs::path> inputs;
    for (const char* folder : {"seeds", "regressions"}) {
        const fs::path path = kFuzzFolder / target / folder;
        // A directory_iterator on a missing folder throws, so a target without one of the folders
        // is skipped here. If both were missing, the list would be empty.
        if (!fs::exists(path)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    return inputs;
}

// The checker answers with a text that is empty when nothing is amiss. Comparing it with "" puts
// its complaint, together with the input's path, into the failure message.
TEST(FuzzRegressions, KeptResourceScriptsAreAnsweredSoundly) {
    std::vector<fs::path> inputs = KeptInputs("script");
    // The real script lives outside the fuzz folder and is added by hand, so this test has at
    // least one input even with no kept files.
    inputs.push_back(fs::path(VORPEK_SOURCE_DIR) / "shell" / "resources" / "vorpek.rc");
    for (const fs::path& input : inputs) {
        EXPECT_EQ(CheckResourceScript(ReadWhole(input)), "") << input;
    }
}

TEST(FuzzRegressions, KeptHivesAreAnsweredSoundly) {
    for (const fs::path& input : KeptInputs("hive")) {
        EXPECT_EQ(CheckHiveText(ReadWhole(input)), "") << input;
    }
}

// The seeds are worth their name only when they parse whole.
TEST(FuzzRegressions, TheRealScriptAndTheSeedsParseWhole) {
    std::vector<fs::path> scripts = {fs::path(VORPEK_SOURCE_DIR) / "shell/resources/vorpek.rc"};
    // Regressions are left out because a kept input may rightly be rejected. There is no check
    // that the folder exists: if the seeds are missing, the iterator throws and the test fails
    // instead of passing on nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(kFuzzFolder / "script/seeds"))
        scripts.push_back(entry.path());
    for (const fs::path& script : scripts) {
        // Catching inside the loop ties the error to its script and lets the remaining scripts
        // run.
        try {
            EXPECT_FALSE(CompileBesideTheProgram(ReadWhole(script)).resources.empty()) << script;
        } catch (const rc::CompileError& error) {
            ADD_FAILURE() << script << ": " << error.what();
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(kFuzzFolder / "hive/seeds")) {
        // ParseHive reports failure through its result, not by throwing: no tree, with a line and
        // a message that are printed below as path:line: message.
        const win32::advapi::ParsedHive hive = win32::advapi::ParseHive(ReadWhole(entry.path()));
        EXPECT_TRUE(hive.tree) << entry.path() << ":" << hive.errorLine << ": " << hive.error;
    }
}

struct BadInput {
    const char* name;
    std::string text;
    int line;  // the line the error must name
};

TEST(FuzzRegressions, BadHivesNameTheirLineAndGiveNoTree) {
    const BadInput cases[] = {
        {"empty file", "", 1},
        {"no version line", "[HKEY_USERS\\A]\nEND\n", 1},
        {"cut short before END", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=dword:00000001\n", 4},
        {"cut inside a line", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=dword:000", 3},
        {"unknown root", "VORPEK-HIVE 1\n[HKEY_NOWHERE\\A]\nEND\n", 2},
        {"bad escape", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=sz:\"%G1\"\nEND\n", 3},
        {"control byte", "VORPEK-HIVE 1\n[HKEY_USERS\\A\x01]\nEND\n", 2},
        {"value before a key", "VORPEK-HIVE 1\n\"v\"=sz:\"\"\nEND\n", 2},
        {"key twice in other case", "VORPEK-HIVE 1\n[HKEY_USERS\\a]\n[HKEY_USERS\\A]\nEND\n", 3},
        {"text after END", "VORPEK-HIVE 1\nEND\n[HKEY_USERS\\A]\n", 3},
        {"carriage return ending", "VORPEK-HIVE 1\r\nEND\r\n", 1},
        {"number kind too large", "VORPEK-HIVE 1\n[HKEY_USERS\\A]\n\"v\"=99999999999:\"\"\nEND\n", 3},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.name);
        const win32::advapi::ParsedHive parsed = win32::advapi::ParseHive(bad.text);
        EXPECT_FALSE(parsed.tree);
        EXPECT_EQ(parsed.errorLine, bad.line) << parsed.error;
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(FuzzRegressions, BadScriptsNameTheirFileAndLine) {
    const BadInput cases[] = {
        {"cut inside a menu", "1 MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n", 4},
        {"unterminated string", "STRINGTABLE\nBEGIN\n  1 \"open\nEND\n", 3},
        {"self include", "#include \"fuzz.rc\"\n", 1},
        {"unbalanced #if", "#if 1\n1 ACCELERATORS BEGIN \"a\", 1 END\n", 1},
        {"bad number in a dialog", "1 DIALOG 0, 0, 1,\nBEGIN END\n", 2},
        {"missing include", "#include \"nowhere.h\"\n", 1},
        {"stray byte", "\x01\n", 1},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.name);
        try {
            CompileBesideTheProgram(bad.text);
            // Reached only when the compiler accepts the bad script, since an error leaves the try
            // block on the line before.
            ADD_FAILURE() << "compiled";
        } catch (const rc::CompileError& error) {
            const std::string start = ScriptPath().string() + ":" + std::to_string(bad.line) + ": ";
            EXPECT_EQ(std::string(error.what()).rfind(start, 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace vorpek::fuzz
