#include "app/JapaneseTranslations.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zevavir {
namespace {

// Strings a practitioner meets in Qt's print dialogs that Qt's Japanese
// catalogue does not hold (seen on Qt 6.4). They are looked up by source text
// whatever the context, and only after Qt's catalogue has answered nothing.
class OwnTranslator : public QTranslator {
public:
    explicit OwnTranslator(QObject* parent) : QTranslator(parent) {
        table_ = {
            {QStringLiteral("Pages"), QStringLiteral("ページ指定")},    // print range: a list of pages
            {QStringLiteral("Advanced"), QStringLiteral("詳細設定")},  // printer properties: the driver's options
        };
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return table_.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> table_;
};

// The printer driver's own options (the printer properties' 詳細設定 tab) come
// from the driver's description, not from Qt, so no catalogue reaches them:
// when the printer properties are shown, the usual CUPS option names and choices it
// holds are put into Japanese. Texts not in the table stay as the driver has them.
class DriverOptionTranslator : public QObject {
public:
    explicit DriverOptionTranslator(QObject* parent) : QObject(parent) {
        table_ = {
            {QStringLiteral("General"), QStringLiteral("一般")},
            {QStringLiteral("Job Options"), QStringLiteral("ジョブオプション")},
            {QStringLiteral("Installable Options"), QStringLiteral("取り付け可能なオプション")},
            {QStringLiteral("Output Resolution"), QStringLiteral("出力解像度")},
            {QStringLiteral("Resolution"), QStringLiteral("解像度")},
            {QStringLiteral("PDF version"), QStringLiteral("PDFのバージョン")},
            {QStringLiteral("Truncate output filename to"), QStringLiteral("出力ファイル名の長さ")},
            {QStringLiteral("Label outputfiles"), QStringLiteral("出力ファイルの名前")},
            {QStringLiteral("Prefer title from"), QStringLiteral("文書名の取り方")},
            {QStringLiteral("Log level"), QStringLiteral("記録の詳しさ")},
            {QStringLiteral("Suffix all documents with job-id"), QStringLiteral("すべての文書にジョブ番号を付ける")},
            {QStringLiteral("Prefix all documents with job-id"), QStringLiteral("すべての文書の前にジョブ番号を付ける")},
            {QStringLiteral("Title in postscript document"), QStringLiteral("印刷データ内の題名")},
            {QStringLiteral("Title from spooler"), QStringLiteral("印刷キューの題名")},
            {QStringLiteral("Debug, error and status messages"), QStringLiteral("詳細・エラー・状況の記録")},
            {QStringLiteral("Error and status messages"), QStringLiteral("エラーと状況の記録")},
            {QStringLiteral("Errors only"), QStringLiteral("エラーのみ")},
            {QStringLiteral("Page Size"), QStringLiteral("用紙サイズ")},
            {QStringLiteral("Media Size"), QStringLiteral("用紙サイズ")},
            {QStringLiteral("Media Type"), QStringLiteral("用紙の種類")},
            {QStringLiteral("Media Source"), QStringLiteral("給紙方法")},
            {QStringLiteral("Input Slot"), QStringLiteral("給紙方法")},
            {QStringLiteral("Plain Paper"), QStringLiteral("普通紙")},
            {QStringLiteral("Color Model"), QStringLiteral("カラーモード")},
            {QStringLiteral("Color Mode"), QStringLiteral("カラーモード")},
            {QStringLiteral("Color"), QStringLiteral("カラー")},
            {QStringLiteral("Grayscale"), QStringLiteral("グレースケール")},
            {QStringLiteral("Black and White"), QStringLiteral("白黒")},
            {QStringLiteral("Print Quality"), QStringLiteral("印刷品質")},
            {QStringLiteral("Draft"), QStringLiteral("下書き")},
            {QStringLiteral("Normal"), QStringLiteral("標準")},
            {QStringLiteral("High"), QStringLiteral("高品質")},
            {QStringLiteral("Best"), QStringLiteral("最高品質")},
            {QStringLiteral("2-Sided Printing"), QStringLiteral("両面印刷")},
            {QStringLiteral("Two-Sided"), QStringLiteral("両面印刷")},
            {QStringLiteral("Duplex"), QStringLiteral("両面印刷")},
            {QStringLiteral("Long Edge (Standard)"), QStringLiteral("長辺とじ")},
            {QStringLiteral("Short Edge (Flip)"), QStringLiteral("短辺とじ")},
            {QStringLiteral("Off"), QStringLiteral("オフ")},
            {QStringLiteral("On"), QStringLiteral("オン")},
            {QStringLiteral("None"), QStringLiteral("なし")},
            {QStringLiteral("Automatic"), QStringLiteral("自動")},
            {QStringLiteral("Auto"), QStringLiteral("自動")},
            {QStringLiteral("Default"), QStringLiteral("既定")},
            {QStringLiteral("Printer Default"), QStringLiteral("プリンタの既定")},
            {QStringLiteral("Conflicts"), QStringLiteral("設定の矛盾")},
        };
    }

    QString translated(const QString& text) const {
        static const QRegularExpression characters(QStringLiteral("^(\\d+) Characters$"));
        if (const auto m = characters.match(text.trimmed()); m.hasMatch()) return m.captured(1) + QStringLiteral(" 文字");
        return table_.value(text.trimmed(), text);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the printer properties: the print dialog's own printer list
        // holds printer names, which must stay as they are.
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->inherits("QPrintPropertiesDialog"))
            translateChildren(static_cast<QWidget*>(watched));
        return false;
    }

    void translateChildren(QWidget* dialog) const {
        for (QLabel* label : dialog->findChildren<QLabel*>()) label->setText(translated(label->text()));
        for (QComboBox* box : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i) box->setItemText(i, translated(box->itemText(i)));
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) group->setTitle(translated(group->title()));
        for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, translated(tabs->tabText(i)));
    }

private:
    QHash<QString, QString> table_;
};

}  // namespace

QString translateDriverOption(const QString& text) {
    static DriverOptionTranslator table(nullptr);
    return table.translated(text);
}

bool installJapaneseTranslations(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // Installed first so that Qt's catalogue, installed after it, is asked
    // first: the own table only fills the gaps.
    app.installTranslator(new OwnTranslator(&app));
    app.installEventFilter(new DriverOptionTranslator(&app));
    auto* qt = new QTranslator(&app);
    const bool loaded = qt->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        app.installTranslator(qt);
    else
        delete qt;
    return loaded;
}

}  // namespace zevavir
