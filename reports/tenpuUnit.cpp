#include "reports/tenpuUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/ChartSheet.h"
#include "reports/PageOutput.h"
#include "reports/PictureLoader.h"
#include "reports/ReportPages.h"
#include "screens/SettingsFile.h"
#include "store/StoreError.h"
#include "widgets/ActionGuard.h"
#include "widgets/dxfColorButton.h"

namespace zevavir {

using namespace reports;

// One press of a print button: its output, opened at the first page.
class Ttenpufrm::Run {
public:
    Run(Ttenpufrm& screen, QString name) : screen_(screen), name_(std::move(name)) {}
    PageOutput& output() {
        if (!output_) output_ = screen_.outputFactory_ ? screen_.outputFactory_(name_) : screen_.defaultOutput(name_);
        return *output_;
    }
    bool started() const { return output_ != nullptr; }
    PageOutput* existing() { return output_.get(); }

private:
    Ttenpufrm& screen_;
    QString name_;
    std::unique_ptr<PageOutput> output_;
};

namespace {

QString jobName(int page, const char* className) {
    return QStringLiteral("zevavir-p%1-%2").arg(page, 2, 10, QLatin1Char('0')).arg(QLatin1String(className));
}

QPushButton* button(QWidget* parent, const QString& caption, QRect geometry, int pixelSize) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(geometry);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    b->setFont(font);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #ff00ff; }"));
    return b;
}

// Keeps the application busy-looking while a run prints.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

Ttenpufrm::Ttenpufrm(ProgramContext& context, TDispSub& dispSub, ReportPages& pages, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), dispSub_(dispSub), pages_(pages),
      printer_(QPrinter::HighResolution),
      printYear_(context.printYear ? context.printYear
                                   : (context.clock ? context.clock->today().year() : QDate::currentDate().year())) {
    // The graphs start at this year for as long as the program runs.
    context_.printYear = printYear_;
    setObjectName(QStringLiteral("tenpufrm"));
    setWindowTitle(QStringLiteral("Kaironのzevavirの印刷画面"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(592, 389);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 64));
    setPalette(pal);

    btn01 = button(this, QStringLiteral("占星術の説明印刷"), {28, 16, 160, 33}, 13);
    btn02 = button(this, QStringLiteral("性格説明印刷"), {28, 56, 160, 33}, 13);
    btn03 = button(this, QStringLiteral("能力説明印刷"), {28, 96, 160, 33}, 13);
    btn04 = button(this, QStringLiteral("宿曜経説明印刷"), {28, 136, 160, 33}, 13);
    btn05 = button(this, QStringLiteral("人生リズム印刷"), {28, 176, 160, 33}, 13);
    btn06 = button(this, QStringLiteral("ランキング印刷"), {28, 216, 160, 33}, 13);
    btn07 = button(this, QStringLiteral("あとがき印刷"), {28, 256, 160, 33}, 13);

    dxfColorButton1 = new dxfColorButton(this);
    dxfColorButton1->setGeometry(40, 308, 145, 41);
    dxfColorButton1->setLines(QStringLiteral("上の内容を"), QStringLiteral("一括印刷実行"));
    dxfColorButton1->setColors(Qt::yellow, Qt::blue);
    QFont runFont(QStringLiteral("IPAPGothic"));
    runFont.setPixelSize(13);
    dxfColorButton1->setFont(runFont);

    BitBtn1 = button(this, QStringLiteral("表紙１枚の印刷"), {308, 40, 160, 33}, 15);
    BitBtn2 = button(this, QStringLiteral("お符の印刷"), {308, 144, 160, 32}, 15);
    prev1 = new QCheckBox(QStringLiteral("プレビューする"), this);
    prev1->setGeometry(472, 148, 113, 25);
    prev1->setChecked(true);
    prev1->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    BitBtn4 = new QPushButton(QStringLiteral("プリンタ設定"), this);
    BitBtn4->setGeometry(370, 321, 89, 33);
    BitBtn3 = new QPushButton(QStringLiteral("閉じる"), this);
    BitBtn3->setGeometry(480, 320, 89, 33);

    QFont noteFont(QStringLiteral("IPAMincho"));
    noteFont.setPixelSize(15);
    for (const QPoint at : {QPoint(291, 87), QPoint(291, 191)}) {
        auto* note = new QLabel(QStringLiteral("→データ量が多いため時間かかります"), this);
        note->setFont(noteFont);
        note->setStyleSheet(QStringLiteral("color: white;"));
        note->move(at);
        note->adjustSize();
    }

    // The chart sheet, in the free space under the talisman button.
    chartbtn = button(this, QStringLiteral("命式表の印刷"), {308, 232, 160, 33}, 15);
    chartInRun = new QCheckBox(QStringLiteral("一括印刷の後に命式表も印刷する"), this);
    chartInRun->setGeometry(308, 272, 270, 22);
    chartInRun->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    chartInRun->setChecked(readChartSheetInFullRun(settingsFilePath()));

    StaticText1 = new QLabel(QStringLiteral("印刷状況がここに表示されます。"), this);
    StaticText1->setGeometry(0, 369, 592, 20);
    QFont statusFont(QStringLiteral("IPAPGothic"));
    statusFont.setPixelSize(16);
    StaticText1->setFont(statusFont);
    StaticText1->setStyleSheet(QStringLiteral("color: yellow;"));
    StaticText1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // One press, one print: a press during a run or right after it is dropped.
    ActionGuard::guard(btn01, [this] { btn01Click(); });
    ActionGuard::guard(btn02, [this] { btn02Click(); });
    ActionGuard::guard(btn03, [this] { btn03Click(); });
    ActionGuard::guard(btn04, [this] { btn04Click(); });
    ActionGuard::guard(btn05, [this] { btn05Click(); });
    ActionGuard::guard(btn06, [this] { btn06Click(); });
    ActionGuard::guard(btn07, [this] { btn07Click(); });
    ActionGuard::guard(dxfColorButton1, [this] { dxfColorButton1Click(); });
    ActionGuard::guard(BitBtn1, [this] { BitBtn1Click(); });
    ActionGuard::guard(BitBtn2, [this] { BitBtn2Click(); });
    ActionGuard::guard(BitBtn4, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::hide);
    ActionGuard::guard(chartbtn, [this] { chartbtnClick(); });
    connect(chartInRun, &QCheckBox::toggled, this, [this](bool on) {
        if (const auto error = writeChartSheetInFullRun(settingsFilePath(), on); error && context_.messages)
            context_.messages->show(error->toStdString());
    });
}

Ttenpufrm::~Ttenpufrm() = default;

void Ttenpufrm::showAfterDiagnosis() {
    if (!isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void Ttenpufrm::setStatus(const QString& text) {
    StaticText1->setText(text);
    StaticText1->repaint();
    emit statusChanged(text);
}

std::unique_ptr<PageOutput> Ttenpufrm::defaultOutput(const QString& runName) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the run's pages go to one PDF file the status line names.
        const QDate today = context_.clock ? context_.clock->today() : QDate::currentDate();
        return std::make_unique<PdfRunOutput>(documentsPdfPath(runName, today), runName);
    }
    // A printer object made while there was none is a PDF device; point it at a real printer.
    if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName().isEmpty()) {
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(QPrinterInfo::defaultPrinter().isNull()
                                    ? QPrinterInfo::availablePrinters().first().printerName()
                                    : QPrinterInfo::defaultPrinterName());
    }
    return std::make_unique<PrinterOutput>(printer_);
}

