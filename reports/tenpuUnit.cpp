#include "reports/tenpuUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/ChartSheet.h"
#include "reports/MansionNote.h"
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

    // Where the run stopped ("18ページ", "表紙"); empty while it goes on.
    QString stoppedAt;
    // The output itself failed (its message has been shown): nothing was kept.
    bool outputFailed = false;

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

// The preview switch's box: white with a thick dark tick, drawn larger than
// the style's own, which all but disappeared on the navy background.
class BoldTickStyle : public QProxyStyle {
public:
    explicit BoldTickStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
        setParent(owner);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return 18;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(255, 255, 0), 2));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
        if (option->state & State_On) {
            QPen tick(QColor(0, 0, 64), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(tick);
            const QPointF points[] = {box.topLeft() + QPointF(box.width() * 0.22, box.height() * 0.52),
                                      box.topLeft() + QPointF(box.width() * 0.43, box.height() * 0.74),
                                      box.topLeft() + QPointF(box.width() * 0.80, box.height() * 0.26)};
            painter->drawPolyline(points, 3);
        }
        painter->restore();
    }
};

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
    prev1->setStyle(new BoldTickStyle(prev1));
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

    // The chart sheet, in the free space under the talisman button and above
    // the line naming the client.
    chartbtn = button(this, QStringLiteral("命式表の印刷"), {308, 214, 160, 30}, 15);
    chartInRun = new QCheckBox(QStringLiteral("一括印刷の後に命式表も印刷する"), this);
    chartInRun->setGeometry(308, 248, 270, 22);
    chartInRun->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    chartInRun->setChecked(readChartSheetInFullRun(settingsFilePath()));

    StaticText1 = new QLabel(QStringLiteral("印刷状況がここに表示されます。"), this);
    StaticText1->setGeometry(0, 369, 592, 20);
    QFont statusFont(QStringLiteral("IPAPGothic"));
    statusFont.setPixelSize(16);
    StaticText1->setFont(statusFont);
    StaticText1->setStyleSheet(QStringLiteral("color: yellow;"));
    StaticText1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    clientLabel = new QLabel(this);
    clientLabel->setObjectName(QStringLiteral("clientLabel"));
    clientLabel->setGeometry(200, 274, 385, 44);
    clientLabel->setWordWrap(true);
    QFont clientFont(QStringLiteral("IPAPGothic"));
    clientFont.setPixelSize(13);
    clientLabel->setFont(clientFont);
    clientLabel->setStyleSheet(QStringLiteral("color: white;"));

    openFolderButton = new QPushButton(QStringLiteral("保存先を開く"), this);
    openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    openFolderButton->setGeometry(236, 321, 116, 33);
    openFolderButton->setToolTip(QStringLiteral("保存したPDFファイルのあるフォルダを開きます"));
    openFolderButton->hide();
    connect(openFolderButton, &QPushButton::clicked, this, &Ttenpufrm::openSavedFolder);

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
    showClient();
}

Ttenpufrm::~Ttenpufrm() = default;

void Ttenpufrm::showAfterDiagnosis() {
    showClient();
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

void Ttenpufrm::tell(const QString& text) {
    if (context_.messages) context_.messages->show(text.toStdString());
}

void Ttenpufrm::setStatus(const QString& text) {
    StaticText1->setText(text);
    StaticText1->setToolTip(QString());
    StaticText1->repaint();
    emit statusChanged(text);
}

void Ttenpufrm::setFileStatus(const QString& lead, const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    savedFile_ = file;
    // The whole path when it fits, else cut in the middle so that both the
    // folder's start and the file's name stay readable; the tooltip has it all.
    const QFontMetrics metrics(StaticText1->font());
    const int room = StaticText1->width() - metrics.horizontalAdvance(lead) - 6;
    StaticText1->setText(lead + metrics.elidedText(shown, Qt::ElideMiddle, std::max(room, 40)));
    StaticText1->setToolTip(shown);
    StaticText1->repaint();
    openFolderButton->show();
    emit statusChanged(lead + shown);
}

void Ttenpufrm::openSavedFolder() {
    if (savedFile_.isEmpty()) return;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(savedFile_).absolutePath());
    const bool opened = folderOpener_ ? folderOpener_(folder) : QDesktopServices::openUrl(folder);
    if (!opened)
        tell(QStringLiteral("フォルダを開けませんでした。PDFファイルは次の場所にあります：\n%1")
                        .arg(QDir::toNativeSeparators(savedFile_)));
}

