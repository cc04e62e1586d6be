// The compatibility window over a running program: the main window's new
// button (clear of every other control) opens it on the register's current
// client; the second client is found by name without moving the main
// window's row; the reading shows both sides and the day-pillar relations
// with the table's texts; the sheet prints as two pages; the readings'
// editing screen keeps its keys.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "AppFixture.h"
#include "app/CompatibilityWindow.h"
#include "app/MainUnit1.h"
#include "app/ProgramContext.h"
#include "reports/PageOutput.h"
#include "screens/CompatibilityTextScreen.h"
#include "store/CompatibilityTexts.h"
#include "store/Table.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

// Appends one client to the register and posts it, so each call adds exactly one saved record with
// the given name, birth date and sex.
void addPerson(store::Table& t, const QString& name, const QString& birth, const QString& sex) {
    t.append();
    t.setValue(QStringLiteral("氏名"), name);
    t.setValue(QStringLiteral("生年月日"), birth);
    t.setValue(QStringLiteral("性別"), sex);
    t.post();
}

// Opens the compatibility text table inside the user-data folder, writes one reading under its
// two-part key and closes the table again. The window then finds the reading on disk rather than
// through this handle.
void setReading(const QString& folder, const store::TextKey& key, const QString& memo) {
    store::TextTable t;
    t.openIn(folder, store::compatibilityTextLocation().folder);
    t.append();
    t.setValue(QStringLiteral("Key1"), key.first);
    t.setValue(QStringLiteral("key2"), key.second);
    t.setValue(QStringLiteral("memo"), memo);
    t.post();
    t.close();
}

// The calendar years 1977 to 1981 cover both clients' birth years. The mansion table holds only
// the two birth dates used in the test.
FolderOptions twoClientFolder() {
    FolderOptions o;
    o.calendarYears = {1977, 1978, 1979, 1980, 1981};
    // 1980/5/7 is mansion 23, 1978/11/23 mansion 11: 16 steps, 友 and 衰 at middle distance.
    o.mansions = {{QStringLiteral("1980/05/07"), 23}, {QStringLiteral("1978/11/23"), 11}};
    return o;
}

}  // namespace

