#include "app/MainUnit1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "app/ClientCsvForm.h"
#include "app/FieldBinding.h"
#include "app/PersonGrid.h"
#include "app/RecordEdits.h"
#include "app/ProgramContext.h"
#include "app/TimeList.h"
#include "app/Version.h"
#include "app/WidgetMessages.h"
#include "engine/Diagnosis.h"
#include "engine/interpret/Tinfo12.h"
#include "store/MansionTable.h"
#include "store/Table.h"
#include "widgets/ActionGuard.h"
#include "app/CompatibilityWindow.h"
#include "widgets/ButtonArt.h"
#include "widgets/ImageButton.h"
#include "widgets/MailLinkLabel.h"
#include "widgets/ShadowLabel.h"
#include "widgets/ShapeButton.h"

namespace zevavir {

namespace {

QLabel* plainLabel(const QString& text, QRect r, const QString& style, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setStyleSheet(style);
    return l;
}

const QString kCaptionStyle = QStringLiteral("color: #ffff66; font-size: 13px; font-weight: bold;");
const QString kEditStyle = QStringLiteral("background: white; color: black; font-size: 14px;");

// What the diagnosis reports, applied to this window and the current row at
// the phase where it happens.
class WindowEffects : public DiagnosisObserver {
public:
    WindowEffects(Form1& w, store::Table& t) : w_(w), t_(t) {}

    void timeSelected(int timeno) override
    {
        // The row already holds this time (an item, or a clock time read as
        // its double hour): the selection must not write the row.
        if (w_.timeb->currentIndex() != timeno && w_.timeb->currentText() == timeItems().value(timeno)) {
            const QSignalBlocker block(w_.timeb);
            w_.timeb->setCurrentIndex(timeno);
        }
        w_.assumedlbl->clear();
    }
    void timeAssumed(int timeno) override
    {
        // 時刻 and the list keep saying "unknown"; the window says which
        // hour the chart stands on.
        w_.assumedlbl->setText(Form1::assumedTimeText(timeno));
    }
    void birthShown(const std::string& text) override
    {
        w_.birthday->setText(QString::fromStdString(text));
    }
    void nameLabelShown(const std::string& label) override
    {
        w_.name->setText(QString::fromStdString(label));
    }
    void pillarsShown(const std::string& kan, const std::string& si, const std::string& zokan) override
    {
        w_.kanlbl->setText(QString::fromStdString(kan));
        w_.silbl->setText(QString::fromStdString(si));
        w_.zokanlbl->setText(QString::fromStdString(zokan));
    }
    void personField(const std::string& field, const std::string& value) override
    {
        if (error)
            return;
        const QString f = QString::fromStdString(field);
        const QString v = QString::fromStdString(value);
        try {
            if (f.compare(QLatin1String("RUNA"), Qt::CaseInsensitive) == 0)
                t_.setValue(f, v.toInt());
            else
                t_.setValue(f, v);
        } catch (const store::StoreError& e) {
            error = e.message();
        }
    }