bool Ttenpufrm::printPages(Run& run, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        try {
            const ReportPage& page = prepareBookletPage(number, pages_, context_, dispSub_);
            const QString name = jobName(number, bookletPage(number).className);
            run.output().print(page, name);
            emit pagePrinted(name);
        } catch (const PictureError& e) {
            if (context_.messages) context_.messages->show(e.message().toStdString());
            return false;
        } catch (const OutputError& e) {
            if (context_.messages) context_.messages->show(e.message().toStdString());
            return false;
        } catch (const store::StoreError& e) {
            if (context_.messages) context_.messages->show(e.message().toStdString());
            return false;
        } catch (const std::exception& e) {
            if (context_.messages)
                context_.messages->show(QStringLiteral("%1ページを用意できません：%2")
                                            .arg(number)
                                            .arg(QString::fromUtf8(e.what()))
                                            .toStdString());
            return false;
        }
    }
    return true;
}

void Ttenpufrm::finishRun(Run& run, bool completed, const QString& doneStatus) {
    PageOutput* output = run.existing();
    if (output) {
        try {
            output->finish();
        } catch (const OutputError& e) {
            if (context_.messages) context_.messages->show(e.message().toStdString());
            return;
        }
    }
    if (output && !output->fileName().isEmpty()) {
        setStatus(QStringLiteral("プリンタがないため、PDFファイルに保存しました：%1")
                      .arg(QDir::toNativeSeparators(output->fileName())));
        return;
    }
    if (completed && !doneStatus.isEmpty()) setStatus(doneStatus);
}

void Ttenpufrm::btn01Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("最初にを印刷"));
    finishRun(run, printPages(run, {1, 2, 3}));
}

