#pragma once
// The birth dates the data-entry dialog's calendar offers: from 1922-01-01 to
// the last day the calendar files present can diagnose. A birth year needs the
// files of the year before, the year itself and the year after, so the last
// diagnosable year is the year before the last file of the unbroken run.
#include <QDate>
#include <QString>

namespace zevavir {

inline const QDate kFirstCalendarBirthDate{1922, 1, 1};
// Used when the folder holds no usable run of calendar files (the shipped
// files run to 2101).
inline const QDate kShippedLastBirthDate{2100, 12, 31};

QDate lastDiagnosableBirthDate(const QString& programFolder);

}  // namespace zevavir
