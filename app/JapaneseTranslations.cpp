#include "app/JapaneseTranslations.h"

#include <QCoreApplication>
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

}  // namespace

bool installJapaneseTranslations(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // Installed first so that Qt's catalogue, installed after it, is asked
    // first: the own table only fills the gaps.
    app.installTranslator(new OwnTranslator(&app));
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
