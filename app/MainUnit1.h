#pragma once
// The main window: the client register over the person table, and the
// diagnosis of the current client.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zevavir {

struct ProgramContext;
class FieldBinding;
class ImageButton;
class MailLinkLabel;
class PersonGrid;
class ShadowLabel;
class ShapeButton;

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 790, kHeight = 570;

    explicit Form1(ProgramContext& ctx, QWidget* parent = nullptr);

    // Binds the controls and the grid to the open person table (start-up,
    // after the table is opened) and empties the pillar labels.
    void attachPersonTable();

    // The diagnosis of the current client: saves its results in the row,
    // shows the pillars and then the print screen.
    void okbtnClick();

    // The register's actions as their buttons run them.
    void gotopClick();
    void gomaeClick();
    void gosakiClick();
    void golastClick();
    void gonnewClick();
    void syuuseibtnClick();
    void godelClick();
    void memobtnClick();
    void searchbtnClick();
    void nextSearchClick();
    void envbtnClick();
    void CloseBitBtnClick();
    // Clients to and from a spreadsheet file (the window is made on first use).
    void csvbtnClick();

    // Controls (names as the rest of the program knows them).
    QLineEdit* simei = nullptr;
    QLineEdit* birthday = nullptr;
    QComboBox* sex = nullptr;
    QComboBox* timeb = nullptr;
    PersonGrid* DBGrid1 = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QLineEdit* who = nullptr;
    QCheckBox* containsBox = nullptr;   // search names containing the text
    ShapeButton* nextSearch = nullptr;  // 次を検索
    ImageButton* okbtn = nullptr;
    ImageButton* gotop = nullptr;
    ImageButton* gomae = nullptr;
    ImageButton* gosaki = nullptr;
    ImageButton* golast = nullptr;
    ImageButton* godel = nullptr;
    ImageButton* syuuseibtn = nullptr;
    ImageButton* memobtn = nullptr;
    ImageButton* searchbtn = nullptr;
    ImageButton* envbtn = nullptr;
    ImageButton* CloseBitBtn = nullptr;
    ShapeButton* gonnew = nullptr;
    ShapeButton* csvbtn = nullptr;  // "CSV入出力"
    ShapeButton* chartbtn = nullptr;  // shows the chart window again
    ShapeButton* compatbtn = nullptr; // "相性診断": the compatibility window
    QPushButton* closeShortcut = nullptr;  // the almost invisible "(&C)"
    QLabel* name = nullptr;
    QLabel* kanlbl = nullptr;
    QLabel* silbl = nullptr;
    QLabel* zokanlbl = nullptr;
    QLabel* assumedlbl = nullptr;  // "時刻不明（寅の刻として診断）" after such a diagnosis
    QLabel* flag = nullptr;  // hidden: "1" before the title window, "2" after
    ShadowLabel* titleText = nullptr;
    QLabel* versionLabel = nullptr;
    MailLinkLabel* inquiry = nullptr;

    static QString supportAddress();
    // The line shown when the chart stands on a conventional double hour.
    static QString assumedTimeText(int timeno);

signals:
    // The main window closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    ImageButton* imageButton(const QString& objectName, const QString& fileStem,
                             const QString& accessible, QRect where);
    // Runs a table action; a refusal of the table layer is shown and the action
    // abandoned. Answers whether it went through.
    template <typename F>
    bool guarded(F&& action);
    void findContaining(bool next);

    ProgramContext& ctx_;
    bool closing_ = false;
    FieldBinding* birthBinding_ = nullptr;
    FieldBinding* timeBinding_ = nullptr;
    QWidget* csvForm_ = nullptr;
};

}  // namespace zevavir
