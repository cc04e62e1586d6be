#pragma once
// The data-entry dialog: the same current client as the main window, with
// the birth date picked on a month calendar, year buttons with the era of the
// shown year, and one button that saves and diagnoses.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zevavir {

struct ProgramContext;
class FieldBinding;
class ShapeButton;

class InpForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 719, kHeight = 553;

    explicit InpForm(ProgramContext& ctx, QWidget* parent = nullptr);

    // Binds the edits to the person table (after start-up opened it).
    void attachPersonTable();

    // A day clicked in the calendar becomes the birth date "yyyy/mm/dd".
    void MonthCalendar1Click(const QDate& date);
    void maenenClick();
    void tuginenClick();
    void gotorokuClick();
    void closebtnClick();

    QDate firstDate() const { return first_; }
    QDate lastDate() const { return last_; }

    QLineEdit* DBEdit1 = nullptr;
    QLineEdit* birthday = nullptr;
    QComboBox* sex = nullptr;
    QComboBox* timeb = nullptr;
    QLabel* umarelbl = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    ShapeButton* maenen = nullptr;
    ShapeButton* tuginen = nullptr;
    QLabel* nengo = nullptr;
    ShapeButton* gotoroku = nullptr;
    ShapeButton* closebtn = nullptr;

protected:
    void showEvent(QShowEvent*) override;

private:
    void moveYears(int delta);
    ProgramContext& ctx_;
    QDate first_, last_;
    FieldBinding* birthBinding_ = nullptr;
    FieldBinding* timeBinding_ = nullptr;
};

}  // namespace zevavir
