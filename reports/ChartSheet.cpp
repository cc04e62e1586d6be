#include "reports/ChartSheet.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "app/ProgramContext.h"
#include "engine/ChartOverview.h"
#include "reports/PageParts.h"
#include "reports/ReportPages.h"
#include "reports/TextFit.h"

namespace zevavir::reports {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The pillar table, left: a caption column and four pillar columns.
constexpr double kChartX = 12.5, kChartY = 35.5, kChartHead = 24, kChartColumn = 20;
struct ChartRowLayout {
    const char* suffix;
    const char* caption;
    double height;
    const QString* family;
    double pt;
};
const std::array<ChartRowLayout, 7> kChartRows = {{
    {"head", "", 7, &kGothic, 10},
    {"stemGod", "通変星", 7, &kMincho, 10},
    {"stem", "天干", 13, &kMincho, 22},
    {"branch", "地支", 13, &kMincho, 22},
    {"hidden", "蔵干", 8, &kMincho, 12},
    {"hiddenGod", "蔵干通変星", 7, &kMincho, 10},
    {"stage", "十二運", 7, &kMincho, 10},
}};
const std::array<const char*, 4> kColumnCaptions = {"時柱", "日柱", "月柱", "年柱"};
const std::array<const char*, 4> kColumnNames = {"hour", "day", "month", "year"};

// The five phases: name, bar, figures.
constexpr double kPhaseY = 108, kPhaseRow = 8.5, kBarX = 22, kBarW = 38, kPhaseTextX = 62, kPhaseTextW = 54.5;

// Pattern, class, mansion, void: four boxes in a row.
constexpr double kFactY = 156, kFactW = 26, kFactH = 24;

// The luck and yearly tables, right: a caption column and ten columns.
constexpr double kRightX = 125, kRightHead = 18, kRightColumn = 12.4;
constexpr double kLuckY = 35.5, kYearsY = 85.5;
struct SideRowLayout {
    const char* suffix;
    const char* caption;
    double height;
    double pt;
};
const std::array<SideRowLayout, 4> kLuckRows = {{
    {"age", "年齢", 7, 9}, {"pillar", "干支", 16, 14}, {"god", "通変星", 7, 9}, {"stage", "十二運", 7, 9}}};
const std::array<SideRowLayout, 3> kYearRows = {{{"year", "年", 7, 9}, {"pillar", "干支", 16, 14}, {"god", "通変星", 7, 9}}};

double sum(auto begin, auto end) {
    double h = 0;
    for (auto it = begin; it != end; ++it) h += it->height;
    return h;
}

// A label centred in its cell, drawn over whatever lies under it.
Label& cellLabel(ReportPage& page, const QRectF& cell, const QString& family, double pt, const QString& name,
                 const QString& text = {}) {
    Label& l = page.label(cell.x(), cell.y(), family, pt, text, name);
    l.centreIn = cell;
    l.opaque = false;
    return l;
}

// A table's frame: outer rectangle, a line under every row but the last, a
// line after the caption column and between the value columns.
void tableLines(ReportPage& page, double x, double y, double head, double column, int columns,
                const std::vector<double>& rowHeights) {
    const double width = head + column * columns;
    double height = 0;
    for (double h : rowHeights) height += h;
    page.shape(Shape::Rectangle, x, y, width, height, 1.5);
    double at = y;
    for (size_t r = 0; r + 1 < rowHeights.size(); ++r) {
        at += rowHeights[r];
        page.shape(Shape::HorizontalLine, x, at, width, 0, r == 0 ? 1 : 0.5);
    }
    for (int c = 0; c < columns; ++c)
        page.shape(Shape::VerticalLine, x + head + column * c, y, 0, height, c == 0 ? 1 : 0.5);
}

QString ageText(const LuckAge& a) {
    return a.months ? QStringLiteral("%1歳%2か月").arg(a.years).arg(a.months) : QStringLiteral("%1歳").arg(a.years);
}

}  // namespace