void Ttenpufrm::showClient() {
    const Tmandata& chart = context_.chart;
    if (!context_.chartComplete()) {
        clientLabel->setText(QStringLiteral("診断が完了していません。鑑定のページは、診断が完了してから印刷できます。"));
        return;
    }
    const QString name = QString::fromStdString(chart.simei).trimmed();
    QString text = QStringLiteral("鑑定する方：%1（%2 生まれ）")
                       .arg(name.isEmpty() ? QStringLiteral("お名前なし") : name + QStringLiteral(" 様"),
                            QString::fromStdString(chart.birthtext));
    // Without a mansion page 18 carries the reason instead of the board; say so here too.
    QString note;
    if (chart.runa == 0) {
        text += QStringLiteral("\n宿が求められないため、18ページには盤の代わりに理由を載せます。");
        note = noMansionNote(chart, context_.runa);
    }
    clientLabel->setText(text);
    clientLabel->setToolTip(note);
}

bool Ttenpufrm::event(QEvent* e) {
    // The chart may have changed while this window stood in the background.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) showClient();
    return QWidget::event(e);
}

bool Ttenpufrm::chartReady() {
    showClient();
    if (context_.chartComplete()) return true;
    tell(QStringLiteral("診断が完了していないため印刷できません。"));
    return false;
}

std::unique_ptr<PageOutput> Ttenpufrm::defaultOutput(const QString& runName) {
    if (printerChosen_ && printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        return std::make_unique<PdfRunOutput>(chosenFileForRun(), runName);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the run's pages go to one PDF file the status line names.
        const QDate today = context_.clock ? context_.clock->today() : QDate::currentDate();
        return std::make_unique<PdfRunOutput>(documentsPdfPath(runName, today), runName);
    }
    // A printer object made while there was none is a PDF device; point it at
    // a real printer unless printer setup chose one.
    if (!printerChosen_ &&
        (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName().isEmpty())) {
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(QPrinterInfo::defaultPrinter().isNull()
                                    ? QPrinterInfo::availablePrinters().first().printerName()
                                    : QPrinterInfo::defaultPrinterName());
    }
    return std::make_unique<PrinterOutput>(printer_);
}

QString Ttenpufrm::chosenFileForRun() {
    // The first run takes the chosen name; later runs never overwrite it.
    ++runsToChosenFile_;
    const QFileInfo chosen(chosenFile_);
    const QString stem = chosen.absolutePath() + QLatin1Char('/') + chosen.completeBaseName();
    const QString suffix = chosen.suffix().isEmpty() ? QStringLiteral("pdf") : chosen.suffix();
    if (runsToChosenFile_ == 1) return stem + QLatin1Char('.') + suffix;
    QString path;
    for (int n = runsToChosenFile_; path.isEmpty() || QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.").arg(n) + suffix;
    return path;
}

bool Ttenpufrm::printPages(Run& run, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        const QString where = QStringLiteral("%1ページ").arg(number);
        try {
            const ReportPage& page = prepareBookletPage(number, pages_, context_, dispSub_);
            const QString name = jobName(number, bookletPage(number).className);
            run.output().print(page, name);
            emit pagePrinted(name);
        } catch (const PictureError& e) {
            tell(e.message());
            run.stoppedAt = where;
            return false;
        } catch (const OutputError& e) {
            tell(e.message());
            run.stoppedAt = where;
            run.outputFailed = true;
            return false;
        } catch (const store::StoreError& e) {
            tell(e.message());
            run.stoppedAt = where;
            return false;
        } catch (const std::exception& e) {
            tell(QStringLiteral("%1ページを用意できません：%2").arg(number).arg(QString::fromUtf8(e.what())));
            run.stoppedAt = where;
            return false;
        }
    }
    return true;
}

void Ttenpufrm::finishRun(Run& run, bool completed, const QString& doneStatus) {
    PageOutput* output = run.existing();
    const bool toFile = output && dynamic_cast<PdfRunOutput*>(output);
    if (run.outputFailed) {
        // The output's own message named the file or printer and the cause.
        savedFile_.clear();
        openFolderButton->hide();
        setStatus(toFile ? QStringLiteral("PDFファイルを保存できませんでした。")
                         : QStringLiteral("%1で印刷できませんでした。").arg(run.stoppedAt));
        return;
    }
    if (output) {
        try {
            output->finish();
        } catch (const OutputError& e) {
            tell(e.message());
            savedFile_.clear();
            openFolderButton->hide();
            setStatus(QStringLiteral("PDFファイルを保存できませんでした。"));
            return;
        }
    }
    const QString file = output ? output->fileName() : QString();
    if (!file.isEmpty()) {
        setFileStatus(run.stoppedAt.isEmpty()
                          ? QStringLiteral("PDFファイルに保存しました：")
                          : QStringLiteral("%1で止まりました。その前までを保存：").arg(run.stoppedAt),
                      file);
        return;
    }
    if (!run.stoppedAt.isEmpty()) {
        setStatus(run.started()
                      ? QStringLiteral("%1で止まりました。それより前のページだけ印刷しました。").arg(run.stoppedAt)
                      : QStringLiteral("%1で止まりました。印刷したページはありません。").arg(run.stoppedAt));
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
    if (!chartReady()) return;
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("十干の説明・性格説明を印刷"));
    finishRun(run, printPages(run, {4, 5, 6, 7}));
}

