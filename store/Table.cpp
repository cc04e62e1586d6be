#include "store/Table.h"

#include <algorithm>

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlRecord>
#include <sqlite3.h>
#include <QLoggingCategory>

#include "store/FieldCheck.h"

namespace zevavir::store {

namespace {

QString quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

QString normalised(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

// Two values are the same when they read the same and are both (or neither) empty.
bool sameValue(const QVariant& held, const QVariant& value) {
    return normalised(held) == normalised(value) && held.isNull() == value.isNull();
}

QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("zevavir-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

Table::Table(Schema schema, QObject* parent) : QObject(parent), m_schema(std::move(schema)) {}

Table::~Table() {
    if (!isOpen())
        return;
    try {
        close();
    } catch (const StoreError&) {
        // A row that cannot be posted cannot be kept either; the file stays sound.
        m_state = State::Browse;
        m_modified = false;
        try {
            close();
        } catch (...) {
        }
    }
}

QSqlDatabase Table::database() const {
    return QSqlDatabase::database(m_connection, false);
}

// --- opening and closing ---------------------------------------------------

void Table::open(const QString& programFolder, const QString& folder, const QString& tableName) {
    open(QDir(programFolder).filePath(folder + u'/' + tableName));
    m_displayName = folder + u'/' + tableName;
}

void Table::openConnection(bool readOnly) {
    m_connection = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError e = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
        qWarning("table %s: %s", qUtf8Printable(m_path), qUtf8Printable(e.text()));
        throw StoreError(QStringLiteral("テーブル「%1」のファイルを開けません。ファイルを開く権限があるか確かめて下さい（%2）。")
                             .arg(m_displayName, m_path));
    }
}

void Table::closeConnection() {
    qDeleteAll(m_queries);
    m_queries.clear();
    if (m_connection.isEmpty())
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

void Table::becomeReadOnly(const QString& reason) const {
    if (!m_readOnly) {
        m_readOnly = true;
        m_readOnlyReason = reason;
    }
    // The connection itself refuses every write from now on, and closing it
    // does not fold the journal into the file either.
    QSqlQuery q(database());
    q.exec(QStringLiteral("PRAGMA query_only=1"));
    const QVariant handle = database().driver() ? database().driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3* db = *static_cast<sqlite3* const*>(handle.constData()))
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Table::requireWritable() const {
    if (m_readOnly)
        throw StoreError(m_readOnlyReason);
}

namespace {

QString damagedMessage(const QString& name) {
    return QStringLiteral("テーブル「%1」は壊れています。これ以上壊さないよう読み取り専用にしました（変更は登録できません。ファイルはそのまま残してあります）。"
                          "設定画面の「バックアップ」の窓、または zevavir restore で、バックアップから元に戻して下さい。")
        .arg(name);
}

QString notWritableMessage(const QString& name) {
    return QStringLiteral("テーブル「%1」のファイルまたはフォルダーに書き込む権限がないため、読み取り専用で開きました。表示はできますが、変更は登録できません。")
        .arg(name);
}

}  // namespace

void Table::open(const QString& filePath) {
    if (isOpen())
        close();
    m_path = filePath;
    m_readOnly = false;
    m_readOnlyReason.clear();
    m_openFailure.clear();
    const QFileInfo info(filePath);
    m_displayName = info.dir().dirName() + u'/' + info.fileName();
    try {
        if (!info.exists())
            throw StoreError(QStringLiteral("テーブル「%1」が見つかりません（%2）。").arg(m_displayName, filePath));
        if (!info.isFile())
            throw StoreError(QStringLiteral("テーブル「%1」はファイルではありません（%2）。").arg(m_displayName, filePath));
        // The write-ahead journal needs the folder writable too.
        const bool writable = info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
        openConnection(!writable);
        openChecked(writable);
    } catch (const StoreError& e) {
        m_openFailure = e.message();
        throw;
    }
}

void Table::openChecked(bool writable) {
    m_state = State::Browse;  // so the helpers below may run; undone on failure
    try {
        // Reading first: a damaged file or one that is not a database fails here,
        // before anything could be written to it.
        QSqlQuery info_(database());
        if (!info_.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_schema.sqlName)))) {
            const QSqlError e = info_.lastError();
            const int code = e.nativeErrorCode().toInt() & 0xff;
            if (code == 11 || code == 26) {  // SQLITE_CORRUPT, SQLITE_NOTADB
                qWarning("table %s: %s", qUtf8Printable(m_path), qUtf8Printable(e.text()));
                throw StoreError(QStringLiteral("テーブル「%1」は壊れているか、テーブルのファイルではないため開けません。ファイルはそのまま残してあります。"
                                                "設定画面の「バックアップ」の窓、または zevavir restore で、バックアップから元に戻して下さい。")
                                     .arg(m_displayName));
            }
            throw sqlError(e);
        }
        QStringList columns;
        while (info_.next())
            columns << info_.value(1).toString();
        info_.finish();
        QStringList expected;
        for (const Field& f : m_schema.fields)
            expected << f.name;
        if (columns != expected)
            throw StoreError(QStringLiteral("テーブル「%1」の形式が違うため開けません。ファイルはそのまま残してあります。").arg(m_displayName));

        // The structure of every page is checked before anything is written: a
        // damaged b-tree would otherwise hide rows and take new ones into it.
        // (Damage inside a row's own bytes can pass this check.)
        bool sound = false;
        {
            QSqlQuery check(database());
            if (check.exec(QStringLiteral("PRAGMA quick_check"))) {
                QStringList lines;
                while (check.next())
                    lines << check.value(0).toString();
                sound = lines == QStringList{QStringLiteral("ok")};
                if (!sound)
                    qWarning("table %s: quick_check: %s", qUtf8Printable(m_path), qUtf8Printable(lines.join(QStringLiteral("; "))));
            } else {
                const QSqlError e = check.lastError();
                const int code = e.nativeErrorCode().toInt() & 0xff;
                if (code != 11 && code != 26)
                    throw sqlError(e);
                qWarning("table %s: %s", qUtf8Printable(m_path), qUtf8Printable(e.text()));
            }
        }

        m_indexFields.clear();
        const QStringList existing = indexNames();
        QList<IndexDef> missing;
        for (const IndexDef& index : m_schema.indexes) {
            if (existing.contains(index.name, Qt::CaseInsensitive))
                m_indexFields.insert(index.name.toLower(), m_schema.indexOf(index.field));
            else
                missing << index;
        }

        if (!sound) {
            becomeReadOnly(damagedMessage(m_displayName));
        } else if (!writable) {
            becomeReadOnly(notWritableMessage(m_displayName));
        } else {
            // A write-ahead journal with synchronous=FULL: every committed post is on
            // disk before post() returns, and a crash never leaves a half row.
            QSqlQuery pragma(database());
            if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                throw sqlError(pragma.lastError());
            pragma.finish();
            execSql(QStringLiteral("PRAGMA synchronous=FULL"));
            execSql(QStringLiteral("PRAGMA busy_timeout=%1").arg(m_busyTimeoutMs));

            // The missing indexes are made in one transaction: one sync to disk
            // instead of one per index when a large register gets them first.
            if (!missing.isEmpty()) {
                execSql(QStringLiteral("BEGIN IMMEDIATE"));
                try {
                    for (const IndexDef& index : missing)
                        ensureIndex(index.name, index.field);
                    execSql(QStringLiteral("COMMIT"));
                } catch (...) {
                    QSqlQuery rollback(database());
                    rollback.exec(QStringLiteral("ROLLBACK"));
                    throw;
                }
            }
        }
    } catch (...) {
        m_state = State::Inactive;
        closeConnection();
        throw;
    }

