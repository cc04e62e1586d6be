#pragma once
// The record edits that the main window and the data-entry dialog both show:
// the same fields, names, input modes and items, placed and styled by each window.
#include <QString>

#include "app/FieldBinding.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace zevavir {

QLineEdit* makeNameEdit(const QString& objectName, const QString& style, QWidget* parent);
// Dates are typed in half-width digits: no input method here.
QLineEdit* makeBirthdayEdit(const QString& style, QWidget* parent);
QComboBox* makeSexList(QWidget* parent);
// Editable, since a stored time text may be none of the thirteen items.
QComboBox* makeTimeList(QWidget* parent);

struct ProgramContext;
// The check a birth date field runs when the user has finished with it: a
// real day not after today, read with full-width digits as half-width;
// refused with the reason otherwise. An empty field is left for later.
FieldBinding::Settle birthDateCheck(ProgramContext& ctx);
// The check of a typed time of birth: a list item stays, a clock time becomes
// its double hour's item, "不明" becomes "不明の場合"; text that names no time
// is refused.
FieldBinding::Settle timeTextCheck(ProgramContext& ctx);

}  // namespace zevavir
