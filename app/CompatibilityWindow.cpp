#include "app/CompatibilityWindow.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/ProgramContext.h"
#include "app/WidgetMessages.h"
#include "engine/calendar/manrekiu.h"
#include "reports/CompatibilitySheet.h"
#include "reports/PageOutput.h"
#include "screens/CompatibilityTextScreen.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/StoreError.h"

namespace zevavir {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString esc(const QString& s) { return s.toHtmlEscaped(); }

QString honorific(const ChartOverview& o) {
    return o.name.empty() ? QStringLiteral("（氏名なし）") : QString::fromStdString(o.name) + QStringLiteral("様");
}

QString pillarsText(const ChartOverview& o) {
    QStringList out;
    const char* captions[] = {"時", "日", "月", "年"};
    for (int c = 0; c < 4; ++c)
        out << QString::fromUtf8(captions[c]) + QStringLiteral("柱 ") + q(stemname(o.pillars[size_t(c)].stem)) +
                   q(branchname(o.pillars[size_t(c)].branch));
    return out.join(QStringLiteral("　"));
}

}  // namespace

TCompatibilityWindow::TCompatibilityWindow(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("TCompatibilityWindow"));
    setWindowTitle(QStringLiteral("相性診断"));
    resize(760, 640);

    firstLine = new QLabel(this);
    firstLine->setObjectName(QStringLiteral("firstLine"));
    auto* whoCaption = new QLabel(QStringLiteral("Ｂ　検索する氏名"), this);
    who = new QLineEdit(this);
    who->setObjectName(QStringLiteral("who"));
    who->setAccessibleName(QStringLiteral("相手の検索する氏名"));
    whoCaption->setBuddy(who);
    searchButton = new QPushButton(QStringLiteral("検索"), this);
    nextButton = new QPushButton(QStringLiteral("次を検索"), this);
    secondLine = new QLabel(QStringLiteral("Ｂ：（相手を氏名の一部で検索して下さい）"), this);
    secondLine->setObjectName(QStringLiteral("secondLine"));
    readButton = new QPushButton(QStringLiteral("相性を見る"), this);
    printButton = new QPushButton(QStringLiteral("相性診断表を印刷"), this);
    printButton->setEnabled(false);
    textsButton = new QPushButton(QStringLiteral("相性の文章データ"), this);
    textsButton->setToolTip(QStringLiteral("相性の読みの文章を修正します"));
    reading = new QTextBrowser(this);
    reading->setObjectName(QStringLiteral("reading"));

    auto* search = new QHBoxLayout;
    search->addWidget(whoCaption);
    search->addWidget(who, 1);
    search->addWidget(searchButton);
    search->addWidget(nextButton);
    auto* actions = new QHBoxLayout;
    actions->addWidget(readButton);
    actions->addWidget(printButton);
    actions->addStretch(1);
    actions->addWidget(textsButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(firstLine);
    layout->addLayout(search);
    layout->addWidget(secondLine);
    layout->addLayout(actions);
    layout->addWidget(reading, 1);

    connect(searchButton, &QPushButton::clicked, this, [this] { findPartner(who->text(), false); });
    connect(who, &QLineEdit::returnPressed, this, [this] { findPartner(who->text(), false); });
    connect(nextButton, &QPushButton::clicked, this, [this] { findPartner(who->text(), true); });
    connect(readButton, &QPushButton::clicked, this, [this] { readCompatibility(); });
    connect(printButton, &QPushButton::clicked, this, [this] { printSheet(); });
    connect(textsButton, &QPushButton::clicked, this, [this] { showCompatibilityTextScreen(ctx_); });
}

TCompatibilityWindow::~TCompatibilityWindow() = default;

void TCompatibilityWindow::showForCurrentClient() {
    first_.reset();
    pair_.reset();
    printButton->setEnabled(false);
    reading->clear();
    store::Table* t = ctx_.person;
    try {
        if (t && t->isOpen() && t->recordCount() > 0 && !t->eof()) {
            first_ = Client{t->value(QStringLiteral("氏名")).toString(), t->value(QStringLiteral("生年月日")).toString(),
                            t->value(QStringLiteral("性別")).toString(), t->value(QStringLiteral("時刻")).toString()};
        }
    } catch (const store::StoreError&) {
        first_.reset();
    }
    firstLine->setText(first_ ? QStringLiteral("Ａ：%1　%2　%3").arg(first_->name, first_->birth, first_->sex)
                              : QStringLiteral("Ａ：（名簿で顧客を選んで下さい）"));
    show();
    raise();
    activateWindow();
}

