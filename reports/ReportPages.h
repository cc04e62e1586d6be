#pragma once
// The page templates of the program, each created once and reused for every
// print. Start-up creates them one by one in its fixed order; the command line
// and the tests create them all at once.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "reports/ReportPage.h"

namespace zevavir::reports {

class ReportPages {
public:
    // Creates the template of this class name unless it exists; answers it.
    ReportPage& create(const QString& className);
    // Every template, in start-up order.
    void createAll();

    ReportPage* find(const QString& className) const;
    ReportPage& page(const QString& className);  // created when missing
    template <class T> T& get(const QString& className) { return static_cast<T&>(page(className)); }

    // Booklet templates, cover and talismans in the order start-up creates them.
    static const QStringList& startupOrder();

    // The templates start-up created for this run of the program.
    static ReportPages& program();

private:
    std::map<QString, std::unique_ptr<ReportPage>> pages_;
};

}  // namespace zevavir::reports
