#pragma once
// The whole interface speaks Japanese, Qt's own dialogs included: Qt's
// Japanese catalogue (Debian's qt6-translations-l10n) and, for the strings it
// leaves in English, the program's own translations.
class QCoreApplication;

namespace zevavir {

// Installs both catalogues on the application and makes Japanese the default
// locale. Answers false when Qt's catalogue could not be loaded (the program
// still runs; its own translations are installed either way).
bool installJapaneseTranslations(QCoreApplication& app);

}  // namespace zevavir
