/*
 * Starts programs with fork and exec and collects how they ended. Spawn does the starting for both
 * users: ChildProcess keeps the pid with a pidfd, so that it can wait with a time limit, while
 * RunCommand reads the output through a pipe and blocks until the end. A ChildProcess is reaped
 * once; status_ then holds the result, and later waits, terminate and the destructor go by it.
 */
#include "child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged = extra;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name(*entry, std::strcspn(*entry, "="));
        // The comparison includes the "=", so an extra PATHX=1 does not displace an inherited
        // PATH.
        bool overridden = false;
        for (const std::string& e : extra)
            overridden |= e.compare(0, name.size() + 1, std::string(name) + "=") == 0;
        if (!overridden) merged.emplace_back(*entry);
    }
    return merged;
}

// The pointers borrow from the strings, which must outlive them unchanged; exec needs the null at
// the end.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Forks and runs the program. Each pair of `fds` gives our descriptor `first` to the child as
// `second`. The child dies with the thread that started it (PR_SET_PDEATHSIG), so that nothing is
// left running when a test is killed for taking too long.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
            std::vector<std::pair<int, int>> fds, const std::string& logFile) {
    // Everything that allocates memory is done before the fork, because the child may not allocate
    // safely.
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = MergedEnvironment(extraEnvironment);
    const std::vector<char*> argp = CStrings(args), envp = CStrings(environment);
    const int log =
        logFile.empty() ? -1 : open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Appended last, so the log wins over a passed descriptor with the same target.
    if (log >= 0) fds.insert(fds.end(), {{log, STDOUT_FILENO}, {log, STDERR_FILENO}});
    // Reports a failed exec: success closes the child's write end and the parent reads nothing,
    // failure sends errno.
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec from here on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect would send no signal, so the child checks
        // for itself.
        if (getppid() != parent) _exit(127);
        for (auto [from, to] : fds) {
            // dup2 onto the same number does nothing, so close-on-exec must be cleared by hand; a
            // real duplicate starts without it.
            if (from == to) {
                fcntl(to, F_SETFD, 0);
            } else {
                dup2(from, to);
            }
        }
        execvpe(argp[0], argp.data(), envp.data());
        const int error = errno;
        [[maybe_unused]] ssize_t written = write(failure[1], &error, sizeof error);
        _exit(127);
    }
    // While the parent held this end open, the read below would never see the end of the pipe.
    close(failure[1]);
    if (log >= 0) close(log);
    int error = 0;
    const bool failed = read(failure[0], &error, sizeof error) == sizeof error;
    close(failure[0]);
    if (failed) {
        // Reaps the failed child so that no zombie remains.
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    }
    return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment,
                           const std::vector<std::pair<int, int>>& passedFds, const std::string& logFile)
    : pid_(Spawn(argv, extraEnvironment, passedFds, logFile)),
      pidFd_(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0))) {}

ChildProcess::~ChildProcess() {
    // Must precede the close, since terminate waits through pidFd_.
    terminate();
    close(pidFd_);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (status_) return status_;
    pollfd fd{pidFd_, POLLIN, 0};
    // A pidfd becomes readable when its process ends. On a timeout nothing is reaped, and the
    // caller may wait again.
    if (poll(&fd, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    peakResidentKiB_ = usage.ru_maxrss;
    // A death by signal follows the shell's convention: SIGKILL, 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

void ChildProcess::terminate() {
    // A reaped pid may already belong to another process, so it must not be signalled.
    if (status_) return;
    kill(pid_, SIGKILL);
    waitForExit(std::chrono::seconds(10));
}

std::string RunCommand(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnvironment) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const pid_t pid = Spawn(argv, extraEnvironment, {{out[1], STDOUT_FILENO}}, {});
    close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    // Waiting comes after reading, or a child blocked on a full pipe would never exit.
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