// Five horizontal bars, one per phase, scaled to the strongest.
class ChartSheet::PhaseBars : public PageChart {
public:
    std::array<int, 6> powers{};
    void draw(QPainter& painter, const QRectF& r) const override {
        static const std::array<QColor, 6> colours = {QColor(), QColor(0x4c, 0xa6, 0x6b), QColor(0xd9, 0x53, 0x4f),
                                                      QColor(0xc8, 0xa0, 0x40), QColor(0x9a, 0x9a, 0xaa),
                                                      QColor(0x3c, 0x6d, 0xc0)};
        const int strongest = std::max(1, *std::max_element(powers.begin() + 1, powers.end()));
        const double row = r.height() / 5;
        painter.save();
        for (int p = 1; p <= 5; ++p) {
            const QRectF track(r.x(), r.y() + row * (p - 1) + row * 0.2, r.width(), row * 0.6);
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.15));
            painter.setBrush(QColor(0xf2, 0xf2, 0xf2));
            painter.drawRect(track);
            if (powers[size_t(p)] > 0) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours[size_t(p)]);
                painter.drawRect(QRectF(track.x(), track.y(), track.width() * powers[size_t(p)] / strongest, track.height()));
            }
        }
        painter.restore();
    }
};

// The current decade's column of the luck table, shaded under its texts.
class ChartSheet::DecadeShade : public PageChart {
public:
    int column = -1;  // [0, 9]; -1 shades nothing
    void draw(QPainter& painter, const QRectF& r) const override {
        if (column < 0) return;
        painter.fillRect(QRectF(r.x() + kRightColumn * column, r.y(), kRightColumn, r.height()), QColor(0xff, 0xe8, 0x99));
    }
};

