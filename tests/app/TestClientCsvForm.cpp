// Clients to and from a spreadsheet file from the main window: the button sits
// in free space, the window writes the register out and reads a file in
// through the open register, so the grid shows the new rows at once.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "AppFixture.h"
#include "app/ClientCsvForm.h"
#include "app/MainUnit1.h"
#include "app/PersonGrid.h"
#include "store/Cp932.h"
#include "store/Table.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

void addPerson(store::Table& t, const QString& name, const QString& memo)
{
    t.append();
    t.setValue(QStringLiteral("氏名"), name);
    t.setValue(QStringLiteral("生年月日"), QStringLiteral("1959/5/7"));
    t.setValue(QStringLiteral("性別"), QStringLiteral("女"));
    t.setValue(QStringLiteral("備考"), memo);
    t.post();
}

// With ZV_SHOT_DIR set (a look under Xvfb), the window is saved there.
void keepShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("ZV_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + u'/' + name);
}

}  // namespace

class TestClientCsvForm : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    static ClientCsvForm* openForm(Form1& w)
    {
        QTest::mouseClick(w.csvbtn, Qt::LeftButton);
        auto* form = w.findChild<ClientCsvForm*>();
        return form;
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void buttonSitsInFreeSpaceAndOpensOneWindow()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        QCOMPARE(w.csvbtn->text(), QStringLiteral("CSV入出力"));
        QVERIFY(w.rect().contains(w.csvbtn->geometry()));
        for (QWidget* other : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == w.csvbtn || !other->isVisibleTo(&w))
                continue;
            QVERIFY2(!other->geometry().intersects(w.csvbtn->geometry()), qPrintable(other->objectName()));
        }
        ClientCsvForm* form = openForm(w);
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("顧客データの書き出し・読み込み（CSV）"));
        form->closebtn->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(openForm(w), form);  // shown again, never made twice
        QCOMPARE(w.findChildren<ClientCsvForm*>().size(), 1);
        keepShot(&w, QStringLiteral("main-window.png"));
        keepShot(form, QStringLiteral("csv-window.png"));
    }

    void exportThenImportIntoTheOpenRegister()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        store::Table& t = *run.ctx().person;
        addPerson(t, QStringLiteral("髙橋①子"), QStringLiteral("一行目,\r\n\"二行目\""));
        addPerson(t, QStringLiteral("山田"), QString());
        ClientCsvForm* form = openForm(w);
        const QString file = run.dir.filePath(QStringLiteral("clients.csv"));

        form->fileEdit->setText(file);
        form->encodingList->setCurrentIndex(2);  // CP932
        form->exportbtn->click();
        QVERIFY2(form->resultText->toPlainText().contains(QStringLiteral("2 人を")), qPrintable(form->resultText->toPlainText()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains(*store::cp932::encode(QStringLiteral("髙橋①子"))));
        f.close();

        // Writing over the file asks first; "no" leaves it alone.
        int asked = 0;
        form->confirmOverwrite = [&](const QString&) { ++asked; return false; };
        addPerson(t, QStringLiteral("三人目"), QString());
        form->exportbtn->click();
        QCOMPARE(asked, 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        f.close();

        // The same file back into the register, which has clients: new numbers.
        form->encodingList->setCurrentIndex(0);
        form->checkbtn->click();
        QVERIFY(form->resultText->toPlainText().contains(QStringLiteral("確認のみ")));
        QCOMPARE(t.recordCount(), 3);
        form->importbtn->click();
        const QString result = form->resultText->toPlainText();
        QVERIFY2(result.contains(QStringLiteral("2 人を読み込みました")), qPrintable(result));
        QVERIFY2(result.contains(QStringLiteral("2 行目: 1 → 4")), qPrintable(result));
        QVERIFY2(result.contains(QStringLiteral("文字コード: CP932")), qPrintable(result));
        QCOMPARE(t.recordCount(), 5);
        QCOMPARE(w.DBGrid1->model()->rowCount(), 5);
        keepShot(form, QStringLiteral("csv-window-imported.png"));
        keepShot(&w, QStringLiteral("main-window-imported.png"));
        t.last();
        QCOMPARE(t.text(QStringLiteral("氏名")), QStringLiteral("山田"));
        t.prior();
        QCOMPARE(t.text(QStringLiteral("備考")), QStringLiteral("一行目,\r\n\"二行目\""));
        QVERIFY(run.messageTexts().isEmpty());
    }

    void badFileImportsNothingAndSaysSo()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        store::Table& t = *run.ctx().person;
        addPerson(t, QStringLiteral("先の人"), QString());
        const QString file = run.dir.filePath(QStringLiteral("bad.csv"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF");
        f.write(QStringLiteral("氏名,性別\r\n短い名前,女\r\nあいうえおかきくけ,男\r\n").toUtf8());
        f.close();
        ClientCsvForm* form = openForm(w);
        form->fileEdit->setText(file);
        form->importbtn->click();
        QCOMPARE(t.recordCount(), 1);
        QVERIFY(form->resultText->toPlainText().contains(QStringLiteral("3 行目「氏名」")));
        QCOMPARE(run.messageTexts(),
                 QStringList{QStringLiteral("読み込めない行があるため、何も読み込みませんでした。結果の欄をご覧下さい。")});
        keepShot(form, QStringLiteral("csv-window-refused.png"));
    }
};

QTEST_MAIN(TestClientCsvForm)
#include "TestClientCsvForm.moc"
