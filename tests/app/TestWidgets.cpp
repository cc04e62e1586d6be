// The shared widgets: the captioned navigator on a real table, the mail link,
// the shape button's mouse-over colours.
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "widgets/DBNavigator.h"
#include "widgets/MailLinkLabel.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl& url) { urls << url; }
};

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void navigatorActsOnItsTable()
    {
        QTemporaryDir dir;
        const QString path = store::personLocation().path(dir.path());
        QDir().mkpath(QFileInfo(path).absolutePath());
        store::createTableFile(path, store::personSchema());
        store::PersonTable table;
        table.openIn(dir.path());

        DBNavigator nav;
        nav.setTable(&table);
        QSignalSpy failed(&nav, &DBNavigator::failed);
        auto enabled = [&](DBNavigator::Action a) { return nav.button(a)->isEnabled(); };
        QCOMPARE(nav.button(DBNavigator::Post)->text(), QStringLiteral("登録"));
        QVERIFY(!enabled(DBNavigator::Delete) && !enabled(DBNavigator::Post));

        for (const char* name : {"一", "二"}) {
            QTest::mouseClick(nav.button(DBNavigator::Insert), Qt::LeftButton);
            QCOMPARE(table.state(), store::State::Insert);
            QVERIFY(enabled(DBNavigator::Post) && enabled(DBNavigator::Cancel) && !enabled(DBNavigator::Edit));
            table.setValue(QStringLiteral("氏名"), QString::fromUtf8(name));
            QTest::mouseClick(nav.button(DBNavigator::Post), Qt::LeftButton);
        }
        QCOMPARE(table.recordCount(), 2);
        QTest::mouseClick(nav.button(DBNavigator::First), Qt::LeftButton);
        QVERIFY(!enabled(DBNavigator::First) && !enabled(DBNavigator::Prior) && enabled(DBNavigator::Next));
        QTest::mouseClick(nav.button(DBNavigator::Last), Qt::LeftButton);
        QVERIFY(enabled(DBNavigator::First) && !enabled(DBNavigator::Next));

        // Edit then cancel restores; a refused post is reported and keeps the edit.
        QTest::mouseClick(nav.button(DBNavigator::Edit), Qt::LeftButton);
        table.setValue(QStringLiteral("氏名"), QStringLiteral("長すぎる名前の九文字"));
        QTest::mouseClick(nav.button(DBNavigator::Post), Qt::LeftButton);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(table.state(), store::State::Edit);
        QCOMPARE(table.text(QStringLiteral("氏名")), QStringLiteral("長すぎる名前の九文字"));
        QTest::mouseClick(nav.button(DBNavigator::Cancel), Qt::LeftButton);
        QCOMPARE(table.text(QStringLiteral("氏名")), QStringLiteral("二"));

        // Delete asks first: a "no" keeps the row, a "yes" removes it.
        bool answer = false;
        int asked = 0;
        nav.setDeleteConfirmation([&] { ++asked; return answer; });
        QTest::mouseClick(nav.button(DBNavigator::Delete), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QCOMPARE(table.recordCount(), 2);
        answer = true;
        QTest::mouseClick(nav.button(DBNavigator::Delete), Qt::LeftButton);
        QCOMPARE(table.recordCount(), 1);
        QCOMPARE(table.text(QStringLiteral("氏名")), QStringLiteral("一"));
    }

    void mailLinkOpensANewMail()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
        MailLinkLabel link(QStringLiteral("お問い合わせ"), QStringLiteral("support@example.jp"));
        link.resize(100, 20);
        link.show();
        QTest::mouseClick(&link, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:support@example.jp"))});
        QCOMPARE(link.accessibleName(), QStringLiteral("お問い合わせ"));
    }

    void shapeButtonLightsUpUnderTheMouse()
    {
        ShapeButton b(QStringLiteral("登録"));
        b.setColors(Qt::blue, Qt::white, Qt::yellow, Qt::black);
        b.resize(100, 40);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        auto centre = [&] { return b.grab().toImage().pixelColor(8, 20); };
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);  // wherever the pointer started
        QCOMPARE(centre(), QColor(Qt::blue));
        QEnterEvent enter(QPointF(50, 20), QPointF(50, 20), QPointF(50, 20));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(centre(), QColor(Qt::yellow));
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(centre(), QColor(Qt::blue));
        QSignalSpy clicked(&b, &ShapeButton::clicked);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestWidgets)
#include "TestWidgets.moc"
