#pragma once
// The practitioner's own details (section `owner` of kairon.ini) as the
// settings screen last read or registered them; the afterword page prints them.
#include <QString>

namespace zevavir {

struct OwnerSettings {
    QString title;  // print title, e.g. the office name
    QString tel;
    QString url;
    QString email;
    bool operator==(const OwnerSettings&) const = default;
};

}  // namespace zevavir