    m_indexName.clear();
    m_orderField = m_schema.primaryKey.isEmpty() ? -1 : m_schema.indexOf(m_schema.primaryKey);
    if (m_orderField >= 0 && m_schema.fields[m_orderField].type == FieldType::AutoInc)
        m_orderField = -1;  // the auto-increment key is the rowid itself
    m_orderNoCase = false;
    invalidateCounts();
    setNoRow();
    emit stateChanged(m_state);
    try {
        // The windows count and show the first row at once: a table that
        // cannot even do that is not opened at all.
        first();
        (void)recordCount();
    } catch (const StoreError& e) {
        m_state = State::Inactive;
        closeConnection();
        setNoRow();
        invalidateCounts();
        if (!m_readOnly)
            throw;
        throw StoreError(QStringLiteral("テーブル「%1」は壊れていて読めないため、開けませんでした。ファイルはそのまま残してあります。"
                                        "設定画面の「バックアップ」の窓、または zevavir restore で、バックアップから元に戻して下さい。")
                             .arg(m_displayName));
    }
    emit contentChanged();
}

void Table::close() {
    if (!isOpen())
        return;
    checkBrowseMode();
    closeConnection();
    setNoRow();
    invalidateCounts();
    setState(State::Inactive);
    emit currentChanged();
    emit contentChanged();
}

QString Table::notOpenMessage() const {
    const QString name = m_displayName.isEmpty() ? m_schema.sqlName : m_displayName;
    if (m_openFailure.isEmpty())
        return QStringLiteral("テーブル「%1」が開いていないため、この操作はできません。").arg(name);
    return QStringLiteral("テーブル「%1」を開けなかったため、この操作はできません。\n%2").arg(name, m_openFailure);
}

Table::Durability Table::durability() const {
    requireOpen();
    Durability d;
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next())
        d.journalMode = q.value(0).toString();
    if (q.exec(QStringLiteral("PRAGMA synchronous")) && q.next())
        d.synchronous = q.value(0).toInt();
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        d.busyTimeoutMs = q.value(0).toInt();
    return d;
}

// --- SQL helpers -------------------------------------------------------------

void Table::requireOpen() const {
    if (!isOpen())
        throw StoreError(QStringLiteral("テーブル「%1」が開いていません。")
                             .arg(m_displayName.isEmpty() ? m_schema.sqlName : m_displayName));
}

QSqlQuery& Table::prepared(const QString& sql) const {
    auto it = m_queries.find(sql);
    if (it != m_queries.end())
        return **it;
    auto* q = new QSqlQuery(database());
    if (!q->prepare(sql)) {
        const QSqlError e = q->lastError();
        delete q;
        throw sqlError(e);
    }
    m_queries.insert(sql, q);
    return *q;
}

void Table::exec(QSqlQuery& q) const {
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        q.finish();
        throw sqlError(e);
    }
}

void Table::execSql(const QString& sql) const {
    QSqlQuery q(database());
    if (!q.exec(sql))
        throw sqlError(q.lastError());
}

