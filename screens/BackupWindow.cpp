/*
 * Shows the backup-and-restore window. Each time it is shown it lists the backups in the backup
 * folder and, for a selected client-register backup, the clients in it matching a name. Three
 * actions change data: a manual backup; a restore of a whole table from the selected copy; and the
 * return of selected clients into the current register. Around every file change, the table the
 * program holds open is closed and then reopened. copies_ is filled by refresh, and copylist's row
 * numbers index into it.
 */
#include "screens/BackupWindow.h"

#include <algorithm>

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QTableWidget>

#include "app/ProgramContext.h"
#include "app/WidgetMessages.h"
#include "screens/BackupSettings.h"
#include "screens/SettingsFile.h"
#include "store/MansionTable.h"
#include "store/Restore.h"
#include "store/Table.h"
#include "store/TextTable.h"
#include "widgets/ShapeButton.h"

namespace zevavir {

namespace {

// The window cannot be resized; setFixedSize uses these.
constexpr int kWidth = 760, kHeight = 560;

// A yellow label at a fixed position, returned so callers can restyle it or set a buddy.
QLabel* caption(const QString& text, const QRect& r, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: #ffff80; font-size: 14px;"));
    l->setGeometry(r);
    return l;
}

// A read-only table with whole-row selection and one column per header. The last column stretches,
// so no horizontal scroll bar is needed.
QTableWidget* list(const QString& name, const QStringList& headers, const QRect& r, QWidget* parent)
{
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setStyleSheet(QStringLiteral("QTableWidget { background: white; color: black; font-size: 13px; }"));
    return t;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

// What the practitioner calls each table.
QString tableTitle(const store::TableLocation& t)
{
    // Matching is by folder only; any location other than the four named falls through to the
    // 27-mansion title.
    if (t.folder == store::personLocation().folder)
        return QStringLiteral("顧客名簿");
    if (t.folder == store::textLocation().folder)
        return QStringLiteral("文章データ");
    if (t.folder == store::siblingTextLocation().folder)
        return QStringLiteral("文章データ（２）");
    if (t.folder == store::compatibilityTextLocation().folder)
        return QStringLiteral("相性文章データ");
    return QStringLiteral("２７宿データ");
}

// At 1 MB and above, one decimal in MB: 1572864 bytes gives "1.5 MB". Below that, whole KB rounded
// up: 1 byte gives "1 KB" and 0 gives "0 KB".
QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
    return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KB");
}

// The open table of the program that lives in this location's file.
store::Table* openTableFor(ProgramContext& ctx, const store::TableLocation& t)
{
    // Same folder matching as tableTitle, with the mansion table as the fallback. The pointer may
    // be null, so callers check it before use.
    if (t.folder == store::personLocation().folder)
        return ctx.person;
    if (t.folder == store::textLocation().folder)
        return static_cast<store::Table*>(ctx.bunsyo);
    if (t.folder == store::siblingTextLocation().folder)
        return static_cast<store::Table*>(ctx.bunsyo2);
    if (t.folder == store::compatibilityTextLocation().folder)
        return static_cast<store::Table*>(ctx.aisyo);
    return static_cast<store::Table*>(ctx.runa);
}

}  // namespace

// An empty iniPath means the program's own settings file.
BackupWindow::BackupWindow(ProgramContext& ctx, QString iniPath, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx), iniPath_(iniPath.isEmpty() ? settingsFilePath() : std::move(iniPath))
{
    setObjectName(QStringLiteral("backupfrm"));
    setWindowTitle(QStringLiteral("バックアップと復元"));
    setAccessibleName(windowTitle());
    setFixedSize(kWidth, kHeight);
    // Autofill is needed for the black Window colour in the palette to be painted.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    caption(QStringLiteral("バックアップ（新しい順）"), QRect(20, 10, 400, 22), this);
    folderlbl = caption(QString(), QRect(20, 32, 720, 20), this);
    folderlbl->setObjectName(QStringLiteral("folderlbl"));
    folderlbl->setStyleSheet(QStringLiteral("color: #c0c0c0; font-size: 12px;"));
    folderlbl->setTextInteractionFlags(Qt::TextSelectableByMouse);

    copylist = list(QStringLiteral("copylist"),
                    {QStringLiteral("日時"), QStringLiteral("内容"), QStringLiteral("大きさ"),
                     QStringLiteral("顧客数"), QStringLiteral("きっかけ")},
                    QRect(20, 56, 540, 210), this);
    // Single selection, so selectedCopy only has to read the first range.
    copylist->setSelectionMode(QAbstractItemView::SingleSelection);
    copylist->setColumnWidth(0, 150);
    copylist->setColumnWidth(1, 120);
    copylist->setColumnWidth(2, 75);
    copylist->setColumnWidth(3, 60);

    nowbtn = ShapeButton::create(QStringLiteral("nowbtn"), QStringLiteral("今すぐバックアップ"), QRect(576, 56, 164, 40), 14, this);
    restorebtn = ShapeButton::create(QStringLiteral("restorebtn"), QStringLiteral("このバックアップに戻す"),
                                     QRect(576, 112, 164, 40), 13, this);
    restorebtn->setColors(QColor(0x66, 0x00, 0x33), Qt::white, QColor(0xff, 0x99, 0xcc), Qt::black);
    closebtn = ShapeButton::create(QStringLiteral("closebtn"), QStringLiteral("閉じる"), QRect(576, 226, 164, 40), 14, this);

    caption(QStringLiteral("顧客を選んで戻す：上で顧客名簿のバックアップを選び、氏名で探して、戻す顧客を選んでください。"),
            QRect(20, 282, 720, 22), this)
        ->setStyleSheet(QStringLiteral("color: #ffff80; font-size: 13px;"));
    auto* whoCaption = caption(QStringLiteral("氏名"), QRect(20, 312, 40, 26), this);
    who = new QLineEdit(this);
    who->setObjectName(QStringLiteral("who"));
    who->setGeometry(64, 312, 300, 26);
    who->setStyleSheet(QStringLiteral("background: white; color: black; font-size: 14px;"));
    who->setAccessibleName(QStringLiteral("氏名"));
    whoCaption->setBuddy(who);
    searchbtn = ShapeButton::create(QStringLiteral("searchbtn"), QStringLiteral("検索"), QRect(376, 308, 100, 34), 14, this);

    clientlist = list(QStringLiteral("clientlist"),
                      {QStringLiteral("番号"), QStringLiteral("氏名"), QStringLiteral("生年月日"),
                       QStringLiteral("性別"), QStringLiteral("今の名簿")},
                      QRect(20, 352, 540, 190), this);
    // Extended selection lets several clients be returned in one action.
    clientlist->setSelectionMode(QAbstractItemView::ExtendedSelection);
    clientlist->setColumnWidth(0, 70);
    clientlist->setColumnWidth(1, 170);
    clientlist->setColumnWidth(2, 110);
    clientlist->setColumnWidth(3, 50);
    returnbtn = ShapeButton::create(QStringLiteral("returnbtn"), QStringLiteral("戻す"), QRect(576, 352, 164, 40), 14, this);
    returnbtn->setColors(QColor(0x00, 0x55, 0x33), Qt::white, QColor(0x99, 0xff, 0xcc), Qt::black);

    // The default question defaults to No; closing the box counts as no.
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };

    connect(nowbtn, &ShapeButton::clicked, this, &BackupWindow::nowbtnClick);
    connect(restorebtn, &ShapeButton::clicked, this, &BackupWindow::restorebtnClick);
    connect(closebtn, &ShapeButton::clicked, this, &QWidget::hide);
    connect(searchbtn, &ShapeButton::clicked, this, &BackupWindow::searchbtnClick);
    connect(who, &QLineEdit::returnPressed, this, &BackupWindow::searchbtnClick);
    connect(returnbtn, &ShapeButton::clicked, this, &BackupWindow::returnbtnClick);
    // Selecting a backup drives the client list and the state of the search and return buttons.
    connect(copylist, &QTableWidget::itemSelectionChanged, this, &BackupWindow::copySelected);

    // Centred on the available area of its screen, when it has one.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

QString BackupWindow::folder() const
{
    return store::backupFolder(ctx_.userDataFolder);
}

store::BackupPolicy BackupWindow::policy() const
{
    return readBackupPolicy(iniPath_);
}

void BackupWindow::say(const QString& text)
{
    showMessage(*ctx_.messages, text);
}

void BackupWindow::showEvent(QShowEvent* e)
{
    // Refreshed before the base handler, so the lists are current every time the window appears.
    refresh();
    QWidget::showEvent(e);
}

void BackupWindow::refresh()
{
    // The budget is shown in whole MB by integer division.
    folderlbl->setText(QStringLiteral("保存先: %1（容量の上限 %2 MB）")
                           .arg(QDir::toNativeSeparators(folder()))
                           .arg(policy().budgetBytes / (1024 * 1024)));
    // copies_ is replaced here, so the selection is cleared and the client list emptied; their old
    // rows may no longer match.
    copies_ = store::listBackups(folder());
    copylist->clearSelection();
    copylist->setRowCount(int(copies_.size()));
    for (int row = 0; row < copies_.size(); ++row) {
        const store::BackupCopy& c = copies_[row];
        const int clients = store::clientCountOf(c.path);
        copylist->setItem(row, 0, cell(c.taken.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))));
        copylist->setItem(row, 1, cell(tableTitle(c.table)));
        copylist->setItem(row, 2, cell(sizeText(c.size), Qt::AlignRight | Qt::AlignVCenter));
        // A negative client count is shown as an empty cell.
        copylist->setItem(row, 3, cell(clients < 0 ? QString() : QString::number(clients), Qt::AlignRight | Qt::AlignVCenter));
        copylist->setItem(row, 4, cell(c.reason));
    }
    clientlist->setRowCount(0);
}