ChartSheet::ChartSheet()
    : ReportPage(kClassName, bookletFrame()), bars_(std::make_shared<PhaseBars>()),
      shade_(std::make_shared<DecadeShade>()) {
    appraisalHeader(*this);
    labelNamed(QStringLiteral("QRName")).fixedWidth = 200;
    Label& title = label(267, 8.5, kGothic, 18, QStringLiteral("命式表"), QStringLiteral("title"));
    title.rightEdge = true;

    // The pillars.
    label(kChartX, 30, kGothic, 10, QStringLiteral("■命式"));
    std::vector<double> heights;
    for (const auto& row : kChartRows) heights.push_back(row.height);
    double y = kChartY;
    for (const auto& row : kChartRows) {
        const QString suffix = QString::fromLatin1(row.suffix);
        if (suffix != QLatin1String("head"))
            cellLabel(*this, QRectF(kChartX, y, kChartHead, row.height), kGothic, 9, QString(),
                      QString::fromUtf8(row.caption));
        for (int c = 0; c < 4; ++c) {
            const QRectF cell(kChartX + kChartHead + kChartColumn * c, y, kChartColumn, row.height);
            if (suffix == QLatin1String("head"))
                cellLabel(*this, cell, kGothic, 10, QString(), QString::fromUtf8(kColumnCaptions[size_t(c)]));
            else
                cellLabel(*this, cell, *row.family, row.pt,
                          QString::fromLatin1(kColumnNames[size_t(c)]) + QLatin1Char('.') + suffix);
        }
        y += row.height;
    }
    tableLines(*this, kChartX, kChartY, kChartHead, kChartColumn, 4, heights);

    // The five phases.
    label(kChartX, 102, kGothic, 10, QStringLiteral("■五行の強さ（力・級・順位・数えた干と支）"));
    chart(kBarX, kPhaseY, kBarW, kPhaseRow * 5, bars_, QStringLiteral("phaseBars"));
    for (int p = 1; p <= 5; ++p) {
        const double rowY = kPhaseY + kPhaseRow * (p - 1);
        cellLabel(*this, QRectF(kChartX, rowY, 8, kPhaseRow), kGothic, 12, QString(), q(phasename(p)));
        Label& figures = label(kPhaseTextX, rowY, kMincho, 9, QString(), QStringLiteral("phase%1.text").arg(p));
        figures.centreIn = QRectF(kPhaseTextX, rowY, kPhaseTextW, kPhaseRow);
        figures.opaque = false;
    }

    // Pattern, class, mansion, void branches.
    const std::array<std::pair<const char*, const char*>, 4> facts = {
        {{"pattern", "格局"}, {"class", "区分"}, {"mansion", "宿"}, {"void", "空亡"}}};
    for (int i = 0; i < 4; ++i) {
        const double x = kChartX + (kFactW + 0.5) * i;
        shape(Shape::Rectangle, x, kFactY, kFactW, kFactH, 1);
        cellLabel(*this, QRectF(x, kFactY + 1, kFactW, 7), kGothic, 9, QString(), QString::fromUtf8(facts[size_t(i)].second));
        cellLabel(*this, QRectF(x + 0.5, kFactY + 8, kFactW - 1, kFactH - 9), kMincho, 14,
                  QString::fromLatin1(facts[size_t(i)].first));
    }

    // Luck pillars, the current decade shaded first so the texts print over it.
    label(kRightX, 30, kGothic, 10, QString(), QStringLiteral("luckTitle")).fixedWidth = 142;
    chart(kRightX + kRightHead, kLuckY, kRightColumn * 10, sum(kLuckRows.begin(), kLuckRows.end()), shade_,
          QStringLiteral("decadeShade"));
    std::vector<double> luckHeights;
    y = kLuckY;
    for (const auto& row : kLuckRows) {
        luckHeights.push_back(row.height);
        cellLabel(*this, QRectF(kRightX, y, kRightHead, row.height), kGothic, 9, QString(), QString::fromUtf8(row.caption));
        for (int i = 0; i < 10; ++i)
            cellLabel(*this, QRectF(kRightX + kRightHead + kRightColumn * i, y, kRightColumn, row.height),
                      kMincho, row.pt,
                      QStringLiteral("luck%1.").arg(i) + QString::fromLatin1(row.suffix));
        y += row.height;
    }
    tableLines(*this, kRightX, kLuckY, kRightHead, kRightColumn, 10, luckHeights);
    label(kRightX, y + 1, kMincho, 8, QString(), QStringLiteral("luckNote")).fixedWidth = 142;

    // The coming yearly pillars.
    label(kRightX, 80, kGothic, 10, QString(), QStringLiteral("yearsTitle")).fixedWidth = 142;
    std::vector<double> yearHeights;
    y = kYearsY;
    for (const auto& row : kYearRows) {
        yearHeights.push_back(row.height);
        cellLabel(*this, QRectF(kRightX, y, kRightHead, row.height), kGothic, 9, QString(), QString::fromUtf8(row.caption));
        for (int i = 0; i < 10; ++i)
            cellLabel(*this, QRectF(kRightX + kRightHead + kRightColumn * i, y, kRightColumn, row.height), kMincho,
                      row.pt, QStringLiteral("year%1.").arg(i) + QString::fromLatin1(row.suffix));
        y += row.height;
    }
    tableLines(*this, kRightX, kYearsY, kRightHead, kRightColumn, 10, yearHeights);

    // Notes: the time the chart stands on and what is only approximate.
    label(kRightX, 122, kGothic, 10, QStringLiteral("■注記"));
    textBox(kRightX, 128, 142, 40, kMincho, 10, QStringLiteral("notes"));
    Label& owner = label(267, 182, kGothic, 9, QString(), QStringLiteral("owner"));
    owner.rightEdge = true;
    owner.fixedWidth = 140;
}

