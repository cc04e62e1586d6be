#pragma once
// The print screen: prints the appraisal booklet whole or by sections, the
// cover and the talisman sheets, each page as a print job of its own on the
// current printer, or into one PDF file per run when there is no printer.
#include <QPrinter>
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

    void setStatus(const QString& text);
    std::unique_ptr<reports::PageOutput> defaultOutput(const QString& runName);
    // Steps of a run: each answers false when the run stopped.
    bool printPages(Run& run, const std::vector<int>& pages);
    void finishRun(Run& run, bool completed, const QString& doneStatus = {});

    ProgramContext& context_;
    TDispSub& dispSub_;
    reports::ReportPages& pages_;
    QPrinter printer_;
    int printYear_;
    OutputFactory outputFactory_;
};

}  // namespace zevavir
