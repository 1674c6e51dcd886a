// A program started by a test, ended by the test at the latest when the object goes away.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

class ChildProcess {
public:
    // Starts `argv[0]` (looked up on PATH) with the environment plus `extraEnvironment`
    // ("NAME=value" entries, which take precedence); each pair of `passedFds` hands our descriptor
    // `first` to the child as its descriptor `second`. With `logFile`, the child's standard output
    // and error are appended to it.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment = {},
                 const std::vector<std::pair<int, int>>& passedFds = {}, const std::string& logFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status (or 128 + signal), once the process has ended within `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // Peak resident memory in KiB, known once waitForExit has seen the end.
    long peakResidentKiB() const { return peakResidentKiB_; }
    void terminate();

private:
    pid_t pid_ = -1;
    int pidFd_ = -1;
    std::optional<int> status_;
    long peakResidentKiB_ = 0;
};

// Runs a command to its end and returns its standard output; throws when it does not exit with 0.
std::string RunCommand(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnvironment);

}  // namespace e2e