void Ttenpufrm::btn02Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("十干の説明・性格説明を印刷"));
    finishRun(run, printPages(run, {4, 5, 6, 7}));
}

void Ttenpufrm::btn03Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("能力・通変星を印刷"));
    finishRun(run, printPages(run, {8, 9, 10, 11, 12, 13}));
}

void Ttenpufrm::btn04Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    finishRun(run, printPages(run, {18}));
}

void Ttenpufrm::btn05Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("グラフを印刷"));
    finishRun(run, printPages(run, {19, 20, 21}));
}

void Ttenpufrm::btn06Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("ランキングを印刷。"));
    bool ok = printPages(run, {22});
    if (ok) {
        setStatus(QStringLiteral("アリとキリギリスを印刷"));
        ok = printPages(run, {23});
    }
    finishRun(run, ok);
}

void Ttenpufrm::btn07Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("あとがきを印刷。"));
    finishRun(run, printPages(run, {24}));
}

void Ttenpufrm::dxfColorButton1Click() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    const std::vector<std::pair<char, std::vector<int>>> steps{
        {'A', {1, 2, 3}},
        {'B', {4, 5, 6, 7}},
        {'C', {8, 9, 10, 11, 12, 13}},
        {'D', {14, 15, 16, 17, 18}},
        {'E', {19, 20, 21, 22}},
        {'F', {23, 24}},
    };
    for (const auto& [group, numbers] : steps) {
        setStatus(groupStatus(group));
        if (!printPages(run, numbers)) {
            finishRun(run, false);
            return;
        }
    }
    if (chartInRun->isChecked()) {
        setStatus(QStringLiteral("命式表を印刷"));
        if (!printChartSheet(run)) {
            finishRun(run, false);
            return;
        }
    }
    finishRun(run, true, QStringLiteral("印刷完了しました。"));
}

void Ttenpufrm::BitBtn1Click() {
    BusyCursor busy;
    Run run(*this, QStringLiteral("表紙"));
    try {
        const ReportPage& cover = prepareCover(pages_, context_);
        // The cover alone shows a progress window while it prints.
        QProgressDialog progress(QStringLiteral("表紙を印刷しています…"), QString(), 0, 0, this);
        progress.setWindowTitle(QStringLiteral("印刷中"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.show();
        QApplication::processEvents();
        run.output().print(cover, QStringLiteral("zevavir-cover-Thyousifrm"));
        emit pagePrinted(QStringLiteral("zevavir-cover-Thyousifrm"));
        progress.close();
        finishRun(run, true);
    } catch (const PictureError& e) {
        if (context_.messages) context_.messages->show(e.message().toStdString());
        finishRun(run, false);
    } catch (const OutputError& e) {
        if (context_.messages) context_.messages->show(e.message().toStdString());
    }
}

void Ttenpufrm::BitBtn2Click() {
    Run run(*this, QStringLiteral("お符"));
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const QString name = QStringLiteral("zevavir-ohuda%1-%2").arg(sheet).arg(QLatin1String(talismanSheets()[sheet - 1].className));
        try {
            const ReportPage& page = prepareTalismanSheet(sheet, pages_, context_);
            if (prev1->isChecked()) {
                run.output().preview(page, name);
            } else {
                BusyCursor busy;
                run.output().print(page, name);
            }
            emit pagePrinted(name);
        } catch (const PictureError& e) {
            if (context_.messages) context_.messages->show(e.message().toStdString());
            break;
        } catch (const OutputError& e) {
            if (context_.messages) context_.messages->show(e.message().toStdString());
            break;
        }
    }
    // The status line is not touched unless the pages went to a file.
    finishRun(run, true);
}

void Ttenpufrm::BitBtn4Click() {
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(QStringLiteral("プリンタ設定"));
    dialog.exec();
}

void Ttenpufrm::chartbtnClick() {
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei) + QStringLiteral("_命式表"));
    setStatus(QStringLiteral("命式表を印刷"));
    finishRun(run, printChartSheet(run), QStringLiteral("命式表を印刷しました。"));
}

bool Ttenpufrm::printChartSheet(Run& run) {
    const QString name = QStringLiteral("zevavir-chart-%1").arg(ChartSheet::kClassName);
    try {
        run.output().print(prepareChartSheet(pages_, context_), name);
        emit pagePrinted(name);
        return true;
    } catch (const NoChartError&) {
        if (context_.messages) context_.messages->show(NoChartError::message().toStdString());
    } catch (const OutputError& e) {
        if (context_.messages) context_.messages->show(e.message().toStdString());
    }
    return false;
}

}  // namespace zevavir
