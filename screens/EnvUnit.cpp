#include "screens/EnvUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ProgramContext.h"
#include "app/WidgetMessages.h"
#include "screens/IniFile.h"
#include "screens/SettingsFile.h"
#include "widgets/ShadowLabel.h"
#include "widgets/ShapeButton.h"

namespace zevavir {

namespace {

constexpr int kWidth = 720, kHeight = 415;
constexpr int kContentHeight = 580;  // dbbtn's top edge is 526: reached by scrolling

QLabel* caption(const QString& text, int x, int y, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: #ffff80; font-size: 14px;"));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* box(const QString& name, int x, int y, int w, QLabel* buddy, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 26);
    e->setStyleSheet(QStringLiteral("background: white; color: black; font-size: 14px;"));
    e->setAccessibleName(buddy->text());
    buddy->setBuddy(e);
    return e;
}

ShapeButton* button(const QString& name, const QString& text, QRect r, QWidget* parent)
{
    return ShapeButton::create(name, text, r, 14, parent);
}

}  // namespace

Tenvfrm::Tenvfrm(ProgramContext& ctx, QString iniPath, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx), iniPath_(iniPath.isEmpty() ? settingsFilePath() : std::move(iniPath))
{
    setObjectName(QStringLiteral("envfrm"));
    setWindowTitle(QStringLiteral("環境設定画面"));
    setAccessibleName(windowTitle());
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("Tenvfrm, QScrollArea, #envpage { background: black; }"));

    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("envpage"));
    page->setFixedSize(kWidth - scroller->verticalScrollBar()->sizeHint().width(), kContentHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);

    auto* heading = new ShadowLabel(QStringLiteral("zevavir　2003/07/30　Version"), page);
    QFont hf = heading->font();
    hf.setPixelSize(22);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setTextColor(QColor(0x00, 0xff, 0xff));
    heading->setShadowColor(QColor(0x00, 0x40, 0x80));
    heading->setGeometry(24, 14, 500, 34);

    titlebox = box(QStringLiteral("titlebox"), 40, 90, 420,
                   caption(QStringLiteral("印刷タイトル名（例　一太郎鑑定事務所）"), 40, 68, page), page);
    telbox = box(QStringLiteral("telbox"), 40, 156, 240,
                 caption(QStringLiteral("電話番号(半角数字・空白不可)"), 40, 134, page), page);
    urltxt = box(QStringLiteral("urltxt"), 40, 222, 420,
                 caption(QStringLiteral("インターネットのHPのURL"), 40, 200, page), page);
    mailtxt = box(QStringLiteral("mailtxt"), 40, 288, 420,
                  caption(QStringLiteral("インターネットの電子メイルアドレス"), 40, 266, page), page);
    telbox->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    urltxt->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    mailtxt->setInputMethodHints(Qt::ImhEmailCharactersOnly);

    regbtn = button(QStringLiteral("regbtn"), QStringLiteral("登録"), QRect(500, 240, 160, 40), page);
    closebtn = button(QStringLiteral("closebtn"), QStringLiteral("閉じる"), QRect(500, 300, 160, 40), page);
    backupbtn = button(QStringLiteral("backupbtn"), QStringLiteral("バックアップ"), QRect(500, 180, 160, 40), page);
    dbbtn = button(QStringLiteral("dbbtn"), QStringLiteral("文章データベース設計画面"), QRect(40, 526, 260, 40), page);
    closebtn->setColors(QColor(0x66, 0x00, 0x33), Qt::white, QColor(0xff, 0x99, 0xcc), Qt::black);
    dbbtn->setColors(QColor(0x00, 0x55, 0x33), Qt::white, QColor(0x99, 0xff, 0xcc), Qt::black);
    // The maintenance screens sit together: the mansion table and its list
    // beside the text tables.
    runadbbtn = button(QStringLiteral("runadbbtn"), QStringLiteral("27宿データベース画面"), QRect(316, 526, 210, 40), page);
    runalistbtn = button(QStringLiteral("runalistbtn"), QStringLiteral("27宿一覧"), QRect(542, 526, 140, 40), page);
    for (ShapeButton* b : {runadbbtn, runalistbtn})
        b->setColors(QColor(0x00, 0x33, 0x55), Qt::white, QColor(0x99, 0xcc, 0xff), Qt::black);

    scroller->setWidget(page);

    connect(regbtn, &ShapeButton::clicked, this, &Tenvfrm::regbtnClick);
    connect(closebtn, &ShapeButton::clicked, this, &Tenvfrm::closebtnClick);
    connect(dbbtn, &ShapeButton::clicked, this, &Tenvfrm::dbbtnClick);
    connect(backupbtn, &ShapeButton::clicked, this, &Tenvfrm::backupbtnClick);
    connect(runadbbtn, &ShapeButton::clicked, this, &Tenvfrm::runadbbtnClick);
    connect(runalistbtn, &ShapeButton::clicked, this, &Tenvfrm::runalistbtnClick);

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    // An oversized settings file is not read: the defaults are used and said so.
    if (settingsFileTooLarge(iniPath_) && ctx_.messages)
        showMessage(*ctx_.messages, settingsTooLargeMessage(iniPath_));
    ctx_.settings = readSettings(iniPath_);
    titlebox->setText(ctx_.settings.title);
    telbox->setText(ctx_.settings.tel);
    urltxt->setText(ctx_.settings.url);
    mailtxt->setText(ctx_.settings.email);
}

