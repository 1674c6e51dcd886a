// The hive file: where it lives, that it outlives a process, that a damaged one is reported and
// kept, and that writers in several processes and threads lose none of each other's changes.

#include "hive_file.h"
#include "temporary_hive.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// Starts hive_child with the arguments; the child sees the test's environment, hive and all.
pid_t StartChild(std::vector<std::string> arguments) {
    // By convention a program's first argument is its own path, which moves the mode to argv[1] in
    // the child.
    arguments.insert(arguments.begin(), HIVE_CHILD);
    // Holds pointers into the strings of `arguments`, so it is filled only after the insert, which
    // may move them, and `arguments` must live until the spawn returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    // posix_spawn returns the error number itself, with 0 for success.
    EXPECT_EQ(posix_spawn(&child, HIVE_CHILD, nullptr, nullptr, argv.data(), environ), 0);
    return child;
}

// Blocks until the child has ended and gives its exit code, or -1 when a signal ended it.
int WaitForChild(pid_t child) {
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Creates the key when it is missing, so callers need not care who comes first. The caller closes
// the handle.
HKEY OpenShared(REGSAM access) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared", 0, nullptr, 0, access, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    return key;
}

// Hands back the registry's code unchecked, because one caller accepts a value that is not there
// yet.
LONG QueryDword(HKEY key, const std::string& name, DWORD& value) {
    DWORD size = sizeof value;
    return RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
}

// Saves an environment variable and puts it back when the test ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        // An unset variable leaves value_ empty, which keeps it distinct from one set to an empty
        // string when it is put back.
        if (const char* value = std::getenv(name)) value_ = value;
    }
    ~SavedVariable() {
        if (value_) {
            ::setenv(name_, value_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Null removes the variable, while "" sets it to nothing; the path test needs both.
    void Set(const char* value) const {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

// The hive variable wins, and an empty one counts as unset. Next comes XDG_DATA_HOME, but only as
// an absolute path: "relative/data" is passed over in favour of .local/share under HOME.
TEST(HiveFile, LivesInTheUsersDataFolderUnlessTheEnvironmentSaysOtherwise) {
    const SavedVariable hive("VORPEK_REGISTRY_HIVE"), xdg("XDG_DATA_HOME"), home("HOME");
    const struct {
        const char* hive;
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"/tmp/elsewhere.hive", "/data", "/home/ann", "/tmp/elsewhere.hive"},
        {nullptr, "/data", "/home/ann", "/data/vorpek/registry.hive"},
        {"", "/data", "/home/ann", "/data/vorpek/registry.hive"},
        {nullptr, nullptr, "/home/ann", "/home/ann/.local/share/vorpek/registry.hive"},
        {nullptr, "relative/data", "/home/ann", "/home/ann/.local/share/vorpek/registry.hive"},
    };
    // HivePath must read the environment anew on each call, since all cases run in one process.
    for (const auto& c : cases) {
        hive.Set(c.hive);
        xdg.Set(c.xdg);
        home.Set(c.home);
        EXPECT_EQ(win32::advapi::HivePath(), c.expected)
            << (c.hive ? c.hive : "-") << " " << (c.xdg ? c.xdg : "-");
    }
}

TEST(HiveFile, AValueOutlivesTheProcessThatWroteIt) {
    TemporaryHive hive;
    // The child sets child0 to child2 to 0, 1 and 2 and has exited before the parent reads, so the
    // 2 found below has come through the file.
    ASSERT_EQ(WaitForChild(StartChild({"write", "child", "3"})), 0);
    HKEY key = OpenShared(KEY_ALL_ACCESS);
    DWORD value = 0;
    EXPECT_EQ(QueryDword(key, "child2", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 2u);

    const DWORD mine = 77;
    ASSERT_EQ(RegSetValueExA(key, "parent", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mine), sizeof mine),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // The other direction: a new process must find the 77 that this one has just set.
    EXPECT_EQ(WaitForChild(StartChild({"check", "parent", "77"})), 0);
}

// Writers in two processes and two threads lose none of each other's values, and a reader sees a
// whole hive at every moment while they write.
TEST(HiveFile, ConcurrentWritersKeepAllTheirValuesAndReadersSeeWholeHives) {
    TemporaryHive hive;
    constexpr int kCount = 40;
    // Two children and two threads write 40 values each under prefixes of their own, so 160 must
    // be there at the end; one writer saving an outdated copy of the hive would drop some of them.
    std::vector<pid_t> children = {StartChild({"write", "a", std::to_string(kCount)}),
                                   StartChild({"write", "b", std::to_string(kCount)})};
    // Starts at 2, before the threads exist, so the reading loop cannot take a thread that has not
    // begun for one that has finished.
    std::atomic<int> writingThreads = 2;
    std::vector<std::jthread> threads;
    for (const char* prefix : {"c", "d"}) {
        // The prefix is copied because the loop variable changes; the counter may be a reference,
        // as `threads` is declared after it and joins first.
        threads.emplace_back([prefix, &writingThreads] {
            HKEY key = OpenShared(KEY_SET_VALUE);
            for (DWORD i = 0; i < kCount; ++i) {
                const std::string name = prefix + std::to_string(i);
                EXPECT_EQ(
                    RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4),
                    ERROR_SUCCESS);
            }
            RegCloseKey(key);
            --writingThreads;
        });
    }

    HKEY key = OpenShared(KEY_READ);
    int partialReads = 0;
    std::vector<int> exitCodes;
    while (writingThreads > 0 || !children.empty()) {
        DWORD value = 0;
        const LONG code = QueryDword(key, "a0", value);
        // Until the first child has written a0, not found is a correct answer. Any other error
        // means the reader met a hive it could not take in whole.
        if (code != ERROR_SUCCESS && code != ERROR_FILE_NOT_FOUND) ++partialReads;
        std::erase_if(children, [&](pid_t child) {
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the child still runs, so the child stays in
            // the list and the loop goes on reading.
            if (waitpid(child, &status, WNOHANG) != child) return false;
            exitCodes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return true;
        });
    }
    // Destroying a jthread joins it, so both writers are gone before the values are checked.
    threads.clear();
    EXPECT_EQ(partialReads, 0);
    // A child exits with 0 only when all of its own writes succeeded.
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0}));

    for (const char* prefix : {"a", "b", "c", "d"}) {
        for (DWORD i = 0; i < kCount; ++i) {
            // A start value outside 0 to 39, so a query that fills in nothing cannot pass as a
            // match.
            DWORD value = ~0u;
            EXPECT_EQ(QueryDword(key, prefix + std::to_string(i), value), ERROR_SUCCESS) << prefix << i;
            EXPECT_EQ(value, i) << prefix << i;
        }
    }
    RegCloseKey(key);
}

