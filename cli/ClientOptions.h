#pragma once
// The options that name one client for the subcommands that diagnose and
// write pages (booklet, chart-sheet): --birth, --sex, --time, --name, and
// --today and --print-year for the dates the pages count from.
#include <QDate>
#include <map>
#include <optional>
#include <string>

#include "app/Clock.h"
#include "engine/Diagnosis.h"

namespace zevavir::cli {

struct ClientOptions {
    DiagnosisInput input;
    QDate today;
    int printYear = 0;
};

// The client the options name; when one is missing or wrong, what is wrong is
// printed with the usage and nothing is answered (a usage error, status 2).
std::optional<ClientOptions> readClientOptions(const std::map<std::string, std::string>& options, const char* usage);

// A clock that always answers the date it was given (--today).
class FixedClock : public Clock {
public:
    explicit FixedClock(QDate d) : date_(d) {}
    QDate today() const override { return date_; }

private:
    QDate date_;
};

}  // namespace zevavir::cli
