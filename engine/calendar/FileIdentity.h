#pragma once
// Telling whether a file is still the one read earlier without reading it
// again: device, inode, size, modification and change time.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace zevavir {

struct FileIdentity {
    uint64_t device = 0, inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Of a file open for reading. None when it cannot be told, or when the file
// was written so recently (under 2 s ago) that a second write within the same
// tick of the file system's clock could leave size and times as they are:
// such a file is not to be trusted until it has settled.
std::optional<FileIdentity> settledIdentityOf(std::FILE* file);

// A folder whose files are looked at on every diagnosis. The system tells of
// every change made inside it (inotify), so that asking whether anything
// changed costs one system call however many files are in question; names
// are looked up from a handle on the open folder rather than along the whole
// path. A folder renamed away is replaced by what now has its path at once,
// a folder that turns up under the path some other way (a parent folder
// renamed) within a second. The watch starts at the second question, so a
// one-off reader (the command line) never pays for setting it up and taking
// it down (some 20 ms). Where the system cannot watch the folder, every
// question answers "may have changed", and callers look at each file.
class FolderFiles {
public:
    explicit FolderFiles(std::string path);
    ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    // Whether anything in the folder may have changed since the last call.
    bool changedSinceAsked();
    // The file `name` of the folder as it is now; none when it cannot be
    // looked at (missing, no access).
    std::optional<FileIdentity> identityOf(const char* name);
    // Whether every change to `name` shows in changedSinceAsked(): the folder
    // is watched and `name` is a plain file with no other name (a symbolic
    // link or a second hard link could be written to from elsewhere).
    bool watches(const char* name);

private:
    void open();
    void close();
    void watch();
    bool pathMovedOn();
    bool drainEvents();

    std::string path_;
    int folderFd_ = -1;
    int notifyFd_ = -1;                // -1: not watched
    int questions_ = 0;                // of changedSinceAsked() while not watched
    bool watching_ = false;            // watch again whenever the folder is reopened
    bool watchRefused_ = false;
    uint64_t device_ = 0, inode_ = 0;  // of the folder folderFd_ is open on
    int64_t pathCheckedNs_ = 0;        // monotonic time the path was last looked at
};

}  // namespace zevavir