bool TCompatibilityWindow::findPartner(const QString& text, bool next) {
    if (text.isEmpty()) {
        showMessage(*ctx_.messages, QStringLiteral("検索する氏名の一部を入力して下さい。"));
        return false;
    }
    // A register of its own, opened only for the search, so the main
    // window's current row stays where the practitioner left it.
    bool found = false;
    try {
        store::PersonTable partners;
        partners.openIn(ctx_.userDataFolder);
        partners.setIndex(QStringLiteral("simei"));
        if (next && partnerBookmark_ >= 0) partners.gotoBookmark(partnerBookmark_);
        found = partners.findContaining(QStringLiteral("氏名"), text, next && partnerBookmark_ >= 0);
        if (found) {
            second_ = Client{partners.value(QStringLiteral("氏名")).toString(),
                             partners.value(QStringLiteral("生年月日")).toString(),
                             partners.value(QStringLiteral("性別")).toString(),
                             partners.value(QStringLiteral("時刻")).toString()};
            partnerBookmark_ = partners.bookmark();
        }
        partners.close();
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
        return false;
    }
    if (!found) {
        showMessage(*ctx_.messages, next ? QStringLiteral("これより後に「%1」を含む氏名はありません。").arg(text)
                                         : QStringLiteral("「%1」を含む氏名は見つかりません。").arg(text));
        return false;
    }
    secondLine->setText(QStringLiteral("Ｂ：%1　%2　%3").arg(second_->name, second_->birth, second_->sex));
    pair_.reset();
    printButton->setEnabled(false);
    return true;
}

bool TCompatibilityWindow::readCompatibility() {
    if (!first_) {
        showMessage(*ctx_.messages, QStringLiteral("相性を見るには、名簿で一人目の顧客を選んでから開いて下さい。"));
        return false;
    }
    if (!second_) {
        showMessage(*ctx_.messages, QStringLiteral("相性を見る相手を氏名で検索して下さい。"));
        return false;
    }
    if (!ctx_.reki) {
        showMessage(*ctx_.messages, QStringLiteral("暦のデータが読み込まれていないため、診断できません。"));
        return false;
    }
    const QDate today = ctx_.clock ? ctx_.clock->today() : QDate::currentDate();
    std::array<DiagnosisInput, 2> inputs;
    const std::array<const Client*, 2> clients = {&*first_, &*second_};
    for (size_t i = 0; i < 2; ++i) {
        inputs[i].name = clients[i]->name.toStdString();
        inputs[i].birth = clients[i]->birth.toStdString();
        inputs[i].sex = clients[i]->sex.toStdString();
        inputs[i].time = clients[i]->time.toStdString();
        inputs[i].today = {today.year(), today.month(), today.day()};
    }
    RecordingMessages heard;
    CompatibilityPair pair = diagnosepair(inputs[0], inputs[1], *ctx_.reki, ctx_.runa, heard);
    if (!pair.completed) {
        QStringList why;
        for (const Message& m : heard.shown) why << QString::fromStdString(m.text);
        why << QString::fromStdString(pair.failure);
        showMessage(*ctx_.messages, why.join(QLatin1Char('\n')));
        pair_.reset();
        printButton->setEnabled(false);
        return false;
    }
    pair_ = std::move(pair);
    texts_ = store::CompatibilityTexts::read(ctx_.userDataFolder);
    fillReading();
    printButton->setEnabled(true);
    return true;
}

