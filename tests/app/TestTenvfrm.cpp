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

// Each test builds its own Tenvfrm over this one shared context, so init must reset the settings,
// the recorded messages and the ini file before every test function.
class TestTenvfrm : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    // Collects what the screen reports in place of dialogs; tests count its entries to tell a
    // refusal from a success.
    RecordingMessages messages_;
    // Holds the registered values (settings) that the reports read, kept apart from what the text
    // boxes currently show.
    ProgramContext ctx_;

    // Built from the same folder that initTestCase puts in XDG_CONFIG_HOME, so it has to equal
    // settingsFilePath().
    QString iniPath() const { return config_.path() + QStringLiteral("/zevavir/kairon.ini"); }
    void type(QLineEdit* box, const QString& text)
    {
        // Clearing first makes the box end up holding exactly text; typeText then enters it as
        // keystrokes instead of through setText.
        box->clear();
        typeText(box, text);
    }

private slots:
    void initTestCase()
    {
        // Must happen before any screen is built, because the settings path is taken from the
        // user's config folder.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ctx_.messages = &messages_;
    }
    void init()
    {
        // Without this a file written by one test would be read by the next one's screen.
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
        // Building the screen with no file leaves every box empty and does not create the file.
        QVERIFY(!QFile::exists(iniPath()));

        // Japanese with a character only code page 932 has (～ U+FF5E is 81 60 there).
        env.titlebox->setText(QStringLiteral("一太郎～鑑定"));
        env.telbox->setText(QStringLiteral("03-1234-5678"));
        env.urltxt->setText(QStringLiteral("https://example.jp/"));
        env.mailtxt->setText(QStringLiteral("info@example.jp"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);

        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The expected bytes fix the write format: a lowercase owner section, CRLF line ends, the
        // title in code page 932 and the keys in the order title, tel, url, email.
        const QByteArray expected = QByteArray("[owner]\r\ntitle=") +
                                    QByteArray("\x88\xea\x91\xbe\x98\x59\x81\x60\x8a\xd3\x92\xe8") +
                                    "\r\ntel=03-1234-5678\r\nurl=https://example.jp/\r\nemail=info@example.jp\r\n";
        QCOMPARE(f.readAll(), expected);
        // Registering also updates ctx_.settings, which the reports use.
        QCOMPARE(ctx_.settings.title, QStringLiteral("一太郎～鑑定"));
        QVERIFY(messages_.shown.empty());

        // A new screen (the next start) reads the same values back.
        ctx_.settings = {};
        // The context was cleared first, so these values can only have come from the file.
        Tenvfrm again(ctx_);
        QCOMPARE(again.titlebox->text(), QStringLiteral("一太郎～鑑定"));
        QCOMPARE(ctx_.settings.email, QStringLiteral("info@example.jp"));
    }

    void registerKeepsOtherSectionsAndRewritesKeys()
    {
        // The zevavir subfolder does not exist in a fresh config folder, so it is made before
        // writing.
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The section and key are in other letter cases, and tel and url are absent, to test
        // case-insensitive matching and adding keys.
        f.write("[other]\r\nx=1\r\n\r\n[OWNER]\r\nTitle=\x8b\x8c\r\nemail=old@example.jp\r\n");
        f.close();

        Tenvfrm env(ctx_);
        // The title is read through code page 932 even though the section is spelt OWNER and the
        // key Title.
        QCOMPARE(env.titlebox->text(), QStringLiteral("旧"));
        QCOMPARE(env.telbox->text(), QString());
        type(env.telbox, QStringLiteral("0120"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);

        QVERIFY(f.open(QIODevice::ReadOnly));
        // Other sections stay as they were, existing keys keep their place but take lowercase
        // names, and the missing tel and url are appended after the last owner line; url is
        // written empty because its box was empty.
        QCOMPARE(f.readAll(), QByteArray("[other]\r\nx=1\r\n\r\n[OWNER]\r\ntitle=\x8b\x8c\r\nemail=old@example.jp\r\n"
                                         "tel=0120\r\nurl=\r\n"));
    }

    void closeWithoutRegisteringKeepsTheTypedText()
    {
        Tenvfrm env(ctx_);
        env.show();
        type(env.titlebox, QStringLiteral("未登録の題"));
        QTest::mouseClick(env.closebtn, Qt::LeftButton);
        // Closing only hides the screen; nothing is registered.
        QVERIFY(!env.isVisible());
        env.show();
        QCOMPARE(env.titlebox->text(), QStringLiteral("未登録の題"));
        // The box keeps the typed text, but the registered value and the file stay unchanged.
        QCOMPARE(ctx_.settings.title, QString());  // the reports still print the registered value
        QVERIFY(!QFile::exists(iniPath()));
    }

    void characterOutsideCodePage932IsRefusedAndNothingChanges()
    {
        Tenvfrm env(ctx_);
        // The emoji has no code page 932 form, so the whole register must be refused.
        env.titlebox->setText(QStringLiteral("鑑定😀"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        QCOMPARE(messages_.shown.size(), size_t(1));
        // The refusal names the character it could not store.
        QVERIFY(QString::fromStdString(messages_.shown[0].text).contains(QStringLiteral("😀")));
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(ctx_.settings.title, QString());
        // The typed text stays in the box so the user can correct it.
        QCOMPARE(env.titlebox->text(), QStringLiteral("鑑定😀"));

        // The JIS wave dash an input method types is stored as code page 932's ～.
        env.titlebox->setText(QStringLiteral("〜"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        // Still one message: this register succeeds without reporting anything.
        QCOMPARE(messages_.shown.size(), size_t(1));
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("title=\x81\x60\r\n"));
    }

    void pastedLineBreaksAndControlCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("title");
        // Each row, written as is, would start new lines, sections or keys in the file.
        QTest::newRow("CR LF and a section") << QStringLiteral("A\r\n[other]\r\nfoo=1");
        QTest::newRow("LF alone") << QStringLiteral("A\ntel=");
        QTest::newRow("CR alone") << QStringLiteral("A\r[owner]");
        QTest::newRow("tab") << QStringLiteral("A\tB");
        QTest::newRow("NUL") << QString(QStringLiteral("A")) + QChar(0) + QStringLiteral("B");
    }
    void pastedLineBreaksAndControlCharactersAreRefused()
    {
        QFETCH(QString, title);
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        // The file before the attempt, compared byte for byte afterwards.
        const QByteArray before("[owner]\r\ntitle=old\r\ntel=03-0000\r\n");
        {
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        Tenvfrm env(ctx_);
        env.titlebox->setText(title);
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        QCOMPARE(messages_.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(messages_.shown[0].text).contains(QStringLiteral("制御文字")));
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // Reading the file back still gives the old tel, so no part of the refused value was
        // written.
        QCOMPARE(readSettings(iniPath()).tel, QStringLiteral("03-0000"));
        // The file layer refuses it too, whoever calls it.
        QVERIFY(writeSettings(iniPath(), OwnerSettings{title, {}, {}, {}}).has_value());
    }

    void linesNotOwnedAreKeptByteForByteAndTheFileIsTheOwnersAlone()
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        // Bytes code page 932 cannot decode, an LF-only line end, a lone CR
        // inside a line and a last line without a line end.
        const QByteArray foreign("[other]\nraw=\x80\xa0\xfd\xfe\xff\x85\x7f\r\nmixed=a\rb\r\n[owner]\r\ntitle=old\r\n"
                                 "; comment \xef\xbb\xbf\r\n[tail]\nlast=\xf0\x9f\x98\x80");
        {
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(foreign);
        }
        // The others' read bit is added here so the test can see whether a rewrite narrows the
        // permissions.
        QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        Tenvfrm env(ctx_);
        type(env.telbox, QStringLiteral("0120"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        QVERIFY(messages_.shown.empty());
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Everything outside the owner keys returns byte for byte, undecodable bytes and odd line
        // ends included; the new keys go after the owner section's last line, the comment, and
        // before the next section.
        QCOMPARE(f.readAll(), QByteArray("[other]\nraw=\x80\xa0\xfd\xfe\xff\x85\x7f\r\nmixed=a\rb\r\n[owner]\r\ntitle=old\r\n"
                                         "; comment \xef\xbb\xbf\r\ntel=0120\r\nurl=\r\nemail=\r\n[tail]\nlast=\xf0\x9f\x98\x80"));
        // Afterwards only the owner may read or write the file; the User bits appear because the
        // test process owns it.
        QCOMPARE(QFile::permissions(iniPath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                    QFileDevice::WriteUser);
    }

    void anOversizedFileIsNotReadAndSetAsideOnlyWhenConfirmed()
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        {
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[owner]\r\ntitle=big\r\n");
            // The padding alone is 1024 × 1024 + 1 = 1,048,577 bytes, putting the file past the
            // size the screen will read.
            f.write(QByteArray(1024 * 1024 + 1, ';'));
        }
        // Kept to prove that a refused register leaves the file untouched and that the set-aside
        // copy is the whole original.
        const qint64 size = QFileInfo(iniPath()).size();
        Tenvfrm env(ctx_);
        QCOMPARE(messages_.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(messages_.shown[0].text).contains(QStringLiteral("大きすぎる")));
        QCOMPARE(env.titlebox->text(), QString());  // defaults, not the file's title

        QStringList asked;
        bool answer = false;
        // Stands in for the confirmation dialog: answer decides the reply and asked records each
        // question.
        ctx_.ask = [&](const QString& q) { asked << q; return answer; };
        env.titlebox->setText(QStringLiteral("新しい題"));
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(QFileInfo(iniPath()).size(), size);  // refused: untouched

        // With consent the oversized file is moved aside and a small new file is written in its
        // place.
        answer = true;
        QTest::mouseClick(env.regbtn, Qt::LeftButton);
        ctx_.ask = nullptr;
        QCOMPARE(readSettings(iniPath()).title, QStringLiteral("新しい題"));
        QVERIFY(QFileInfo(iniPath()).size() < 1024);
        // The set-aside copy is found by the kairon.ini.20* name pattern; exactly one must exist,
        // with the original size.
        const QStringList aside = QDir(QFileInfo(iniPath()).absolutePath())
                                      .entryList({QStringLiteral("kairon.ini.20*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFileInfo(QFileInfo(iniPath()).absolutePath() + u'/' + aside[0]).size(), size);
        // init deletes only kairon.ini, so the copy is removed here to leave nothing for later
        // tests.
        QFile::remove(QFileInfo(iniPath()).absolutePath() + u'/' + aside[0]);
    }

    void layoutScrollsDownToTheDatabaseButton()
    {
        Tenvfrm env(ctx_);
        env.show();
        QVERIFY(QTest::qWaitForWindowExposed(&env));
        QCOMPARE(env.size(), QSize(720, 415));
        // At y 526 the button lies below the 415-pixel-high window, so it is out of view until the
        // scroll area moves.
        QCOMPARE(env.dbbtn->y(), 526);
        QVERIFY(!env.scroller->viewport()->rect().contains(env.dbbtn->mapTo(env.scroller->viewport(), QPoint(0, 0))));
        env.scroller->ensureWidgetVisible(env.dbbtn);
        QVERIFY(env.scroller->verticalScrollBar()->value() > 0);

        int opened = 0;
        // A hook in the context; the test counts calls instead of opening the real screens and
        // clears it afterwards.
        ctx_.showTextTableScreens = [&] { ++opened; };
        QTest::mouseClick(env.dbbtn, Qt::LeftButton);
        QCOMPARE(opened, 1);
        ctx_.showTextTableScreens = nullptr;
    }
};

QTEST_MAIN(TestTenvfrm)
#include "TestTenvfrm.moc"
