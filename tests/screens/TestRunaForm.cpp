#include "TestRunaForm.h"

#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>

#include "screens/MansionCatalog.h"
#include "screens/RunaUnit1.h"

namespace zevavir::test {

namespace {

// The passages as the shipped list holds them, read from the source tree, to
// see that the program's compiled-in copy is that list.
QStringList sourcePassages()
{
    QFile f(QStringLiteral(ZV_SOURCE_DIR "/data/mansions/list.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out(28);
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 4 && fields[0].toInt() >= 1 && fields[0].toInt() <= 28)
            out[fields[0].toInt() - 1] = fields[3];
    }
    return out;
}

QPoint cellCentre(QTableWidget* grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

}  // namespace

void TestRunaForm::layoutAndContent()
{
    TRunaForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("ルナ占星術の２７宿一覧"));
    QCOMPARE(form.size(), QSize(457, 486));
    QCOMPARE(form.SG->rowCount(), 28);
    QCOMPARE(form.SG->columnCount(), 3);
    QCOMPARE(form.SG->rowHeight(0), 21);
    QCOMPARE(form.SG->horizontalHeader()->height(), 21);
    QCOMPARE(form.SG->toolTip(), QStringLiteral("原文は、該当の場所をクリックすると下の欄に表示されます。"));
    const QStringList headers{QStringLiteral("ルナNo"), QStringLiteral("星"), QStringLiteral("意味")};
    for (int c = 0; c < 3; ++c)
        QCOMPARE(form.SG->horizontalHeaderItem(c)->text(), headers[c]);

    QCOMPARE(form.SG->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(form.SG->item(0, 1)->text(), QStringLiteral("昴"));
    QCOMPARE(form.SG->item(13, 1)->text(), QStringLiteral("氐"));
    QCOMPARE(form.SG->item(19, 0)->text(), QStringLiteral("20"));
    QCOMPARE(form.SG->item(19, 1)->text(), QString());
    QCOMPARE(form.SG->item(19, 2)->text(), QStringLiteral("20 はなし"));
    QCOMPARE(form.SG->item(27, 1)->text(), QStringLiteral("胃"));
    // Every mansion has its characterisation from the shipped list.
    for (int row = 0; row < 28; ++row)
        QVERIFY2(!form.SG->item(row, 2)->text().trimmed().isEmpty(), qPrintable(QString::number(row + 1)));
    // The number and the name are fixed cells.
    QVERIFY(!(form.SG->item(4, 0)->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(form.SG->item(4, 1)->flags() & Qt::ItemIsSelectable));
    QVERIFY(form.SG->item(4, 2)->flags() & Qt::ItemIsSelectable);

    QCOMPARE(form.Memo1->palette().color(QPalette::Base), QColor(0xff, 0xff, 0xe0));
}

void TestRunaForm::columnWidthsSurviveResize()
{
    TRunaForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The number column holds its whole header; the columns fill the designed width.
    const int numberWidth = form.SG->columnWidth(0);
    QVERIFY(numberWidth >= form.SG->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("ルナNo")) + 4);
    const QList<int> expected{numberWidth, 30, 457 - numberWidth - 30};
    for (QSize size : {QSize(457, 486), QSize(800, 600), QSize(300, 300)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        for (int c = 0; c < 3; ++c)
            QCOMPARE(form.SG->columnWidth(c), expected[c]);
    }
}

void TestRunaForm::clickShowsPassage_data()
{
    QTest::addColumn<int>("row");     // 1-based mansion number
    QTest::addColumn<int>("column");  // where the click lands
    QTest::newRow("first row, characterisation") << 1 << 2;
    QTest::newRow("row 14 on its fixed name cell") << 14 << 1;
    QTest::newRow("row 20: a single space") << 20 << 2;
    QTest::newRow("last row") << 28 << 0;
}

void TestRunaForm::clickShowsPassage()
{
    QFETCH(int, row);
    QFETCH(int, column);
    const QStringList passages = sourcePassages();
    QCOMPARE(passages.size(), 28);

    TRunaForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SG->scrollToItem(form.SG->item(row - 1, 0));
    QTest::mouseClick(form.SG->viewport(), Qt::LeftButton, {}, cellCentre(form.SG, row - 1, column));
    QCOMPARE(form.Memo1->toPlainText(), passages[row - 1]);
    if (row == 20)
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral(" "));
    else
        QVERIFY(form.Memo1->toPlainText().size() > 40);
    QCOMPARE(form.SG->currentRow(), row - 1);
}

void TestRunaForm::focusedAndSelectedCellColours()
{
    TRunaForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.SG->setFocus();
    QTest::mouseClick(form.SG->viewport(), Qt::LeftButton, {}, cellCentre(form.SG, 2, 2));
    QTRY_VERIFY(form.SG->hasFocus());

    // Text pixels of the cell in a colour: blue for the focused cell, red for
    // the selected one once the focus has gone to the memo.
    auto cellHas = [&](int row, const std::function<bool(QColor)>& test) {
        const QImage img = form.SG->viewport()->grab(form.SG->visualRect(form.SG->model()->index(row, 2))).toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (test(img.pixelColor(x, y)))
                    return true;
        return false;
    };
    auto yellow = [](QColor c) { return c == QColor(Qt::yellow); };
    auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; };
    auto red = [](QColor c) { return c.red() > 180 && c.blue() < 90 && c.green() < 90; };

    QVERIFY(cellHas(2, yellow));
    QVERIFY(cellHas(2, blue));
    QVERIFY(!cellHas(2, red));
    QVERIFY(!cellHas(3, yellow));  // an ordinary cell stays white

    form.Memo1->setFocus();
    QTRY_VERIFY(!form.SG->hasFocus());
    QVERIFY(cellHas(2, yellow));
    QVERIFY(cellHas(2, red));
    QVERIFY(!cellHas(2, blue));
}

}  // namespace zevavir::test

namespace zevavir::test {

void TestRunaForm::listTextParsing()
{
    // Without the list: the names alone, and 20 as the empty slot.
    const QVector<MansionEntry> bare = parseMansionList(QString());
    QCOMPARE(bare.size(), 28);
    QCOMPARE(bare[13].name, QStringLiteral("氐"));
    QCOMPARE(bare[13].meaning, QString());
    QCOMPARE(bare[19].name, QString());
    QCOMPARE(bare[19].meaning, QStringLiteral("20 はなし"));
    QCOMPARE(bare[19].passage, QStringLiteral(" "));

    // CR LF endings, a bad line and a wrong glyph for 14 in the text.
    const QVector<MansionEntry> read = parseMansionList(QStringLiteral(
        "14\t氏\t土台を築く人。\t氐宿に生まるる者は……\r\n"
        "x\tbad\tline\there\n"
        "29\t？\tout of range\tpassage\n"
        "3\t觜\t話術の人。\n"));
    QCOMPARE(read[13].name, QStringLiteral("氐"));
    QCOMPARE(read[13].meaning, QStringLiteral("土台を築く人。"));
    QCOMPARE(read[13].passage, QStringLiteral("氐宿に生まるる者は……"));
    QCOMPARE(read[2].meaning, QString());  // three fields: not taken
    QCOMPARE(read[0].name, QStringLiteral("昴"));
}

}  // namespace zevavir::test