StoreError Table::sqlError(const QSqlError& e) const {
    const int code = e.nativeErrorCode().toInt() & 0xff;
    const QString name = m_displayName.isEmpty() ? m_schema.sqlName : m_displayName;
    // SQLite's own words go to the log; the message says what happened in
    // terms the practitioner can act on.
    qWarning("table %s: %s", qUtf8Printable(m_path), qUtf8Printable(e.text()));
    switch (code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return StoreError(QStringLiteral("テーブル「%1」はほかのプログラムが使用中です。しばらくしてからもう一度操作して下さい。").arg(name));
    case 19:  // SQLITE_CONSTRAINT
        return StoreError(QStringLiteral("テーブル「%1」に同じキーの行がすでにあります。この内容は登録しませんでした。").arg(name));
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        // Found during use: nothing more is written into the file.
        becomeReadOnly(damagedMessage(name));
        return StoreError(damagedMessage(name));
    case 13:  // SQLITE_FULL
        return StoreError(QStringLiteral("ディスクがいっぱいのため、テーブル「%1」に書き込めませんでした。").arg(name));
    case 8:   // SQLITE_READONLY
        return StoreError(QStringLiteral("テーブル「%1」は読み取り専用のため書き込めません。ファイルとフォルダーに書き込む権限があるか確かめて下さい。").arg(name));
    case 14:  // SQLITE_CANTOPEN
        return StoreError(QStringLiteral("テーブル「%1」のファイルを開けません。ファイルが見つからないか、開く権限がありません。").arg(name));
    case 10:  // SQLITE_IOERR
        return StoreError(QStringLiteral("テーブル「%1」の読み書き中にディスクのエラーが起きました。この操作は登録しませんでした。").arg(name));
    default:
        return StoreError(QStringLiteral("テーブル「%1」でデータベースのエラーが起きました（エラー番号 %2）。この操作は登録しませんでした。")
                              .arg(name, e.nativeErrorCode()));
    }
}

QString Table::selectSql() const {
    QStringList cols{QStringLiteral("rowid")};
    for (const Field& f : m_schema.fields)
        cols << quoted(f.name);
    return QStringLiteral("SELECT %1 FROM %2").arg(cols.join(u','), quoted(m_schema.sqlName));
}

QString Table::orderColumnSql() const {
    if (m_orderField < 0)
        return {};
    return quoted(m_schema.fields[m_orderField].name) +
           (m_orderNoCase ? QStringLiteral(" COLLATE NOCASE") : QStringLiteral(" COLLATE BINARY"));
}

QString Table::orderBySql(bool forward) const {
    const QString dir = forward ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    if (m_orderField < 0)
        return QStringLiteral(" ORDER BY rowid") + dir;
    return QStringLiteral(" ORDER BY ") + orderColumnSql() + dir + QStringLiteral(", rowid") + dir;
}

bool Table::loadRow(QSqlQuery& q) {
    if (!q.next()) {
        q.finish();
        return false;
    }
    m_rowid = q.value(0).toLongLong();
    m_row.resize(m_schema.fields.size());
    for (int i = 0; i < m_schema.fields.size(); ++i)
        m_row[i] = q.value(i + 1);
    q.finish();
    return true;
}

void Table::setNoRow() {
    m_rowid = 0;
    m_row.clear();
    m_buffer.clear();
    m_snapshot.clear();
    m_changed.clear();
    m_modified = false;
    m_bof = m_eof = true;
    m_recNo = -1;
}

void Table::setState(State s) {
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void Table::invalidateCounts() {
    m_count = -1;
    m_recNo = -1;
}

// The row next to the current one in the current order, going forward or back.
bool Table::step(bool forward) {
    const QString cmp = forward ? QStringLiteral(">") : QStringLiteral("<");
    if (m_orderField < 0) {
        QSqlQuery& q = prepared(selectSql() + QStringLiteral(" WHERE rowid %1 ?").arg(cmp) + orderBySql(forward) +
                                QStringLiteral(" LIMIT 1"));
        q.addBindValue(m_rowid);
        exec(q);
        return loadRow(q);
    }
    const QString col = orderColumnSql();
    const QVariant key = m_row.value(m_orderField);
    // Two index-friendly probes instead of one row-value comparison: the same
    // key with a later rowid, then the next key.
    QSqlQuery& same = prepared(selectSql() + QStringLiteral(" WHERE %1 = ? AND rowid %2 ?").arg(col, cmp) +
                               orderBySql(forward) + QStringLiteral(" LIMIT 1"));
    same.addBindValue(key);
    same.addBindValue(m_rowid);
    exec(same);
    if (loadRow(same))
        return true;
    QSqlQuery& beyond = prepared(selectSql() + QStringLiteral(" WHERE %1 %2 ?").arg(col, cmp) + orderBySql(forward) +
                                 QStringLiteral(" LIMIT 1"));
    beyond.addBindValue(key);
    exec(beyond);
    return loadRow(beyond);
}

// A pending row is posted before any move; an inserted row nothing was typed
// into is dropped instead.
void Table::checkBrowseMode() {
    requireOpen();
    if (m_state == State::Edit || m_state == State::Insert) {
        if (m_modified)
            post();
        else
            cancel();
    }
}

// --- moving ----------------------------------------------------------------

bool Table::moveToEnd(bool toFirst) {
    QSqlQuery& q = prepared(selectSql() + orderBySql(toFirst) + QStringLiteral(" LIMIT 1"));
    exec(q);
    if (!loadRow(q)) {
        setNoRow();
        return false;
    }
    return true;
}

void Table::first() {
    checkBrowseMode();
    if (moveToEnd(true)) {
        m_recNo = 0;
        m_bof = true;
        m_eof = false;
    }
    emit currentChanged();
}

void Table::last() {
    checkBrowseMode();
    if (moveToEnd(false)) {
        m_recNo = m_count >= 0 ? m_count - 1 : -1;
        m_bof = false;
        m_eof = true;
    }
    emit currentChanged();
}

void Table::next() {
    checkBrowseMode();
    if (m_rowid == 0) {
        m_bof = m_eof = true;
        return;
    }
    if (step(true)) {
        if (m_recNo >= 0)
            ++m_recNo;
        m_bof = m_eof = false;
        emit currentChanged();
    } else {
        m_bof = false;
        m_eof = true;
    }
}

void Table::prior() {
    checkBrowseMode();
    if (m_rowid == 0) {
        m_bof = m_eof = true;
        return;
    }
    if (step(false)) {
        if (m_recNo >= 0)
            --m_recNo;
        m_bof = m_eof = false;
        emit currentChanged();
    } else {
        m_bof = true;
        m_eof = false;
    }
}

bool Table::isEmpty() const {
    return recordCount() == 0;
}

int Table::recordCount() const {
    requireOpen();
    if (m_count < 0) {
        QSqlQuery& q = prepared(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(m_schema.sqlName)));
        exec(q);
        m_count = q.next() ? q.value(0).toInt() : 0;
        q.finish();
    }
    return m_count;
}

