#pragma once
// Whether another program has a table file open, read from the locks SQLite
// itself holds, so it answers for any program that uses the file through
// SQLite (a second zevavir, the sqlite3 shell): every connection on a database
// in write-ahead mode holds a read lock on the "DMS" byte of the -shm file for
// as long as it is open, and a reader or writer holds a lock in the database
// file's lock bytes while it works.
//
// POSIX record locks belong to the process: closing any descriptor of a file
// drops every lock this process holds on it. So these answer only for other
// programs, and are to be used while this process has no connection open on
// the table.
#include <QString>

namespace zevavir::store {

bool openByAnotherProgram(const QString& tablePath);

// Keeps other programs out of a table file while it is being swapped: holds
// the lock a writer takes on the database file, which every SQLite reader
// must wait for. acquired() is false when another program holds a lock on it.
class ExclusiveTableLock {
public:
    explicit ExclusiveTableLock(const QString& tablePath);
    ~ExclusiveTableLock();
    ExclusiveTableLock(const ExclusiveTableLock&) = delete;
    ExclusiveTableLock& operator=(const ExclusiveTableLock&) = delete;
    bool acquired() const { return m_acquired; }

private:
    int m_fd = -1;
    bool m_acquired = false;
};

}  // namespace zevavir::store
