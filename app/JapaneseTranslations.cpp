#include "app/JapaneseTranslations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zevavir {
namespace {

// Strings a practitioner meets in Qt's dialogs that Qt's Japanese catalogue
// does not hold, by (context, source text).
class OwnTranslator : public QTranslator {
public:
    explicit OwnTranslator(QObject* parent) : QTranslator(parent) {
        const auto add = [this](const char* context, const char* source, const QString& japanese) {
            table_.insert(key(context, source), japanese);
        };
        // The print dialog's CUPS options and the preview's tool bar.
        add("QPrintDialog", "Options >>", QStringLiteral("詳細設定 >>"));
        add("QPrintDialog", "<< Options", QStringLiteral("<< 詳細設定"));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return table_.value(key(context, source));
    }

private:
    static QString key(const char* context, const char* source) {
        return QString::fromLatin1(context) + QChar(u'\x1f') + QString::fromUtf8(source);
    }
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