class TestCompatibilityWindow : public QObject {
    Q_OBJECT

private slots:
    // The new button must lie wholly inside the main window and must not meet any other visible
    // direct child. Controls nested in a panel are covered by their panel's geometry.
    void buttonOverlapsNoOtherControl() {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        QVERIFY(w.compatbtn);
        QCOMPARE(w.compatbtn->text(), QStringLiteral("相性診断"));
        const QRect mine = w.compatbtn->geometry();
        QVERIFY(w.rect().contains(mine));
        // isVisibleTo(&w) judges visibility relative to the main window, so hidden controls are
        // skipped even though the window itself is never shown here.
        for (QWidget* other : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == w.compatbtn || !other->isVisibleTo(&w)) continue;
            QVERIFY2(!other->geometry().intersects(mine),
                     qPrintable(other->objectName() + QStringLiteral(" overlaps the compatibility button")));
        }
    }

    // Follows one pair of clients from opening the window through the partner search and the
    // reading to the printed sheet. The readings are written to disk before the window opens, so
    // the window must find them in the user-data folder.
    void twoClientsFromSearchToSheet() {
        RunningProgram run(twoClientFolder());
        ProgramContext& ctx = run.ctx();
        store::Table& people = *ctx.person;
        addPerson(people, QStringLiteral("山田花子"), QStringLiteral("1980/5/7"), QStringLiteral("女"));
        addPerson(people, QStringLiteral("佐藤一郎"), QStringLiteral("1978/11/23"), QStringLiteral("男"));
        setReading(ctx.userDataFolder, store::mansionTextKey(MansionRelation::Friend, MansionDistance::Middle),
                   QStringLiteral("友の読み（中距離）"));
        setReading(ctx.userDataFolder, store::mansionTextKey(MansionRelation::Decline, MansionDistance::Middle),
                   QStringLiteral("衰の読み（中距離）"));
        setReading(ctx.userDataFolder, store::noRelationTextKey(), QStringLiteral("関係なしの読み"));
        // The main register is put on the first client so that she becomes the window's first
        // side. Her bookmark is kept for the later check that the partner search leaves the main
        // row alone.
        QVERIFY(people.locate({QStringLiteral("氏名")}, {QStringLiteral("山田花子")}));
        const qint64 mainRow = people.bookmark();

        Form1& w = *ctx.mainWindow;
        QTest::mouseClick(w.compatbtn, Qt::LeftButton);
        // The window is looked up by class name in the context. qobject_cast gives null if that
        // name holds some other object, and the next check catches that.
        auto* cw = qobject_cast<TCompatibilityWindow*>(ctx.window(QStringLiteral("TCompatibilityWindow")));
        QVERIFY(cw);
        QVERIFY(cw->isVisible());
        QVERIFY(cw->firstLine->text().contains(QStringLiteral("山田花子")));

        // Reading before a partner is chosen says what is missing.
        QVERIFY(!cw->readCompatibility());
        // The last message must name what is missing, a partner searched by name, so the reading
        // stops before it needs the second side.
        QVERIFY(run.messageTexts().last().contains(QStringLiteral("相手を氏名で検索")));

        // Only the family name is typed. The search must still resolve it to the full stored name.
        cw->who->setText(QStringLiteral("佐藤"));
        QTest::mouseClick(cw->searchButton, Qt::LeftButton);
        QVERIFY(cw->secondLine->text().contains(QStringLiteral("佐藤一郎")));
        QCOMPARE(people.bookmark(), mainRow);  // the main window's row stayed
        cw->who->setText(QStringLiteral("存在しない人"));
        // A failed search returns false and reports "見つかりません". The partner found earlier must
        // survive that failure.
        QVERIFY(!cw->findPartner(cw->who->text(), false));
        QVERIFY(run.messageTexts().last().contains(QStringLiteral("見つかりません")));
        QVERIFY(cw->secondLine->text().contains(QStringLiteral("佐藤一郎")));  // the last found stays

        QTest::mouseClick(cw->readButton, Qt::LeftButton);
        // pair() holds a value only after a successful reading, so it also shows that the read
        // button got past its checks.
        QVERIFY(cw->pair().has_value());
        const QString shown = cw->reading->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("山田花子様から見た佐藤一郎様：友・中距離")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("友の読み（中距離）")));
        QVERIFY(shown.contains(QStringLiteral("佐藤一郎様から見た山田花子様：衰・中距離")));
        QVERIFY(shown.contains(QStringLiteral("衰の読み（中距離）")));
        QVERIFY(shown.contains(QStringLiteral("関係なしの読み")));
        // Both day pillars must appear in the reading, one for each client.
        QVERIFY(shown.contains(QStringLiteral("庚辰")) && shown.contains(QStringLiteral("己丑")));
        // The program's own chart record is untouched by the two diagnoses.
        QVERIFY(!ctx.diagnosis.completed);

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("相性.pdf"));
        int pages = 0;
        // makeOutput is replaced so that printing writes a PDF to the temporary folder.
        // QTemporaryDir removes that folder when the test ends.
        cw->makeOutput = [&] {
            auto o = std::make_unique<reports::PdfRunOutput>(pdf);
            return std::unique_ptr<reports::PageOutput>(std::move(o));
        };
        QVERIFY(cw->printButton->isEnabled());
        QTest::mouseClick(cw->printButton, Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 842 by 595 points is landscape A4. Each page written with that box adds one match, so
        // two matches mean the sheet printed as two pages.
        pages = int(f.readAll().count("/MediaBox [0 0 842.000000 595.000000]"));
        QCOMPARE(pages, 2);
        QVERIFY(run.messageTexts().last().contains(QStringLiteral("相性診断表を「")));

        // Screenshots are saved only when ZV_SHOT_DIR is set, so normal runs write nothing outside
        // the temporary folders.
        if (!qEnvironmentVariableIsEmpty("ZV_SHOT_DIR")) {
            cw->resize(760, 640);
            cw->grab().save(qEnvironmentVariable("ZV_SHOT_DIR") + QStringLiteral("/compatibility-window.png"));
            w.grab().save(qEnvironmentVariable("ZV_SHOT_DIR") + QStringLiteral("/main-window-compat.png"));
        }
    }

    // Opens the readings' editing screen against the two-client folder and edits one reading
    // through it.
    void editingScreenKeepsItsKeys() {
        RunningProgram run(twoClientFolder());
        ProgramContext& ctx = run.ctx();
        TCompatibilityTextScreen* s = showCompatibilityTextScreen(ctx);
        QVERIFY(s->isVisible());
        // ctx.aisyo is set while the screen is open and is cleared again when the screen closes,
        // as the later check shows.
        QCOMPARE(ctx.aisyo != nullptr, true);
        // The list has one item per fixed key, and its keys cannot be edited in place.
        QCOMPARE(s->keys->count(), store::compatibilityTextKeys().size());
        QVERIFY(!(s->keys->item(0)->flags() & Qt::ItemIsEditable));
        // The fixture's table is empty: choosing a key adds its row with the fixed key.
        s->keys->setCurrentRow(3);  // 宿 栄・近距離
        s->DBMemo1->setPlainText(QStringLiteral("書き直した栄の読み"));
        // save() must succeed for a key whose row did not yet exist.
        QVERIFY(s->save());
        QVERIFY(s->fitLine->text().contains(QStringLiteral("収まります")));
        // 400 hiragana characters are too long for the sheet, so the fit line must change to
        // "収まりません".
        s->DBMemo1->setPlainText(QString(400, QChar(0x3042)));
        QVERIFY(s->fitLine->text().contains(QStringLiteral("収まりません")));
        // The fitting text is put back before closing so that what is on disk afterwards is the
        // text saved earlier.
        s->DBMemo1->setPlainText(QStringLiteral("書き直した栄の読み"));
        if (!qEnvironmentVariableIsEmpty("ZV_SHOT_DIR"))
            s->grab().save(qEnvironmentVariable("ZV_SHOT_DIR") + QStringLiteral("/compatibility-texts.png"));
        s->close();
        QVERIFY(ctx.aisyo == nullptr);
        // The texts are read back from the folder, not from the screen, so the check sees what was
        // actually stored.
        const store::CompatibilityTexts texts = store::CompatibilityTexts::read(ctx.userDataFolder);
        QCOMPARE(texts.text(store::mansionTextKey(MansionRelation::Prosper, MansionDistance::Near)),
                 QStringLiteral("書き直した栄の読み"));
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot in
// turn.
QTEST_MAIN(TestCompatibilityWindow)
#include "TestCompatibilityWindow.moc"
