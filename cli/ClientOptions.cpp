#include "cli/ClientOptions.h"

#include <QString>
#include <cstdio>

#include "cli/DiagnoseCommand.h"
#include "engine/calendar/TimeText.h"

namespace zevavir::cli {

std::optional<ClientOptions> readClientOptions(const std::map<std::string, std::string>& options, const char* usage) {
    const auto option = [&](const char* name) {
        const auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    };
    const auto wrong = [&](const std::string& why) {
        std::fprintf(stderr, "%s\n%s", why.c_str(), usage);
        return std::nullopt;
    };
    if (!options.count("--birth") || !options.count("--sex")) return wrong("--birth と --sex を指定して下さい");
    if (!isSexText(option("--sex"))) return wrong("--sex は 男 または 女 で指定して下さい: " + option("--sex"));
    if (readTimeText(option("--time")).kind == TimeKind::Unreadable)
        return wrong("--time は時刻の一覧の項目か時計の時刻（12:30 など）で指定して下さい: " + option("--time"));

    ClientOptions client;
    client.today = QDate::currentDate();
    if (options.count("--today")) {
        client.today = QDate::fromString(QString::fromStdString(option("--today")), QStringLiteral("yyyy/M/d"));
        if (!client.today.isValid()) return wrong("--today は YYYY/MM/DD で指定して下さい: " + option("--today"));
    }
    client.printYear = client.today.year();
    if (options.count("--print-year")) {
        bool ok = false;
        client.printYear = QString::fromStdString(option("--print-year")).toInt(&ok);
        if (!ok || client.printYear < 1)
            return wrong("--print-year は西暦の年で指定して下さい: " + option("--print-year"));
    }
    client.input.birth = option("--birth");
    client.input.sex = option("--sex");
    client.input.name = option("--name");
    client.input.time = option("--time");
    client.input.today = {client.today.year(), client.today.month(), client.today.day()};
    return client;
}

}  // namespace zevavir::cli
