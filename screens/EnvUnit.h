#pragma once
// The settings screen: the practitioner's print title, telephone, web address
// and e-mail for the afterword page, kept in kairon.ini; also the door to the
// two text table screens and the two mansion screens.
#include <QWidget>

class QLineEdit;
class QScrollArea;

namespace zevavir {

struct ProgramContext;
class ShapeButton;

class Tenvfrm : public QWidget {
    Q_OBJECT
public:
    // Reads the settings file into the current settings and the four boxes.
    explicit Tenvfrm(ProgramContext& ctx, QString iniPath = QString(), QWidget* parent = nullptr);

    QString iniPath() const { return iniPath_; }

    QLineEdit* titlebox = nullptr;
    QLineEdit* telbox = nullptr;
    QLineEdit* urltxt = nullptr;
    QLineEdit* mailtxt = nullptr;
    ShapeButton* regbtn = nullptr;
    ShapeButton* closebtn = nullptr;
    ShapeButton* dbbtn = nullptr;
    ShapeButton* backupbtn = nullptr;  // the backup window
    ShapeButton* runadbbtn = nullptr;    // the mansion table screen
    ShapeButton* runalistbtn = nullptr;  // the mansion list
    QScrollArea* scroller = nullptr;

    void regbtnClick();
    void closebtnClick();
    void dbbtnClick();
    void backupbtnClick();
    void runadbbtnClick();
    void runalistbtnClick();

private:
    ProgramContext& ctx_;
    QString iniPath_;
};

}  // namespace zevavir
