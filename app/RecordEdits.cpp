#include "app/RecordEdits.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/ProgramContext.h"
#include "app/TimeList.h"
#include "app/WidgetMessages.h"
#include "engine/calendar/BirthDate.h"
#include "engine/calendar/TimeText.h"

namespace zevavir {

QLineEdit* makeNameEdit(const QString& objectName, const QString& style, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setStyleSheet(style);
    edit->setAccessibleName(QStringLiteral("氏名"));
    return edit;
}

QLineEdit* makeBirthdayEdit(const QString& style, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("birthday"));
    edit->setStyleSheet(style);
    edit->setAccessibleName(QStringLiteral("生年月日"));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    return edit;
}

QComboBox* makeSexList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("sex"));
    list->addItems({QStringLiteral("男"), QStringLiteral("女")});
    list->setCurrentIndex(-1);
    list->setAccessibleName(QStringLiteral("性別"));
    return list;
}

QComboBox* makeTimeList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("timeb"));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(timeItems());
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(timeItems().size());
    list->setAccessibleName(QStringLiteral("生まれた時刻"));
    return list;
}

FieldBinding::Settle birthDateCheck(ProgramContext& ctx)
{
    return [&ctx](const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty())
            return QString();
        const QDate today = ctx.clock ? ctx.clock->today() : QDate::currentDate();
        const BirthDateReading reading =
            readBirthDate(text.toStdString(), CivilDate{today.year(), today.month(), today.day()});
        if (!reading.ok) {
            if (ctx.messages)
                ctx.messages->show(reading.message, reading.caption);
            return std::nullopt;
        }
        return QString::fromStdString(reading.text);
    };
}

FieldBinding::Settle timeTextCheck(ProgramContext& ctx)
{
    return [&ctx](const QString& text) -> std::optional<QString> {
        const TimeReading reading = readTimeText(text.toStdString());
        switch (reading.kind) {
        case TimeKind::Item:
        case TimeKind::Clock:
            return timeItems().value(reading.timeno);
        case TimeKind::Unknown:
            return text.trimmed().isEmpty() ? QString() : timeItems().value(kUnknownTimeIndex);
        case TimeKind::Unreadable:
            break;
        }
        if (ctx.messages)
            showMessage(*ctx.messages, QStringLiteral("時刻「%1」は時刻として読めません。一覧から選ぶか、12:30 のように時計の時刻で入力して下さい。")
                                           .arg(text));
        return std::nullopt;
    };
}

}  // namespace zevavir
