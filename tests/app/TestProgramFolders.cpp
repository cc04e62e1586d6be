// Which layout the program finds itself in: portable (build folder, --home) or
// installed (read-only data at ../share/zevavir, tables in the XDG data folder).
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ProgramFolders.h"

using namespace zevavir;

class TestProgramFolders : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(root_.isValid());
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(root_.path() + "/home"));
    }
    void cleanup()
    {
        qputenv("XDG_DATA_HOME", savedDataHome_);
        qputenv("HOME", savedHome_);
    }

    void layout_data()
    {
        QTest::addColumn<QStringList>("folders");  // made under the temporary root
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("home");         // --home
        QTest::addColumn<QString>("dataHome");     // XDG_DATA_HOME; "-" unset
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("userData");

        QTest::newRow("build folder: everything beside the executable")
            << QStringList{"build/bin/seed"} << "build/bin" << "" << "-" << false << "build/bin" << "build/bin";
        QTest::newRow("installed: share data, tables in ~/.local/share")
            << QStringList{"usr/bin", "usr/share/zevavir"} << "usr/bin" << "" << "-" << true
            << "usr/share/zevavir" << "home/.local/share/zevavir";
        QTest::newRow("installed: XDG_DATA_HOME names the data folder")
            << QStringList{"usr/bin", "usr/share/zevavir"} << "usr/bin" << "" << "xdg" << true
            << "usr/share/zevavir" << "xdg/zevavir";
        QTest::newRow("installed: a relative XDG_DATA_HOME is ignored")
            << QStringList{"usr/bin", "usr/share/zevavir"} << "usr/bin" << "" << "relative/data" << true
            << "usr/share/zevavir" << "home/.local/share/zevavir";
        QTest::newRow("installed but --home: the portable layout there")
            << QStringList{"usr/bin", "usr/share/zevavir", "mine"} << "usr/bin" << "mine" << "-" << false
            << "mine" << "mine";
        QTest::newRow("a share folder of another program is not ours")
            << QStringList{"opt/bin", "opt/share/other"} << "opt/bin" << "" << "-" << false << "opt/bin" << "opt/bin";
    }

    void layout()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, executable);
        QFETCH(QString, home);
        QFETCH(QString, dataHome);
        QFETCH(bool, installed);
        QFETCH(QString, program);
        QFETCH(QString, userData);
        const QString r = root_.path() + "/";
        for (const QString& f : folders)
            QVERIFY(QDir().mkpath(r + f));
        if (dataHome == "-")
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.startsWith("relative") ? dataHome : r + dataHome));

        const ProgramFolders found = findProgramFolders(r + executable, home.isEmpty() ? QString() : r + home);
        QCOMPARE(found.installed, installed);
        QCOMPARE(found.program, QDir::cleanPath(r + program));
        QCOMPARE(found.userData, QDir::cleanPath(r + userData));
    }

    // A folder that root can write is still the installed layout: the answer
    // depends on the data folder only.
    void writableExecutableFolderStillInstalled()
    {
        const QString r = root_.path() + "/";
        QVERIFY(QDir().mkpath(r + "usr/bin"));
        QVERIFY(QDir().mkpath(r + "usr/share/zevavir"));
        QVERIFY(QFileInfo(r + "usr/bin").isWritable());
        QVERIFY(findProgramFolders(r + "usr/bin").installed);
    }

private:
    QTemporaryDir root_;
    QByteArray savedDataHome_, savedHome_;
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "TestProgramFolders.moc"
