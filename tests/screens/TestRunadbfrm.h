#pragma once
#include <QObject>

namespace zevavir::test {

class TestRunadbfrm : public QObject {
    Q_OBJECT
private slots:
    void layoutAndReferenceMemo();
    void searchLanding_data();
    void searchLanding();
    void mansionListPlacedAtTopRight();
    void gridEditsOnlyThroughNavigator();
    void postedMansionIsUsedByDiagnosis();
    void refusedMansionKeepsTypedValue_data();
    void refusedMansionKeepsTypedValue();
    void lookupMovesTheShownRow();
};

}  // namespace zevavir::test