void TCompatibilityWindow::fillReading() {
    const ChartOverview& a = pair_->clients[0].overview;
    const ChartOverview& b = pair_->clients[1].overview;
    const Compatibility& c = pair_->relation;
    QString html = QStringLiteral("<h3>%1 と %2 の相性</h3>").arg(esc(honorific(a)), esc(honorific(b)));
    html += QStringLiteral("<table border=1 cellspacing=0 cellpadding=4><tr><th></th><th>Ａ %1</th><th>Ｂ %2</th></tr>")
                .arg(esc(honorific(a)), esc(honorific(b)));
    auto row = [&](const QString& caption, const QString& x, const QString& y) {
        html += QStringLiteral("<tr><th>%1</th><td>%2</td><td>%3</td></tr>").arg(caption, esc(x), esc(y));
    };
    row(QStringLiteral("生年月日"), QString::fromStdString(a.birthtext), QString::fromStdString(b.birthtext));
    row(QStringLiteral("命式"), pillarsText(a), pillarsText(b));
    row(QStringLiteral("日柱"), q(stemname(a.pillars[kDayPillar].stem)) + q(branchname(a.pillars[kDayPillar].branch)),
        q(stemname(b.pillars[kDayPillar].stem)) + q(branchname(b.pillars[kDayPillar].branch)));
    row(QStringLiteral("宿"), a.runa ? q(a.mansion) : QStringLiteral("なし"), b.runa ? q(b.mansion) : QStringLiteral("なし"));
    row(QStringLiteral("格局・区分"), QString::fromStdString(a.pattern) + QStringLiteral("・%1").arg(a.classno),
        QString::fromStdString(b.pattern) + QStringLiteral("・%1").arg(b.classno));
    for (int p = 1; p <= 5; ++p)
        row(QStringLiteral("五行 ") + q(phasename(p)),
            QStringLiteral("力 %1（%2級）").arg(c.phases.a[size_t(p)]).arg(c.phases.gradeA[size_t(p)]),
            QStringLiteral("力 %1（%2級）").arg(c.phases.b[size_t(p)]).arg(c.phases.gradeB[size_t(p)]));
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h4>■二十七宿の相性</h4>");
    if (c.mansion.available) {
        for (int s = 0; s < 2; ++s) {
            const reports::RelationReading m = reports::mansionReading(s == 0 ? a : b, s == 0 ? b : a, c, s == 0, texts_);
            html += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(esc(m.title), esc(m.text));
        }
    } else {
        html += QStringLiteral("<p>%1</p>").arg(esc(QString::fromStdString(c.mansion.reason)));
    }
    html += QStringLiteral("<h4>■日干・日支の関係</h4>");
    for (const reports::RelationReading& r : reports::pillarReadings(a, b, c, texts_))
        html += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(esc(r.title), esc(r.text));
    if (!texts_.error().isEmpty()) html += QStringLiteral("<p>%1</p>").arg(esc(texts_.error()));
    reading->setHtml(html);
}

bool TCompatibilityWindow::printSheet() {
    if (!pair_) {
        showMessage(*ctx_.messages, QStringLiteral("先に「相性を見る」で二人の相性を出して下さい。"));
        return false;
    }
    reports::CompatibilitySheet sheet;
    sheet.fill(pair_->clients[0].overview, pair_->clients[1].overview, pair_->relation, texts_, ctx_.settings);
    std::unique_ptr<reports::PageOutput> output;
    if (makeOutput) {
        output = makeOutput();
    } else if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QDate today = ctx_.clock ? ctx_.clock->today() : QDate::currentDate();
        output = std::make_unique<reports::PdfRunOutput>(reports::documentsPdfPath(QStringLiteral("相性診断表"), today),
                                                         QStringLiteral("相性診断表"));
    } else {
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter().isNull()
                                                      ? QPrinterInfo::availablePrinters().first()
                                                      : QPrinterInfo::defaultPrinter());
        }
        output = std::make_unique<reports::PrinterOutput>(*printer_);
    }
    try {
        for (const reports::ReportPage* page : sheet.pages()) output->print(*page, QStringLiteral("zevavir-相性診断表"));
        output->finish();
    } catch (const reports::OutputError& e) {
        showMessage(*ctx_.messages, e.message());
        return false;
    }
    const QString file = output->fileName();
    showMessage(*ctx_.messages, file.isEmpty() ? QStringLiteral("相性診断表を印刷しました。")
                                               : QStringLiteral("相性診断表を「%1」に書き出しました。").arg(file));
    return true;
}

TCompatibilityWindow* showCompatibilityWindow(ProgramContext& context) {
    auto* window = qobject_cast<TCompatibilityWindow*>(context.window(QStringLiteral("TCompatibilityWindow")));
    if (!window) {
        window = new TCompatibilityWindow(context);
        context.windows.insert(QStringLiteral("TCompatibilityWindow"), window);
    }
    window->showForCurrentClient();
    return window;
}

}  // namespace zevavir