int Table::recNo() const {
    if (!isOpen() || m_rowid == 0)
        return -1;
    if (m_recNo >= 0)
        return m_recNo;
    const QString from = QStringLiteral("SELECT count(*) FROM %1 WHERE ").arg(quoted(m_schema.sqlName));
    if (m_orderField < 0) {
        QSqlQuery& q = prepared(from + QStringLiteral("rowid < ?"));
        q.addBindValue(m_rowid);
        exec(q);
        m_recNo = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        return m_recNo;
    }
    const QString col = orderColumnSql();
    const QVariant key = m_row.value(m_orderField);
    QSqlQuery& less = prepared(from + col + QStringLiteral(" < ?"));
    less.addBindValue(key);
    exec(less);
    int n = less.next() ? less.value(0).toInt() : 0;
    less.finish();
    QSqlQuery& same = prepared(from + col + QStringLiteral(" = ? AND rowid < ?"));
    same.addBindValue(key);
    same.addBindValue(m_rowid);
    exec(same);
    n += same.next() ? same.value(0).toInt() : 0;
    same.finish();
    m_recNo = n;
    return n;
}

void Table::moveTo(int position) {
    checkBrowseMode();
    const int count = recordCount();
    if (count == 0) {
        setNoRow();
        emit currentChanged();
        return;
    }
    position = std::clamp(position, 0, count - 1);
    if (position == m_recNo && m_rowid != 0)
        return;
    QSqlQuery& q = prepared(selectSql() + orderBySql(true) + QStringLiteral(" LIMIT 1 OFFSET ?"));
    q.addBindValue(position);
    exec(q);
    if (loadRow(q)) {
        m_recNo = position;
        m_bof = position == 0;
        m_eof = position == count - 1;
    }
    emit currentChanged();
}

qint64 Table::bookmark() const {
    return m_state == State::Insert ? 0 : m_rowid;
}

bool Table::gotoBookmark(qint64 bookmark) {
    checkBrowseMode();
    QSqlQuery& q = prepared(selectSql() + QStringLiteral(" WHERE rowid = ?"));
    q.addBindValue(bookmark);
    exec(q);
    if (!loadRow(q))
        return false;
    m_recNo = -1;
    m_bof = m_eof = false;
    emit currentChanged();
    return true;
}

QVector<Table::Row> Table::rows(int from, int count) const {
    requireOpen();
    QVector<Row> out;
    if (count <= 0)
        return out;
    QSqlQuery& q = prepared(selectSql() + orderBySql(true) + QStringLiteral(" LIMIT ? OFFSET ?"));
    q.addBindValue(count);
    q.addBindValue(std::max(from, 0));
    exec(q);
    while (q.next()) {
        Row row;
        row.bookmark = q.value(0).toLongLong();
        row.values.resize(m_schema.fields.size());
        for (int i = 0; i < m_schema.fields.size(); ++i)
            row.values[i] = q.value(i + 1);
        out.push_back(std::move(row));
    }
    q.finish();
    return out;
}

// --- editing ---------------------------------------------------------------

void Table::append() {
    checkBrowseMode();
    requireWritable();
    m_buffer.resize(m_schema.fields.size());
    for (int i = 0; i < m_schema.fields.size(); ++i)
        m_buffer[i] = blankValue(m_schema.fields[i]);
    m_changed.fill(false, m_schema.fields.size());
    m_snapshot.clear();
    m_modified = false;
    setState(State::Insert);
    emit currentChanged();
}

void Table::edit() {
    requireOpen();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    // A read-only table is only shown: every change says why when it is made.
    if (m_readOnly)
        return;
    if (m_rowid == 0) {
        append();
        return;
    }
    // The snapshot a post compares against is taken at the first change, not
    // here: a row that is only shown in edit state never conflicts.
    m_buffer = m_row;
    m_snapshot.clear();
    m_changed.fill(false, m_schema.fields.size());
    m_modified = false;
    setState(State::Edit);
}

bool Table::readStored(QVector<QVariant>& into) const {
    if (m_rowid == 0)
        return false;
    QSqlQuery& q = prepared(selectSql() + QStringLiteral(" WHERE rowid = ?"));
    q.addBindValue(m_rowid);
    exec(q);
    if (!q.next()) {
        q.finish();
        return false;
    }
    into.resize(m_schema.fields.size());
    for (int i = 0; i < m_schema.fields.size(); ++i)
        into[i] = q.value(i + 1);
    q.finish();
    return true;
}

// The first change of a stored row: the row is read again, so the edit starts
// from what is stored now and the post compares against exactly that.
// Answers the fields another program changed since the row was shown.
QList<int> Table::beginChange() {
    QList<int> refreshed;
    QVector<QVariant> stored;
    if (readStored(stored)) {
        for (int i = 0; i < stored.size(); ++i)
            if (!sameValue(m_row.value(i), stored[i]))
                refreshed << i;
        m_row = stored;
    }
    m_buffer = m_row;
    m_snapshot = m_row;
    m_changed.fill(false, m_schema.fields.size());
    return refreshed;
}

