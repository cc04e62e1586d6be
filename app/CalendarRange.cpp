#include "app/CalendarRange.h"

#include <QFileInfo>

namespace zevavir {

QDate lastDiagnosableBirthDate(const QString& programFolder)
{
    auto present = [&](int year) {
        return QFileInfo::exists(programFolder + QStringLiteral("/%1.eto").arg(year));
    };
    // The diagnosis of 1922 reads 1921, 1922 and 1923.
    if (!present(1921) || !present(1922) || !present(1923))
        return kShippedLastBirthDate;
    int last = 1923;
    while (last < 9998 && present(last + 1))
        ++last;
    return QDate(last - 1, 12, 31);
}

}  // namespace zevavir
