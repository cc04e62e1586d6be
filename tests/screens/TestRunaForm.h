#pragma once
#include <QObject>

namespace zevavir::test {

class TestRunaForm : public QObject {
    Q_OBJECT
private slots:
    void layoutAndContent();
    void columnWidthsSurviveResize();
    void clickShowsPassage_data();
    void clickShowsPassage();
    void focusedAndSelectedCellColours();
    void listTextParsing();
};

}  // namespace zevavir::test
