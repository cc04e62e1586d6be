#include "TestTextTableScreens.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ScreenFixture.h"
#include "app/DispUnit1.h"
#include "app/StartupWindows.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/ReportPage.h"
#include "reports/ReportPages.h"
#include "screens/BunDB2Unit.h"
#include "screens/BunDBUnit.h"
#include "screens/EnvUnit.h"
#include "screens/MaintenanceScreens.h"
#include "screens/runadbunt.h"
#include "screens/TableGrid.h"
#include "widgets/DBNavigator.h"
#include <QLabel>
#include "widgets/ShapeButton.h"

namespace zevavir::test {

namespace {

ScreenFolderOptions textRows()
{
    ScreenFolderOptions o;
    o.texts = {
        {"SEIKAKU", "甲", "大樹のようにまっすぐな人です。"},
        {"SEIKAKU", "乙", "草花のようにしなやかな人です。"},
        {"MOKU", "比肩", "自立した先輩を手本にします。"},
        {"独立運", "", "独立の運気は二十代に強まります。"},
    };
    o.siblingTexts = {
        {"宿星", "7", "柳宿の人は情にあつい人です。"},
        {"TABU", "甲", "無理な背伸びは禁物です。"},
    };
    return o;
}

void click(DBNavigator* nav, DBNavigator::Action a)
{
    QVERIFY(nav->button(a)->isEnabled());
    QTest::mouseClick(nav->button(a), Qt::LeftButton);
}

// Replaces the memo's text by typing, as the practitioner does.
void retype(QPlainTextEdit* memo, const QString& text)
{
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        typeText(memo, lines[i]);
    }
}

int rowOf(TextTableScreen* screen, const QString& key1, const QString& key2)
{
    auto* m = screen->DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 1).data().toString() == key1 && m->index(r, 2).data().toString() == key2)
            return r;
    return -1;
}

void selectRow(TextTableScreen* screen, int row)
{
    const QRect cell = screen->DBGrid1->visualRect(screen->DBGrid1->model()->index(row, 1));
    QTest::mouseClick(screen->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

void TestTextTableScreens::layout()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TDBbunForm* f = p.dbbunForm();
    TdbBunForm2* f2 = p.dbbunForm2();
    QVERIFY(f && f2);
    QCOMPARE(f->windowTitle(), QStringLiteral("データベース設計画面"));
    QCOMPARE(f->size(), QSize(905, 522));
    QCOMPARE(f->minimumSize(), f->maximumSize());  // fixed border
    QCOMPARE(f->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x80));
    QCOMPARE(f2->windowTitle(), QStringLiteral("Yuimaroのデータベース修正"));
    QCOMPARE(f2->size(), QSize(924, 540));
    QVERIFY(f2->maximumSize().width() > 924);  // resizable
    QVERIFY(f2->findChildren<QComboBox*>().isEmpty());

    for (TextTableScreen* s : std::initializer_list<TextTableScreen*>{f, f2}) {
        auto* m = s->DBGrid1->model();
        QCOMPARE(m->columnCount(), 3);
        const QStringList titles{"No", "Key1", "key2"};
        const QList<int> widths{30, 90, 75};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), titles[c]);
            QCOMPARE(s->DBGrid1->columnWidth(c), widths[c]);
        }
        QVERIFY(s->WorkMemo && s->WorkMemo2);
        QCOMPARE(s->WorkMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    QCOMPARE(f->DBGrid1->table(), static_cast<store::Table*>(&p.bunsyo));
    QCOMPARE(f2->DBGrid1->table(), static_cast<store::Table*>(&p.bunsyo2));
    // Opened as start-up opens them, on the first row: its text is in the memo.
    QCOMPARE(f->DBMemo1->toPlainText(), QStringLiteral("大樹のようにまっすぐな人です。"));
    QCOMPARE(f2->DBMemo1->toPlainText(), QStringLiteral("柳宿の人は情にあつい人です。"));
}

