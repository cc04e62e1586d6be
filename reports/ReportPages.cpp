#include "reports/ReportPages.h"

#include <functional>

#include "reports/ChartSheet.h"
#include "reports/HyousiUnit.h"
#include "reports/QRTaicyoUnit2.h"
#include "reports/QRTaicyoUnit3.h"
#include "reports/QRkansyuUnit.h"
#include "reports/QRkanteiUnit1.h"
#include "reports/QRkanteiUnit2.h"
#include "reports/QRkanteiUnit3.h"
#include "reports/QRkanteiUnit4.h"
#include "reports/QRkanteiUnit5.h"
#include "reports/QRkanteiUnit6.h"
#include "reports/QRkanteiUnit7.h"
#include "reports/QRtaicyo2.h"
#include "reports/QRttl01unit.h"
#include "reports/QRttl10Unit.h"
#include "reports/QRttl11Unit.h"
#include "reports/QRttl12Unit.h"
#include "reports/QRttl13Unit.h"
#include "reports/QRttl14Unit.h"
#include "reports/QRttl2Unit.h"
#include "reports/QRttl3Unit.h"
#include "reports/QRttl5Unit.h"
#include "reports/QRttl6Unit.h"
#include "reports/QRttl7Unit.h"
#include "reports/QRttl8Unit.h"
#include "reports/QRttl9Unit.h"
#include "reports/ohudaUnit1.h"
#include "reports/ohudaUnit2.h"
#include "reports/ohudaUnit3.h"

namespace zevavir::reports {
namespace {

using Factory = std::function<std::unique_ptr<ReportPage>()>;

template <class T> Factory make() {
    return [] { return std::make_unique<T>(); };
}

const std::map<QString, Factory>& factories() {
    static const std::map<QString, Factory> all{
        {QStringLiteral("TQRttl01"), make<TQRttl01>()},
        {QStringLiteral("TQRttl2frm"), make<TQRttl2frm>()},
        {QStringLiteral("TQRttl3frm"), make<TQRttl3frm>()},
        {QStringLiteral("TQRttl5frm"), make<TQRttl5frm>()},
        {QStringLiteral("TQRttl6frm"), make<TQRttl6frm>()},
        {QStringLiteral("TQRttl7frm"), make<TQRttl7frm>()},
        {QStringLiteral("TQRttl8frm"), make<TQRttl8frm>()},
        {QStringLiteral("TQRttlfrm9"), make<TQRttlfrm9>()},
        {QStringLiteral("TQRttl10frm"), make<TQRttl10frm>()},
        {QStringLiteral("TQRttl11frm"), make<TQRttl11frm>()},
        {QStringLiteral("TQRttl12frm"), make<TQRttl12frm>()},
        {QStringLiteral("TQRttl13frm"), make<TQRttl13frm>()},
        {QStringLiteral("TQRttl14frm"), make<TQRttl14frm>()},
        {QStringLiteral("TQRkantei1frm"), make<TQRkantei1frm>()},
        {QStringLiteral("TQRkantei2frm"), make<TQRkantei2frm>()},
        {QStringLiteral("TQRkantei3frm"), make<TQRkantei3frm>()},
        {QStringLiteral("TQRkantei4frm"), make<TQRkantei4frm>()},
        {QStringLiteral("TQRkantei5frm"), make<TQRkantei5frm>()},
        {QStringLiteral("TQRkantei6frm"), make<TQRkantei6frm>()},
        {QStringLiteral("TQRkantei7frm"), make<TQRkantei7frm>()},
        {QStringLiteral("TQRtaicyofrm2"), make<TQRtaicyofrm2>()},
        {QStringLiteral("TQRtaicyofrm3"), make<TQRtaicyofrm3>()},
        {QStringLiteral("Thyousifrm"), make<Thyousifrm>()},
        {QStringLiteral("Tohuda1"), make<Tohuda1>()},
        {QStringLiteral("Tohuda2"), make<Tohuda2>()},
        {QStringLiteral("Tohuda3"), make<Tohuda3>()},
        {QStringLiteral("TQRtaicyofrm4"), make<TQRtaicyofrm4>()},
        {QStringLiteral("TQRkansyuufrm"), make<TQRkansyuufrm>()},
        {ChartSheet::kClassName, make<ChartSheet>()},
    };
    return all;
}

}  // namespace

const QStringList& ReportPages::startupOrder() {
    static const QStringList order{
        QStringLiteral("TQRttl01"), QStringLiteral("TQRttl2frm"), QStringLiteral("TQRttl3frm"),
        QStringLiteral("TQRttl5frm"), QStringLiteral("TQRttl6frm"), QStringLiteral("TQRttl7frm"),
        QStringLiteral("TQRttl8frm"), QStringLiteral("TQRttlfrm9"), QStringLiteral("TQRttl10frm"),
        QStringLiteral("TQRttl11frm"), QStringLiteral("TQRttl12frm"), QStringLiteral("TQRttl13frm"),
        QStringLiteral("TQRttl14frm"), QStringLiteral("TQRkantei1frm"),
        // (the sibling text table screen is created here)
        QStringLiteral("TQRkantei2frm"), QStringLiteral("TQRkantei3frm"), QStringLiteral("TQRkantei4frm"),
        QStringLiteral("TQRkantei5frm"), QStringLiteral("TQRkantei6frm"), QStringLiteral("TQRkantei7frm"),
        QStringLiteral("TQRtaicyofrm2"), QStringLiteral("TQRtaicyofrm3"), QStringLiteral("Thyousifrm"),
        QStringLiteral("Tohuda1"), QStringLiteral("Tohuda2"), QStringLiteral("Tohuda3"),
        QStringLiteral("TQRtaicyofrm4"), QStringLiteral("TQRkansyuufrm"),
    };
    return order;
}

ReportPage& ReportPages::create(const QString& className) {
    auto& slot = pages_[className];
    if (!slot) {
        const auto factory = factories().find(className);
        Q_ASSERT_X(factory != factories().end(), "ReportPages::create", qPrintable(className));
        slot = factory->second();
    }
    return *slot;
}

void ReportPages::createAll() {
    for (const QString& name : startupOrder()) create(name);
}

ReportPage* ReportPages::find(const QString& className) const {
    const auto it = pages_.find(className);
    return it == pages_.end() ? nullptr : it->second.get();
}

ReportPage& ReportPages::page(const QString& className) { return create(className); }

ReportPages& ReportPages::program() {
    static ReportPages pages;
    return pages;
}

}  // namespace zevavir::reports
