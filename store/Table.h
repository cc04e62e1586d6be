#pragma once
// One table in its own SQLite database file, seen through a current row the way
// the windows' bound controls and navigators expect it:
//
//  - state(): Inactive (closed), Browse, Edit (the current row is being
//    changed) or Insert (a new row not yet stored).
//  - first/prior/next/last move the current row in the current order; bof()
//    and eof() tell that a move hit the first or the last row (both are true on
//    an empty table). A move posts a pending edit; an inserted row nothing was
//    typed into (no setValue changed a value) is dropped instead.
//  - append() starts a new empty row in Insert state; edit() puts the current
//    row into Edit state (on an empty table it appends); post() stores the
//    pending row as one committed transaction (an explicit post stores even a
//    blank inserted row); cancel() discards it; remove() deletes the current row
//    (or abandons an inserted one) and lands on the next row, or the new last.
//    remove() on an empty table does nothing.
//  - value(field) / setValue(field, v): field names match without regard to
//    case. setValue in Browse state enters Edit first. Text fields are checked
//    at post: the JIS forms input methods type (〜 − ‖ ¢ £ ¬) become their code
//    page 932 forms, and a value longer than the field's size in code page 932
//    bytes, or with a character code page 932 cannot hold, is refused with a
//    message naming the field; nothing of that post is stored.
//  - findKey(key) goes to the row whose key (of the current index) equals key
//    and answers false, staying put, when there is none; findNearest(key) goes
//    to the first row in key order not less than key, or to the last row when
//    every key is less. Secondary indexes compare without regard to (ASCII)
//    case.
//  - setIndex(name) switches the current order to a named secondary index;
//    "" is the primary order (the primary key, or entry order without one).
//
// Every failure throws StoreError with a Japanese message. Every post runs in
// its own transaction on a database opened with synchronous=FULL and a
// write-ahead journal, so a crash or a power cut loses at most the post in
// flight, never a half row. A second program on the same file waits up to five
// seconds for a lock and then gets a message.
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "store/Schema.h"
#include "store/StoreError.h"

namespace zevavir::store {

enum class State { Inactive, Browse, Edit, Insert };

class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(Schema schema, QObject* parent = nullptr);
    ~Table() override;  // closes, discarding a pending row it cannot post

    const Schema& schema() const { return m_schema; }

    // Opens programFolder/folder/tableName (which must exist: see
    // ensureTables), checks its layout, ensures the schema's secondary
    // indexes, and lands on the first row in Browse state.
    void open(const QString& programFolder, const QString& folder, const QString& tableName);
    void open(const QString& filePath);
    // Posts a pending change (as a move would), then closes.
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    QString filePath() const { return m_path; }
    // "folder/tableName" as the messages name the table.
    QString displayName() const { return m_displayName; }

    State state() const { return m_state; }

    // How long a post waits for another program's lock before it gives up with
    // a message (default 5000 ms). Takes effect at the next open().
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }
    // The settings the open connection runs with, as SQLite reports them.
    struct Durability {
        QString journalMode;  // "wal"
        int synchronous = 0;  // 2 = FULL
        int busyTimeoutMs = 0;
    };
    Durability durability() const;

    // --- moving -----------------------------------------------------------
    void first();
    void prior();
    void next();
    void last();
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool isEmpty() const;
    int recordCount() const;   // rows stored (an unposted inserted row not counted)
    int recNo() const;         // 0-based position of the current row in the current order; -1 none
    void moveTo(int position); // go to the row at this position (grids); clamped
    // A stored row's identity (the SQLite rowid); 0 when there is no stored current row.
    qint64 bookmark() const;
    bool gotoBookmark(qint64 bookmark);

    // --- editing ----------------------------------------------------------
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    bool isModified() const { return m_modified; }
    // Brings the current row up to date with the file: fields this edit has not
    // changed take what another program stored meanwhile. Throws ConflictError
    // (the changed values kept, still in edit state) when another program
    // changed one of the fields this edit changed, or deleted the row.
    void refresh();

    // --- read-only ------------------------------------------------------------
    // A table that is damaged, or whose file or folder cannot be written, is
    // opened read-only: every change is refused with readOnlyReason().
    bool isReadOnly() const { return m_readOnly; }
    QString readOnlyReason() const { return m_readOnlyReason; }
    // Why the last open() failed ("" after a successful open).
    QString openFailure() const { return m_openFailure; }
    // What an action on a table that is not open tells the practitioner.
    QString notOpenMessage() const;

    // --- fields -----------------------------------------------------------
    int fieldIndex(const QString& field) const;  // case-insensitive; -1 when unknown
    QVariant value(const QString& field) const;  // throws on an unknown field or a closed table
    QVariant value(int fieldIndex) const;
    QString text(const QString& field) const;    // value as display text ("" for none)
    void setValue(const QString& field, const QVariant& value);

    // --- keys and orders --------------------------------------------------
    bool findKey(const QVariant& key);
    void findNearest(const QVariant& key);
    // The first row in the current order whose fields equal the values exactly
    // (binary comparison, no index needed); stays put and answers false when
    // no row matches.
    bool locate(const QStringList& fields, const QVariantList& values);
    // The first row in the current order whose field contains the text
    // (literally: % and _ are plain characters; ASCII case ignored), or with
    // `afterCurrent` the first such row after the current one. Stays put and
    // answers false when there is none.
    bool findContaining(const QString& field, const QString& text, bool afterCurrent);
    void setIndex(const QString& indexName);     // "" = primary order
    QString indexName() const { return m_indexName; }
    QStringList indexNames() const;              // the secondary indexes in the file
    // Makes sure a case-insensitive single-field secondary index exists.
    void ensureIndex(const QString& indexName, const QString& field);

    // Rows of the current order from position `from` (at most `count`), each
    // as bookmark + field values in schema order. For grids; no cursor move.
    struct Row {
        qint64 bookmark = 0;
        QVector<QVariant> values;
    };
    QVector<Row> rows(int from, int count) const;

    // --- whole-table transfer (export and import) ---------------------------
    // Every stored row in primary order (the primary key, or entry order), as
    // field values in schema order; the current row and order are untouched.
    void forEachRow(const std::function<void(const QVector<QVariant>& values)>& visit) const;
    // Stores rows in one transaction: `next` fills the values (schema order,
    // the auto-increment field included and given) and answers false when
    // there are no more. Each value is checked as a post checks it; any refusal
    // or key violation rolls everything back and throws. The sequence of the
    // auto-increment field moves past the numbers given. Lands on the first row.
    void insertRows(const std::function<bool(QVector<QVariant>& values)>& next);
    // The number the auto-increment field gives the next new row.
    qint64 nextAutoNumber() const;

