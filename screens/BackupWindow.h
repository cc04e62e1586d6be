#pragma once
// The backups of the tables and the way back from them: the list of copies
// (date, table, size, client count, why it was taken), a backup on request,
// putting a whole copy back in place of its table, and bringing chosen clients
// of a register copy back into the current register (found by name), which is
// what a client deleted by mistake needs. Created once at start-up, hidden;
// the settings screen shows it.
#include <QList>
#include <QWidget>
#include <functional>

#include "store/Backup.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace zevavir {

struct ProgramContext;
class ShapeButton;

class BackupWindow : public QWidget {
    Q_OBJECT
public:
    // iniPath: the settings file holding the size budget ("" = the user's kairon.ini).
    explicit BackupWindow(ProgramContext& ctx, QString iniPath = QString(), QWidget* parent = nullptr);

    // Asks a yes/no question; a message box unless a test replaces it.
    std::function<bool(const QString&)> confirm;

    QString folder() const;          // the backup folder beside the tables
    const QList<store::BackupCopy>& copies() const { return copies_; }

    QLabel* folderlbl = nullptr;
    QTableWidget* copylist = nullptr;
    ShapeButton* nowbtn = nullptr;
    ShapeButton* restorebtn = nullptr;
    ShapeButton* closebtn = nullptr;
    QLineEdit* who = nullptr;
    ShapeButton* searchbtn = nullptr;
    QTableWidget* clientlist = nullptr;
    ShapeButton* returnbtn = nullptr;

    void refresh();              // reads the backup folder again
    void nowbtnClick();          // a backup now
    void restorebtnClick();      // the selected copy back in place of its table
    void searchbtnClick();       // clients of the selected register copy by name
    void returnbtnClick();       // the selected clients back into the register

protected:
    void showEvent(QShowEvent*) override;

private:
    const store::BackupCopy* selectedCopy() const;
    store::BackupPolicy policy() const;
    void say(const QString& text);
    void copySelected();

    ProgramContext& ctx_;
    QString iniPath_;
    QList<store::BackupCopy> copies_;
};

}  // namespace zevavir
