/*
 * Builds the keys of the compatibility readings and loads their texts from the table. Each key
 * pairs a Key1 group (宿, 干, 支, 干支) with a key2 made from the engine's relation names.
 * compatibilityTextKeys lists them in a fixed order, and read fills a hash from the table rows for
 * text() to look up; a missing key yields an empty string.
 */
#include "store/CompatibilityTexts.h"

#include <QFileInfo>

#include "store/StoreError.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::store {

namespace {
// The engine's names come as UTF-8 views.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

TextKey mansionTextKey(MansionRelation seen, MansionDistance distance) {
    QString key2 = q(relationName(seen));
    // key2 is the relation name, with "・" and the distance name added only when there is a
    // distance.
    if (distance != MansionDistance::None) key2 += QStringLiteral("・") + q(distanceName(distance));
    return {QStringLiteral("宿"), key2};
}

TextKey stemTextKey() { return {QStringLiteral("干"), QStringLiteral("干合")}; }

TextKey branchTextKey(BranchRelation relation, PunishKind punish) {
    // Only Punish uses the punish kind; the other relations ignore it.
    if (relation == BranchRelation::Punish) return {QStringLiteral("支"), q(punishKindName(punish))};
    return {QStringLiteral("支"), q(branchRelationName(relation))};
}

TextKey noRelationTextKey() { return {QStringLiteral("干支"), QStringLiteral("なし")}; }

QList<TextKey> compatibilityTextKeys() {
    QList<TextKey> keys;
    keys << mansionTextKey(MansionRelation::Life, MansionDistance::None)
         << mansionTextKey(MansionRelation::Karma, MansionDistance::None)
         << mansionTextKey(MansionRelation::Womb, MansionDistance::None);
    // 8 relations with 3 distances each make 24 keys. With the 3 bare ones, 1 stem, 3 branch, 3
    // punish and 1 for none, there are 35 keys.
    for (MansionRelation r : {MansionRelation::Prosper, MansionRelation::Close, MansionRelation::Decline,
                              MansionRelation::Friend, MansionRelation::Safe, MansionRelation::Break,
                              MansionRelation::Danger, MansionRelation::Achieve})
        for (MansionDistance d : {MansionDistance::Near, MansionDistance::Middle, MansionDistance::Far})
            keys << mansionTextKey(r, d);
    keys << stemTextKey();
    for (BranchRelation r : {BranchRelation::Combine, BranchRelation::Clash, BranchRelation::Harm})
        keys << branchTextKey(r, PunishKind::None);
    for (PunishKind k : {PunishKind::Mutual, PunishKind::Triple, PunishKind::Self})
        keys << branchTextKey(BranchRelation::Punish, k);
    keys << noRelationTextKey();
    return keys;
}

CompatibilityTexts CompatibilityTexts::read(const QString& tableFolder) {
    CompatibilityTexts out;
    const TableLocation where = compatibilityTextLocation();
    // A missing file is checked first, so the message names the table's display name.
    if (!QFileInfo::exists(where.path(tableFolder))) {
        out.error_ = QStringLiteral("相性の文章データ（%1）がありません。").arg(where.displayName());
        return out;
    }
    try {
        TextTable table;
        table.openIn(tableFolder, where.folder);
        for (table.first(); !table.eof(); table.next()) {
            const TextKey key{table.value(QStringLiteral("Key1")).toString(), table.value(QStringLiteral("key2")).toString()};
            // When a key appears twice, the first row's text is kept.
            if (!out.texts_.contains(key)) out.texts_.insert(key, table.value(QStringLiteral("memo")).toString());
        }
        table.close();
    } catch (const StoreError& e) {
        // read still returns normally; the reason is kept for error().
        out.error_ = e.message();
    }
    return out;
}

}  // namespace zevavir::store
