#pragma once
// Clients to and from a spreadsheet file: the window behind the main window's
// "CSV入出力" button. It writes the whole register out, checks a file before
// reading it in, and reads it in through the open person table, so the main
// window shows the new rows at once.
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace zevavir {

struct ProgramContext;
class ShapeButton;

class ClientCsvForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 600, kHeight = 440;

    explicit ClientCsvForm(ProgramContext& ctx, QWidget* parent = nullptr);

    void exportbtnClick();
    void checkbtnClick();   // what reading the file in would do; writes nothing
    void importbtnClick();
    void browsebtnClick();

    QLineEdit* fileEdit = nullptr;
    QComboBox* encodingList = nullptr;  // 0 automatic, 1 UTF-8, 2 CP932
    ShapeButton* browsebtn = nullptr;
    ShapeButton* exportbtn = nullptr;
    ShapeButton* checkbtn = nullptr;
    ShapeButton* importbtn = nullptr;
    ShapeButton* closebtn = nullptr;
    QPlainTextEdit* resultText = nullptr;

    // Asked before a file is overwritten; the default asks in a message box.
    std::function<bool(const QString& path)> confirmOverwrite;

private:
    void runImport(bool dryRun);
    ProgramContext& ctx_;
};

}  // namespace zevavir