    std::optional<QString> error;

private:
    Form1& w_;
    store::Table& t_;
};

}  // namespace

QString Form1::assumedTimeText(int timeno)
{
    return QStringLiteral("時刻不明（%1の刻として診断）")
        .arg(QString::fromUtf8(std::string(tinfo12().name(timeno + 1)).c_str()));
}

QString Form1::supportAddress()
{
    return QStringLiteral("support@kairon.example.jp");
}

ImageButton* Form1::imageButton(const QString& objectName, const QString& fileStem,
                                const QString& accessible, QRect where)
{
    auto* b = new ImageButton(this);
    b->setObjectName(objectName);
    const QString normal = fileStem + QStringLiteral(".bmp");
    const QString pressed = fileStem + QStringLiteral("_.bmp");
    b->setPictureFiles(ctx_.path(QStringLiteral("BTN/") + normal), ctx_.path(QStringLiteral("BTN/") + pressed));
    // The first look is drawn by the same code that writes the BTN files.
    b->setPicture(QPixmap::fromImage(drawButtonPicture(normal)));
    b->setGeometry(where);
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    connect(b, &ImageButton::pictureMissing, this, [this](const QString& file) {
        showMessage(*ctx_.messages,
                    QStringLiteral("ファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(file)));
    });
    return b;
}

Form1::Form1(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kaironのzevavir"));
    setAccessibleName(windowTitle());
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    titleText = new ShadowLabel(QStringLiteral("イベント・業務用　Kaironのzevavir"), this);
    QFont tf = titleText->font();
    tf.setPixelSize(28);
    tf.setBold(true);
    titleText->setFont(tf);
    titleText->setTextColor(QColor(0xff, 0xcc, 0x00));
    titleText->setShadowColor(QColor(0x80, 0x30, 0x00));
    titleText->setShadowOffset(3);
    titleText->setGeometry(10, 4, 600, 42);

    versionLabel = plainLabel(QStringLiteral("2003/08/30　Version"), QRect(626, 18, 160, 20),
                              QStringLiteral("color: #c0c0c0; font-size: 12px;"), this);
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption is the historical one; the running version shows on hover.
    versionLabel->setToolTip(QStringLiteral("zevavir " ZEVAVIR_VERSION));

    name = plainLabel(QStringLiteral("氏名"), QRect(12, 50, 520, 26),
                      QStringLiteral("color: #80ffff; font-size: 16px; font-weight: bold;"), this);
    name->setAccessibleName(QStringLiteral("診断した人"));
    assumedlbl = plainLabel(QString(), QRect(540, 54, 240, 22),
                            QStringLiteral("color: #ffcc66; font-size: 13px; font-weight: bold;"), this);
    assumedlbl->setObjectName(QStringLiteral("assumedlbl"));
    assumedlbl->setAccessibleName(QStringLiteral("時刻不明の診断"));

    auto* simeiCaption = plainLabel(QStringLiteral("氏 名"), QRect(12, 80, 170, 18), kCaptionStyle, this);
    auto* birthCaption = plainLabel(QStringLiteral("生年月日"), QRect(192, 80, 110, 18), kCaptionStyle, this);
    auto* sexCaption = plainLabel(QStringLiteral("性別"), QRect(312, 80, 60, 18), kCaptionStyle, this);

    simei = makeNameEdit(QStringLiteral("simei"), kEditStyle, this);
    simei->setGeometry(12, 100, 170, 28);
    simeiCaption->setBuddy(simei);

    birthday = makeBirthdayEdit(kEditStyle, this);
    birthday->setGeometry(192, 100, 110, 28);
    birthCaption->setBuddy(birthday);

    sex = makeSexList(this);
    sex->setGeometry(312, 100, 60, 28);
    sexCaption->setBuddy(sex);

    timeb = makeTimeList(this);
    timeb->setGeometry(382, 100, 140, 28);
    timeb->setToolTip(QStringLiteral("生まれた時刻"));

    okbtn = imageButton(QStringLiteral("okbtn"), QStringLiteral("sindan"), QStringLiteral("診断"),
                        QRect(540, 80, 120, 48));
    gonnew = ShapeButton::create(QStringLiteral("gonnew"), QStringLiteral("新規入力"), QRect(672, 86, 108, 36), 15, this);
    gonnew->setColors(QColor(0x00, 0x66, 0x33), Qt::white, QColor(0x66, 0xff, 0x99), Qt::black);

    DBGrid1 = new PersonGrid(ctx_.person, ctx_.messages, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(12, 138, 516, 300);

    // The pillars of the last diagnosis, with the vertical caption beside them.
    auto* calendarCaption = new ShadowLabel(QStringLiteral("生日の暦"), this);
    QFont cf = calendarCaption->font();
    cf.setPixelSize(15);
    cf.setBold(true);
    calendarCaption->setFont(cf);
    calendarCaption->setVertical(true);
    calendarCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    calendarCaption->setTextColor(QColor(0xff, 0x99, 0xcc));
    calendarCaption->setGeometry(542, 142, 24, 96);

    const QString pillarStyle = QStringLiteral("color: white; background: #202040; font-size: 30px; "
                                               "font-weight: bold; padding-left: 6px;");
    kanlbl = plainLabel(QString(), QRect(572, 140, 208, 44), pillarStyle, this);
    kanlbl->setObjectName(QStringLiteral("kanlbl"));
    kanlbl->setToolTip(QStringLiteral("十干です"));
    kanlbl->setAccessibleName(QStringLiteral("十干"));
    kanlbl->setAccessibleDescription(QStringLiteral("十干です"));
    silbl = plainLabel(QString(), QRect(572, 188, 208, 44), pillarStyle, this);
    silbl->setObjectName(QStringLiteral("silbl"));
    silbl->setToolTip(QStringLiteral("十二支です"));
    silbl->setAccessibleName(QStringLiteral("十二支"));
    silbl->setAccessibleDescription(QStringLiteral("十二支です"));
    zokanlbl = plainLabel(QString(), QRect(572, 236, 208, 26),
                          QStringLiteral("color: #ffcc66; font-size: 18px; font-weight: bold; padding-left: 6px;"),
                          this);
    zokanlbl->setObjectName(QStringLiteral("zokanlbl"));
    zokanlbl->setToolTip(QStringLiteral("五季の蔵干です。教科書でいう月支蔵干ではありません。"));
    zokanlbl->setAccessibleName(QStringLiteral("蔵干"));
    zokanlbl->setAccessibleDescription(zokanlbl->toolTip());

    auto* memoCaption = plainLabel(QStringLiteral("メモ欄（自由に入力して登録ボタン押下）"), QRect(542, 270, 240, 18),
                                   QStringLiteral("color: #ffff66; font-size: 12px;"), this);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setGeometry(542, 290, 238, 148);
    DBMemo1->setStyleSheet(kEditStyle);
    DBMemo1->setAccessibleName(QStringLiteral("メモ"));
    DBMemo1->setTabChangesFocus(true);
    memoCaption->setBuddy(DBMemo1);

    auto* whoCaption = plainLabel(QStringLiteral("検索する氏名"), QRect(12, 448, 150, 18),
                                  QStringLiteral("color: #ffff66; font-size: 12px;"), this);
    who = new QLineEdit(this);
    who->setObjectName(QStringLiteral("who"));
    who->setGeometry(12, 466, 150, 26);
    who->setStyleSheet(kEditStyle);
    who->setAccessibleName(QStringLiteral("検索する氏名"));
    whoCaption->setBuddy(who);
    searchbtn = imageButton(QStringLiteral("searchbtn"), QStringLiteral("db_kensaku"), QStringLiteral("検索"),
                            QRect(168, 452, 80, 40));
    containsBox = new QCheckBox(QStringLiteral("部分一致"), this);
    containsBox->setObjectName(QStringLiteral("containsBox"));
    containsBox->setGeometry(12, 498, 84, 24);
    containsBox->setStyleSheet(QStringLiteral("QCheckBox { color: #ffff66; font-size: 12px; }"));
    containsBox->setToolTip(QStringLiteral("氏名のどこかに検索する文字を含む人を探します"));
    nextSearch = ShapeButton::create(QStringLiteral("nextSearch"), QStringLiteral("次を検索"), QRect(100, 496, 100, 28),
                                     12, this);
    nextSearch->setColors(QColor(0x33, 0x33, 0x66), Qt::white, QColor(0x99, 0x99, 0xff), Qt::black);
    nextSearch->setToolTip(QStringLiteral("同じ文字を含む次の人へ進みます"));

    gotop = imageButton(QStringLiteral("gotop"), QStringLiteral("db_sento"), QStringLiteral("先頭"),
                        QRect(262, 452, 64, 40));
    gomae = imageButton(QStringLiteral("gomae"), QStringLiteral("db_mae"), QStringLiteral("前"),
                        QRect(328, 452, 64, 40));
    gosaki = imageButton(QStringLiteral("gosaki"), QStringLiteral("db_tugi"), QStringLiteral("次"),
                         QRect(394, 452, 64, 40));
    golast = imageButton(QStringLiteral("golast"), QStringLiteral("db_saigo"), QStringLiteral("最後"),
                         QRect(460, 452, 64, 40));
    syuuseibtn = imageButton(QStringLiteral("syuuseibtn"), QStringLiteral("db_syusei"), QStringLiteral("修正"),
                             QRect(540, 452, 80, 40));
    memobtn = imageButton(QStringLiteral("memobtn"), QStringLiteral("db_memo"), QStringLiteral("メモ登録"),
                          QRect(620, 452, 80, 40));
    godel = imageButton(QStringLiteral("godel"), QStringLiteral("db_sakujyo"), QStringLiteral("削除"),
                        QRect(700, 452, 80, 40));
    envbtn = imageButton(QStringLiteral("envbtn"), QStringLiteral("menu_env"), QStringLiteral("環境設定"),
                         QRect(584, 512, 96, 40));
    CloseBitBtn = imageButton(QStringLiteral("CloseBitBtn"), QStringLiteral("menu_close"), QStringLiteral("閉じる"),
                              QRect(684, 512, 96, 40));

    // Clients to and from a spreadsheet: in the free space left of the settings button.
    csvbtn = ShapeButton::create(QStringLiteral("csvbtn"), QStringLiteral("CSV入出力"), QRect(472, 514, 104, 36), 14, this);
    csvbtn->setAccessibleName(QStringLiteral("CSV入出力"));
    csvbtn->setToolTip(QStringLiteral("顧客データを CSV ファイルに書き出し・CSV ファイルから読み込み"));

    inquiry = new MailLinkLabel(QStringLiteral("お問い合わせ"), supportAddress(), this);
    inquiry->setObjectName(QStringLiteral("inquiry"));
    inquiry->setStyleSheet(QStringLiteral("color: #66ccff; font-size: 12px;"));
    inquiry->setGeometry(12, 540, 100, 18);

    // Alt+C closes the program; the button is there for its mnemonic only and
    // is drawn in the window's own black.
    closeShortcut = new QPushButton(QStringLiteral("(&C)"), this);
    closeShortcut->setObjectName(QStringLiteral("closeShortcut"));
    closeShortcut->setFlat(true);
    closeShortcut->setFocusPolicy(Qt::NoFocus);
    closeShortcut->setStyleSheet(QStringLiteral("color: #0a0a0a; background: black; border: none; font-size: 8px;"));
    closeShortcut->setGeometry(kWidth - 22, kHeight - 12, 20, 10);
    closeShortcut->setAccessibleName(QStringLiteral("閉じる"));

    flag = new QLabel(QStringLiteral("1"), this);
    flag->setObjectName(QStringLiteral("flag"));
    flag->hide();

    // One press, one action: a double-click deletes one client and runs one
    // diagnosis.
    ActionGuard::guard(okbtn, [this] { okbtnClick(); });
    connect(gotop, &ImageButton::clicked, this, &Form1::gotopClick);
    connect(gomae, &ImageButton::clicked, this, &Form1::gomaeClick);
    connect(gosaki, &ImageButton::clicked, this, &Form1::gosakiClick);
    connect(golast, &ImageButton::clicked, this, &Form1::golastClick);
    ActionGuard::guard(godel, [this] { godelClick(); });
    ActionGuard::guard(syuuseibtn, [this] { syuuseibtnClick(); });
    connect(memobtn, &ImageButton::clicked, this, &Form1::memobtnClick);
    connect(searchbtn, &ImageButton::clicked, this, &Form1::searchbtnClick);
    connect(envbtn, &ImageButton::clicked, this, &Form1::envbtnClick);
    connect(CloseBitBtn, &ImageButton::clicked, this, &Form1::CloseBitBtnClick);
    connect(closeShortcut, &QPushButton::clicked, this, &Form1::CloseBitBtnClick);
    connect(gonnew, &ShapeButton::clicked, this, &Form1::gonnewClick);
    connect(csvbtn, &ShapeButton::clicked, this, &Form1::csvbtnClick);
    connect(who, &QLineEdit::returnPressed, this, &Form1::searchbtnClick);
    connect(nextSearch, &ShapeButton::clicked, this, &Form1::nextSearchClick);

    chartbtn = ShapeButton::create(QStringLiteral("chartbtn"), QStringLiteral("命式表"), QRect(262, 512, 108, 36), 15, this);
    chartbtn->setColors(QColor(0x44, 0x22, 0x66), Qt::white, QColor(0xcc, 0x99, 0xff), Qt::black);
    chartbtn->setAccessibleName(QStringLiteral("命式表"));
    chartbtn->setToolTip(QStringLiteral("最後に診断した命式の全体を表示します"));
    connect(chartbtn, &ShapeButton::clicked, this, [this] { if (ctx_.showChart) ctx_.showChart(); });

    // In the gap between 命式表 and CSV入出力.
    compatbtn = ShapeButton::create(QStringLiteral("compatbtn"), QStringLiteral("相性診断"), QRect(374, 514, 94, 36), 14, this);
    compatbtn->setColors(QColor(0x88, 0x22, 0x33), Qt::white, QColor(0xff, 0xaa, 0xbb), Qt::black);
    compatbtn->setAccessibleName(QStringLiteral("相性診断"));
    compatbtn->setToolTip(QStringLiteral("名簿で選んだ顧客と、もう一人の顧客の相性を見ます"));
    connect(compatbtn, &ShapeButton::clicked, this, [this] { showCompatibilityWindow(ctx_); });

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Form1::attachPersonTable()
{
    store::Table* t = ctx_.person;
    FieldBinding::bind(simei, t, QStringLiteral("氏名"), ctx_.messages);
    birthBinding_ = FieldBinding::bind(birthday, t, QStringLiteral("生年月日"), ctx_.messages);
    birthBinding_->setSettle(birthDateCheck(ctx_));
    FieldBinding::bind(sex, t, QStringLiteral("性別"), ctx_.messages);
    timeBinding_ = FieldBinding::bind(timeb, t, QStringLiteral("時刻"), ctx_.messages);
    timeBinding_->setSettle(timeTextCheck(ctx_));
    FieldBinding::bind(DBMemo1, t, QStringLiteral("備考"), ctx_.messages);
    kanlbl->clear();
    silbl->clear();
    zokanlbl->clear();
    assumedlbl->clear();
}

template <typename F>
bool Form1::guarded(F&& action)
{
    if (!ctx_.person)
        return false;
    if (!ctx_.person->isOpen()) {
        // Every button of a register that could not be opened says why.
        showMessage(*ctx_.messages, ctx_.person->notOpenMessage());
        return false;
    }
    try {
        action(*ctx_.person);
        return true;
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
        return false;
    }
}

void Form1::okbtnClick()
{
    // A birth date or time just typed and refused does not go into a chart.
    if ((birthBinding_ && !birthBinding_->settle()) || (timeBinding_ && !timeBinding_->settle()))
        return;
    // Until this run completes, the chart is not one to print from.
    ctx_.diagnosis = {};
    // Before the diagnosis: the current row into edit state (an empty register
    // gets a new row).
    // The row as stored now: a chart is never made from values another
    // program has changed meanwhile (a clash of typed values stops here).
    if (!guarded([](store::Table& t) {
            t.refresh();
            if (t.state() == store::State::Browse)
                t.edit();
        }))
        return;

    DiagnosisInput in;
    in.name = simei->text().toStdString();
    in.birth = birthday->text().toStdString();
    // The row's own text: a sex other than the two list items still counts
    // as 'F', as the drop-down cannot show it.
    in.sex = ctx_.person->text(QStringLiteral("性別")).toStdString();
    // The row's own 時刻: a list item, a clock time or unknown; never the
    // item the list happened to show for another row.
    in.time = ctx_.person->text(QStringLiteral("時刻")).toStdString();
    const QDate today = ctx_.clock->today();
    in.today = CivilDate{today.year(), today.month(), today.day()};

    WindowEffects effects(*this, *ctx_.person);
    DiagnosisResult result;
    try {
        result = diagnose(in, ctx_.chart, *ctx_.reki, ctx_.runa, *ctx_.messages, &effects);
    } catch (const store::StoreError& e) {
        // The mansion table failed under the lookup (missing or damaged file):
        // the run is abandoned with the row unsaved.
        showMessage(*ctx_.messages, e.message());
        return;
    }
    if (effects.error) {
        // A value the register refused: the row stays in edit state with what
        // was written so far, and nothing is printed from a half-stored result.
        showMessage(*ctx_.messages, *effects.error);
        return;
    }
    if (!result.completed)
        return;

    // The person words are in the row: save it.
    if (!guarded([](store::Table& t) { t.post(); }))
        return;
    ctx_.diagnosis = result;

    // The whole chart beside the register, under the print screen.
    if (ctx_.showChart)
        ctx_.showChart();
    // After a completed diagnosis: the print screen, modeless.
    if (ctx_.showPrintScreen)
        ctx_.showPrintScreen();
}

void Form1::gotopClick()
{
    guarded([](store::Table& t) { t.first(); });
}

void Form1::gomaeClick()
{
    guarded([](store::Table& t) { t.prior(); });
}

void Form1::gosakiClick()
{
    guarded([](store::Table& t) { t.next(); });
}

void Form1::golastClick()
{
    guarded([](store::Table& t) { t.last(); });
}

void Form1::gonnewClick()
{
    if (guarded([](store::Table& t) { t.append(); }))
        syuuseibtnClick();
}

void Form1::syuuseibtnClick()
{
    if (QWidget* dialog = ctx_.window(QStringLiteral("InpForm"))) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
}

void Form1::godelClick()
{
    store::Table* t = ctx_.person;
    if (!t)
        return;
    if (!t->isOpen()) {
        showMessage(*ctx_.messages, t->notOpenMessage());
        return;
    }
    // Nothing to delete: an empty register with no new row being typed.
    if (t->isEmpty() && t->state() != store::State::Insert)
        return;
    // A deleted client cannot be brought back: ask first, いいえ by default.
    const QString who = t->text(QStringLiteral("氏名")).trimmed();
    const QString question =
        who.isEmpty() ? QStringLiteral("この行（氏名なし）を削除しますか？この操作は元に戻せません。")
                      : QStringLiteral("「%1」さんを削除しますか？この操作は元に戻せません。").arg(who);
    if (!askYesNo(ctx_, question))
        return;
    guarded([](store::Table& t) {
        if (t.state() == store::State::Browse)
            t.edit();
        t.remove();
    });
}

void Form1::memobtnClick()
{
    guarded([](store::Table& t) {
        // On an empty register there is no row whose memo could be saved.
        if (t.isEmpty() && t.state() != store::State::Insert)
            return;
        if (t.state() == store::State::Browse)
            t.edit();
        t.post();
    });
}

void Form1::searchbtnClick()
{
    if (containsBox->isChecked()) {
        findContaining(false);
        return;
    }
    guarded([this](store::Table& t) {
        t.setIndex(QStringLiteral("simei"));
        t.findNearest(who->text());
    });
}

void Form1::nextSearchClick()
{
    // 次を検索 always looks for names containing the text: a prefix search
    // has no "next".
    findContaining(true);
}

void Form1::findContaining(bool next)
{
    const QString text = who->text();
    if (text.isEmpty()) {
        showMessage(*ctx_.messages, QStringLiteral("検索する氏名の一部を入力して下さい。"));
        return;
    }
    bool found = false;
    if (!guarded([&](store::Table& t) {
            if (t.indexName().compare(QLatin1String("simei"), Qt::CaseInsensitive) != 0)
                t.setIndex(QStringLiteral("simei"));
            found = t.findContaining(QStringLiteral("氏名"), text, next);
        }))
        return;
    if (!found)
        showMessage(*ctx_.messages, next ? QStringLiteral("これより後に「%1」を含む氏名はありません。").arg(text)
                                         : QStringLiteral("「%1」を含む氏名は見つかりません。").arg(text));
}

void Form1::envbtnClick()
{
    if (QWidget* settings = ctx_.window(QStringLiteral("Tenvfrm"))) {
        settings->show();
        settings->raise();
        settings->activateWindow();
    }
}

void Form1::csvbtnClick()
{
    // A window of its own that lives and dies with the main window.
    if (!csvForm_)
        csvForm_ = new ClientCsvForm(ctx_, this);
    csvForm_->show();
    csvForm_->raise();
    csvForm_->activateWindow();
}

void Form1::CloseBitBtnClick()
{
    // Closing the table posts a pending row; when the table refuses it, the
    // program stays open so that nothing typed is lost.
    if (ctx_.person && ctx_.person->isOpen() && !guarded([](store::Table& t) { t.close(); }))
        return;
    closing_ = true;
    close();
}

void Form1::showEvent(QShowEvent* e)
{
    timeb->setVisible(true);
    QWidget::showEvent(e);
}

void Form1::closeEvent(QCloseEvent* e)
{
    if (!closing_) {
        // The title bar's close: the same close action as the button.
        if (ctx_.person && ctx_.person->isOpen() && !guarded([](store::Table& t) { t.close(); })) {
            e->ignore();
            return;
        }
        closing_ = true;
    }
    e->accept();
    emit closed();
}

}  // namespace zevavir
