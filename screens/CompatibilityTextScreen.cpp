#include "screens/CompatibilityTextScreen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/FieldBinding.h"
#include "app/ProgramContext.h"
#include "app/WidgetMessages.h"
#include "reports/CompatibilitySheet.h"
#include "reports/ReportFonts.h"
#include "reports/TextFit.h"
#include "store/CompatibilityTexts.h"
#include "store/StoreError.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir {

TCompatibilityTextScreen::TCompatibilityTextScreen(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), table_(std::make_unique<store::TextTable>()) {
    setObjectName(QStringLiteral("TCompatibilityTextScreen"));
    setWindowTitle(QStringLiteral("相性の文章データの修正"));
    resize(760, 480);

    keys = new QListWidget(this);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setAccessibleName(QStringLiteral("相性の文章の一覧"));
    keys->setFixedWidth(170);
    for (const store::TextKey& k : store::compatibilityTextKeys())
        keys->addItem(k.first + QLatin1Char(' ') + k.second);

    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setAccessibleName(QStringLiteral("文章"));
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FieldBinding::bind(DBMemo1, table_.get(), QStringLiteral("memo"), ctx_.messages);
    fitLine = new QLabel(this);
    fitLine->setObjectName(QStringLiteral("fitLine"));
    saveButton = new QPushButton(QStringLiteral("登録"), this);

    auto* side = new QVBoxLayout;
    side->addWidget(DBMemo1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fitLine, 1);
    bottom->addWidget(saveButton);
    side->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(keys);
    layout->addLayout(side, 1);

    connect(keys, &QListWidget::currentRowChanged, this, &TCompatibilityTextScreen::chooseKey);
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, &TCompatibilityTextScreen::showFit);
    connect(saveButton, &QPushButton::clicked, this, &TCompatibilityTextScreen::save);
}

TCompatibilityTextScreen::~TCompatibilityTextScreen() { closeTable(); }

bool TCompatibilityTextScreen::openTable() {
    if (table_->isOpen()) return true;
    const store::TableLocation where = store::compatibilityTextLocation();
    const QString problem = store::ensureTable(ctx_.userDataFolder, ctx_.programFolder, where);
    try {
        if (!problem.isEmpty()) throw store::StoreError(problem);
        table_->openIn(ctx_.userDataFolder, where.folder);
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
        return false;
    }
    ctx_.aisyo = table_.get();
    if (keys->currentRow() < 0)
        keys->setCurrentRow(0);
    else
        chooseKey(keys->currentRow());
    return true;
}

void TCompatibilityTextScreen::chooseKey(int row) {
    const QList<store::TextKey> all = store::compatibilityTextKeys();
    if (row < 0 || row >= all.size() || !table_->isOpen()) return;
    const store::TextKey& key = all[row];
    try {
        if (!table_->find(key.first, key.second)) {
            // A row the practitioner's table lacks: added with its fixed key.
            table_->append();
            table_->setValue(QStringLiteral("Key1"), key.first);
            table_->setValue(QStringLiteral("key2"), key.second);
            table_->post();
            table_->find(key.first, key.second);
        }
        table_->edit();
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
    }
    showFit();
}

bool TCompatibilityTextScreen::save() {
    try {
        if (table_->isOpen() && table_->state() != store::State::Browse) table_->post();
        if (table_->isOpen()) table_->edit();
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
        return false;
    }
    return true;
}

void TCompatibilityTextScreen::showFit() {
    const QList<store::TextKey> all = store::compatibilityTextKeys();
    const int row = keys->currentRow();
    if (row < 0 || row >= all.size()) return;
    const reports::ReadingBox box = reports::readingBox(all[row].first);
    const reports::TextFit fit =
        reports::measureTextFit(DBMemo1->toPlainText(), reports::kMincho, box.pt, box.widthMm, box.heightMm);
    const int room = reports::measureTextFit(QString(200, QChar(0x3042)), reports::kMincho, box.pt, box.widthMm,
                                             box.heightMm).fittingLines;
    fitLine->setText(fit.fits() ? QStringLiteral("相性診断表の枠に収まります（%1 行／%2 行）").arg(fit.lines).arg(room)
                                : QStringLiteral("相性診断表の枠に収まりません（%1 行／%2 行）。文章を短くして下さい。")
                                      .arg(fit.lines).arg(room));
}

void TCompatibilityTextScreen::closeTable() {
    if (!table_->isOpen()) return;
    try {
        table_->close();
    } catch (const store::StoreError& e) {
        if (ctx_.messages) showMessage(*ctx_.messages, e.message());
    }
    if (ctx_.aisyo == table_.get()) ctx_.aisyo = nullptr;
}

void TCompatibilityTextScreen::closeEvent(QCloseEvent* event) {
    if (!save()) {
        event->ignore();
        return;
    }
    closeTable();
    event->accept();
}

TCompatibilityTextScreen* showCompatibilityTextScreen(ProgramContext& context) {
    auto* screen = qobject_cast<TCompatibilityTextScreen*>(context.window(QStringLiteral("TCompatibilityTextScreen")));
    if (!screen) {
        screen = new TCompatibilityTextScreen(context);
        context.windows.insert(QStringLiteral("TCompatibilityTextScreen"), screen);
    }
    if (!screen->openTable()) return screen;
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

}  // namespace zevavir