void ChartSheet::fill(const ChartOverview& o, const QString& kanlbl, const QString& silbl,
                      const OwnerSettings& settings) {
    labelNamed(QStringLiteral("QRName")).text =
        QString::fromStdString(o.name) + QStringLiteral("様 ") + QString::fromStdString(o.birthtext) +
        QStringLiteral(" 生まれの命式表");
    labelNamed(QStringLiteral("QRKanlbl")).text = kanlbl;
    labelNamed(QStringLiteral("QRSilbl")).text = silbl;

    for (int c = 0; c < 4; ++c) {
        const PillarView& p = o.pillars[size_t(c)];
        const QString n = QString::fromLatin1(kColumnNames[size_t(c)]) + QLatin1Char('.');
        labelNamed(n + QStringLiteral("stemGod")).text = c == kDayPillar ? QStringLiteral("日主") : q(tengodname(p.stemGod));
        labelNamed(n + QStringLiteral("stem")).text = q(stemname(p.stem));
        labelNamed(n + QStringLiteral("branch")).text = q(branchname(p.branch));
        labelNamed(n + QStringLiteral("hidden")).text = q(stemname(p.hiddenStem));
        labelNamed(n + QStringLiteral("hiddenGod")).text = q(tengodname(p.hiddenGod));
        labelNamed(n + QStringLiteral("stage")).text = q(stagename(p.stage));
    }

    for (int p = 1; p <= 5; ++p) {
        const PhaseView& v = o.phases[size_t(p)];
        bars_->powers[size_t(p)] = v.power;
        labelNamed(QStringLiteral("phase%1.text").arg(p)).text =
            o.available ? QStringLiteral("力 %1　%2級　%3位（干%4・支%5）")
                              .arg(v.power).arg(v.grade).arg(v.rank).arg(v.stems).arg(v.branches)
                        : QString();
    }

    labelNamed(QStringLiteral("pattern")).text = QString::fromStdString(o.pattern);
    labelNamed(QStringLiteral("class")).text = o.classno ? QString::number(o.classno) : QString();
    labelNamed(QStringLiteral("mansion")).text =
        o.runa ? q(o.mansion) + QStringLiteral("（%1）").arg(o.runa) : QStringLiteral("なし");
    labelNamed(QStringLiteral("void")).text = q(branchname(o.voids[0])) + q(branchname(o.voids[1]));

    QStringList notes;
    if (o.timeAssumed)
        notes << QStringLiteral("時刻不明のため、慣用の時刻 %1 で時柱を出しています。時柱の干支・通変星・十二運は仮のものです。")
                     .arg(q(o.timeText));
    else if (o.available)
        notes << QStringLiteral("生まれた時刻 %1 で時柱を出しています。").arg(q(o.timeText));

    const bool luck = o.luck.available;
    labelNamed(QStringLiteral("luckTitle")).text =
        luck ? QStringLiteral("■大運（%1・立運 %2%3）")
                   .arg(o.luck.direction == LuckDirection::Forward ? QStringLiteral("順行") : QStringLiteral("逆行"),
                        ageText(o.luck.start), o.luck.approximate ? QStringLiteral("・概算") : QString())
             : QStringLiteral("■大運");
    for (int i = 0; i < 10; ++i) {
        const LuckDecade& d = o.luck.decades[size_t(i)];
        const QString n = QStringLiteral("luck%1.").arg(i);
        labelNamed(n + QStringLiteral("age")).text = luck ? QStringLiteral("%1歳").arg(d.from.years) : QString();
        labelNamed(n + QStringLiteral("pillar")).text =
            luck ? q(stemname(d.stem)) + QLatin1Char('\n') + q(branchname(d.branch)) : QString();
        labelNamed(n + QStringLiteral("god")).text = luck ? q(tengodname(d.tengod)) : QString();
        labelNamed(n + QStringLiteral("stage")).text = luck ? q(stagename(d.stage)) : QString();
    }
    shade_->column = luck ? o.currentDecade : -1;
    QString luckNote;
    if (luck && o.currentDecade >= 0)
        luckNote = QStringLiteral("網かけが現在（満%1）の大運です。").arg(ageText(o.ageNow));
    else if (luck)
        luckNote = QStringLiteral("現在（満%1）は表の大運の範囲外です。").arg(ageText(o.ageNow));
    labelNamed(QStringLiteral("luckNote")).text = luckNote;
    if (luck && o.luck.approximate)
        notes << QStringLiteral("立運の年齢は概算です（節入りの日時や生まれた時刻が確かでないため）。");
    if (o.available && !luck) notes << QString::fromStdString(o.luck.message);

    labelNamed(QStringLiteral("yearsTitle")).text =
        o.available ? QStringLiteral("■流年（%1年から10年）").arg(o.years[0].year) : QStringLiteral("■流年");
    for (int i = 0; i < 10; ++i) {
        const YearPillar& y = o.years[size_t(i)];
        const QString n = QStringLiteral("year%1.").arg(i);
        labelNamed(n + QStringLiteral("year")).text = o.available ? QString::number(y.year) : QString();
        labelNamed(n + QStringLiteral("pillar")).text =
            o.available ? q(stemname(y.stem)) + QLatin1Char('\n') + q(branchname(y.branch)) : QString();
        labelNamed(n + QStringLiteral("god")).text = o.available ? q(tengodname(y.tengod)) : QString();
    }
    if (o.available)
        notes << QStringLiteral("月の蔵干は生まれた日による五季の蔵干、他の柱は各支の主な蔵干です。");
    textBoxNamed(QStringLiteral("notes")).text = notes.join(QLatin1Char('\n'));
    labelNamed(QStringLiteral("owner")).text = settings.title;
}

