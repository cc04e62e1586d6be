/*
 * A fixed-size data-entry dialog for one client row of ctx.person: name, birth date, sex and birth
 * time. The constructor only builds and lays out the controls, and attachPersonTable binds them to
 * the row's fields through FieldBinding, so each keystroke is written into the row. A calendar
 * click is checked against today and written straight into 生年月日. The year buttons move the
 * calendar by whole years within first_..last_ and show the era. The register button settles the
 * birth-date and time bindings, posts the row, hands over to the main window's okbtnClick, then
 * hides the dialog.
 */
#include "app/InpUnit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTextCharFormat>

#include "app/CalendarRange.h"
#include "app/FieldBinding.h"
#include "app/MainUnit1.h"
#include "app/RecordEdits.h"
#include "app/ProgramContext.h"
#include "app/TimeList.h"
#include "app/WidgetMessages.h"
#include "engine/calendar/BirthDate.h"
#include "engine/calendar/Era.h"
#include "store/Table.h"
#include "widgets/ActionGuard.h"
#include "widgets/ShapeButton.h"

namespace zevavir {

namespace {

// The form of every birth date this dialog writes and shows in its messages; for example,
// 1960-01-01 becomes "1960/01/01".
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
const QString kCaptionStyle = QStringLiteral("color: #ffff66; font-size: 14px; font-weight: bold;");
const QString kEditStyle = QStringLiteral("background: white; color: black; font-size: 15px;");

// Builds a yellow bold caption at a fixed place; the constructor then makes it the buddy label of
// the control below it.
QLabel* caption(const QString& text, QRect r, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setStyleSheet(kCaptionStyle);
    return l;
}

// The dialog's text buttons: bold 16-pixel captions.
ShapeButton* bigButton(const QString& objectName, const QString& text, QRect r, QWidget* parent)
{
    return ShapeButton::create(objectName, text, r, 16, parent);
}

}  // namespace

// first_ and last_ bound both the calendar's range and the years moveYears will reach; last_ comes
// from lastDiagnosableBirthDate of the program folder.
InpForm::InpForm(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx), first_(kFirstCalendarBirthDate), last_(lastDiagnosableBirthDate(ctx.programFolder))
{
    setObjectName(QStringLiteral("InpForm"));
    setWindowTitle(QStringLiteral("データ入力"));
    setAccessibleName(windowTitle());
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(pal);

    auto* nameCaption = caption(QStringLiteral("氏 名"), QRect(20, 14, 200, 20), this);
    auto* birthCaption = caption(QStringLiteral("生年月日"), QRect(236, 14, 120, 20), this);
    auto* sexCaption = caption(QStringLiteral("性別"), QRect(372, 14, 70, 20), this);
    umarelbl = caption(QStringLiteral("生まれた時刻"), QRect(458, 14, 150, 20), this);
    umarelbl->setObjectName(QStringLiteral("umarelbl"));

    DBEdit1 = makeNameEdit(QStringLiteral("DBEdit1"), kEditStyle, this);
    DBEdit1->setGeometry(20, 36, 200, 30);
    DBEdit1->setToolTip(QStringLiteral("氏名を入力してください。氏名は必須ではありません。"));
    nameCaption->setBuddy(DBEdit1);

    birthday = makeBirthdayEdit(kEditStyle, this);
    birthday->setGeometry(236, 36, 120, 30);
    birthday->setToolTip(QStringLiteral("生年月日は下の暦からマウスで指定して下さい。"));
    birthCaption->setBuddy(birthday);

    sex = makeSexList(this);
    sex->setGeometry(372, 36, 70, 30);
    sex->setToolTip(QStringLiteral("性別を指定します"));
    sexCaption->setBuddy(sex);

    timeb = makeTimeList(this);
    timeb->setGeometry(458, 36, 150, 30);
    timeb->setToolTip(QStringLiteral("生まれた時刻を指定します"));
    umarelbl->setBuddy(timeb);

    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(20, 84, 540, 410);
    // Locale and first weekday before the date: changing them later leaves
    // the highlight on the old cell.
    MonthCalendar1->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    MonthCalendar1->setFirstDayOfWeek(Qt::Sunday);
    MonthCalendar1->setDateRange(first_, last_);
    MonthCalendar1->setSelectedDate(QDate(1960, 1, 1));
    MonthCalendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setGridVisible(true);
    MonthCalendar1->setAccessibleName(QStringLiteral("生年月日のカレンダー"));
    QFont calFont = MonthCalendar1->font();
    calFont.setPixelSize(18);
    MonthCalendar1->setFont(calFont);
    MonthCalendar1->setStyleSheet(QStringLiteral(
        "QCalendarWidget QAbstractItemView { background: white; color: black; "
        "selection-background-color: #000080; selection-color: white; }"
        "QCalendarWidget QWidget#qt_calendar_navigationbar { background: #3050c0; }"
        "QCalendarWidget QToolButton { color: white; font-size: 18px; font-weight: bold; }"));
    QTextCharFormat sunday;
    sunday.setForeground(QColor(0xcc, 0x00, 0x00));
    MonthCalendar1->setWeekdayTextFormat(Qt::Sunday, sunday);
    QTextCharFormat saturday;
    saturday.setForeground(QColor(0x00, 0x33, 0xcc));
    MonthCalendar1->setWeekdayTextFormat(Qt::Saturday, saturday);

    maenen = bigButton(QStringLiteral("maenen"), QStringLiteral("前の年"), QRect(578, 92, 122, 40), this);
    tuginen = bigButton(QStringLiteral("tuginen"), QStringLiteral("次の年"), QRect(578, 140, 122, 40), this);
    nengo = new QLabel(this);
    nengo->setObjectName(QStringLiteral("nengo"));
    nengo->setGeometry(578, 190, 122, 30);
    nengo->setAlignment(Qt::AlignCenter);
    nengo->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: bold;"));
    nengo->setAccessibleName(QStringLiteral("年号"));
    // Stays hidden until the first year move gives it an era text.
    nengo->hide();

    gotoroku = bigButton(QStringLiteral("gotoroku"), QStringLiteral("登録と\n診断実行"), QRect(578, 330, 122, 64), this);
    gotoroku->setToolTip(QStringLiteral("データを登録します"));
    gotoroku->setAccessibleName(QStringLiteral("登録と診断実行"));
    gotoroku->setColors(QColor(0xcc, 0x33, 0x00), Qt::white, QColor(0xff, 0xcc, 0x33), Qt::black);
    closebtn = bigButton(QStringLiteral("closebtn"), QStringLiteral("閉じる"), QRect(578, 430, 122, 40), this);
    closebtn->setColors(QColor(0x44, 0x44, 0x44), Qt::white, QColor(0xcc, 0xcc, 0xcc), Qt::black);

    auto* hintText = new QLabel(QStringLiteral("カレンダーから、生年月日をマウスで指定して下さい！"), this);
    hintText->setGeometry(20, 506, 680, 30);
    hintText->setStyleSheet(QStringLiteral("color: #ffcc00; font-size: 18px; font-weight: bold;"));

    connect(MonthCalendar1, &QCalendarWidget::clicked, this, &InpForm::MonthCalendar1Click);
    connect(maenen, &ShapeButton::clicked, this, &InpForm::maenenClick);
    connect(tuginen, &ShapeButton::clicked, this, &InpForm::tuginenClick);
    ActionGuard::guard(gotoroku, [this] { gotorokuClick(); });
    connect(closebtn, &ShapeButton::clicked, this, &InpForm::closebtnClick);

    // Centres the dialog on the available area of its screen; without a screen it stays where it
    // was placed.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// Only the birth-date and time bindings are kept, because gotorokuClick settles them before
// posting; the name and sex bindings have no check, and their controls own them.
void InpForm::attachPersonTable()
{
    store::Table* t = ctx_.person;
    FieldBinding::bind(DBEdit1, t, QStringLiteral("氏名"), ctx_.messages);
    birthBinding_ = FieldBinding::bind(birthday, t, QStringLiteral("生年月日"), ctx_.messages);
    birthBinding_->setSettle(birthDateCheck(ctx_));
    FieldBinding::bind(sex, t, QStringLiteral("性別"), ctx_.messages);
    timeBinding_ = FieldBinding::bind(timeb, t, QStringLiteral("時刻"), ctx_.messages);
    timeBinding_->setSettle(timeTextCheck(ctx_));
}

// The time list and its caption are made visible again each time the dialog is shown.
void InpForm::showEvent(QShowEvent* e)
{
    timeb->setVisible(true);
    umarelbl->setVisible(true);
    QWidget::showEvent(e);
}

// Ignored while there is no open table or no valid date. The calendar text goes through
// readBirthDate with today's date, taken from ctx_.clock when one is set, so tests can fix
// "today".
void InpForm::MonthCalendar1Click(const QDate& date)
{
    store::Table* t = ctx_.person;
    if (!t || !t->isOpen() || !date.isValid())
        return;
    const QString text = date.toString(kDateFormat);
    // The calendar may reach past today; a birth date may not.
    const QDate today = ctx_.clock ? ctx_.clock->today() : QDate::currentDate();
    const BirthDateReading reading =
        readBirthDate(text.toStdString(), CivilDate{today.year(), today.month(), today.day()});
    // A refused date leaves the row untouched and shows the reading's own message and caption.
    if (!reading.ok) {
        ctx_.messages->show(reading.message, reading.caption);
        return;
    }
    try {
        // A row in browse state is put into edit state first, so a click alone can start an edit.
        if (t->state() == store::State::Browse)
            t->edit();
        t->setValue(QStringLiteral("生年月日"), text);
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
        return;
    }
    // This setText fires textChanged into the birthday binding, whose write finds the field
    // already equal and returns without writing again.
    birthday->setText(text);
}

// Moves the selection by delta years while keeping the month and day. Example: 2020/02/29 with
// delta +1 gives 2021-02-29, which is invalid, so the message reads "2021/02/29 は正しい日付ではありません。"
// and nothing moves.
void InpForm::moveYears(int delta)
{
    const QDate shown = MonthCalendar1->selectedDate();
    const int year = shown.year() + delta;
    // The same month and day in the other year; 29 February has none in a
    // common year.
    const QDate target(year, shown.month(), shown.day());
    if (!target.isValid()) {
        showMessage(*ctx_.messages, QStringLiteral("%1/%2/%3 は正しい日付ではありません。")
                                        .arg(year, 4, 10, QLatin1Char('0'))
                                        .arg(shown.month(), 2, 10, QLatin1Char('0'))
                                        .arg(shown.day(), 2, 10, QLatin1Char('0')));
        return;
    }
    // A date outside first_..last_ is refused with a message naming both bounds; the selection
    // stays where it was.
    if (target < first_ || target > last_) {
        showMessage(*ctx_.messages, QStringLiteral("%1 はカレンダーの範囲（%2～%3）の外です。")
                                        .arg(target.toString(kDateFormat), first_.toString(kDateFormat),
                                             last_.toString(kDateFormat)));
        return;
    }
    MonthCalendar1->setSelectedDate(target);
    // Turns the calendar to the target's month; selecting the date alone does not change the page
    // shown.
    MonthCalendar1->setCurrentPage(target.year(), target.month());
    nengo->setText(QString::fromStdString(nengoText(year)));
    nengo->show();
}

void InpForm::maenenClick()
{
    moveYears(-1);
}

void InpForm::tuginenClick()
{
    moveYears(+1);
}

// The order matters: the open check, then settling, then edit and post, and only after a
// successful post the main window's okbtnClick and hide. Any failure returns with the dialog still
// open.
void InpForm::gotorokuClick()
{
    store::Table* t = ctx_.person;
    if (!t)
        return;
    if (!t->isOpen()) {
        showMessage(*ctx_.messages, t->notOpenMessage());
        return;
    }
    // A birth date or time typed here and refused is not saved; the dialog
    // stays open so that it can be put right.
    if ((birthBinding_ && !birthBinding_->settle()) || (timeBinding_ && !timeBinding_->settle()))
        return;
    try {
        if (t->state() == store::State::Browse)
            t->edit();
        t->post();
    } catch (const store::StoreError& e) {
        // Not saved: the dialog stays open with what was typed.
        showMessage(*ctx_.messages, e.message());
        return;
    }
    // okbtnClick runs only when there is a main window; without one, the row is still posted and
    // the dialog hides.
    if (ctx_.mainWindow)
        ctx_.mainWindow->okbtnClick();
    hide();
}

// Only hides the dialog: nothing is posted or cancelled here, so the row keeps whatever state the
// edits put it in.
void InpForm::closebtnClick()
{
    hide();
}

}  // namespace zevavir
