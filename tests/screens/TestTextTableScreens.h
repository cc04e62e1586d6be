#pragma once
#include <QObject>

namespace zevavir::test {

class TestTextTableScreens : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void keyDropDownsOfferTheLookupNames();
    void settingsButtonShowsBothScreens();
    void startupCreatesScreensAfterTheirTables();
    void editedTextReachesTheNextPage();
    void pickedKeyReachesTheLookup();
    void insertedTextIsFoundByTheLookup();
    void refusedPostKeepsTypedText_data();
    void refusedPostKeepsTypedText();
    void scratchMemosAreNeverSaved();
    void entryShowsWhetherItFitsItsBox();
    void screensOverUnopenedTablesStayEmpty();
};

}  // namespace zevavir::test
