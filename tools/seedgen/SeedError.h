#pragma once
// A source file the seed builder refuses, with the place ("file:line: ...").
#include <QString>
#include <stdexcept>

namespace zevavir::seedgen {

class SeedError : public std::runtime_error {
public:
    SeedError(const QString& file, int line, const QString& why)
        : std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why).toStdString()) {}
    explicit SeedError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

}  // namespace zevavir::seedgen
