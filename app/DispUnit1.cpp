#include "app/DispUnit1.h"

#include "app/ProgramContext.h"
#include "reports/ReportPage.h"
#include "store/StoreError.h"
#include "store/TextTable.h"

namespace zevavir {

TDispSub* DispSub = nullptr;

namespace {

void pour(store::TextTable* table, const char* which, const QString& key1, const QString& key2,
          reports::TextBox& box) {
    box.text.clear();
    if (!table)
        throw store::StoreError(QStringLiteral("%1 が開かれていません。").arg(QLatin1String(which)));
    if (const std::optional<QString> memo = table->find(key1, key2)) box.text = *memo;
}

}  // namespace

TDispSub::TDispSub(ProgramContext& context) : context_(context) {}

void TDispSub::lookup(const QString& key1, const QString& key2, reports::TextBox& box) {
    pour(context_.bunsyo, "db/bunsyo.db", key1, key2, box);
}

void TDispSub::lookup2(const QString& key1, const QString& key2, reports::TextBox& box) {
    pour(context_.bunsyo2, "db2/bunsyo.db", key1, key2, box);
}

void TDispSub::fillHeader(reports::ReportPage& page) {
    const QString kan = pillarLines_ ? pillarLines_->first : context_.kanlblText();
    const QString si = pillarLines_ ? pillarLines_->second : context_.silblText();
    page.labelNamed(QStringLiteral("QRKanlbl")).text = kan;
    page.labelNamed(QStringLiteral("QRSilbl")).text = si;
    reports::Label& name = page.labelNamed(QStringLiteral("QRName"));
    // Without a name there is no one to address: no lone "様".
    const QString simei = QString::fromStdString(context_.chart.simei);
    name.text = (simei.trimmed().isEmpty() ? QString() : simei + QStringLiteral("様 ")) +
                QString::fromStdString(context_.chart.birthtext) + QStringLiteral(" 生まれの鑑定書");
    fitNameLine(page);
}

void TDispSub::fitNameLine(reports::ReportPage& page) {
    // A long name is set smaller (down to 7 pt) and then cut, so that it never
    // runs into 干支暦, the stems or a page heading beside it.
    reports::Label& name = page.labelNamed(QStringLiteral("QRName"));
    name.maxWidth = 0;
    name.minPt = kNameFloorPt;
    name.maxWidth = page.roomRightOf(name);
}

void TDispSub::setPillarLines(const QString& kanlbl, const QString& silbl) {
    pillarLines_ = std::make_pair(kanlbl, silbl);
}

}  // namespace zevavir
