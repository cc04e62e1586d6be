#include "store/TableInUse.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

namespace zevavir::store {

namespace {

// SQLite's lock layout (os_unix.c, walformat): the database file's PENDING,
// RESERVED and SHARED bytes start at 1 GiB; the -shm file's DMS byte is 128.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kDatabaseLockBytes = 2 + 510;  // PENDING, RESERVED, SHARED range
constexpr off_t kShmDmsByte = 120 + 8;

bool lockedByOther(int fd, off_t start, off_t length) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = start;
    probe.l_len = length;
    if (::fcntl(fd, F_GETLK, &probe) != 0)
        return false;
    return probe.l_type != F_UNLCK;
}

bool fileLockedByOther(const QString& path, off_t start, off_t length) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;  // no such file: nobody holds it
    const bool locked = lockedByOther(fd, start, length);
    ::close(fd);
    return locked;
}

}  // namespace

bool openByAnotherProgram(const QString& tablePath) {
    return fileLockedByOther(tablePath + QStringLiteral("-shm"), kShmDmsByte, 1) ||
           fileLockedByOther(tablePath, kPendingByte, kDatabaseLockBytes);
}

ExclusiveTableLock::ExclusiveTableLock(const QString& tablePath) {
    m_fd = ::open(QFile::encodeName(tablePath).constData(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0)
        return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kPendingByte;
    lock.l_len = kDatabaseLockBytes;
    m_acquired = ::fcntl(m_fd, F_SETLK, &lock) == 0;
}

ExclusiveTableLock::~ExclusiveTableLock() {
    if (m_fd >= 0)
        ::close(m_fd);  // releases the lock
}

}  // namespace zevavir::store
