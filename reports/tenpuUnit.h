#pragma once
// The print screen: prints the appraisal booklet whole or by sections, the
// cover and the talisman sheets, each page as a print job of its own on the
// current printer, or into one PDF file per run when there is no printer.
#include <QPrinter>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zevavir {

struct ProgramContext;
class TDispSub;
class dxfColorButton;

namespace reports {
class PageOutput;
class ReportPage;
class ReportPages;
}  // namespace reports

class Ttenpufrm : public QWidget {
    Q_OBJECT
public:
    Ttenpufrm(ProgramContext& context, TDispSub& dispSub, reports::ReportPages& pages,
              QWidget* parent = nullptr);
    ~Ttenpufrm() override;

    // After a completed diagnosis: show the screen (modeless) and bring it forward.
    void showAfterDiagnosis();

    int printYear() const { return printYear_; }
    QPrinter& printer() { return printer_; }

    // Where a run's pages go. By default the current printer, or a PDF file
    // in the documents folder when the machine has no printer.
    using OutputFactory = std::function<std::unique_ptr<reports::PageOutput>(const QString& runName)>;
    void setOutputFactory(OutputFactory factory) { outputFactory_ = std::move(factory); }
    // Opens a folder for the practitioner; answers false when nothing could
    // open it. QDesktopServices by default.
    using FolderOpener = std::function<bool(const QUrl& folder)>;
    void setFolderOpener(FolderOpener opener) { folderOpener_ = std::move(opener); }
    // A yes/no question; a message box by default.
    using Question = std::function<bool(const QString& text)>;
    void setQuestion(Question question) { question_ = std::move(question); }

    // The PDF file the last run wrote, whole path; empty after a printer run.
    QString savedFile() const { return savedFile_; }
    // Whose chart the booklet pages print, refreshed from the chart record.
    void showClient();

    QPushButton* btn01;
    QPushButton* btn02;
    QPushButton* btn03;
    QPushButton* btn04;
    QPushButton* btn05;
    QPushButton* btn06;
    QPushButton* btn07;
    dxfColorButton* dxfColorButton1;
    QPushButton* BitBtn1;  // cover
    QPushButton* BitBtn2;  // talismans
    QPushButton* BitBtn3;  // close
    QPushButton* BitBtn4;  // printer setup
    QCheckBox* prev1;
    QLabel* StaticText1;
    QPushButton* chartbtn;  // the chart sheet (命式表)
    QCheckBox* chartInRun;  // the chart sheet after a full run; kept in the settings file
    QLabel* clientLabel;         // whose chart the appraisal pages print
    QPushButton* openFolderButton;  // shown once a run has written a PDF

signals:
    void statusChanged(const QString& text);
    // A page was handed to the output (document name of its job).
    void pagePrinted(const QString& documentName);

private:
    class Run;
    void btn01Click();
    void btn02Click();
    void btn03Click();
    void btn04Click();
    void btn05Click();
    void btn06Click();
    void btn07Click();
    void dxfColorButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void chartbtnClick();
    bool printChartSheet(Run& run);

    void tell(const QString& text);
    void setStatus(const QString& text);
    void setFileStatus(const QString& lead, const QString& file);
    void openSavedFolder();
    // False, after saying why, while the last diagnosis did not complete.
    bool chartReady();
    // False when the practitioner would rather fill in the afterword's details first.
    bool afterwordDetailsAccepted();
    std::unique_ptr<reports::PageOutput> defaultOutput(const QString& runName);
    QString chosenFileForRun();
    bool event(QEvent* e) override;
    // Steps of a run: each answers false when the run stopped.
    bool printPages(Run& run, const std::vector<int>& pages);
    void finishRun(Run& run, bool completed, const QString& doneStatus = {});

    ProgramContext& context_;
    TDispSub& dispSub_;
    reports::ReportPages& pages_;
    QPrinter printer_;
    int printYear_;
    OutputFactory outputFactory_;
    FolderOpener folderOpener_;
    Question question_;
    QString savedFile_;
    // Printer setup was accepted: its printer (or its file) is what runs use.
    bool printerChosen_ = false;
    QString chosenFile_;
    int runsToChosenFile_ = 0;
};

}  // namespace zevavir
