// Grabs the four maintenance windows, the settings screen and the backup window as PNG files, to look at them as the
// practitioner sees them. Usage: ScreenShots <output folder> [seed folder]
// With a seed folder (a build's bin/seed) the shipped tables are shown;
// otherwise a few rows made here.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>

#include "ScreenFixture.h"
#include "screens/BackupWindow.h"
#include "screens/BunDB2Unit.h"
#include "screens/EnvUnit.h"
#include "screens/BunDBUnit.h"
#include "screens/RunaUnit1.h"
#include "screens/TableGrid.h"
#include "screens/runadbunt.h"
#include "store/Backup.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"

using namespace zevavir;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    test::ScreenFolderOptions o;
    for (int d = 1; d <= 31; ++d)
        o.mansions.insert(QStringLiteral("1959/12/%1").arg(d, 2, 10, QLatin1Char('0')), (d + 7) % 28 == 19 ? 21 : (d + 7) % 28 + 1);
    o.texts = {{"SEIKAKU", "甲", "大樹のようにまっすぐ伸びる人です。\n曲がったことが嫌いで、人の上に立つ力があります。"},
               {"SEIKAKU", "乙", "草花のようにしなやかな人です。"},
               {"MOKU", "比肩", "自立した先輩を手本にします。"},
               {"独立運", "", "独立の運気は二十代に強まります。"}};
    o.siblingTexts = {{"宿星", "7", "柳宿の人は情にあつい人です。"}, {"TABU", "甲", "無理な背伸びは禁物です。"}};
    test::ScreenFolder fixture(o);
    QTemporaryDir shipped;
    QString folder = fixture.path();
    if (argc > 2) {
        // The shipped tables, copied so the seeds stay as they are.
        folder = shipped.path();
        const QString seed = QString::fromLocal8Bit(argv[2]);
        for (const auto& loc : {store::mansionLocation(), store::textLocation(), store::siblingTextLocation(),
                                store::compatibilityTextLocation()}) {
            QDir().mkpath(QFileInfo(loc.path(folder)).absolutePath());
            QFile::copy(seed + u'/' + loc.folder + u'/' + loc.tableName, loc.path(folder));
        }
    }
    test::ScreenProgram p(folder);

    auto save = [&](QWidget* w, const char* name) {
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        QTest::qWait(200);
        w->grab().save(out + QLatin1Char('/') + QLatin1String(name));
    };

    TRunaForm* list = p.runaForm();
    list->show();
    (void)QTest::qWaitForWindowExposed(list);
    list->SG->setFocus();
    const QRect cell = list->SG->visualRect(list->SG->model()->index(2, 2));
    QTest::mouseClick(list->SG->viewport(), Qt::LeftButton, {}, cell.center());
    save(list, "TRunaForm.png");

    Trunadbfrm* screen = p.runadbfrm();
    p.runa.findKey(QStringLiteral("1959/12/06"));
    screen->Edit1->setText(QStringLiteral("1959/12/06"));
    save(screen, "Trunadbfrm.png");

    p.dbbunForm()->WorkMemo->setPlainText(QStringLiteral("作業用のメモ"));
    save(p.dbbunForm(), "TDBbunForm.png");
    save(p.dbbunForm2(), "TdbBunForm2.png");

    Tenvfrm env(p.ctx, QDir(out).filePath(QStringLiteral("kairon.ini")));
    save(&env, "Tenvfrm.png");

    // A register with a few clients and two backups of it, the older one chosen.
    store::ensureTable(folder, store::personLocation());
    {
        store::PersonTable person;
        person.openIn(folder);
        const char* clients[][3] = {{"山田花子", "1961/2/3", "女"}, {"佐藤一郎", "1959/5/7", "男"}, {"鈴木美咲", "1988/11/30", "女"}};
        for (const auto& c : clients) {
            person.append();
            person.setValue(QStringLiteral("氏名"), QString::fromUtf8(c[0]));
            person.setValue(QStringLiteral("生年月日"), QString::fromUtf8(c[1]));
            person.setValue(QStringLiteral("性別"), QString::fromUtf8(c[2]));
            person.post();
        }
        store::backupTables(folder, store::backupFolder(folder), store::backupReason::shutdown, {},
                            QDateTime(QDate(2026, 12, 12), QTime(18, 30, 5)));
        person.first();
        person.remove();
    }
    store::backupTables(folder, store::backupFolder(folder), store::backupReason::shutdown, {},
                        QDateTime(QDate(2026, 12, 13), QTime(19, 2, 41)));
    BackupWindow backups(p.ctx, QDir(out).filePath(QStringLiteral("kairon.ini")));
    backups.show();
    (void)QTest::qWaitForWindowExposed(&backups);
    for (int row = 0; row < backups.copies().size(); ++row)
        if (backups.copies()[row].table.folder == QStringLiteral("jinmei") &&
            backups.copies()[row].taken.date() == QDate(2026, 12, 12))
            backups.copylist->selectRow(row);
    backups.clientlist->selectRow(1);
    save(&backups, "BackupWindow.png");
    return 0;
}
