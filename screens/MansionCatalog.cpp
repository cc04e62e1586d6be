#include "screens/MansionCatalog.h"

#include <QFile>
#include <QStringList>

#include "engine/interpret/MansionNames.h"

namespace zevavir {

namespace {

QVector<MansionEntry> namesOnly()
{
    QVector<MansionEntry> out;
    for (int no = 1; no <= 28; ++no) {
        MansionEntry e;
        e.no = no;
        // The names stand in the program itself, so the list and the
        // reference memo never lack them even when the list's text is missing.
        e.name = mansionName(no);
        if (no == 20) {
            e.meaning = QStringLiteral("20 はなし");
            e.passage = QStringLiteral(" ");
        }
        out << e;
    }
    return out;
}

}  // namespace

QVector<MansionEntry> parseMansionList(const QString& text)
{
    QVector<MansionEntry> out = namesOnly();
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringList f = line.split(u'\t');
        if (f.size() != 4)
            continue;
        bool ok = false;
        const int no = f[0].trimmed().toInt(&ok);
        if (!ok || no < 1 || no > 28)
            continue;
        MansionEntry& e = out[no - 1];
        // The name is the program's own (氐, not a look-alike a text may carry).
        e.meaning = f[2];
        e.passage = f[3];  // kept as it stands: 20's passage is a single space
    }
    return out;
}

const QVector<MansionEntry>& mansionCatalog()
{
    static const QVector<MansionEntry> catalog = [] {
        QFile f(QStringLiteral(":/mansions/list.tsv"));
        if (!f.open(QIODevice::ReadOnly))
            return namesOnly();
        return parseMansionList(QString::fromUtf8(f.readAll()));
    }();
    return catalog;
}

QString mansionName(int no)
{
    if (no < 1 || no > kMansionNumbers)
        return {};
    const std::string_view name = kMansionNames[no];
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace zevavir
