#pragma once
// The whole interface speaks Japanese, Qt's own dialogs included: Qt's
// Japanese catalogue (Debian's qt6-translations-l10n) and, for the strings it
// leaves in English, the program's own translations.
class QCoreApplication;
class QString;

namespace zevavir {

// Installs both catalogues on the application and makes Japanese the default
// locale. Answers false when Qt's catalogue could not be loaded (the program
// still runs; its own translations are installed either way).
bool installJapaneseTranslations(QCoreApplication& app);

// A printer driver's option name or choice in Japanese when it is one of the
// usual CUPS ones; the text itself otherwise. Applied to every print dialog
// as it is shown, since these texts come from the driver, not from Qt.
QString translateDriverOption(const QString& text);

}  // namespace zevavir
