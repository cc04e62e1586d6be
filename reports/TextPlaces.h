#pragma once
// Where each topic of the two text tables prints in the booklet: its page
// template and text box. The text table screens use it to tell the
// practitioner, while writing, whether an entry fits the box it will print in,
// measured exactly as the booklet lays it out.
#include <QString>
#include <optional>

#include "reports/ReportPage.h"
#include "reports/TextFit.h"

namespace zevavir::reports {

struct TextPlace {
    QString pageClass;  // "TQRkantei6frm"
    QString box;        // "QRRichText1"
    int page = 0;       // the booklet page number
    QString where;      // "7ページの1番目の枠"
};

// The place of (folder, key1): folder "db" for the text table, "db2" for the
// sibling text table. None for a Key1 the booklet never prints.
std::optional<TextPlace> textPlaceOf(const QString& folder, const QString& key1);

// The box as the page template holds it (geometry, font and size).
TextBox textBoxOf(const TextPlace& place);

// The entry laid out in its box.
TextFit fitInPlace(const TextPlace& place, const QString& text);

}  // namespace zevavir::reports
