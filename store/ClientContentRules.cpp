#include "store/ClientContentRules.h"

#include "engine/calendar/BirthDate.h"
#include "engine/calendar/TimeText.h"

namespace zevavir::store {

namespace {

// The same readings the register and the diagnosis use, so an import warns
// about exactly what a diagnosis of the row would refuse.
QString birthDateProblem(const QString& text, const QDate& today) {
    if (text.isEmpty())
        return QStringLiteral("生年月日が入っていません。");
    const BirthDateReading reading =
        readBirthDate(text.toStdString(), CivilDate{today.year(), today.month(), today.day()});
    return reading.ok ? QString() : QString::fromStdString(reading.message);
}

QString timeProblem(const QString& text) {
    if (readTimeText(text.toStdString()).kind != TimeKind::Unreadable)
        return {};
    return QStringLiteral("時刻「%1」は時刻の一覧の項目でも「時:分」の時刻でもありません。").arg(text);
}

QString sexProblem(const QString& text) {
    if (text == QStringLiteral("男") || text == QStringLiteral("女"))
        return {};
    if (text.isEmpty())
        return QStringLiteral("性別が入っていません。");
    return QStringLiteral("性別「%1」は「男」でも「女」でもありません。").arg(text);
}

}  // namespace

QList<ContentWarning> contentWarnings(const QString& birthDate, const QString& time, const QString& sex,
                                      const QDate& today) {
    QList<ContentWarning> out;
    if (QString why = birthDateProblem(birthDate, today); !why.isEmpty())
        out.append({QStringLiteral("生年月日"), why});
    if (QString why = timeProblem(time); !why.isEmpty())
        out.append({QStringLiteral("時刻"), why});
    if (QString why = sexProblem(sex); !why.isEmpty())
        out.append({QStringLiteral("性別"), why});
    return out;
}

}  // namespace zevavir::store