void Ttenpufrm::btn03Click() {
    if (!chartReady()) return;
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("能力・通変星を印刷"));
    finishRun(run, printPages(run, {8, 9, 10, 11, 12, 13}));
}

void Ttenpufrm::btn04Click() {
    if (!chartReady()) return;
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    finishRun(run, printPages(run, {18}));
}

void Ttenpufrm::btn05Click() {
    if (!chartReady()) return;
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("グラフを印刷"));
    finishRun(run, printPages(run, {19, 20, 21}));
}

void Ttenpufrm::btn06Click() {
    if (!chartReady()) return;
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
    if (!afterwordDetailsAccepted()) return;
    BusyCursor busy;
    Run run(*this, QString::fromStdString(context_.chart.simei));
    setStatus(QStringLiteral("あとがきを印刷。"));
    finishRun(run, printPages(run, {24}));
}

void Ttenpufrm::dxfColorButton1Click() {
    if (!chartReady() || !afterwordDetailsAccepted()) return;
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
        tell(e.message());
        run.stoppedAt = QStringLiteral("表紙");
        finishRun(run, false);
    } catch (const OutputError& e) {
        tell(e.message());
        run.stoppedAt = QStringLiteral("表紙");
        run.outputFailed = true;
        finishRun(run, false);
    }
}

void Ttenpufrm::BitBtn2Click() {
    Run run(*this, QStringLiteral("お符"));
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const QString name = QStringLiteral("zevavir-ohuda%1-%2").arg(sheet).arg(QLatin1String(talismanSheets()[sheet - 1].className));
        try {
            const ReportPage& page = prepareTalismanSheet(sheet, pages_, context_);
            if (prev1->isChecked()) {
                run.output().preview(page, name, QStringLiteral("お符の%1枚目").arg(sheet));
            } else {
                BusyCursor busy;
                run.output().print(page, name);
            }
            emit pagePrinted(name);
        } catch (const PictureError& e) {
            tell(e.message());
            run.stoppedAt = QStringLiteral("お符の%1枚目").arg(sheet);
            break;
        } catch (const OutputError& e) {
            tell(e.message());
            run.stoppedAt = QStringLiteral("お符の%1枚目").arg(sheet);
            run.outputFailed = true;
            break;
        }
    }
    // The status line is not touched unless the pages went to a file or the run stopped.
    finishRun(run, run.stoppedAt.isEmpty());
}

void Ttenpufrm::BitBtn4Click() {
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(QStringLiteral("プリンタ設定"));
    // Every page is one A4 sheet drawn by the program: the choice is where it goes.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) return;
    printerChosen_ = true;
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        chosenFile_ = printer_.outputFileName();
        runsToChosenFile_ = 0;
        setStatus(QStringLiteral("これからの印刷はPDFファイルに保存します：%1").arg(QDir::toNativeSeparators(chosenFile_)));
    } else if (printer_.outputFormat() == QPrinter::NativeFormat) {
        setStatus(QStringLiteral("これからの印刷はプリンタ「%1」に送ります。").arg(printer_.printerName()));
    }
}

bool Ttenpufrm::afterwordDetailsAccepted() {
    const OwnerSettings& owner = context_.settings;
    if (!owner.title.trimmed().isEmpty() || !owner.tel.trimmed().isEmpty() || !owner.url.trimmed().isEmpty() ||
        !owner.email.trimmed().isEmpty())
        return true;
    const QString text = QStringLiteral(
        "あとがき（24ページ）の発行元（名前・電話・URL・メール）が設定されていません。\n"
        "このままでは空欄のまま印刷されます。先に設定画面で入力しますか？\n\n"
        "「はい」で設定画面を開きます（印刷はしません）。「いいえ」でこのまま印刷します。");
    const bool openSettings = question_ ? question_(text)
                                        : QMessageBox::question(this, QStringLiteral("発行元が未設定です"), text) ==
                                              QMessageBox::Yes;
    if (!openSettings) return true;
    if (QWidget* settings = context_.window(QStringLiteral("Tenvfrm"))) {
        settings->show();
        settings->raise();
        settings->activateWindow();
    }
    return false;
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
