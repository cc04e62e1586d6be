#include "app/ChartWindow.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MainUnit1.h"
#include "app/ProgramContext.h"
#include "engine/ChartOverview.h"

namespace zevavir {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const QString kCaptionStyle = QStringLiteral("color: #ffff66; font-size: 14px; font-weight: bold;");
const QString kHeadStyle = QStringLiteral("color: #ffcc99; font-size: 12px;");
const QString kBigStyle = QStringLiteral("color: white; background: #202050; font-size: 26px; font-weight: bold;");
const QString kCellStyle = QStringLiteral("color: white; font-size: 13px;");
const QString kSmallStyle = QStringLiteral("color: white; font-size: 12px;");
const QString kNoteStyle = QStringLiteral("color: #ff9966; font-size: 12px;");
const QString kCurrentStyle =
    QStringLiteral("color: black; background: #ffcc00; font-size: 12px; font-weight: bold;");
const QString kCurrentBigStyle =
    QStringLiteral("color: black; background: #ffcc00; font-size: 16px; font-weight: bold;");
const QString kPillarStyle = QStringLiteral("color: white; background: #202050; font-size: 16px; font-weight: bold;");

// Column captions and names of the four pillars in PillarColumn order.
const std::array<const char*, 4> kColumnCaptions = {"時柱", "日柱", "月柱", "年柱"};
const std::array<const char*, 4> kColumnNames = {"hour", "day", "month", "year"};

// Rows of the chart: object name suffix and caption.
struct ChartRow {
    const char* suffix;
    const char* caption;
};
constexpr std::array<ChartRow, 6> kChartRows = {{
    {"stemGod", "通変星"},
    {"stem", "天干"},
    {"branch", "地支"},
    {"hidden", "蔵干"},
    {"hiddenGod", "蔵干通変星"},
    {"stage", "十二運"},
}};

const std::array<const char*, 6> kPhaseColours = {"", "#3cb371", "#e0443e", "#c8a040", "#b8b8c8", "#3c7de0"};

QLabel* caption(const QString& text, QWidget* parent, const QString& style = kCaptionStyle) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(style);
    l->setAccessibleName(text);
    return l;
}

QString ageText(const LuckAge& a) {
    return a.months ? QStringLiteral("%1歳%2か月").arg(a.years).arg(a.months) : QStringLiteral("%1歳").arg(a.years);
}

}  // namespace