QString Table::rowLabel(const QVector<QVariant>&) const {
    return QStringLiteral("テーブル「%1」のこの行").arg(m_displayName);
}

QStringList Table::changedFieldNames() const {
    QStringList names;
    for (int i = 0; i < m_changed.size(); ++i)
        if (m_changed[i])
            names << m_schema.fields[i].name;
    return names;
}

void Table::conflict(const QStringList& fields, bool deleted, const QVector<QVariant>& stored) {
    const QVector<QVariant> typed = m_buffer;
    const QString who = rowLabel(deleted ? m_row : stored);
    if (deleted) {
        // Nothing to put the values back over: they stay as a new row, which
        // the next save stores deliberately.
        m_buffer = typed;
        for (int i = 0; i < m_schema.fields.size(); ++i) {
            if (m_schema.fields[i].type == FieldType::AutoInc)
                m_buffer[i] = blankValue(m_schema.fields[i]);
            else
                m_changed[i] = true;
        }
        m_snapshot.clear();
        m_modified = true;
        setState(State::Insert);
        emit currentChanged();
        throw ConflictError(QStringLiteral("%1は別のプログラムで削除されています。入力した内容は画面に残してあります。"
                                           "もう一度登録すると新しい行として保存し、取消で入力を破棄します。")
                                .arg(who));
    }
    // The row as stored now, with what was typed put back over it.
    m_row = stored;
    m_snapshot = stored;
    m_buffer = stored;
    for (int i = 0; i < m_changed.size(); ++i)
        if (m_changed[i])
            m_buffer[i] = typed[i];
    m_modified = true;
    setState(State::Edit);
    emit currentChanged();
    QStringList quotedNames;
    for (const QString& f : fields)
        quotedNames << QStringLiteral("「%1」").arg(f);
    throw ConflictError(QStringLiteral("%1の%2は別のプログラムで変更されています。入力した内容は画面に残してあります。"
                                       "もう一度登録するとこの内容で保存し、取消で入力を破棄します。")
                            .arg(who, quotedNames.join(QString())));
}

void Table::refresh() {
    requireOpen();
    if (m_state == State::Insert || m_rowid == 0)
        return;
    QVector<QVariant> stored;
    const bool exists = readStored(stored);
    if (m_state == State::Browse || !m_modified) {
        if (!exists) {
            // Deleted meanwhile: the row that took its place.
            const bool wasEdit = m_state == State::Edit;
            m_buffer.clear();
            setState(State::Browse);
            m_recNo = -1;
            if (!step(true) && !step(false))
                setNoRow();
            if (wasEdit && m_rowid != 0)
                edit();
            emit contentChanged();
            emit currentChanged();
            return;
        }
        bool differs = false;
        for (int i = 0; i < stored.size(); ++i)
            differs = differs || !sameValue(m_row.value(i), stored[i]);
        if (differs) {
            m_row = stored;
            if (m_state == State::Edit)
                m_buffer = stored;
            emit currentChanged();
        }
        return;
    }
    if (!exists)
        conflict(changedFieldNames(), true, {});
    QStringList clashes;
    for (int i = 0; i < m_changed.size(); ++i)
        if (m_changed[i] && !sameValue(stored[i], m_snapshot.value(i)) && !sameValue(stored[i], m_buffer[i]))
            clashes << m_schema.fields[i].name;
    if (!clashes.isEmpty())
        conflict(clashes, false, stored);
    bool differs = false;
    for (int i = 0; i < stored.size(); ++i) {
        if (!m_changed.value(i) && !sameValue(m_buffer[i], stored[i])) {
            m_buffer[i] = stored[i];
            differs = true;
        }
    }
    m_row = stored;
    m_snapshot = stored;
    if (differs)
        emit currentChanged();
}

