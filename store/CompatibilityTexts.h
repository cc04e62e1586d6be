#pragma once
// The compatibility readings (aisyo/bunsyo.db): one text per mansion relation
// as the one who sees it, with its distance; one per stem and branch relation;
// one for two day pillars with none. The keys are fixed: the editing screen
// changes only the texts, and every key below has a row in the shipped seed.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include "engine/interpret/Compatibility.h"

namespace zevavir::store {

using TextKey = QPair<QString, QString>;  // Key1, key2

TextKey mansionTextKey(MansionRelation seen, MansionDistance distance);
TextKey stemTextKey();                                       // 干 干合
TextKey branchTextKey(BranchRelation relation, PunishKind punish);  // 支 支合 / 冲 / 害 / 相刑 / 三刑 / 自刑
TextKey noRelationTextKey();                                 // 干支 なし

// Every key, in the order of the seed.
QList<TextKey> compatibilityTextKeys();

class CompatibilityTexts {
public:
    // Reads every row of the table in this folder of tables (the user data
    // folder); a table that cannot be read leaves the texts empty and says
    // why in error().
    static CompatibilityTexts read(const QString& tableFolder);
    QString text(const TextKey& key) const { return texts_.value(key); }
    void set(const TextKey& key, const QString& text) { texts_.insert(key, text); }
    const QString& error() const { return error_; }

private:
    QHash<TextKey, QString> texts_;
    QString error_;
};

}  // namespace zevavir::store
