#include "store/Schema.h"

namespace zevavir::store {

int Schema::indexOf(const QString& field) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const IndexDef* Schema::findIndex(const QString& name) const {
    for (const IndexDef& index : indexes)
        if (index.name.compare(name, Qt::CaseInsensitive) == 0)
            return &index;
    return nullptr;
}

}  // namespace zevavir::store