void TestTextTableScreens::keyDropDownsOfferTheLookupNames()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TDBbunForm* f = p.dbbunForm();
    auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    QCOMPARE(items(f->DBComboBox1).join(u' '), QStringLiteral("比肩 劫財 傷官 食神 正財 偏財 正官 偏官 印綬 偏印"));
    QCOMPARE(items(f->DBComboBox2).join(u' '), QStringLiteral("長生 沐浴 冠帯 建禄 帝旺 衰 病 死 墓 絶 胎 養"));
    QCOMPARE(items(f->DBComboBox3).join(u' '), QStringLiteral("甲 乙 丙 丁 戊 己 庚 辛 壬 癸"));
    // All three show the current row's key2, whatever list holds it.
    for (QComboBox* c : {f->DBComboBox1, f->DBComboBox2, f->DBComboBox3})
        QCOMPARE(c->currentText(), QStringLiteral("甲"));
}

void TestTextTableScreens::settingsButtonShowsBothScreens()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    QTemporaryDir config;
    Tenvfrm env(p.ctx, config.filePath(QStringLiteral("kairon.ini")));
    QVERIFY(!p.dbbunForm()->isVisible() && !p.dbbunForm2()->isVisible());
    env.show();
    QTest::mouseClick(env.dbbtn, Qt::LeftButton);
    QVERIFY(p.dbbunForm()->isVisible());
    QVERIFY(p.dbbunForm2()->isVisible());
    QVERIFY(env.isVisible());  // modeless
}

void TestTextTableScreens::startupCreatesScreensAfterTheirTables()
{
    QStringList order;
    for (const StartupStep& s : startupWindows())
        order << QString::fromLatin1(s.what);
    const QStringList expected{"RUNANO.DB", "Trunadbfrm", "InpForm", "db/bunsyo.db", "TDBbunForm",
                               "Tenvfrm",   "db2/bunsyo.db", "TdbBunForm2"};
    int last = -1;
    for (const QString& what : expected) {
        const int at = order.indexOf(what);
        QVERIFY2(at > last, qPrintable(what + QStringLiteral(" out of order in ") + order.join(u',')));
        last = at;
    }
}

void TestTextTableScreens::editedTextReachesTheNextPage()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TDBbunForm* f = p.dbbunForm();
    TdbBunForm2* f2 = p.dbbunForm2();
    f->show();
    f2->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    TDispSub disp(p.ctx);
    reports::TextBox box;

    // The edit is only typed, not posted: the page's lookup moves the table
    // and that move stores it.
    selectRow(f, rowOf(f, QStringLiteral("SEIKAKU"), QStringLiteral("乙")));
    QCOMPARE(f->DBMemo1->toPlainText(), QStringLiteral("草花のようにしなやかな人です。"));
    retype(f->DBMemo1, QStringLiteral("書き直した本文。\n二行目です。"));
    QCOMPARE(p.bunsyo.state(), store::State::Edit);
    disp.lookup(QStringLiteral("MOKU"), QStringLiteral("比肩"), box);
    QCOMPARE(box.text, QStringLiteral("自立した先輩を手本にします。"));
    QCOMPARE(rowOf(f, "MOKU", "比肩"), f->DBGrid1->currentIndex().row());  // the screen follows
    QCOMPARE(f->DBMemo1->toPlainText(), QStringLiteral("自立した先輩を手本にします。"));
    // The booklet's character page of a client whose day stem is 乙.
    reports::ReportPages pages;
    const QString pageClass = QString::fromLatin1(reports::bookletPage(7).className);
    for (const QString& file : pages.page(pageClass).templatePictureFiles()) {
        QDir().mkpath(QFileInfo(folder.path() + u'/' + file).absolutePath());
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(folder.path() + u'/' + file, "BMP"));
    }
    p.ctx.chart.nitikan = 2;
    reports::ReportPage& page = reports::prepareBookletPage(7, pages, p.ctx, disp);
    QCOMPARE(page.findTextBox(QStringLiteral("QRRichText1"))->text, QStringLiteral("書き直した本文。\n二行目です。"));
    QCOMPARE(storedMemo(folder.path(), "db", "SEIKAKU", "乙"), std::optional<QString>("書き直した本文。\n二行目です。"));

    // The sibling screen, posted through its navigator.
    selectRow(f2, rowOf(f2, QStringLiteral("宿星"), QStringLiteral("7")));
    retype(f2->DBMemo1, QStringLiteral("柳宿の新しい文章。"));
    click(f2->DBNavigator1, DBNavigator::Post);
    QCOMPARE(storedMemo(folder.path(), "db2", "宿星", "7"), std::optional<QString>("柳宿の新しい文章。"));
    disp.lookup2(QStringLiteral("宿星"), QStringLiteral("7"), box);
    QCOMPARE(box.text, QStringLiteral("柳宿の新しい文章。"));
    QVERIFY2(p.messages.shown.empty(), qPrintable(p.messageTexts().join(u'\n')));
}