// Every call that reads the hive fails with the registry's code, names the file and the line on
// stderr, and leaves the file byte for byte as it was, however many calls try to write.
TEST(HiveFile, ADamagedHiveIsReportedAndKept) {
    const struct {
        const char* what;
        std::string text;
        int line;
    } cases[] = {
        {"cut at a line end", "VORPEK-HIVE 1\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Shared]\n\"a\"=dword:00000001\n",
         4},
        {"cut inside a value", "VORPEK-HIVE 1\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Shared]\n\"a\"=dword:000", 3},
        {"garbled", "VORPEK-HIVE 1\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Shared]\n\x01\xfe garbage\nEND\n", 3},
        {"empty", "", 1},
        {"another format", std::string("\0\0\0\x01regf", 8), 1},
    };
    for (const auto& c : cases) {
        TemporaryHive hive;
        hive.Write(c.text);
        // The start of a report as it should appear on stderr, path and line with a colon after
        // each.
        const std::string where = hive.path().string() + ":" + std::to_string(c.line) + ":";

        HKEY key = nullptr;
        const DWORD one = 1;
        DWORD size = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared", 0, KEY_READ, &key),
                  ERROR_REGISTRY_CORRUPT)
            << c.what;
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_REGISTRY_CORRUPT)
            << c.what;
        EXPECT_EQ(RegQueryValueExA(HKEY_LOCAL_MACHINE, "a", nullptr, nullptr, nullptr, &size),
                  ERROR_REGISTRY_CORRUPT)
            << c.what;
        EXPECT_EQ(
            RegSetValueExA(HKEY_LOCAL_MACHINE, "a", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
            ERROR_REGISTRY_CORRUPT)
            << c.what;
        const std::string reports = testing::internal::GetCapturedStderr();

        EXPECT_EQ(hive.Read(), c.text) << c.what;
        std::size_t count = 0;
        // Moves on one character after each match to count the reports.
        for (std::size_t at = reports.find(where); at != std::string::npos; at = reports.find(where, at + 1))
            ++count;
        // One report for each of the four calls above, so a fault already reported is not passed
        // over in silence later.
        EXPECT_EQ(count, 4u) << c.what << ":\n" << reports;
    }
}

TEST(HiveFile, AnUnreadableHiveIsReportedAndKept) {
    TemporaryHive hive;
    // A folder cannot be read as a file even by root, whom missing file permissions would not
    // stop.
    std::filesystem::create_directory(hive.path());  // a folder where the file should be
    DWORD size = 0;
    const DWORD one = 1;
    testing::internal::CaptureStderr();
    // A hive that cannot be read at all has a code of its own, distinct from that of a damaged
    // one.
    EXPECT_EQ(RegQueryValueExA(HKEY_LOCAL_MACHINE, "a", nullptr, nullptr, nullptr, &size), ERROR_CANTREAD);
    EXPECT_EQ(RegSetValueExA(HKEY_LOCAL_MACHINE, "a", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_CANTREAD);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find(hive.path().string()), std::string::npos) << reports;
    // The attempted write must not have replaced the folder with a new hive.
    EXPECT_TRUE(std::filesystem::is_directory(hive.path()));
}

}  // namespace
