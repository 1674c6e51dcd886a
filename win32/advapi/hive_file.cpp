/*
 * Loads the registry tree from its text file and puts changed trees back. ReadHive is a plain load
 * without a lock; UpdateHive runs lock, load, change and store in that order, and the lock lasts
 * until it returns. Failures of these file steps are printed to stderr where they occur and come
 * back as a LONG code.
 */
#include "hive_file.h"

#include "hive_text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace win32::advapi {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failed close counts; returns false on failure.
    bool Close() {
        // The member is cleared before closing, so the destructor does not close the same number
        // again, which by then could belong to another open file.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads errno, so it must run before another system call can overwrite it.
std::string LastError() { return std::error_code(errno, std::system_category()).message(); }

void Report(const std::string& message) { std::fprintf(stderr, "registry: %s\n", message.c_str()); }

std::filesystem::path Sibling(const std::filesystem::path& hive, const char* suffix) {
    std::filesystem::path sibling = hive;
    sibling += suffix;
    return sibling;
}

std::optional<std::string> ReadAll(int fd) {
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) return text;
        if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
        // An interrupted read is retried; another error discards what was read so far, so a
        // partial text never reaches the parser.
        if (got < 0 && errno != EINTR) return std::nullopt;
    }
}

LONG Load(const std::filesystem::path& path, Key& tree) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // Just ENOENT counts as an empty hive. Other open errors, such as a denied permission, must
    // fail, or a later store would replace a hive that exists.
    if (!file.valid() && errno == ENOENT) {
        tree = EmptyHive();
        return ERROR_SUCCESS;
    }
    std::optional<std::string> text;
    if (!file.valid() || !(text = ReadAll(file.get()))) {
        Report("cannot read " + path.string() + ": " + LastError());
        return ERROR_CANTREAD;
    }
    ParsedHive parsed = ParseHive(*text);
    if (!parsed.tree) {
        Report(path.string() + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error +
               "; the file is left as it is");
        return ERROR_REGISTRY_CORRUPT;
    }
    // The caller's tree is assigned after the whole text has parsed; on the error returns it keeps
    // its old content.
    tree = std::move(*parsed.tree);
    return ERROR_SUCCESS;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        // A write may take fewer bytes than asked, so the loop goes on with the remainder.
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Writes a new file beside the hive and renames it over the hive, so that a crash at any moment
// leaves either the old hive or the new one, whole.
LONG Store(const std::filesystem::path& path, const std::string& text) {
    // The new file sits in the hive's own folder because rename cannot cross file systems.
    const std::filesystem::path fresh = Sibling(path, ".new");
    FileDescriptor file(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    // The order matters: the data is flushed and the close checked before the rename, so a failed
    // write never takes the hive's name. The chain stops at the first failure, leaving its errno
    // for the report.
    bool stored = file.valid() && WriteAll(file.get(), text) && ::fsync(file.get()) == 0 && file.Close() &&
                  ::rename(fresh.c_str(), path.c_str()) == 0;
    if (!stored) {
        // Reported before the unlink, which could change errno.
        Report("cannot write " + path.string() + ": " + LastError());
        ::unlink(fresh.c_str());
        return ERROR_CANTWRITE;
    }
    // The rename itself lasts only once the folder that holds the name is on disk.
    FileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
    return ERROR_SUCCESS;
}

// Waits for the lock, which the system lets go when the descriptor closes, also in a process that dies.
bool LockExclusively(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

std::filesystem::path DataHome() {
    // A relative or empty XDG_DATA_HOME is ignored and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : "/";
    }
    return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

std::filesystem::path HivePath() {
    // A bare name such as test.hive is made absolute, so that parent_path yields a folder to
    // create and sync.
    if (const char* hive = std::getenv("VORPEK_REGISTRY_HIVE"); hive && *hive)
        return std::filesystem::absolute(hive);
    return DataHome() / "vorpek" / "registry.hive";
}

LONG ReadHive(Key& tree) { return Load(HivePath(), tree); }

LONG UpdateHive(const std::function<LONG(Key& tree)>& change) {
    const std::filesystem::path path = HivePath();
    std::error_code fault;
    std::filesystem::create_directories(path.parent_path(), fault);
    if (fault) {
        Report("cannot create the folder of " + path.string() + ": " + fault.message());
        return ERROR_CANTWRITE;
    }
    // The lock file is never removed: removing it would let two writers lock different files.
    FileDescriptor lock(::open(Sibling(path, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!lock.valid() || !LockExclusively(lock.get())) {
        Report("cannot lock " + path.string() + ": " + LastError());
        return ERROR_CANTWRITE;
    }

    Key tree;
    // Loading happens after the lock is held, so change sees the result of the previous writer. If
    // change fails, its edits vanish with this local tree.
    if (LONG status = Load(path, tree); status != ERROR_SUCCESS) return status;
    const Key before = tree;
    if (LONG status = change(tree); status != ERROR_SUCCESS) return status;
    // The copy lets a change that altered nothing skip the rewrite and its disk flushes.
    return tree == before ? ERROR_SUCCESS : Store(path, FormatHive(tree));
}

}  // namespace win32::advapi
