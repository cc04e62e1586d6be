#pragma once
// The database navigator of the maintenance screens: a row of buttons with a
// caption under each (先頭 前 次 最後 挿入 削除 編集 登録 取消 更新) acting on one
// open table and enabled as the table's state and position allow. A refused
// action (StoreError) is reported through failed() and changes nothing else.
#include <QWidget>

#include <functional>
#include <array>

#include "store/Table.h"

class QToolButton;

namespace zevavir {

class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Action { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    static constexpr int kActions = 10;

    explicit DBNavigator(QWidget* parent = nullptr);

    void setTable(store::Table* table);
    store::Table* table() const { return table_; }
    QToolButton* button(Action a) const { return buttons_[a]; }
    static QString caption(Action a);

    void trigger(Action a);  // as a click on the button

    // Asked before a row is deleted; the row stays when it answers false. The
    // default asks the practitioner in a Yes/No box, since a deleted mansion
    // row or appraisal text cannot be brought back.
    void setDeleteConfirmation(std::function<bool()> confirm) { confirmDelete_ = std::move(confirm); }

    // Asked before the post button registers the row; the row stays in edit
    // when it answers false. None by default.
    void setPostConfirmation(std::function<bool()> confirm) { confirmPost_ = std::move(confirm); }

signals:
    void failed(const QString& message);
    void actionDone(zevavir::DBNavigator::Action a);

private:
    void updateButtons();
    store::Table* table_ = nullptr;
    std::array<QToolButton*, kActions> buttons_{};
    std::function<bool()> confirmDelete_;
    std::function<bool()> confirmPost_;
};

}  // namespace zevavir
