#include "engine/calendar/FileIdentity.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <utility>

namespace zevavir {

namespace {

constexpr int64_t kSecondNs = 1'000'000'000;
constexpr int64_t kSettledNs = 2 * kSecondNs;
constexpr int64_t kPathRecheckNs = kSecondNs;

// Everything that changes what a name in the folder holds, and the ends of
// the watch itself.
constexpr uint32_t kChangeEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr uint32_t kWatchEnds = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT | IN_Q_OVERFLOW;

int64_t nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * kSecondNs + t.tv_nsec; }

int64_t clockNs(clockid_t clock) {
    timespec now{};
    if (clock_gettime(clock, &now) != 0) return 0;
    return nanoseconds(now);
}

FileIdentity identity(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

}  // namespace

std::optional<FileIdentity> settledIdentityOf(std::FILE* file) {
    struct stat st {};
    if (::fstat(fileno(file), &st) != 0) return std::nullopt;
    const int64_t now = clockNs(CLOCK_REALTIME);
    const int64_t newest = std::max(nanoseconds(st.st_mtim), nanoseconds(st.st_ctim));
    if (now == 0 || now - newest < kSettledNs) return std::nullopt;
    return identity(st);
}

FolderFiles::FolderFiles(std::string path)
    : path_(path.empty() ? std::string(1, '.') : std::move(path)) {
    open();
}

FolderFiles::~FolderFiles() { close(); }

void FolderFiles::close() {
    if (notifyFd_ >= 0) ::close(notifyFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    notifyFd_ = folderFd_ = -1;
}

void FolderFiles::open() {
    close();
    pathCheckedNs_ = clockNs(CLOCK_MONOTONIC_COARSE);
    folderFd_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (folderFd_ < 0 || ::fstat(folderFd_, &st) != 0) {
        close();
        return;
    }
    device_ = static_cast<uint64_t>(st.st_dev);
    inode_ = static_cast<uint64_t>(st.st_ino);
    if (watching_) watch();
}

// Started before anything is looked at through the handle, so no change
// after that goes untold.
void FolderFiles::watch() {
    if (notifyFd_ >= 0 || folderFd_ < 0) return;
    notifyFd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifyFd_ >= 0 && inotify_add_watch(notifyFd_, path_.c_str(), kChangeEvents | IN_ONLYDIR) < 0) {
        ::close(notifyFd_);
        notifyFd_ = -1;
    }
    watchRefused_ = notifyFd_ < 0;
}

bool FolderFiles::pathMovedOn() {
    const int64_t now = clockNs(CLOCK_MONOTONIC_COARSE);
    if (folderFd_ >= 0 && now - pathCheckedNs_ < kPathRecheckNs) return false;
    pathCheckedNs_ = now;
    struct stat st {};
    return folderFd_ < 0 || ::stat(path_.c_str(), &st) != 0 ||
           static_cast<uint64_t>(st.st_dev) != device_ || static_cast<uint64_t>(st.st_ino) != inode_;
}

// True when there were events; reopens when the watch has ended.
bool FolderFiles::drainEvents() {
    alignas(inotify_event) char buffer[4096];
    bool any = false, ended = false;
    for (;;) {
        const ssize_t n = ::read(notifyFd_, buffer, sizeof buffer);
        if (n <= 0) break;  // EAGAIN: nothing more to tell
        any = true;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & kWatchEnds) ended = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (ended) open();
    return any;
}

bool FolderFiles::changedSinceAsked() {
    if (pathMovedOn()) {
        open();
        return true;
    }
    if (notifyFd_ >= 0) return drainEvents();
    // A folder asked about a second time is watched from then on, unless
    // the system refused.
    if (++questions_ >= 2 && !watchRefused_) {
        watching_ = true;
        watch();
    }
    return true;
}

std::optional<FileIdentity> FolderFiles::identityOf(const char* name) {
    struct stat st {};
    if (folderFd_ < 0 || ::fstatat(folderFd_, name, &st, 0) != 0) return std::nullopt;
    return identity(st);
}

bool FolderFiles::watches(const char* name) {
    struct stat st {};
    return notifyFd_ >= 0 && ::fstatat(folderFd_, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode) && st.st_nlink == 1;
}

}  // namespace zevavir
