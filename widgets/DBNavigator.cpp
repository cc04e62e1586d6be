#include "widgets/DBNavigator.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>

namespace zevavir {

namespace {

struct ActionLook {
    const char* caption;
    QStyle::StandardPixmap icon;
};

constexpr std::array<ActionLook, DBNavigator::kActions> kLooks{{
    {"先頭", QStyle::SP_MediaSkipBackward},
    {"前", QStyle::SP_MediaSeekBackward},
    {"次", QStyle::SP_MediaSeekForward},
    {"最後", QStyle::SP_MediaSkipForward},
    {"挿入", QStyle::SP_FileDialogNewFolder},
    {"削除", QStyle::SP_TrashIcon},
    {"編集", QStyle::SP_FileDialogDetailedView},
    {"登録", QStyle::SP_DialogApplyButton},
    {"取消", QStyle::SP_DialogCancelButton},
    {"更新", QStyle::SP_BrowserReload},
}};

}  // namespace

QString DBNavigator::caption(Action a)
{
    return QString::fromUtf8(kLooks[a].caption);
}

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (int i = 0; i < kActions; ++i) {
        auto* b = new QToolButton(this);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(style()->standardIcon(kLooks[i].icon));
        b->setText(caption(Action(i)));
        b->setAccessibleName(caption(Action(i)));
        b->setToolTip(caption(Action(i)));
        b->setMinimumWidth(40);
        connect(b, &QToolButton::clicked, this, [this, i] { trigger(Action(i)); });
        row->addWidget(b);
        buttons_[i] = b;
    }
    setAccessibleName(QStringLiteral("ナビゲータ"));
    updateButtons();
    confirmDelete_ = [this] {
        return QMessageBox::question(window(), QStringLiteral("削除の確認"),
                                     QStringLiteral("このレコードを削除しますか？"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
}

void DBNavigator::setTable(store::Table* table)
{
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    table_ = table;
    if (table_) {
        connect(table_, &store::Table::currentChanged, this, &DBNavigator::updateButtons);
        connect(table_, &store::Table::stateChanged, this, &DBNavigator::updateButtons);
        connect(table_, &store::Table::contentChanged, this, &DBNavigator::updateButtons);
        connect(table_, &QObject::destroyed, this, [this] { table_ = nullptr; updateButtons(); });
    }
    updateButtons();
}

void DBNavigator::trigger(Action a)
{
    if (!table_ || !table_->isOpen())
        return;
    try {
        switch (a) {
        case First: table_->first(); break;
        case Prior: table_->prior(); break;
        case Next: table_->next(); break;
        case Last: table_->last(); break;
        case Insert: table_->append(); break;
        case Delete:
            if (confirmDelete_ && !confirmDelete_())
                return;
            table_->remove();
            break;
        case Edit: table_->edit(); break;
        case Post:
            if (confirmPost_ && !confirmPost_())
                return;
            table_->post();
            break;
        case Cancel: table_->cancel(); break;
        case Refresh: {
            // Re-reads the rows from the file and stays on the same row.
            const qint64 mark = table_->bookmark();
            table_->setIndex(table_->indexName());
            if (mark)
                table_->gotoBookmark(mark);
            break;
        }
        }
    } catch (const store::StoreError& e) {
        emit failed(e.message());
        updateButtons();
        return;
    }
    updateButtons();
    emit actionDone(a);
}

void DBNavigator::updateButtons()
{
    const bool open = table_ && table_->isOpen();
    const store::State st = open ? table_->state() : store::State::Inactive;
    const bool editing = st == store::State::Edit || st == store::State::Insert;
    const bool empty = open ? table_->isEmpty() : true;
    const bool atFirst = open && (empty || table_->recNo() <= 0);
    const bool atLast = open && (empty || table_->recNo() >= table_->recordCount() - 1);
    buttons_[First]->setEnabled(open && (!atFirst || editing));
    buttons_[Prior]->setEnabled(open && (!atFirst || editing));
    buttons_[Next]->setEnabled(open && (!atLast || editing));
    buttons_[Last]->setEnabled(open && (!atLast || editing));
    buttons_[Insert]->setEnabled(open);
    buttons_[Delete]->setEnabled(open && (!empty || st == store::State::Insert));
    buttons_[Edit]->setEnabled(open && !editing);
    buttons_[Post]->setEnabled(open && editing);
    buttons_[Cancel]->setEnabled(open && editing);
    buttons_[Refresh]->setEnabled(open && !editing);
}

}  // namespace zevavir