void TestTextTableScreens::pickedKeyReachesTheLookup()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TDBbunForm* f = p.dbbunForm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    selectRow(f, rowOf(f, QStringLiteral("MOKU"), QStringLiteral("比肩")));
    f->DBComboBox1->setCurrentIndex(f->DBComboBox1->findText(QStringLiteral("偏財")));
    QCOMPARE(p.bunsyo.text(QStringLiteral("key2")), QStringLiteral("偏財"));
    // Every drop-down and the grid show the new key at once.
    QCOMPARE(f->DBComboBox3->currentText(), QStringLiteral("偏財"));
    QCOMPARE(f->DBGrid1->model()->index(f->DBGrid1->currentIndex().row(), 2).data().toString(), QStringLiteral("偏財"));
    click(f->DBNavigator1, DBNavigator::Post);
    QCOMPARE(storedMemo(folder.path(), "db", "MOKU", "偏財"), std::optional<QString>("自立した先輩を手本にします。"));
    QCOMPARE(storedMemo(folder.path(), "db", "MOKU", "比肩"), std::nullopt);

    // Key1 is typed into the grid.
    const int row = f->DBGrid1->currentIndex().row();
    const QModelIndex key1 = f->DBGrid1->model()->index(row, 1);
    f->DBGrid1->setCurrentIndex(key1);
    f->DBGrid1->setFocus();
    QTest::keyClick(f->DBGrid1, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(f->DBGrid1->indexWidget(key1));
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, QStringLiteral("SIKARU"));
    click(f->DBNavigator1, DBNavigator::Post);
    QCOMPARE(storedMemo(folder.path(), "db", "SIKARU", "偏財"), std::optional<QString>("自立した先輩を手本にします。"));
}

void TestTextTableScreens::insertedTextIsFoundByTheLookup()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TdbBunForm2* f = p.dbbunForm2();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    auto* grid = f->DBGrid1;
    auto typeCell = [&](int row, int column, const QString& text) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        QVERIFY(editor);
        typeText(editor, text);
    };

    // An insert abandoned with cancel leaves nothing behind.
    click(f->DBNavigator1, DBNavigator::Insert);
    QCOMPARE(grid->model()->rowCount(), 3);
    click(f->DBNavigator1, DBNavigator::Cancel);
    QCOMPARE(grid->model()->rowCount(), 2);

    // The new row is the grid's last line while it is being typed.
    click(f->DBNavigator1, DBNavigator::Insert);
    QCOMPARE(p.bunsyo2.state(), store::State::Insert);
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->currentIndex().row(), 2);
    QCOMPARE(grid->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(f->DBMemo1->toPlainText(), QString());
    typeCell(2, 0, QStringLiteral("3"));
    typeCell(2, 1, QStringLiteral("宿星"));
    typeCell(2, 2, QStringLiteral("12"));
    retype(f->DBMemo1, QStringLiteral("角宿の人は先頭に立ちます。"));
    QCOMPARE(grid->model()->index(2, 1).data().toString(), QStringLiteral("宿星"));
    click(f->DBNavigator1, DBNavigator::Post);
    QVERIFY2(p.messages.shown.empty(), qPrintable(p.messageTexts().join(u'\n')));

    QCOMPARE(p.bunsyo2.recordCount(), 3);
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->model()->index(grid->currentIndex().row(), 2).data().toString(), QStringLiteral("12"));
    QCOMPARE(storedMemo(folder.path(), "db2", "宿星", "12"), std::optional<QString>("角宿の人は先頭に立ちます。"));
}

