#pragma once
// The record edits that the main window and the data-entry dialog both show:
// the same fields, names, input modes and items, placed and styled by each window.
#include <QString>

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

}  // namespace zevavir
