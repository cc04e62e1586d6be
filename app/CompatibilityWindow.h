#pragma once
// The compatibility window (相性診断): the client selected in the register
// (Ａ) and a second client found by name as in the main window's search (Ｂ),
// both diagnosed on records of their own; their key facts, the mansion
// relation as each sees the other, the day-pillar relations and the five
// phases side by side, each with its reading; and the two-page compatibility
// sheet printed from here.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "engine/CompatibilityPair.h"
#include "store/CompatibilityTexts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTextBrowser;

namespace zevavir {

struct ProgramContext;
namespace reports {
class PageOutput;
}

class TCompatibilityWindow : public QWidget {
    Q_OBJECT
public:
    explicit TCompatibilityWindow(ProgramContext& ctx, QWidget* parent = nullptr);
    ~TCompatibilityWindow() override;

    QLabel* firstLine = nullptr;       // Ａ: the register's current client
    QLineEdit* who = nullptr;          // name (part) of Ｂ
    QPushButton* searchButton = nullptr;
    QPushButton* nextButton = nullptr;
    QLabel* secondLine = nullptr;      // Ｂ once found
    QPushButton* readButton = nullptr;   // 相性を見る
    QPushButton* printButton = nullptr;  // 相性診断表を印刷
    QPushButton* textsButton = nullptr;  // the readings' editing screen
    QTextBrowser* reading = nullptr;

    // Where printing goes; unset: the printer, or a PDF in the documents
    // folder when there is none. Tests point it at a file.
    std::function<std::unique_ptr<reports::PageOutput>()> makeOutput;

    // Takes the register's current client as Ａ and shows the window.
    void showForCurrentClient();
    // Ｂ by name: the first client whose name contains `text` (after the
    // one found last when `next`). Answers whether one was found.
    bool findPartner(const QString& text, bool next);
    // Diagnoses both and fills the reading; false (with a message) when it could not.
    bool readCompatibility();
    // Prints the sheet of the last reading; false (with a message) when it could not.
    bool printSheet();
    const std::optional<CompatibilityPair>& pair() const { return pair_; }

private:
    struct Client {
        QString name, birth, sex, time;
    };
    void fillReading();

    ProgramContext& ctx_;
    std::optional<Client> first_, second_;
    qint64 partnerBookmark_ = -1;
    std::optional<CompatibilityPair> pair_;
    store::CompatibilityTexts texts_;
    std::unique_ptr<QPrinter> printer_;
};

// From the main window's button: the window (made on first use and kept
// among the program's windows) with the register's current client as Ａ.
TCompatibilityWindow* showCompatibilityWindow(ProgramContext& context);

}  // namespace zevavir
