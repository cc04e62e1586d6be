#include "screens/TextTableScreen.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "app/FieldBinding.h"
#include "app/WidgetMessages.h"
#include "reports/TextPlaces.h"
#include "screens/TableGrid.h"
#include "store/Table.h"
#include "widgets/DBNavigator.h"

namespace zevavir {

namespace {

QPlainTextEdit* scratchMemo(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setAccessibleName(accessibleName);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

}  // namespace

TextTableScreen::TextTableScreen(store::Table* table, Messages* messages, QWidget* parent)
    : QWidget(parent), table_(table), messages_(messages)
{
    DBNavigator1 = new DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setTable(table);
    connect(DBNavigator1, &DBNavigator::failed, this, &TextTableScreen::report);

    DBGrid1 = new TableGrid(table, {QStringLiteral("No"), QStringLiteral("Key1"), QStringLiteral("key2")},
                            {QStringLiteral("No"), QStringLiteral("Key1"), QStringLiteral("key2")},
                            /*autoEdit=*/true, messages, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setAccessibleName(QStringLiteral("文章一覧"));
    DBGrid1->setColumnWidth(0, 30);
    DBGrid1->setColumnWidth(1, 90);
    DBGrid1->setColumnWidth(2, 75);

    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setAccessibleName(QStringLiteral("文章"));
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FieldBinding::bind(DBMemo1, table, QStringLiteral("memo"), messages);

    WorkMemo = scratchMemo(QStringLiteral("WorkMemo"), QStringLiteral("作業メモ1"), this);
    WorkMemo2 = scratchMemo(QStringLiteral("WorkMemo2"), QStringLiteral("作業メモ2"), this);

    fitLabel = new QLabel(this);
    fitLabel->setObjectName(QStringLiteral("fitLabel"));
    fitLabel->setAutoFillBackground(true);
    fitLabel->setContentsMargins(4, 0, 4, 0);
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, &TextTableScreen::updateFit);
    if (table_) {
        connect(table_, &store::Table::currentChanged, this, &TextTableScreen::updateFit);
        connect(table_, &store::Table::valueChanged, this, [this](const QString& field) {
            if (field.compare(QLatin1String("Key1"), Qt::CaseInsensitive) == 0) updateFit();
        });
    }
    DBNavigator1->setPostConfirmation([this] { return confirmLongEntry(); });
    updateFit();
}

QString TextTableScreen::fitText(bool* tooLong) const
{
    *tooLong = false;
    if (!table_ || !table_->isOpen() || (table_->isEmpty() && table_->state() != store::State::Insert))
        return {};
    // The folder of the table ("db", "db2") tells which of the two it is.
    const QString folder = table_->displayName().section(QLatin1Char('/'), 0, 0);
    const std::optional<reports::TextPlace> place = reports::textPlaceOf(folder, table_->text(QStringLiteral("Key1")));
    if (!place)
        return QStringLiteral("この Key1 の文章は鑑定書に印刷されません。");
    const reports::TextFit fit = reports::fitInPlace(*place, DBMemo1->toPlainText());
    const reports::TextBox box = reports::textBoxOf(*place);
    const int capacity = int(box.rect.height() / (box.pt * 1.2 * 25.4 / 72.0) + 1e-6);
    if (fit.fits())
        return QStringLiteral("%1に収まります（%2行中 %3行）。").arg(place->where).arg(capacity).arg(fit.lines);
    *tooLong = true;
    return QStringLiteral("%1に収まりません（枠は%2行です）。はみ出した行は印刷されません。")
        .arg(place->where)
        .arg(capacity);
}

void TextTableScreen::updateFit()
{
    bool tooLong = false;
    fitLabel->setText(fitText(&tooLong));
    QPalette pal = fitLabel->palette();
    pal.setColor(QPalette::Window, tooLong ? QColor(0xff, 0xe0, 0xe0) : QColor(0xe8, 0xf4, 0xe8));
    pal.setColor(QPalette::WindowText, tooLong ? QColor(0xa0, 0x00, 0x00) : QColor(0x00, 0x40, 0x00));
    fitLabel->setPalette(pal);
    fitLabel->setToolTip(fitLabel->text());
}

bool TextTableScreen::entryIsTooLong() const
{
    bool tooLong = false;
    fitText(&tooLong);
    return tooLong;
}

bool TextTableScreen::confirmLongEntry()
{
    bool tooLong = false;
    const QString fit = fitText(&tooLong);
    if (!tooLong)
        return true;
    const QString text = fit + QStringLiteral("\nこのまま登録しますか？");
    return question_ ? question_(text)
                     : QMessageBox::question(this, QStringLiteral("文章が枠に収まりません"), text,
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TextTableScreen::report(const QString& message)
{
    if (messages_)
        showMessage(*messages_, message);
}

}  // namespace zevavir