void TestTextTableScreens::refusedPostKeepsTypedText_data()
{
    QTest::addColumn<QString>("key2");
    QTest::newRow("eleven full-width characters (22 bytes)") << QStringLiteral("一二三四五六七八九十壱");
    QTest::newRow("a character outside code page 932") << QStringLiteral("偏財é");
}

void TestTextTableScreens::refusedPostKeepsTypedText()
{
    QFETCH(QString, key2);
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TDBbunForm* f = p.dbbunForm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    selectRow(f, rowOf(f, QStringLiteral("MOKU"), QStringLiteral("比肩")));
    retype(f->DBMemo1, QStringLiteral("書きかけの本文"));
    f->DBComboBox2->setFocus();
    f->DBComboBox2->lineEdit()->selectAll();
    typeText(f->DBComboBox2->lineEdit(), key2);
    QCOMPARE(p.bunsyo.text(QStringLiteral("key2")), key2);

    QTest::mouseClick(f->DBNavigator1->button(DBNavigator::Post), Qt::LeftButton);
    QCOMPARE(p.messages.shown.size(), size_t(1));
    QVERIFY(QString::fromStdString(p.messages.shown[0].text).contains(QStringLiteral("key2")));
    QCOMPARE(p.bunsyo.state(), store::State::Edit);
    QCOMPARE(f->DBComboBox2->currentText(), key2);
    QCOMPARE(f->DBMemo1->toPlainText(), QStringLiteral("書きかけの本文"));
    QCOMPARE(storedMemo(folder.path(), "db", "MOKU", "比肩"), std::optional<QString>("自立した先輩を手本にします。"));

    // Corrected, the same row posts with the memo typed before.
    f->DBComboBox1->setCurrentIndex(f->DBComboBox1->findText(QStringLiteral("偏財")));
    click(f->DBNavigator1, DBNavigator::Post);
    QCOMPARE(p.bunsyo.state(), store::State::Browse);
    QCOMPARE(storedMemo(folder.path(), "db", "MOKU", "偏財"), std::optional<QString>("書きかけの本文"));
}

void TestTextTableScreens::scratchMemosAreNeverSaved()
{
    ScreenFolder folder(textRows());
    const QString scratch = QStringLiteral("下書きのメモ");
    {
        ScreenProgram p(folder.path());
        for (TextTableScreen* s : std::initializer_list<TextTableScreen*>{p.dbbunForm(), p.dbbunForm2()}) {
            s->show();
            typeText(s->WorkMemo, scratch);
            typeText(s->WorkMemo2, scratch + u'2');
            QCOMPARE(s->WorkMemo->toPlainText(), scratch);
            // A real post on the same screen stores the row, not the scratch.
            retype(s->DBMemo1, QStringLiteral("本文"));
            click(s->DBNavigator1, DBNavigator::Post);
        }
    }
    ScreenProgram again(folder.path());
    for (TextTableScreen* s : std::initializer_list<TextTableScreen*>{again.dbbunForm(), again.dbbunForm2()}) {
        QCOMPARE(s->WorkMemo->toPlainText(), QString());
        QCOMPARE(s->WorkMemo2->toPlainText(), QString());
        QCOMPARE(s->DBMemo1->toPlainText(), QStringLiteral("本文"));
    }
    for (const char* table : {"db", "db2"})
        for (const QString& text : allStoredTexts(folder.path(), QString::fromLatin1(table)))
            QVERIFY2(!text.contains(scratch), qPrintable(text));
}

