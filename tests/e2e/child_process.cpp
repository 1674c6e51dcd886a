#include "child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged = extra;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name(*entry, std::strcspn(*entry, "="));
        bool overridden = false;
        for (const std::string& e : extra)
            overridden |= e.compare(0, name.size() + 1, std::string(name) + "=") == 0;
        if (!overridden) merged.emplace_back(*entry);
    }
    return merged;
}

std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
            posix_spawn_file_actions_t* actions) {
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = MergedEnvironment(extraEnvironment);
    pid_t pid;
    const int error = posix_spawnp(&pid, args[0].c_str(), actions, nullptr, CStrings(args).data(),
                                   CStrings(environment).data());
    if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment,
                           const std::vector<std::pair<int, int>>& passedFds, const std::string& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (auto [from, to] : passedFds) posix_spawn_file_actions_adddup2(&actions, from, to);
    if (!logFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_ = Spawn(argv, extraEnvironment, &actions);
    posix_spawn_file_actions_destroy(&actions);
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
}

ChildProcess::~ChildProcess() {
    terminate();
    close(pidFd_);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (status_) return status_;
    pollfd fd{pidFd_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    peakResidentKiB_ = usage.ru_maxrss;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

void ChildProcess::terminate() {
    if (status_) return;
    kill(pid_, SIGKILL);
    waitForExit(std::chrono::seconds(10));
}

std::string RunCommand(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnvironment) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const pid_t pid = Spawn(argv, extraEnvironment, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string command;
        for (const std::string& arg : argv) command += arg + " ";
        throw std::runtime_error(command + "failed");
    }
    return output;
}

}  // namespace e2e