void Table::post() {
    requireOpen();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    const bool inserting = m_state == State::Insert;
    if (!inserting && !m_modified) {
        // Only shown, never changed: nothing to store and nothing to compare.
        m_buffer.clear();
        m_changed.clear();
        m_snapshot.clear();
        setState(State::Browse);
        refresh();
        emit currentChanged();
        return;
    }
    requireWritable();
    // Every value is converted and checked before anything is written, so a
    // refused field leaves the table exactly as it was.
    QVector<QVariant> values(m_schema.fields.size());
    QList<int> written;
    for (int i = 0; i < m_schema.fields.size(); ++i) {
        const Field& f = m_schema.fields[i];
        if (f.type == FieldType::AutoInc)
            continue;
        // An edit writes only the fields it changed: another program's change
        // to any other field stays.
        if (!inserting && !m_changed.value(i))
            continue;
        values[i] = checkedValue(f, m_buffer[i]);
        written << i;
    }
    if (!inserting && written.isEmpty()) {
        m_modified = false;
        post();
        return;
    }

    qint64 rowid = m_rowid;
    // Another program that stored the same value as typed is no conflict:
    // the comparison is made again against what it stored.
    for (int attempt = 0;; ++attempt) {
        QString sql;
        QVector<QVariant> binds;
        QStringList columns;
        for (int i : written) {
            columns << quoted(m_schema.fields[i].name);
            binds << values[i];
        }
        if (inserting) {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_schema.sqlName), columns.join(u','), marks.join(u','));
        } else {
            // Each written field must still hold what this edit read at its
            // first change, or another program changed it meanwhile.
            QStringList sets, unchanged;
            for (const QString& c : columns) {
                sets << c + QStringLiteral(" = ?");
                unchanged << c + QStringLiteral(" IS ?");
            }
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? AND %3")
                      .arg(quoted(m_schema.sqlName), sets.join(u','), unchanged.join(QStringLiteral(" AND ")));
            binds << m_rowid;
            for (int i : written)
                binds << m_snapshot.value(i);
        }

        bool clash = false, gone = false;
        QVector<QVariant> stored;
        execSql(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            QSqlQuery& q = prepared(sql);
            for (const QVariant& v : binds)
                q.addBindValue(v);
            exec(q);
            if (inserting) {
                rowid = q.lastInsertId().toLongLong();
            } else if (q.numRowsAffected() == 0) {
                clash = true;
            }
            q.finish();
            if (clash) {
                gone = !readStored(stored);
                execSql(QStringLiteral("ROLLBACK"));
            } else {
                execSql(QStringLiteral("COMMIT"));
            }
        } catch (...) {
            QSqlQuery rollback(database());
            rollback.exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        if (!clash)
            break;
        if (gone)
            conflict(changedFieldNames(), true, {});
        QStringList clashes;
        for (int i : written)
            if (!sameValue(stored[i], m_snapshot.value(i)) && !sameValue(stored[i], values[i]))
                clashes << m_schema.fields[i].name;
        if (!clashes.isEmpty() || attempt > 0) {
            if (clashes.isEmpty())
                for (int i : written)
                    clashes << m_schema.fields[i].name;
            conflict(clashes, false, stored);
        }
        for (int i : written)
            m_snapshot[i] = stored[i];
    }

    m_buffer.clear();
    m_changed.clear();
    m_snapshot.clear();
    m_modified = false;
    invalidateCounts();
    m_rowid = rowid;
    QSqlQuery& q = prepared(selectSql() + QStringLiteral(" WHERE rowid = ?"));
    q.addBindValue(rowid);
    exec(q);
    if (!loadRow(q))
        setNoRow();
    else
        m_bof = m_eof = false;
    setState(State::Browse);
    emit contentChanged();
    emit currentChanged();
}

void Table::cancel() {
    requireOpen();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    m_buffer.clear();
    m_changed.clear();
    m_snapshot.clear();
    m_modified = false;
    setState(State::Browse);
    // The row as stored now; one deleted meanwhile gives way to its neighbour.
    QVector<QVariant> stored;
    if (m_rowid != 0) {
        if (readStored(stored)) {
            m_row = stored;
        } else {
            m_recNo = -1;
            if (!step(true) && !step(false))
                setNoRow();
            emit contentChanged();
        }
    }
    emit currentChanged();
}

void Table::remove() {
    requireOpen();
    requireWritable();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    requireWritable();
    if (m_rowid == 0)
        return;  // an empty table: nothing to delete
    m_buffer.clear();
    m_changed.clear();
    m_snapshot.clear();
    m_modified = false;
    setState(State::Browse);

    execSql(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QSqlQuery& q = prepared(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_schema.sqlName)));
        q.addBindValue(m_rowid);
        exec(q);
        q.finish();
        execSql(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery rollback(database());
        rollback.exec(QStringLiteral("ROLLBACK"));
        throw;
    }

    const int oldRecNo = m_recNo;
    m_count = -1;
    // The row that took its place: the next one, or the new last one.
    if (step(true)) {
        m_recNo = oldRecNo;
        m_bof = m_eof = false;
    } else if (step(false)) {
        m_recNo = oldRecNo > 0 ? oldRecNo - 1 : -1;
        m_bof = false;
        m_eof = true;
    } else {
        setNoRow();
    }
    emit contentChanged();
    emit currentChanged();
}

// --- fields ----------------------------------------------------------------

int Table::fieldIndex(const QString& field) const {
    return m_schema.indexOf(field);
}

QVariant Table::value(int index) const {
    requireOpen();
    if (index < 0 || index >= m_schema.fields.size())
        throw StoreError(QStringLiteral("テーブル「%1」に項目番号 %2 はありません。").arg(m_displayName).arg(index));
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.value(index);
    return m_row.value(index);
}

QVariant Table::value(const QString& field) const {
    const int index = fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("テーブル「%1」に項目「%2」はありません。").arg(m_displayName, field));
    return value(index);
}

QString Table::text(const QString& field) const {
    return normalised(value(field));
}

void Table::setValue(const QString& field, const QVariant& value) {
    requireOpen();
    const int index = fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("テーブル「%1」に項目「%2」はありません。").arg(m_displayName, field));
    const Field& f = m_schema.fields[index];
    if (f.type == FieldType::AutoInc)
        throw StoreError(QStringLiteral("「%1」は登録のときに自動で番号が付くので、変更できません。").arg(f.name));
    if (f.type == FieldType::Text || f.type == FieldType::Memo) {
        const QString why = unfitCharacters(value.toString(), f.type == FieldType::Memo);
        if (!why.isEmpty())
            throw StoreError(QStringLiteral("「%1」%2 この内容は入力できません。").arg(f.name, why));
    }
    requireWritable();
    if (m_state == State::Browse && m_rowid == 0)
        edit();  // an empty table: a new row
    if (m_state == State::Browse || (m_state == State::Edit && !m_modified)) {
        if (m_state == State::Edit && sameValue(m_buffer[index], value))
            return;
        // The first change: the row is read again and becomes the snapshot.
        // The new value is in the buffer before the state changes, so whoever
        // refreshes on stateChanged already sees it: a control being typed in
        // is never handed the old value back.
        const QList<int> refreshed = beginChange();
        const bool changes = !sameValue(m_buffer[index], value);
        if (changes) {
            m_buffer[index] = value;
            m_changed[index] = true;
            m_modified = true;
        }
        setState(State::Edit);
        for (int i : refreshed)
            if (i != index)
                emit valueChanged(m_schema.fields[i].name);
        if (changes)
            emit valueChanged(f.name);
        return;
    }
    if (sameValue(m_buffer[index], value))
        return;
    m_buffer[index] = value;
    if (index < m_changed.size())
        m_changed[index] = true;
    m_modified = true;
    emit valueChanged(f.name);
}

