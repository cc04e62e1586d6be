// The settings screen and kairon.ini: code page 932, section owner, four keys.
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "AppFixture.h"
#include "app/ProgramContext.h"
#include "screens/EnvUnit.h"
#include "screens/SettingsFile.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using zevavir::test::typeText;

class TestTenvfrm : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    RecordingMessages messages_;
    ProgramContext ctx_;

    QString iniPath() const { return config_.path() + QStringLiteral("/zevavir/kairon.ini"); }
    void type(QLineEdit* box, const QString& text)
    {
        box->clear();
        typeText(box, text);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ctx_.messages = &messages_;
    }
    void init()
    {
        QFile::remove(iniPath());
        messages_.shown.clear();
        ctx_.settings = {};
    }

    void fileLivesInTheUsersConfigFolder()
    {
        QCOMPARE(settingsFilePath(), iniPath());
    }

    void firstStartWithoutFileThenRegisterWritesShiftJis()
    {
        Tenvfrm env(ctx_);
        QCOMPARE(env.windowTitle(), QStringLiteral("環境設定画面"));
        for (QLineEdit* box : {env.titlebox, env.telbox, env.urltxt, env.mailtxt})
            QVERIFY(box->text().isEmpty());
        QVERIFY(!QFile::exists(iniPath()));

        // Japanese with a character only code page 932 has (～ U+FF5E is 81 60 there).
        env.titlebox->setText(QStringLiteral("一太郎～鑑定"));
        env.telbox->setText(QStringLiteral("03-1234-5678"));
        env.urltxt->setText(QStringLiteral("https://example.jp/"));
        env.mailtxt->setText(QStringLiteral("info@example.jp"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);

        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray expected = QByteArray("[owner]\r\ntitle=") +
                                    QByteArray("\x88\xea\x91\xbe\x98\x59\x81\x60\x8a\xd3\x92\xe8") +
                                    "\r\ntel=03-1234-5678\r\nurl=https://example.jp/\r\nemail=info@example.jp\r\n";
        QCOMPARE(f.readAll(), expected);
        QCOMPARE(ctx_.settings.title, QStringLiteral("一太郎～鑑定"));
        QVERIFY(messages_.shown.empty());

        // A new screen (the next start) reads the same values back.
        ctx_.settings = {};
        Tenvfrm again(ctx_);
        QCOMPARE(again.titlebox->text(), QStringLiteral("一太郎～鑑定"));
        QCOMPARE(ctx_.settings.email, QStringLiteral("info@example.jp"));
    }

    void registerKeepsOtherSectionsAndRewritesKeys()
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[other]\r\nx=1\r\n\r\n[OWNER]\r\nTitle=\x8b\x8c\r\nemail=old@example.jp\r\n");
        f.close();

        Tenvfrm env(ctx_);
        QCOMPARE(env.titlebox->text(), QStringLiteral("旧"));
        QCOMPARE(env.telbox->text(), QString());
        type(env.telbox, QStringLiteral("0120"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);

        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[other]\r\nx=1\r\n\r\n[OWNER]\r\ntitle=\x8b\x8c\r\nemail=old@example.jp\r\n"
                                         "tel=0120\r\nurl=\r\n"));
    }

    void closeWithoutRegisteringKeepsTheTypedText()
    {
        Tenvfrm env(ctx_);
        env.show();
        type(env.titlebox, QStringLiteral("未登録の題"));
        QTest::mouseClick(env.closebtn, Qt::LeftButton);
        QVERIFY(!env.isVisible());
        env.show();
        QCOMPARE(env.titlebox->text(), QStringLiteral("未登録の題"));
        QCOMPARE(ctx_.settings.title, QString());  // the reports still print the registered value
        QVERIFY(!QFile::exists(iniPath()));
    }

    void characterOutsideCodePage932IsRefusedAndNothingChanges()
    {
        Tenvfrm env(ctx_);
        env.titlebox->setText(QStringLiteral("鑑定😀"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        QCOMPARE(messages_.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(messages_.shown[0].text).contains(QStringLiteral("😀")));
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(ctx_.settings.title, QString());
        QCOMPARE(env.titlebox->text(), QStringLiteral("鑑定😀"));

        // The JIS wave dash an input method types is stored as code page 932's ～.
        env.titlebox->setText(QStringLiteral("〜"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        QCOMPARE(messages_.shown.size(), size_t(1));
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("title=\x81\x60\r\n"));
    }

    void layoutScrollsDownToTheDatabaseButton()
    {
        Tenvfrm env(ctx_);
        env.show();
        QVERIFY(QTest::qWaitForWindowExposed(&env));
        QCOMPARE(env.size(), QSize(720, 415));
        QCOMPARE(env.dbbtn->y(), 526);
        QVERIFY(!env.scroller->viewport()->rect().contains(env.dbbtn->mapTo(env.scroller->viewport(), QPoint(0, 0))));
        env.scroller->ensureWidgetVisible(env.dbbtn);
        QVERIFY(env.scroller->verticalScrollBar()->value() > 0);

        int opened = 0;
        ctx_.showTextTableScreens = [&] { ++opened; };
        QTest::mouseClick(env.dbbtn, Qt::LeftButton);
        QCOMPARE(opened, 1);
        ctx_.showTextTableScreens = nullptr;
    }
};

QTEST_MAIN(TestTenvfrm)
#include "TestTenvfrm.moc"
