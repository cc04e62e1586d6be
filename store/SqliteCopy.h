#pragma once
// A consistent copy of a table file, taken with SQLite's online backup API on
// the Qt driver's own connection handle: the whole copy is made inside one
// read transaction of the source, so it is one moment of the table even while
// another program goes on posting (the write-ahead journal lets readers and a
// writer run side by side), and it holds what is still in the source's -wal
// file, which a plain file copy would miss.
#include <QString>

namespace zevavir::store {

// Copies the database at source into a new file at target (which must not
// exist). The copy is a single self-contained file (rollback journal, no
// -wal), synced to disk and passed quick_check. Throws StoreError with a
// Japanese message; nothing is left at target on failure.
void copyDatabase(const QString& source, const QString& target, int busyTimeoutMs = 5000);

// "ok", or the first problem SQLite's quick_check finds in the file (opened
// read-only); a file that is not a database answers its error text.
QString quickCheck(const QString& path);

}  // namespace zevavir::store