TChartWindow::TChartWindow(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), ctx_(ctx) {
    setObjectName(QStringLiteral("TChartWindow"));
    setWindowTitle(QStringLiteral("命式表"));
    setAccessibleName(windowTitle());
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x28));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 10, 12, 10);
    page->setSpacing(4);

    nameLine_ = caption(QString(), this, QStringLiteral("color: white; font-size: 16px; font-weight: bold;"));
    nameLine_->setObjectName(QStringLiteral("nameLine"));
    nameLine_->setAccessibleName(QStringLiteral("氏名と生年月日"));
    nameLine_->setWordWrap(true);  // a long name takes a second line, never a wider window
    page->addWidget(nameLine_);
    timeLine_ = caption(QString(), this, kSmallStyle);
    timeLine_->setObjectName(QStringLiteral("timeLine"));
    timeLine_->setAccessibleName(QStringLiteral("生まれた時刻"));
    timeLine_->setWordWrap(true);
    page->addWidget(timeLine_);

    // The four pillars.
    page->addWidget(caption(QStringLiteral("命式"), this));
    auto* chartGrid = new QGridLayout;
    chartGrid->setHorizontalSpacing(4);
    chartGrid->setVerticalSpacing(2);
    for (int c = 0; c < 4; ++c) {
        QLabel* head = caption(QString::fromUtf8(kColumnCaptions[size_t(c)]), this, kHeadStyle);
        head->setAlignment(Qt::AlignCenter);
        chartGrid->addWidget(head, 0, c + 1);
    }
    for (int r = 0; r < int(kChartRows.size()); ++r) {
        const ChartRow& row = kChartRows[size_t(r)];
        chartGrid->addWidget(caption(QString::fromUtf8(row.caption), this, kHeadStyle), r + 1, 0);
        const bool big = std::string_view(row.suffix) == "stem" || std::string_view(row.suffix) == "branch";
        for (int c = 0; c < 4; ++c)
            addCell(chartGrid, r + 1, c + 1,
                    QString::fromUtf8(kColumnNames[size_t(c)]) + QLatin1Char('.') + QString::fromUtf8(row.suffix),
                    QString::fromUtf8(kColumnCaptions[size_t(c)]) + QStringLiteral("の") + QString::fromUtf8(row.caption),
                    big ? kBigStyle : kCellStyle);
    }
    chartGrid->setColumnStretch(0, 0);
    for (int c = 1; c <= 4; ++c) chartGrid->setColumnStretch(c, 1);
    page->addLayout(chartGrid);

    // The five phases as bars.
    page->addWidget(caption(QStringLiteral("五行の強さ"), this));
    auto* phaseGrid = new QGridLayout;
    phaseGrid->setVerticalSpacing(2);
    for (int p = 1; p <= 5; ++p) {
        const QString name = q(phasename(p));
        QLabel* head = caption(name, this,
                               QStringLiteral("color: %1; font-size: 15px; font-weight: bold;").arg(QLatin1String(kPhaseColours[size_t(p)])));
        head->setAccessibleName(QStringLiteral("五行 ") + name);
        phaseGrid->addWidget(head, p - 1, 0);
        auto* bar = new QProgressBar(this);
        bar->setObjectName(QStringLiteral("phase%1.bar").arg(p));
        bar->setAccessibleName(QStringLiteral("%1の力").arg(name));
        bar->setTextVisible(false);
        bar->setFixedHeight(14);
        bar->setStyleSheet(QStringLiteral("QProgressBar { background: #303048; border: none; }"
                                          "QProgressBar::chunk { background: %1; }")
                               .arg(QLatin1String(kPhaseColours[size_t(p)])));
        bars_[size_t(p - 1)] = bar;
        phaseGrid->addWidget(bar, p - 1, 1);
        addCell(phaseGrid, p - 1, 2, QStringLiteral("phase%1.text").arg(p), QStringLiteral("%1の力と級と数").arg(name),
                kSmallStyle)
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    phaseGrid->setColumnStretch(1, 1);
    phaseGrid->setColumnMinimumWidth(2, 200);
    page->addLayout(phaseGrid);

    // Pattern, class, mansion and void branches.
    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(8);
    const std::array<std::pair<const char*, const char*>, 4> factCells = {{
        {"pattern", "格局"}, {"class", "区分"}, {"mansion", "宿"}, {"void", "空亡"}}};
    for (int i = 0; i < 4; ++i) {
        const auto& [object, head] = factCells[size_t(i)];
        facts->addWidget(caption(QString::fromUtf8(head), this, kHeadStyle), i / 2, (i % 2) * 2);
        addCell(facts, i / 2, (i % 2) * 2 + 1, QString::fromUtf8(object), QString::fromUtf8(head),
                QStringLiteral("color: white; font-size: 15px; font-weight: bold;"))
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    facts->setColumnStretch(1, 1);
    facts->setColumnStretch(3, 1);
    page->addLayout(facts);

    // Luck pillars: ten decades side by side, the current one marked.
    luckTitle_ = caption(QString(), this);
    luckTitle_->setObjectName(QStringLiteral("luckTitle"));
    luckTitle_->setAccessibleName(QStringLiteral("大運の向きと立運"));
    page->addWidget(luckTitle_);
    luckGrid_ = new QWidget(this);
    auto* luck = new QGridLayout(luckGrid_);
    luck->setContentsMargins(0, 0, 0, 0);
    luck->setHorizontalSpacing(2);
    luck->setVerticalSpacing(1);
    for (int i = 0; i < 10; ++i) {
        const QString n = QStringLiteral("luck%1.").arg(i);
        const QString a = QStringLiteral("大運%1番目の").arg(i + 1);
        addCell(luck, 0, i, n + QStringLiteral("age"), a + QStringLiteral("開始年齢"), kSmallStyle);
        addCell(luck, 1, i, n + QStringLiteral("pillar"), a + QStringLiteral("干支"), kPillarStyle);
        addCell(luck, 2, i, n + QStringLiteral("god"), a + QStringLiteral("通変星"), kSmallStyle);
        addCell(luck, 3, i, n + QStringLiteral("stage"), a + QStringLiteral("十二運"), kSmallStyle);
        luck->setColumnStretch(i, 1);
    }
    page->addWidget(luckGrid_);
    luckNote_ = caption(QString(), this, kNoteStyle);
    luckNote_->setObjectName(QStringLiteral("luckNote"));
    luckNote_->setAccessibleName(QStringLiteral("大運の注記"));
    luckNote_->setWordWrap(true);
    page->addWidget(luckNote_);

    // The coming yearly pillars.
    yearsTitle_ = caption(QString(), this);
    yearsTitle_->setObjectName(QStringLiteral("yearsTitle"));
    yearsTitle_->setAccessibleName(QStringLiteral("流年の見出し"));
    page->addWidget(yearsTitle_);
    auto* years = new QGridLayout;
    years->setHorizontalSpacing(2);
    years->setVerticalSpacing(1);
    for (int i = 0; i < 10; ++i) {
        const QString n = QStringLiteral("year%1.").arg(i);
        const QString a = QStringLiteral("流年%1番目の").arg(i + 1);
        addCell(years, 0, i, n + QStringLiteral("year"), a + QStringLiteral("年"), kSmallStyle);
        addCell(years, 1, i, n + QStringLiteral("pillar"), a + QStringLiteral("干支"), kPillarStyle);
        addCell(years, 2, i, n + QStringLiteral("god"), a + QStringLiteral("通変星"), kSmallStyle);
        years->setColumnStretch(i, 1);
    }
    page->addLayout(years);
    page->addStretch(1);

    setOverview(ChartOverview{});
}

QLabel* TChartWindow::addCell(QGridLayout* grid, int row, int column, const QString& objectName,
                              const QString& accessibleName, const QString& style) {
    auto* l = new QLabel(this);
    l->setObjectName(objectName);
    l->setAccessibleName(accessibleName);
    l->setStyleSheet(style);
    l->setAlignment(Qt::AlignCenter);
    l->setProperty("baseStyle", style);
    grid->addWidget(l, row, column);
    return l;
}

QLabel* TChartWindow::cell(const QString& objectName) const { return findChild<QLabel*>(objectName); }

void TChartWindow::setOverview(const ChartOverview& o) {
    // Every cell is rewritten, so nothing of an earlier client stays.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->property("baseStyle").isValid()) {
            l->clear();
            l->setStyleSheet(l->property("baseStyle").toString());
            l->setAccessibleDescription(QString());
        }
    for (QProgressBar* b : bars_) {
        b->setRange(0, 1);
        b->setValue(0);
    }
    if (!o.available) {
        nameLine_->setText(QStringLiteral("まだ診断していません。"));
        timeLine_->clear();
        luckTitle_->setText(QStringLiteral("大運"));
        luckNote_->clear();
        yearsTitle_->setText(QStringLiteral("流年"));
        return;
    }

    nameLine_->setText(QStringLiteral("%1 様　%2 生　満%3才　%4")
                           .arg(QString::fromStdString(o.name), QString::fromStdString(o.birthtext))
                           .arg(o.age)
                           .arg(o.sex == 'M' ? QStringLiteral("男性") : QStringLiteral("女性")));
    if (o.timeAssumed) {
        timeLine_->setText(QStringLiteral("時刻不明：慣用の時刻 %1 で時柱を出しています。").arg(q(o.timeText)));
        timeLine_->setStyleSheet(kNoteStyle);
    } else {
        timeLine_->setText(QStringLiteral("時刻 %1").arg(q(o.timeText)));
        timeLine_->setStyleSheet(kSmallStyle);
    }

    for (int c = 0; c < 4; ++c) {
        const PillarView& p = o.pillars[size_t(c)];
        const QString n = QString::fromUtf8(kColumnNames[size_t(c)]) + QLatin1Char('.');
        cell(n + QStringLiteral("stemGod"))->setText(c == kDayPillar ? QStringLiteral("日主") : q(tengodname(p.stemGod)));
        cell(n + QStringLiteral("stem"))->setText(q(stemname(p.stem)));
        cell(n + QStringLiteral("branch"))->setText(q(branchname(p.branch)));
        cell(n + QStringLiteral("hidden"))->setText(q(stemname(p.hiddenStem)));
        cell(n + QStringLiteral("hiddenGod"))->setText(q(tengodname(p.hiddenGod)));
        cell(n + QStringLiteral("stage"))->setText(q(stagename(p.stage)));
    }
    if (o.timeAssumed) {
        // The hour pillar stands on an assumed double hour.
        for (const ChartRow& row : kChartRows)
            cell(QStringLiteral("hour.") + QString::fromUtf8(row.suffix))->setAccessibleDescription(QStringLiteral("仮の時刻による"));
    }

    int strongest = 1;
    for (int p = 1; p <= 5; ++p) strongest = std::max(strongest, o.phases[size_t(p)].power);
    for (int p = 1; p <= 5; ++p) {
        const PhaseView& v = o.phases[size_t(p)];
        phaseBar(p)->setRange(0, strongest);
        phaseBar(p)->setValue(v.power);
        phaseBar(p)->setAccessibleDescription(QStringLiteral("力 %1").arg(v.power));
        cell(QStringLiteral("phase%1.text").arg(p))
            ->setText(QStringLiteral("力 %1　%2級　%3位（干%4 支%5）")
                          .arg(v.power).arg(v.grade).arg(v.rank).arg(v.stems).arg(v.branches));
    }

    cell(QStringLiteral("pattern"))->setText(QString::fromStdString(o.pattern));
    cell(QStringLiteral("class"))->setText(QString::number(o.classno));
    cell(QStringLiteral("mansion"))
        ->setText(o.runa ? QStringLiteral("%1（%2）").arg(q(o.mansion)).arg(o.runa) : QStringLiteral("なし"));
    cell(QStringLiteral("void"))->setText(q(branchname(o.voids[0])) + q(branchname(o.voids[1])));

    if (o.luck.available) {
        luckTitle_->setText(QStringLiteral("大運（%1・立運 %2%3）")
                                .arg(o.luck.direction == LuckDirection::Forward ? QStringLiteral("順行") : QStringLiteral("逆行"),
                                     ageText(o.luck.start),
                                     o.luck.approximate ? QStringLiteral("・概算") : QString()));
        for (int i = 0; i < 10; ++i) {
            const LuckDecade& d = o.luck.decades[size_t(i)];
            const QString n = QStringLiteral("luck%1.").arg(i);
            cell(n + QStringLiteral("age"))->setText(QStringLiteral("%1歳").arg(d.from.years));
            cell(n + QStringLiteral("pillar"))->setText(q(stemname(d.stem)) + q(branchname(d.branch)));
            cell(n + QStringLiteral("god"))->setText(q(tengodname(d.tengod)));
            cell(n + QStringLiteral("stage"))->setText(q(stagename(d.stage)));
            if (i == o.currentDecade)
                for (const char* part : {"age", "pillar", "god", "stage"}) {
                    QLabel* l = cell(n + QLatin1String(part));
                    l->setStyleSheet(std::string_view(part) == "pillar" ? kCurrentBigStyle : kCurrentStyle);
                    l->setAccessibleDescription(QStringLiteral("現在の大運"));
                }
        }
        QStringList notes;
        if (o.currentDecade < 0)
            notes << (o.ageNow.years * 12 + o.ageNow.months < o.luck.start.years * 12 + o.luck.start.months
                          ? QStringLiteral("現在は立運前です。")
                          : QStringLiteral("現在は表の十運より後です。"));
        if (o.luck.approximate)
            notes << QStringLiteral("立運の年齢は概算です（節入りの日や時刻が確かでないため）。");
        luckNote_->setText(notes.join(QLatin1Char(' ')));
        luckGrid_->show();
    } else {
        luckTitle_->setText(QStringLiteral("大運"));
        luckNote_->setText(QString::fromStdString(o.luck.message));
        luckGrid_->hide();
    }

    yearsTitle_->setText(QStringLiteral("流年（%1年から10年）").arg(o.years[0].year));
    for (int i = 0; i < 10; ++i) {
        const YearPillar& y = o.years[size_t(i)];
        const QString n = QStringLiteral("year%1.").arg(i);
        cell(n + QStringLiteral("year"))->setText(QString::number(y.year));
        cell(n + QStringLiteral("pillar"))->setText(q(stemname(y.stem)) + q(branchname(y.branch)));
        cell(n + QStringLiteral("god"))->setText(q(tengodname(y.tengod)));
    }
}

