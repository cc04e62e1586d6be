#include "store/Table.h"

#include <algorithm>

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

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

void Table::open(const QString& filePath) {
    if (isOpen())
        close();
    m_path = filePath;
    const QFileInfo info(filePath);
    m_displayName = info.dir().dirName() + u'/' + info.fileName();
    if (!info.exists())
        throw StoreError(QStringLiteral("テーブル「%1」が見つかりません（%2）。").arg(m_displayName, filePath));
    if (!info.isFile())
        throw StoreError(QStringLiteral("テーブル「%1」はファイルではありません（%2）。").arg(m_displayName, filePath));

    m_connection = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        if (!db.open()) {
            const QString why = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            throw StoreError(QStringLiteral("テーブル「%1」を開けません（%2）。").arg(m_displayName, why));
        }
    }
    m_state = State::Browse;  // so the helpers below may run; undone on failure
    try {
        // Reading first: a damaged file or one that is not a database fails here,
        // before anything could be written to it.
        QSqlQuery info_(database());
        if (!info_.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_schema.sqlName))))
            throw StoreError(QStringLiteral("テーブル「%1」を開けません。ファイルが壊れているか、テーブルではありません。ファイルはそのまま残してあります（%2）。")
                                 .arg(m_displayName, info_.lastError().text()));
        QStringList columns;
        while (info_.next())
            columns << info_.value(1).toString();
        info_.finish();
        QStringList expected;
        for (const Field& f : m_schema.fields)
            expected << f.name;
        if (columns != expected)
            throw StoreError(QStringLiteral("テーブル「%1」の形式が違うため開けません。ファイルはそのまま残してあります。").arg(m_displayName));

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
        m_indexFields.clear();
        const QStringList existing = indexNames();
        QList<IndexDef> missing;
        for (const IndexDef& index : m_schema.indexes) {
            if (existing.contains(index.name, Qt::CaseInsensitive))
                m_indexFields.insert(index.name.toLower(), m_schema.indexOf(index.field));
            else
                missing << index;
        }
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
    } catch (...) {
        m_state = State::Inactive;
        qDeleteAll(m_queries);
        m_queries.clear();
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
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
    first();
    emit contentChanged();
}

void Table::close() {
    if (!isOpen())
        return;
    checkBrowseMode();
    qDeleteAll(m_queries);
    m_queries.clear();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    setNoRow();
    invalidateCounts();
    setState(State::Inactive);
    emit currentChanged();
    emit contentChanged();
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
    switch (code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return StoreError(QStringLiteral("テーブル「%1」はほかのプログラムが使用中です。しばらくしてからもう一度操作して下さい。").arg(name));
    case 19:  // SQLITE_CONSTRAINT
        return StoreError(QStringLiteral("テーブル「%1」に同じキーの行がすでにあります。この内容は登録しませんでした。").arg(name));
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return StoreError(QStringLiteral("テーブル「%1」が壊れているため読み書きできません。ファイルはそのまま残してあります。").arg(name));
    case 13:  // SQLITE_FULL
        return StoreError(QStringLiteral("ディスクがいっぱいのため、テーブル「%1」に書き込めませんでした。").arg(name));
    case 8:   // SQLITE_READONLY
    case 10:  // SQLITE_IOERR
    case 14:  // SQLITE_CANTOPEN
        return StoreError(QStringLiteral("テーブル「%1」に書き込めません（%2）。").arg(name, e.text()));
    default:
        return StoreError(QStringLiteral("テーブル「%1」でデータベースのエラーが起きました（%2）。").arg(name, e.text()));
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
    m_buffer.resize(m_schema.fields.size());
    for (int i = 0; i < m_schema.fields.size(); ++i)
        m_buffer[i] = blankValue(m_schema.fields[i]);
    m_modified = false;
    setState(State::Insert);
    emit currentChanged();
}

void Table::edit() {
    requireOpen();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_rowid == 0) {
        append();
        return;
    }
    m_buffer = m_row;
    m_modified = false;
    setState(State::Edit);
}

void Table::post() {
    requireOpen();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Every value is converted and checked before anything is written, so a
    // refused field leaves the table exactly as it was.
    QVector<QVariant> values(m_schema.fields.size());
    QStringList columns;
    QVector<QVariant> binds;
    for (int i = 0; i < m_schema.fields.size(); ++i) {
        const Field& f = m_schema.fields[i];
        if (f.type == FieldType::AutoInc)
            continue;
        values[i] = checkedValue(f, m_buffer[i]);
        columns << quoted(f.name);
        binds << values[i];
    }
    const bool inserting = m_state == State::Insert;
    QString sql;
    if (inserting) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(m_schema.sqlName), columns.join(u','), marks.join(u','));
    } else {
        QStringList sets;
        for (const QString& c : columns)
            sets << c + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(m_schema.sqlName), sets.join(u','));
        binds << m_rowid;
    }

    qint64 rowid = m_rowid;
    execSql(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QSqlQuery& q = prepared(sql);
        for (const QVariant& v : binds)
            q.addBindValue(v);
        exec(q);
        if (inserting) {
            rowid = q.lastInsertId().toLongLong();
        } else if (q.numRowsAffected() == 0) {
            q.finish();
            throw StoreError(QStringLiteral("テーブル「%1」のこの行は、ほかのプログラムで削除されています。この内容は登録しませんでした。")
                                 .arg(m_displayName));
        }
        q.finish();
        execSql(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery rollback(database());
        rollback.exec(QStringLiteral("ROLLBACK"));
        throw;
    }

    m_buffer.clear();
    m_modified = false;
    invalidateCounts();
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
    m_modified = false;
    setState(State::Browse);
    emit currentChanged();
}

void Table::remove() {
    requireOpen();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rowid == 0)
        return;  // an empty table: nothing to delete
    m_buffer.clear();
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
    auto same = [&](const QVariant& held) {
        return normalised(held) == normalised(value) && held.isNull() == value.isNull();
    };
    if (m_state == State::Browse && m_rowid != 0) {
        // The new value is in the buffer before the state changes, so whoever
        // refreshes on stateChanged already sees it: a control being typed in
        // is never handed the old value back.
        m_buffer = m_row;
        m_modified = false;
        const bool changes = !same(m_buffer[index]);
        if (changes) {
            m_buffer[index] = value;
            m_modified = true;
        }
        setState(State::Edit);
        if (changes)
            emit valueChanged(f.name);
        return;
    }
    if (m_state == State::Browse)
        edit();  // an empty table: a new row
    if (same(m_buffer[index]))
        return;
    m_buffer[index] = value;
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