// --- keys and orders -------------------------------------------------------

bool Table::landOnFound(QSqlQuery& q) {
    // Stay put when the search found nothing: keep the current row as it is.
    const qint64 oldRowid = m_rowid;
    const QVector<QVariant> oldRow = m_row;
    if (!loadRow(q)) {
        m_rowid = oldRowid;
        m_row = oldRow;
        return false;
    }
    m_recNo = -1;
    m_bof = m_eof = false;
    emit currentChanged();
    return true;
}

bool Table::findKey(const QVariant& key) {
    checkBrowseMode();
    QString sql;
    if (m_orderField < 0) {
        if (m_schema.primaryKey.isEmpty())
            throw StoreError(QStringLiteral("テーブル「%1」にはキーがないため検索できません。").arg(m_displayName));
        sql = selectSql() + QStringLiteral(" WHERE rowid = ?");
    } else {
        sql = selectSql() + QStringLiteral(" WHERE %1 = ?").arg(orderColumnSql()) + orderBySql(true) +
              QStringLiteral(" LIMIT 1");
    }
    QSqlQuery& q = prepared(sql);
    q.addBindValue(key);
    exec(q);
    return landOnFound(q);
}

void Table::findNearest(const QVariant& key) {
    checkBrowseMode();
    QString sql;
    if (m_orderField < 0) {
        if (m_schema.primaryKey.isEmpty())
            throw StoreError(QStringLiteral("テーブル「%1」にはキーがないため検索できません。").arg(m_displayName));
        sql = selectSql() + QStringLiteral(" WHERE rowid >= ?") + orderBySql(true) + QStringLiteral(" LIMIT 1");
    } else {
        sql = selectSql() + QStringLiteral(" WHERE %1 >= ?").arg(orderColumnSql()) + orderBySql(true) +
              QStringLiteral(" LIMIT 1");
    }
    QSqlQuery& q = prepared(sql);
    q.addBindValue(m_orderField < 0 ? QVariant(key.toLongLong()) : key);
    exec(q);
    if (!landOnFound(q))
        last();  // every key is less: the last row in key order
}

bool Table::locate(const QStringList& fields, const QVariantList& values) {
    checkBrowseMode();
    QStringList terms;
    for (const QString& name : fields) {
        const int index = fieldIndex(name);
        if (index < 0)
            throw StoreError(QStringLiteral("テーブル「%1」に項目「%2」はありません。").arg(m_displayName, name));
        terms << quoted(m_schema.fields[index].name) + QStringLiteral(" = ? COLLATE BINARY");
    }
    QSqlQuery& q = prepared(selectSql() + QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")) +
                            orderBySql(true) + QStringLiteral(" LIMIT 1"));
    for (const QVariant& v : values)
        q.addBindValue(v);
    exec(q);
    return landOnFound(q);
}

bool Table::findContaining(const QString& field, const QString& text, bool afterCurrent) {
    checkBrowseMode();
    const int index = fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("テーブル「%1」に項目「%2」はありません。").arg(m_displayName, field));
    QString pattern = text;
    pattern.replace(u'\\', QStringLiteral("\\\\"));
    pattern.replace(u'%', QStringLiteral("\\%"));
    pattern.replace(u'_', QStringLiteral("\\_"));
    pattern = u'%' + pattern + u'%';
    const QString contains = quoted(m_schema.fields[index].name) + QStringLiteral(" LIKE ? ESCAPE '\\'");
    auto probe = [&](const QString& where, const QVariantList& binds) {
        QSqlQuery& q = prepared(selectSql() + QStringLiteral(" WHERE ") + where + orderBySql(true) +
                                QStringLiteral(" LIMIT 1"));
        for (const QVariant& v : binds)
            q.addBindValue(v);
        exec(q);
        return landOnFound(q);
    };
    if (!afterCurrent || m_rowid == 0)
        return probe(contains, {pattern});
    if (m_orderField < 0)
        return probe(contains + QStringLiteral(" AND rowid > ?"), {pattern, m_rowid});
    // Two index-friendly probes, as step() makes them: the same key with a
    // later rowid, then the keys after it. One OR condition would make the
    // database sort every later match first.
    const QString col = orderColumnSql();
    const QVariant key = m_row.value(m_orderField);
    return probe(contains + QStringLiteral(" AND %1 = ? AND rowid > ?").arg(col), {pattern, key, m_rowid}) ||
           probe(contains + QStringLiteral(" AND %1 > ?").arg(col), {pattern, key});
}

void Table::setIndex(const QString& indexName) {
    checkBrowseMode();
    if (indexName.isEmpty()) {
        m_indexName.clear();
        m_orderField = m_schema.primaryKey.isEmpty() ? -1 : m_schema.indexOf(m_schema.primaryKey);
        if (m_orderField >= 0 && m_schema.fields[m_orderField].type == FieldType::AutoInc)
            m_orderField = -1;
        m_orderNoCase = false;
    } else {
        const auto it = m_indexFields.constFind(indexName.toLower());
        if (it == m_indexFields.constEnd())
            throw StoreError(QStringLiteral("テーブル「%1」に索引「%2」はありません。").arg(m_displayName, indexName));
        m_indexName = indexName;
        m_orderField = *it;
        m_orderNoCase = true;
    }
    m_recNo = -1;
    if (m_rowid == 0)
        moveToEnd(true);
    emit contentChanged();
    emit currentChanged();
}

