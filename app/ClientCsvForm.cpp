#include "app/ClientCsvForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "app/ProgramContext.h"
#include "app/WidgetMessages.h"
#include "screens/BackupSettings.h"
#include "store/ClientExport.h"
#include "store/ClientImport.h"
#include "store/StoreError.h"
#include "store/Table.h"
#include "widgets/ShapeButton.h"

namespace zevavir {

namespace {

const QString kCaptionStyle = QStringLiteral("color: #ffff66; font-size: 13px; font-weight: bold;");

ShapeButton* textButton(const QString& objectName, const QString& caption, QRect where, QWidget* parent)
{
    auto* b = ShapeButton::create(objectName, caption, where, 14, parent);
    b->setAccessibleName(caption);
    return b;
}

// A hundred thousand clients take a few seconds: the pointer says so meanwhile.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

ClientCsvForm::ClientCsvForm(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx)
{
    setObjectName(QStringLiteral("ClientCsvForm"));
    setWindowTitle(QStringLiteral("顧客データの書き出し・読み込み（CSV）"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x30));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* lead = new QLabel(QStringLiteral("顧客の登録を表計算ソフトで開ける CSV ファイルに書き出し、また CSV ファイルから読み込みます。"), this);
    lead->setGeometry(16, 10, 568, 40);
    lead->setWordWrap(true);
    lead->setStyleSheet(QStringLiteral("color: white; font-size: 13px;"));

    auto* fileCaption = new QLabel(QStringLiteral("ファイル"), this);
    fileCaption->setGeometry(16, 58, 90, 26);
    fileCaption->setStyleSheet(kCaptionStyle);
    fileEdit = new QLineEdit(this);
    fileEdit->setObjectName(QStringLiteral("fileEdit"));
    fileEdit->setGeometry(110, 58, 370, 26);
    fileEdit->setStyleSheet(QStringLiteral("background: white; color: black; font-size: 13px;"));
    fileEdit->setAccessibleName(QStringLiteral("ファイル"));
    fileCaption->setBuddy(fileEdit);
    browsebtn = textButton(QStringLiteral("browsebtn"), QStringLiteral("参照…"), QRect(490, 56, 94, 30), this);

    auto* encodingCaption = new QLabel(QStringLiteral("文字コード"), this);
    encodingCaption->setGeometry(16, 96, 90, 26);
    encodingCaption->setStyleSheet(kCaptionStyle);
    encodingList = new QComboBox(this);
    encodingList->setObjectName(QStringLiteral("encodingList"));
    encodingList->addItems({QStringLiteral("自動（書き出しは UTF-8）"), QStringLiteral("UTF-8（BOM 付き）"),
                            QStringLiteral("CP932（シフト JIS）")});
    encodingList->setGeometry(110, 96, 250, 26);
    encodingList->setAccessibleName(QStringLiteral("文字コード"));
    encodingCaption->setBuddy(encodingList);

    exportbtn = textButton(QStringLiteral("exportbtn"), QStringLiteral("書き出し"), QRect(16, 136, 130, 34), this);
    checkbtn = textButton(QStringLiteral("checkbtn"), QStringLiteral("読み込みの確認"), QRect(156, 136, 150, 34), this);
    importbtn = textButton(QStringLiteral("importbtn"), QStringLiteral("読み込み"), QRect(316, 136, 130, 34), this);
    closebtn = textButton(QStringLiteral("closebtn"), QStringLiteral("閉じる"), QRect(484, 136, 100, 34), this);
    importbtn->setColors(QColor(0x00, 0x66, 0x33), Qt::white, QColor(0x66, 0xff, 0x99), Qt::black);

    resultText = new QPlainTextEdit(this);
    resultText->setObjectName(QStringLiteral("resultText"));
    resultText->setGeometry(16, 182, 568, 242);
    resultText->setReadOnly(true);
    resultText->setStyleSheet(QStringLiteral("background: white; color: black; font-size: 13px;"));
    resultText->setAccessibleName(QStringLiteral("結果"));

    confirmOverwrite = [this](const QString& path) {
        return QMessageBox::question(this, windowTitle(),
                                     QStringLiteral("「%1」はすでにあります。置き換えますか？").arg(QDir::toNativeSeparators(path))) ==
               QMessageBox::Yes;
    };

    connect(browsebtn, &ShapeButton::clicked, this, &ClientCsvForm::browsebtnClick);
    connect(exportbtn, &ShapeButton::clicked, this, &ClientCsvForm::exportbtnClick);
    connect(checkbtn, &ShapeButton::clicked, this, &ClientCsvForm::checkbtnClick);
    connect(importbtn, &ShapeButton::clicked, this, &ClientCsvForm::importbtnClick);
    connect(closebtn, &ShapeButton::clicked, this, &QWidget::hide);
}

void ClientCsvForm::browsebtnClick()
{
    // A save dialog that does not ask about existing files: the same name is
    // picked for writing out and for reading in.
    const QString start = fileEdit->text().isEmpty() ? QDir::homePath() + QStringLiteral("/clients.csv") : fileEdit->text();
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("CSV ファイル"), start,
                                                        QStringLiteral("CSV ファイル (*.csv);;すべてのファイル (*)"), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        fileEdit->setText(QDir::toNativeSeparators(chosen));
}

void ClientCsvForm::exportbtnClick()
{
    const QString path = fileEdit->text().trimmed();
    if (path.isEmpty()) {
        showMessage(*ctx_.messages, QStringLiteral("書き出すファイルを指定して下さい。"));
        return;
    }
    if (!ctx_.person || !ctx_.person->isOpen())
        return;
    if (QFileInfo::exists(path) && !confirmOverwrite(path))
        return;
    const store::CsvEncoding encoding = encodingList->currentIndex() == 2 ? store::CsvEncoding::Cp932 : store::CsvEncoding::Utf8;
    try {
        const BusyCursor busy;
        // A row being typed is stored first, as a move would store it.
        if (ctx_.person->isModified())
            ctx_.person->post();
        const int count = store::exportClients(*ctx_.person, path, encoding);
        resultText->setPlainText(QStringLiteral("%1 人を「%2」に書き出しました（%3）。")
                                     .arg(count)
                                     .arg(QDir::toNativeSeparators(path), store::encodingLabel(encoding)));
    } catch (const store::StoreError& e) {
        resultText->setPlainText(e.message());
        showMessage(*ctx_.messages, e.message());
    }
}

void ClientCsvForm::checkbtnClick()
{
    runImport(true);
}

void ClientCsvForm::importbtnClick()
{
    runImport(false);
}

void ClientCsvForm::runImport(bool dryRun)
{
    const QString path = fileEdit->text().trimmed();
    if (path.isEmpty()) {
        showMessage(*ctx_.messages, QStringLiteral("読み込むファイルを指定して下さい。"));
        return;
    }
    if (!ctx_.person || !ctx_.person->isOpen())
        return;
    store::ImportOptions options;
    options.dryRun = dryRun;
    options.today = ctx_.clock ? ctx_.clock->today() : QDate::currentDate();
    if (encodingList->currentIndex() == 1)
        options.encoding = store::CsvEncoding::Utf8;
    else if (encodingList->currentIndex() == 2)
        options.encoding = store::CsvEncoding::Cp932;
    store::ImportReport report;
    {
        const BusyCursor busy;
        // The register as it was, kept before anything is written into it.
        if (!dryRun) {
            const store::BackupReport backup = backupBeforeChange(ctx_.userDataFolder, store::backupReason::beforeImport);
            if (!backup.ok()) {
                showMessage(*ctx_.messages, backup.problems.join(u'\n') +
                                                QStringLiteral("\nバックアップができなかったため、読み込みを中止しました。"));
                return;
            }
        }
        report = store::importClients(*ctx_.person, path, options);
    }
    resultText->setPlainText(report.describe(dryRun).join(u'\n'));
    if (!report.problems.isEmpty())
        showMessage(*ctx_.messages, dryRun ? QStringLiteral("このファイルには読み込めない行があります。結果の欄をご覧下さい。")
                                           : QStringLiteral("読み込めない行があるため、何も読み込みませんでした。結果の欄をご覧下さい。"));
}

}  // namespace zevavir