ReportPage& prepareChartSheet(ReportPages& pages, const ProgramContext& context) {
    if (!context.diagnosis.completed) throw NoChartError();
    const QDate today = context.clock ? context.clock->today() : QDate::currentDate();
    const int firstYear = context.printYear ? context.printYear : today.year();
    auto& sheet = pages.get<ChartSheet>(ChartSheet::kClassName);
    sheet.fill(chartoverview(context.chart, context.diagnosis, CivilDate{today.year(), today.month(), today.day()},
                             firstYear),
               QString::fromStdString(context.diagnosis.kanlbl), QString::fromStdString(context.diagnosis.silbl),
               context.settings);
    return sheet;
}

QStringList unfittedElements(const ReportPage& page) {
    QStringList out;
    const PageFrame& frame = page.frame();
    auto check = [&](const Element& e) {
        if (const Label* l = std::get_if<Label>(&e)) {
            if (l->text.isEmpty()) return;
            const QFont font = reportFont(l->family, l->pt);
            const QStringList lines = l->text.split(QLatin1Char('\n'));
            double width = 0;
            for (const QString& line : lines) width = std::max(width, textWidthMm(line, font));
            const double height = lineHeightMm(font) * double(lines.size());
            const QString name = l->name.isEmpty() ? l->text : l->name;
            if (l->centreIn.isValid()) {
                if (width > l->centreIn.width() + 1e-6 || height > l->centreIn.height() + 1e-6)
                    out << QStringLiteral("%1: %2×%3 mm in a %4×%5 mm cell")
                               .arg(name).arg(width, 0, 'f', 1).arg(height, 0, 'f', 1)
                               .arg(l->centreIn.width()).arg(l->centreIn.height());
                return;
            }
            const double room = l->fixedWidth > 0 ? l->fixedWidth
                                                  : (l->rightEdge ? l->pos.x() : frame.bandWidth - l->pos.x());
            if (width > room + 1e-6 || l->pos.y() + height > frame.bandHeight + 1e-6)
                out << QStringLiteral("%1: %2 mm wide where %3 mm are free").arg(name).arg(width, 0, 'f', 1).arg(room, 0, 'f', 1);
        } else if (const TextBox* t = std::get_if<TextBox>(&e)) {
            const TextFit fit = measureTextFit(t->text, t->family, t->pt, t->rect.width(), t->rect.height());
            if (!fit.fits())
                out << QStringLiteral("%1: %2 of %3 lines fit").arg(t->name).arg(fit.fittingLines).arg(fit.lines);
        }
    };
    for (const Element& e : page.bandElements()) check(e);
    for (const Element& e : page.pageElements()) check(e);
    return out;
}

}  // namespace zevavir::reports
