#include "ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QtTest>

#include "screens/BunDB2Unit.h"
#include "screens/BunDBUnit.h"
#include "screens/MaintenanceScreens.h"
#include "screens/RunaUnit1.h"
#include "screens/runadbunt.h"
#include "store/TableFiles.h"

#ifndef ZV_SOURCE_DIR
#error "ZV_SOURCE_DIR must name the source tree"
#endif

namespace zevavir::test {

namespace {

void fillTextTable(const QString& folder, const QString& tableFolder, const QVector<TextRow>& rows)
{
    store::TextTable t;
    t.openIn(folder, tableFolder);
    int no = 1;
    for (const TextRow& r : rows) {
        t.append();
        t.setValue(QStringLiteral("No"), no++);
        t.setValue(QStringLiteral("Key1"), r.key1);
        t.setValue(QStringLiteral("key2"), r.key2);
        t.setValue(QStringLiteral("memo"), r.memo);
        t.post();
    }
    t.close();
}

}  // namespace

ScreenFolder::ScreenFolder(const ScreenFolderOptions& options)
{
    const QString folder = dir_.path();
    for (int year : options.calendarYears) {
        const QString name = QStringLiteral("%1.eto").arg(year);
        QFile::copy(QStringLiteral(ZV_SOURCE_DIR "/data/eto/") + name, folder + QLatin1Char('/') + name);
    }
    for (const auto& loc : {store::mansionLocation(), store::textLocation(), store::siblingTextLocation(),
                            store::compatibilityTextLocation()}) {
        QDir().mkpath(QFileInfo(loc.path(folder)).absolutePath());
        store::createTableFile(loc.path(folder),
                               loc.folder == QLatin1String("runa") ? store::mansionSchema() : store::textSchema());
    }
    store::MansionTable runa;
    runa.openIn(folder);
    for (auto it = options.mansions.cbegin(); it != options.mansions.cend(); ++it) {
        runa.append();
        runa.setValue(QStringLiteral("yymmdd"), it.key());
        runa.setValue(QStringLiteral("runa"), it.value());
        runa.post();
    }
    runa.close();
    fillTextTable(folder, QStringLiteral("db"), options.texts);
    fillTextTable(folder, QStringLiteral("db2"), options.siblingTexts);
}

ScreenProgram::ScreenProgram(const QString& folder)
{
    ctx.programFolder = folder;
    ctx.messages = &messages;
    ctx.runa = &runa;
    ctx.bunsyo = &bunsyo;
    ctx.bunsyo2 = &bunsyo2;
    // The order and the opening of start-up: each table right before its screen.
    runa.openIn(folder);
    createMansionScreens(ctx);
    bunsyo.openIn(folder, QStringLiteral("db"));
    bunsyo.edit();
    createTextTableScreen(ctx);
    bunsyo2.openIn(folder, QStringLiteral("db2"));
    bunsyo2.edit();
    createSiblingTextTableScreen(ctx);
}

ScreenProgram::~ScreenProgram()
{
    const auto windows = ctx.windows.values();
    ctx.windows.clear();
    qDeleteAll(windows);
    for (store::Table* t : std::initializer_list<store::Table*>{&runa, &bunsyo, &bunsyo2}) {
        try {
            t->close();
        } catch (const store::StoreError&) {
        }
    }
}

TRunaForm* ScreenProgram::runaForm() const
{
    return qobject_cast<TRunaForm*>(ctx.window(QStringLiteral("TRunaForm")));
}
Trunadbfrm* ScreenProgram::runadbfrm() const
{
    return qobject_cast<Trunadbfrm*>(ctx.window(QStringLiteral("Trunadbfrm")));
}
TDBbunForm* ScreenProgram::dbbunForm() const
{
    return qobject_cast<TDBbunForm*>(ctx.window(QStringLiteral("TDBbunForm")));
}
TdbBunForm2* ScreenProgram::dbbunForm2() const
{
    return qobject_cast<TdbBunForm2*>(ctx.window(QStringLiteral("TdbBunForm2")));
}

QStringList ScreenProgram::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages.shown)
        out << QString::fromStdString(m.text);
    return out;
}

void typeText(QWidget* widget, const QString& text)
{
    int i = 0;
    while (i < text.size()) {
        int j = i;
        const bool ascii = text[i].unicode() < 0x80;
        while (j < text.size() && (text[j].unicode() < 0x80) == ascii)
            ++j;
        const QString run = text.mid(i, j - i);
        if (ascii) {
            QTest::keyClicks(widget, run);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QCoreApplication::sendEvent(widget, &commit);
        }
        i = j;
    }
}

int storedRuna(const QString& folder, const QString& yymmdd)
{
    store::MansionTable t;
    t.openIn(folder);
    const bool found = t.findKey(yymmdd);
    const int runa = found ? t.value(QStringLiteral("runa")).toInt() : -1;
    t.close();
    return runa;
}

std::optional<QString> storedMemo(const QString& folder, const QString& tableFolder, const QString& key1,
                                  const QString& key2)
{
    store::TextTable t;
    t.openIn(folder, tableFolder);
    auto memo = t.find(key1, key2);
    t.close();
    return memo;
}

QStringList allStoredTexts(const QString& folder, const QString& tableFolder)
{
    store::TextTable t;
    t.openIn(folder, tableFolder);
    QStringList out;
    for (const store::Table::Row& r : t.rows(0, t.recordCount()))
        for (const QVariant& v : r.values)
            out << v.toString();
    t.close();
    return out;
}

}  // namespace zevavir::test