const store::BackupCopy* BackupWindow::selectedCopy() const
{
    const QList<QTableWidgetSelectionRange> ranges = copylist->selectedRanges();
    // The returned pointer is into copies_ and stays valid only until the next refresh.
    if (ranges.isEmpty() || ranges.first().topRow() >= copies_.size())
        return nullptr;
    return &copies_[ranges.first().topRow()];
}

void BackupWindow::copySelected()
{
    clientlist->setRowCount(0);
    const store::BackupCopy* c = selectedCopy();
    // Search and return are enabled only for a client-register backup. Selecting one searches at
    // once with whatever name is typed.
    const bool isRegister = c && c->table.folder == store::personLocation().folder;
    searchbtn->setEnabled(isRegister);
    returnbtn->setEnabled(isRegister);
    if (isRegister)
        searchbtnClick();
}

void BackupWindow::nowbtnClick()
{
    // The list is refreshed before any message, so copies made before a failure still appear.
    const store::BackupReport report =
        store::backupTables(ctx_.userDataFolder, folder(), store::backupReason::manual, policy());
    refresh();
    // Three outcomes: problems; nothing copied because no data changed since the last backup; or
    // the number of files copied.
    if (!report.ok())
        say(QStringLiteral("バックアップに失敗しました。それまでのバックアップはそのまま残っています。\n") + report.problems.join(u'\n'));
    else if (report.copied.isEmpty())
        say(QStringLiteral("前回のバックアップから変わったデータはありません。"));
    else
        say(QStringLiteral("バックアップしました（%1 個のファイル）。").arg(report.copied.size()));
}