signals:
    void currentChanged();                        // another row became current (or none)
    void stateChanged(zevavir::store::State state);
    void valueChanged(const QString& field);      // a field of the current row changed (setValue)
    void contentChanged();                        // rows were added, removed, changed or reordered

protected:
    QSqlDatabase database() const;
    // How the conflict message names a row ("客「山田」" and the like).
    virtual QString rowLabel(const QVector<QVariant>& values) const;

private:
    void requireOpen() const;
    void checkBrowseMode();              // post or drop a pending row before a move
    bool loadRow(QSqlQuery& q);          // current row := the query's next row
    bool landOnFound(QSqlQuery& q);      // a search's row becomes current; none: stay put
    void setNoRow();
    void setState(State s);
    QSqlQuery& prepared(const QString& sql) const;
    void exec(QSqlQuery& q) const;
    void execSql(const QString& sql) const;
    QString selectSql() const;
    QString orderColumnSql() const;      // "" for entry order (rowid)
    QString orderBySql(bool forward) const;
    bool step(bool forward);             // to the neighbouring row in the current order
    bool moveToEnd(bool toFirst);
    void invalidateCounts();
    StoreError sqlError(const QSqlError& e) const;
    void openConnection(bool readOnly);
    void openChecked(bool writable);
    void closeConnection();
    void becomeReadOnly(const QString& reason) const;
    void requireWritable() const;
    bool readStored(QVector<QVariant>& into) const;  // the current row as stored; false: gone
    QList<int> beginChange();            // the first change of a stored row: re-read it
    [[noreturn]] void conflict(const QStringList& fields, bool deleted, const QVector<QVariant>& stored);
    QStringList changedFieldNames() const;

    Schema m_schema;
    QString m_path, m_displayName, m_connection;
    State m_state = State::Inactive;
    QString m_indexName;           // "" primary
    int m_orderField = -1;         // field of the current order; -1 entry order (rowid)
    bool m_orderNoCase = false;
    qint64 m_rowid = 0;            // 0: no stored current row
    QVector<QVariant> m_row;       // stored values of the current row
    QVector<QVariant> m_buffer;    // values being edited (Edit, Insert)
    QVector<QVariant> m_snapshot;  // the row as read at this edit's first change
    QVector<bool> m_changed;       // fields this edit changed
    mutable bool m_readOnly = false;
    mutable QString m_readOnlyReason;
    QString m_openFailure;
    bool m_modified = false;
    int m_busyTimeoutMs = 5000;
    bool m_bof = true, m_eof = true;
    mutable int m_count = -1;      // cached; -1 unknown
    mutable int m_recNo = -1;      // cached; -1 unknown
    QHash<QString, int> m_indexFields;  // lower-case index name -> field
    mutable QHash<QString, QSqlQuery*> m_queries;
};

}  // namespace zevavir::store
