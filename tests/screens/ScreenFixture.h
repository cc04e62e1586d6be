#pragma once
// A throw-away program folder for the maintenance screens: a mansion table and
// the two text tables with the rows a test gives, and calendar files for the
// years it names. ScreenProgram opens the tables as start-up does and creates
// the four windows with the same creation steps.
#include <QMap>
#include <QWidget>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <memory>
#include <optional>

#include "app/ProgramContext.h"
#include "engine/Messages.h"
#include "store/MansionTable.h"
#include "store/TextTable.h"

namespace zevavir {
class TRunaForm;
class Trunadbfrm;
class TDBbunForm;
class TdbBunForm2;
}  // namespace zevavir

namespace zevavir::test {

struct TextRow {
    QString key1, key2, memo;
};

struct ScreenFolderOptions {
    QMap<QString, int> mansions;   // "yyyy/mm/dd" -> mansion number
    QVector<TextRow> texts;        // db/bunsyo.db
    QVector<TextRow> siblingTexts; // db2/bunsyo.db
    QList<int> calendarYears;      // YYYY.eto copied from the shipped data
};

class ScreenFolder {
public:
    explicit ScreenFolder(const ScreenFolderOptions& options);
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// One run over a folder: tables open, windows created, messages recorded.
class ScreenProgram {
public:
    explicit ScreenProgram(const QString& folder);
    ~ScreenProgram();  // windows first, then the tables are closed

    ProgramContext ctx;
    RecordingMessages messages;
    store::MansionTable runa;
    store::TextTable bunsyo, bunsyo2;

    TRunaForm* runaForm() const;
    Trunadbfrm* runadbfrm() const;
    TDBbunForm* dbbunForm() const;
    TdbBunForm2* dbbunForm2() const;
    QStringList messageTexts() const;
};

// Types text into a widget as the practitioner does: ASCII as key presses,
// Japanese (and anything else) as an input method's committed text.
void typeText(QWidget* widget, const QString& text);

// What a separate connection reads from a table file right now (the durable
// state, not this run's cursor).
int storedRuna(const QString& folder, const QString& yymmdd);
std::optional<QString> storedMemo(const QString& folder, const QString& tableFolder, const QString& key1,
                                  const QString& key2);
// Every text of every row of a text table, for "was this ever stored".
QStringList allStoredTexts(const QString& folder, const QString& tableFolder);

}  // namespace zevavir::test