void TChartWindow::showChart() {
    const QDate today = ctx_.clock ? ctx_.clock->today() : QDate::currentDate();
    const int firstYear = ctx_.printYear ? ctx_.printYear : today.year();
    setOverview(chartoverview(ctx_.chart, ctx_.diagnosis, CivilDate{today.year(), today.month(), today.day()},
                              firstYear));
    adjustSize();
    if (!isVisible()) placeBesideMainWindow();
    show();
    raise();
}

ChartPlacement placeBeside(const QRect& room, const QRect& main, const QSize& own) {
    ChartPlacement p;
    QRect beside = main;
    int x;
    if (beside.right() + own.width() <= room.right()) {
        x = beside.right() + 1;
    } else if (beside.left() - own.width() >= room.left()) {
        x = beside.left() - own.width();
    } else if (beside.width() + own.width() <= room.width()) {
        // No room on either side: slide the main window over so both fit.
        const int left = room.left() + (room.width() - beside.width() - own.width()) / 2;
        p.mainShift = QPoint(left - beside.left(), 0);
        beside.translate(p.mainShift);
        x = beside.right() + 1;
    } else {
        x = room.right() - own.width() + 1;
    }
    const int y = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() - own.height() + 1));
    p.chart = QPoint(x, y);
    return p;
}

void TChartWindow::placeBesideMainWindow() {
    QWidget* main = ctx_.mainWindow;
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    if (!main || !main->isVisible()) {
        move(room.right() - frameGeometry().width() + 1, room.top());
        return;
    }
    const ChartPlacement p = placeBeside(room, main->frameGeometry(), frameGeometry().size());
    if (!p.mainShift.isNull()) main->move(main->pos() + p.mainShift);
    move(p.chart);
}

void createChartWindow(ProgramContext& context) {
    auto* window = new TChartWindow(context);
    context.windows.insert(QStringLiteral("TChartWindow"), window);
    context.showChart = [window] { window->showChart(); };
}

}  // namespace zevavir