void BackupWindow::restorebtnClick()
{
    const store::BackupCopy* selected = selectedCopy();
    if (!selected) {
        say(QStringLiteral("戻すバックアップを一覧から選んでください。"));
        return;
    }
    // Taken by value, because refresh replaces copies_ and the pointer would dangle.
    const store::BackupCopy copy = *selected;
    if (!confirm(QStringLiteral("「%1」を %2 のバックアップの状態に戻します。\n"
                                "今の状態は先にバックアップし、今のファイルも脇に残します。戻しますか？")
                     .arg(tableTitle(copy.table), copy.taken.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")))))
        return;

    // This program lets go of the table for the swap and takes it up again.
    store::Table* table = openTableFor(ctx_, copy.table);
    // Only an open table is closed. If closing fails, the restore stops before any file is
    // touched.
    const bool wasOpen = table && table->isOpen();
    if (wasOpen) {
        try {
            table->close();
        } catch (const store::StoreError& e) {
            say(e.message());
            return;
        }
    }
    // The restore runs whether or not the table was open. Its message is shown after refresh, even
    // if reopening fails.
    const store::RestoreResult result = store::restoreTable(ctx_.userDataFolder, copy.path, policy());
    if (wasOpen) {
        try {
            // Reopened under the same folder and table name. Every table except the mansion table
            // is put back into edit, as at start-up.
            table->open(ctx_.userDataFolder, copy.table.folder, copy.table.tableName);
            if (copy.table.folder != store::mansionLocation().folder)
                table->edit();  // as at start-up
        } catch (const store::StoreError& e) {
            // A reopen failure is shown, but the window still refreshes and reports the restore
            // result.
            say(e.message());
        }
    }
    refresh();
    say(result.message);
}

void BackupWindow::searchbtnClick()
{
    // Cleared first, so a failed or refused search leaves the list empty.
    clientlist->setRowCount(0);
    const store::BackupCopy* c = selectedCopy();
    if (!c || c->table.folder != store::personLocation().folder) {
        say(QStringLiteral("顧客名簿のバックアップを一覧から選んでください。"));
        return;
    }
    QList<store::CopiedClient> clients;
    try {
        // The current register's path is passed so that each found client can be marked as already
        // present (あり in the last column).
        clients = store::clientsInCopy(c->path, who->text(), store::personLocation().path(ctx_.userDataFolder));
    } catch (const store::StoreError& e) {
        say(e.message());
        return;
    }
    clientlist->setRowCount(int(clients.size()));
    for (int row = 0; row < clients.size(); ++row) {
        const store::CopiedClient& client = clients[row];
        auto* number = cell(QString::number(client.no), Qt::AlignRight | Qt::AlignVCenter);
        // The number is kept as data, not display text; returnbtnClick reads it back from here.
        number->setData(Qt::UserRole, client.no);
        clientlist->setItem(row, 0, number);
        clientlist->setItem(row, 1, cell(client.name));
        clientlist->setItem(row, 2, cell(client.birth));
        clientlist->setItem(row, 3, cell(client.sex));
        clientlist->setItem(row, 4, cell(client.inRegister ? QStringLiteral("あり") : QString()));
    }
}

void BackupWindow::returnbtnClick()
{
    const store::BackupCopy* selected = selectedCopy();
    QList<qint64> numbers;
    // One index per fully selected row, read from column 0.
    for (const QModelIndex& index : clientlist->selectionModel()->selectedRows(0))
        numbers << clientlist->item(index.row(), 0)->data(Qt::UserRole).toLongLong();
    if (!selected || numbers.isEmpty()) {
        say(QStringLiteral("戻す顧客を一覧から選んでください。"));
        return;
    }
    // The loop at the end compares placed[i] with numbers[i], so both are read in this ascending
    // order.
    std::sort(numbers.begin(), numbers.end());
    const QString copyPath = selected->path;
    const QString registerPath = store::personLocation().path(ctx_.userDataFolder);

    // If the current state cannot be backed up, nothing is changed and the register is left open.
    const store::BackupReport before = backupBeforeChange(ctx_.userDataFolder, store::backupReason::beforeRestore);
    if (!before.ok()) {
        say(QStringLiteral("今の状態をバックアップできなかったため、戻すのをやめました。\n") + before.problems.join(u'\n'));
        return;
    }
    // The register is closed (a pending row posted) so that it reads the
    // added clients afresh when it is opened again.
    store::Table* person = ctx_.person;
    const bool wasOpen = person && person->isOpen();
    if (wasOpen) {
        try {
            person->close();
        } catch (const store::StoreError& e) {
            say(e.message());
            return;
        }
    }
    QList<qint64> placed;
    QString failure;
    // A failure is kept rather than returned, so the register is still reopened below.
    try {
        placed = store::restoreClients(copyPath, registerPath, numbers);
    } catch (const store::StoreError& e) {
        failure = e.message();
    }
    if (wasOpen) {
        try {
            person->open(ctx_.userDataFolder, store::personLocation().folder, store::personLocation().tableName);
            // The register is moved to the first returned client's number.
            if (!placed.isEmpty())
                person->gotoBookmark(placed.first());
            person->edit();
        } catch (const store::StoreError& e) {
            // A reopen failure is appended to any restore failure on its own line.
            failure += (failure.isEmpty() ? QString() : QStringLiteral("\n")) + e.message();
        }
    }
    // On any failure, the window reports it and is not refreshed.
    if (!failure.isEmpty()) {
        say(failure);
        return;
    }
    QStringList renumbered;
    // With numbers {5, 9} and placed {5, 12}, one line reports that number 9 became 12.
    for (int i = 0; i < numbers.size(); ++i)
        if (placed[i] != numbers[i])
            renumbered << QStringLiteral("番号 %1 は使われていたため、番号 %2 になりました。").arg(numbers[i]).arg(placed[i]);
    QString text = QStringLiteral("%1 人の顧客を名簿に戻しました。").arg(placed.size());
    if (!renumbered.isEmpty())
        text += u'\n' + renumbered.join(u'\n');
    // Refreshed because the pre-restore backup just added a copy.
    refresh();
    say(text);
}

}  // namespace zevavir