void Tenvfrm::regbtnClick()
{
    const OwnerSettings typed{titlebox->text(), telbox->text(), urltxt->text(), mailtxt->text()};
    // A character the file cannot hold would be changed on the way to disk:
    // refuse the whole register so the boxes and the current settings agree.
    for (const QString* v : {&typed.title, &typed.tel, &typed.url, &typed.email}) {
        // A pasted line break would add lines or sections to the file.
        if (IniFile::hasControlCharacter(*v)) {
            showMessage(*ctx_.messages, QStringLiteral("改行などの制御文字は設定に入れられません。1 行の文字で入力して下さい。"));
            return;
        }
        if (const auto bad = IniFile::unstorable(*v)) {
            showMessage(*ctx_.messages,
                        QStringLiteral("「%1」は設定ファイルに保存できない文字です。別の文字に直して下さい。").arg(*bad));
            return;
        }
    }
    if (settingsFileTooLarge(iniPath_)) {
        // Never rewritten in place: only with the practitioner's word is the
        // old file set aside under a dated name and a new one written.
        if (!askYesNo(ctx_, settingsTooLargeMessage(iniPath_) +
                                QStringLiteral("\n今のファイルを日付の付いた名前で残し、新しい設定ファイルに登録しますか？")))
            return;
        QString error;
        if (!setAsideSettingsFile(iniPath_, QDateTime::currentDateTime(), &error)) {
            showMessage(*ctx_.messages, error);
            return;
        }
    }
    ctx_.settings = typed;
    if (const auto failure = writeSettings(iniPath_, typed))
        showMessage(*ctx_.messages, *failure);
}

void Tenvfrm::closebtnClick()
{
    hide();
}

namespace {

void bringForward(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void Tenvfrm::dbbtnClick()
{
    if (ctx_.showTextTableScreens)
        ctx_.showTextTableScreens();
}

void Tenvfrm::backupbtnClick()
{
    bringForward(ctx_.window(QStringLiteral("BackupWindow")));
}

void Tenvfrm::runadbbtnClick()
{
    bringForward(ctx_.window(QStringLiteral("Trunadbfrm")));
}

void Tenvfrm::runalistbtnClick()
{
    bringForward(ctx_.window(QStringLiteral("TRunaForm")));
}

}  // namespace zevavir
