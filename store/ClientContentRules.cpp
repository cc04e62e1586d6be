#include "store/ClientContentRules.h"

#include <QRegularExpression>

#include "engine/Messages.h"
#include "engine/calendar/Birth.h"
#include "engine/calendar/HourPillar.h"

namespace zevavir::store {

namespace {

// The engine's own birth-date parse (what a diagnosis would say), then what it
// leaves unchecked: the day within its month, and a date not yet come.
QString birthDateProblem(const QString& text, const QDate& today) {
    if (text.isEmpty())
        return QStringLiteral("生年月日が入っていません。");
    Tmandata chart;
    chart.sex = 'M';  // the parse asks for a sex first; any one will do here
    RecordingMessages messages;
    if (!setbirth(chart, text.toStdString(), CivilDate{today.year(), today.month(), today.day()}, messages)) {
        const QString why = messages.shown.empty() ? QString() : QString::fromStdString(messages.shown.front().text);
        return QStringLiteral("生年月日「%1」は日付として読めません（%2）。").arg(text, why);
    }
    const QDate date(chart.year, chart.month, chart.day);
    if (!date.isValid())
        return QStringLiteral("生年月日「%1」は存在しない日付です。").arg(text);
    if (date > today)
        return QStringLiteral("生年月日「%1」は未来の日付です。").arg(text);
    return {};
}

QString timeProblem(const QString& text) {
    if (text.isEmpty() || timeItemIndex(text.toStdString()) >= 0)
        return {};
    static const QRegularExpression clock(QStringLiteral("^([01]?[0-9]|2[0-3]):[0-5][0-9]$"));
    if (clock.match(text).hasMatch())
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
