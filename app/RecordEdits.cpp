#include "app/RecordEdits.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/TimeList.h"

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

}  // namespace zevavir
