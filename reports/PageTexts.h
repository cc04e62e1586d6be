#pragma once
// The running texts of the explanation and afterword pages, shipped with the
// program as resources: one file per template, named after its module
// ("QRttl2.txt" for TQRttl2frm of QRttl2Unit),
// entries "@ 1", "@ 2", ... for the page's text boxes in layout order. A
// missing file or entry leaves its box empty.
#include <QString>
#include <QStringList>

namespace zevavir::reports {

// Parses the file format: entry n (1-based) at index n - 1.
QStringList parsePageTexts(const QString& content);

// The file stem of a template's texts ("QRttl2" for "TQRttl2frm"); empty for
// templates without running texts.
QString pageTextFile(const QString& className);

// The text of box `box` (1-based) of a template, by its class name
// ("TQRttl01"); empty when there is none.
QString pageText(const QString& className, int box);

}  // namespace zevavir::reports