void TestTextTableScreens::screensOverUnopenedTablesStayEmpty()
{
    // A table start-up could not open: its screen exists, empty and inert.
    ProgramContext ctx;
    RecordingMessages messages;
    store::MansionTable runa;
    store::TextTable bunsyo, bunsyo2;
    ctx.messages = &messages;
    ctx.runa = &runa;
    ctx.bunsyo = &bunsyo;
    ctx.bunsyo2 = &bunsyo2;
    createMansionScreens(ctx);
    createTextTableScreen(ctx);
    createSiblingTextTableScreen(ctx);

    auto* runadb = qobject_cast<Trunadbfrm*>(ctx.window(QStringLiteral("Trunadbfrm")));
    auto* bun = qobject_cast<TDBbunForm*>(ctx.window(QStringLiteral("TDBbunForm")));
    auto* bun2 = qobject_cast<TdbBunForm2*>(ctx.window(QStringLiteral("TdbBunForm2")));
    QVERIFY(runadb && bun && bun2 && ctx.window(QStringLiteral("TRunaForm")));
    runadb->show();
    typeText(runadb->Edit1, QStringLiteral("1959/12/06"));
    QTest::mouseClick(runadb->Button1, Qt::LeftButton);
    QCOMPARE(runadb->DBGrid1->model()->rowCount(), 0);
    for (TextTableScreen* s : std::initializer_list<TextTableScreen*>{bun, bun2}) {
        s->show();
        QCOMPARE(s->DBGrid1->model()->rowCount(), 0);
        typeText(s->DBMemo1, QStringLiteral("書けない"));
        for (int a = 0; a < DBNavigator::kActions; ++a)
            QVERIFY(!s->DBNavigator1->button(DBNavigator::Action(a))->isEnabled());
    }
    QVERIFY(!runadb->CaptionDBNavi1->button(DBNavigator::Edit)->isEnabled());
    // The search button of the unopened mansion table says why it finds nothing.
    QCOMPARE(messages.shown.size(), size_t(1));
    QVERIFY(QString::fromStdString(messages.shown[0].text).contains(QStringLiteral("開いていない")));
    qDeleteAll(ctx.windows);
}

// The memo says, as the practitioner types, whether the entry fits the box
// it prints in (measured as the booklet lays it out), and the post button
// asks before registering one that does not.
void TestTextTableScreens::entryShowsWhetherItFitsItsBox()
{
    ScreenFolder folder(textRows());
    ScreenProgram p(folder.path());
    TDBbunForm* f = p.dbbunForm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    selectRow(f, rowOf(f, QStringLiteral("SEIKAKU"), QStringLiteral("乙")));
    QVERIFY2(f->fitLabel->text().startsWith(QStringLiteral("7ページの上から1番目の枠に収まります")),
             qPrintable(f->fitLabel->text()));
    QVERIFY(!f->entryIsTooLong());

    // 909 characters: more than the 142.5 × 49 mm box holds.
    retype(f->DBMemo1, QString(909, QChar(0x3042)));
    QVERIFY(f->entryIsTooLong());
    QVERIFY2(f->fitLabel->text().contains(QStringLiteral("収まりません")), qPrintable(f->fitLabel->text()));

    QStringList asked;
    bool answer = false;
    f->setQuestion([&](const QString& text) {
        asked << text;
        return answer;
    });
    f->DBNavigator1->trigger(DBNavigator::Post);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(p.bunsyo.state(), store::State::Edit);  // not registered
    answer = true;
    f->DBNavigator1->trigger(DBNavigator::Post);
    QCOMPARE(p.bunsyo.state(), store::State::Browse);
    QCOMPARE(p.bunsyo.text(QStringLiteral("memo")).size(), 909);

    // A text that fits is registered without a question.
    asked.clear();
    retype(f->DBMemo1, QStringLiteral("草花のようにしなやかな人です。"));
    f->DBNavigator1->trigger(DBNavigator::Post);
    QVERIFY(asked.isEmpty());
    QCOMPARE(p.bunsyo.state(), store::State::Browse);
}

}  // namespace zevavir::test