QStringList Table::indexNames() const {
    requireOpen();
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL ORDER BY name"));
    q.addBindValue(m_schema.sqlName);
    if (!q.exec())
        throw sqlError(q.lastError());
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

void Table::ensureIndex(const QString& indexName, const QString& field) {
    requireOpen();
    const int index = fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("テーブル「%1」に項目「%2」はありません。").arg(m_displayName, field));
    if (!indexNames().contains(indexName, Qt::CaseInsensitive))
        execSql(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3 COLLATE NOCASE)")
                    .arg(quoted(indexName), quoted(m_schema.sqlName), quoted(m_schema.fields[index].name)));
    m_indexFields.insert(indexName.toLower(), index);
}

}  // namespace zevavir::store

// --- whole-table transfer --------------------------------------------------

namespace zevavir::store {

void Table::forEachRow(const std::function<void(const QVector<QVariant>& values)>& visit) const {
    requireOpen();
    // The primary order, whatever order the windows show.
    int keyField = m_schema.primaryKey.isEmpty() ? -1 : m_schema.indexOf(m_schema.primaryKey);
    if (keyField >= 0 && m_schema.fields[keyField].type == FieldType::AutoInc)
        keyField = -1;
    const QString order = keyField < 0 ? QStringLiteral(" ORDER BY rowid")
                                       : QStringLiteral(" ORDER BY %1 COLLATE BINARY, rowid")
                                             .arg(quoted(m_schema.fields[keyField].name));
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(selectSql() + order))
        throw sqlError(q.lastError());
    QVector<QVariant> values(m_schema.fields.size());
    while (q.next()) {
        for (int i = 0; i < values.size(); ++i)
            values[i] = q.value(i + 1);
        visit(values);
    }
}

qint64 Table::nextAutoNumber() const {
    requireOpen();
    QSqlQuery q(database());
    // AUTOINCREMENT never gives a number twice: the sequence remembers the
    // numbers of deleted rows too.
    q.prepare(QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                             "coalesce((SELECT max(rowid) FROM %1), 0))")
                  .arg(quoted(m_schema.sqlName)));
    q.addBindValue(m_schema.sqlName);
    if (!q.exec()) {
        // No sqlite_sequence yet: nothing was ever inserted.
        QSqlQuery m(database());
        if (!m.exec(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(quoted(m_schema.sqlName))) || !m.next())
            throw sqlError(m.lastError());
        return m.value(0).toLongLong() + 1;
    }
    return q.next() ? q.value(0).toLongLong() + 1 : 1;
}

void Table::insertRows(const std::function<bool(QVector<QVariant>& values)>& next) {
    checkBrowseMode();
    requireWritable();
    QStringList columns, marks;
    for (const Field& f : m_schema.fields) {
        columns << quoted(f.name);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(m_schema.sqlName), columns.join(u','), marks.join(u','));
    QVector<QVariant> values(m_schema.fields.size());
    // A large batch touches every index page: with the default page cache
    // SQLite writes pages out and reads them back many times over before
    // the commit. The cache grows only as far as the batch needs it.
    int cacheSize = 0;
    {
        QSqlQuery c(database());
        if (c.exec(QStringLiteral("PRAGMA cache_size")) && c.next())
            cacheSize = c.value(0).toInt();
    }
    execSql(QStringLiteral("PRAGMA cache_size = -262144"));  // KiB: up to 256 MiB
    struct RestoreCache {
        const Table& t;
        int size;
        ~RestoreCache() {
            QSqlQuery c(t.database());
            c.exec(QStringLiteral("PRAGMA cache_size = %1").arg(size));
        }
    } restoreCache{*this, cacheSize};
    execSql(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Into an empty table, sorting each index once after the rows are in
        // is several times faster than growing twelve indexes row by row. The
        // indexes are dropped and made again inside the transaction, so a
        // failure or a crash leaves them as they were.
        QStringList remake;
        if (recordCount() == 0) {
            const QStringList existing = indexNames();
            for (const IndexDef& index : m_schema.indexes) {
                if (!existing.contains(index.name, Qt::CaseInsensitive))
                    continue;
                execSql(QStringLiteral("DROP INDEX %1").arg(quoted(index.name)));
                remake << QStringLiteral("CREATE INDEX %1 ON %2 (%3 COLLATE NOCASE)")
                              .arg(quoted(index.name), quoted(m_schema.sqlName),
                                   quoted(m_schema.fields[m_schema.indexOf(index.field)].name));
            }
        }
        QSqlQuery& q = prepared(sql);
        while (next(values)) {
            if (values.size() != m_schema.fields.size())
                throw StoreError(QStringLiteral("テーブル「%1」の項目の数が合いません。").arg(m_displayName));
            for (int i = 0; i < values.size(); ++i) {
                const Field& f = m_schema.fields[i];
                if (f.type == FieldType::AutoInc) {
                    bool ok = false;
                    const qlonglong n = values[i].toLongLong(&ok);
                    if (!ok || n < 1)
                        throw StoreError(QStringLiteral("「%1」は 1 以上の整数でなければなりません（「%2」）。")
                                             .arg(f.name, values[i].toString()));
                    q.addBindValue(n);
                } else {
                    q.addBindValue(checkedValue(f, values[i]));
                }
            }
            exec(q);
        }
        q.finish();
        for (const QString& create : remake)
            execSql(create);
        execSql(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery rollback(database());
        rollback.exec(QStringLiteral("ROLLBACK"));
        invalidateCounts();
        throw;
    }
    invalidateCounts();
    setNoRow();
    first();
    emit contentChanged();
}

}  // namespace zevavir::store
