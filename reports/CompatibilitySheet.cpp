#include "reports/CompatibilitySheet.h"

#include <QPainter>
#include <algorithm>

#include "app/OwnerSettings.h"
#include "engine/ChartOverview.h"
#include "engine/interpret/Compatibility.h"
#include "reports/PageParts.h"
#include "reports/ReportFonts.h"
#include "store/CompatibilityTexts.h"

namespace zevavir::reports {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Two chart columns of the first page, and the width both pages give a column.
constexpr std::array<double, 2> kColumnX = {12.5, 145};
constexpr double kColumnW = 122;
constexpr double kFullW = 254.5;

// The pillar table of each column: a caption column and four pillars.
constexpr double kPillarY = 35, kPillarHead = 22, kPillarColumn = 20;
struct PillarRow {
    const char* suffix;
    const char* caption;
    double height;
    double pt;
};
const std::array<PillarRow, 5> kPillarRows = {{
    {"head", "", 7, 10}, {"stemGod", "通変星", 7, 10}, {"stem", "天干", 12, 20}, {"branch", "地支", 12, 20}, {"stage", "十二運", 7, 10}}};
const std::array<const char*, 4> kPillarCaptions = {"時柱", "日柱", "月柱", "年柱"};
const std::array<const char*, 4> kPillarNames = {"hour", "day", "month", "year"};

// The five phases facing each other: A's bars grow to the left, B's to the right.
constexpr double kPhaseY = 99, kPhaseRow = 7;
constexpr double kFigureW = 20, kNamesX = 125, kNamesW = 27.5;
constexpr double kBarW = kNamesX - kColumnX[0] - kFigureW - 0.5;

// The readings page: the two sides of the mansion pair, then the day pillars.
constexpr double kMansionHeadY = 29, kMansionTextY = 36, kMansionTextH = 32, kReadingPt = 12;
constexpr double kPillarReadingY = 84, kPillarTitleH = 6.5, kPillarTextH = 16, kPillarGap = 2;
constexpr double kPhaseNoteY = 159;

const std::array<const char*, 2> kSides = {"a", "b"};

Label& cellLabel(ReportPage& page, const QRectF& cell, const QString& family, double pt, const QString& name,
                 const QString& text = {}) {
    Label& l = page.label(cell.x(), cell.y(), family, pt, text, name);
    l.centreIn = cell;
    l.opaque = false;
    return l;
}

Label& lineLabel(ReportPage& page, double x, double y, const QString& family, double pt, const QString& name,
                 double width) {
    Label& l = page.label(x, y, family, pt, QString(), name);
    l.fixedWidth = width;
    return l;
}

void pillarTable(ReportPage& page, double x, const QString& side) {
    std::vector<double> heights;
    double y = kPillarY;
    for (const PillarRow& row : kPillarRows) {
        heights.push_back(row.height);
        const QString suffix = QString::fromLatin1(row.suffix);
        if (suffix != QLatin1String("head"))
            cellLabel(page, QRectF(x, y, kPillarHead, row.height), kGothic, 9, QString(), QString::fromUtf8(row.caption));
        for (int c = 0; c < 4; ++c) {
            const QRectF cell(x + kPillarHead + kPillarColumn * c, y, kPillarColumn, row.height);
            if (suffix == QLatin1String("head"))
                cellLabel(page, cell, kGothic, 10, QString(), QString::fromUtf8(kPillarCaptions[size_t(c)]));
            else
                cellLabel(page, cell, kMincho, row.pt,
                          side + QLatin1Char('.') + QString::fromLatin1(kPillarNames[size_t(c)]) + QLatin1Char('.') + suffix);
        }
        y += row.height;
    }
    double height = 0;
    for (double h : heights) height += h;
    const double width = kPillarHead + kPillarColumn * 4;
    page.shape(Shape::Rectangle, x, kPillarY, width, height, 1.5);
    double at = kPillarY;
    for (size_t r = 0; r + 1 < heights.size(); ++r) {
        at += heights[r];
        page.shape(Shape::HorizontalLine, x, at, width, 0, r == 0 ? 1 : 0.5);
    }
    for (int c = 0; c < 4; ++c)
        page.shape(Shape::VerticalLine, x + kPillarHead + kPillarColumn * c, kPillarY, 0, height, c == 0 ? 1 : 0.5);
}

// The heading both pages share: title right, the two names left.
void sheetHeader(ReportPage& page, const QString& title) {
    Label& t = page.label(267, 8.5, kGothic, 18, title, QStringLiteral("title"));
    t.rightEdge = true;
    lineLabel(page, 12.5, 10.5, kGothic, 11, QStringLiteral("names"), 190);
    Label& owner = page.label(267, 182, kGothic, 9, QString(), QStringLiteral("owner"));
    owner.rightEdge = true;
    owner.fixedWidth = 140;
}

QString honorific(const ChartOverview& o) {
    return o.name.empty() ? QStringLiteral("（氏名なし）") : QString::fromStdString(o.name) + QStringLiteral("様");
}

QString sexText(char sex) { return sex == 'M' ? QStringLiteral("男性") : sex == 'F' ? QStringLiteral("女性") : QString(); }

QString mansionText(const ChartOverview& o) {
    return o.runa ? q(o.mansion) + QStringLiteral("（%1）").arg(o.runa) : QStringLiteral("なし");
}

}  // namespace

QString phaseNote(const PhaseSideBySide& phases) {
    const auto names = [](const std::vector<int>& list) {
        QStringList out;
        for (int p : list) out << QStringLiteral("「") + q(phasename(p)) + QStringLiteral("」");
        return out.join(QStringLiteral("・"));
    };
    QStringList lines;
    if (!phases.aLacksBHas.empty())
        lines << QStringLiteral("%1はＡに少なくＢに多い五行です。Ｂと過ごす時間や、Ｂの得意な場面が、Ａにその力を分けてくれます。")
                     .arg(names(phases.aLacksBHas));
    if (!phases.bLacksAHas.empty())
        lines << QStringLiteral("%1はＢに少なくＡに多い五行です。Ａのやり方や持ち味が、Ｂの足りない所を補います。")
                     .arg(names(phases.bLacksAHas));
    if (lines.isEmpty())
        lines << QStringLiteral("一方に少なく他方に多い、という五行はありません。補い合うより、それぞれの持ち味を並べて力を合わせる二人です。");
    return lines.join(QLatin1Char('\n'));
}

// Five rows of two bars each, scaled together to the strongest of both charts.
class CompatibilitySheet::FacingBars : public PageChart {
public:
    std::array<int, 6> a{}, b{};
    void draw(QPainter& painter, const QRectF& r) const override {
        static const std::array<QColor, 6> colours = {QColor(), QColor(0x4c, 0xa6, 0x6b), QColor(0xd9, 0x53, 0x4f),
                                                      QColor(0xc8, 0xa0, 0x40), QColor(0x9a, 0x9a, 0xaa),
                                                      QColor(0x3c, 0x6d, 0xc0)};
        int strongest = 1;
        for (int p = 1; p <= 5; ++p) strongest = std::max({strongest, a[size_t(p)], b[size_t(p)]});
        const double row = r.height() / 5;
        const double leftEnd = r.x() + kBarW, rightStart = leftEnd + kNamesW;
        painter.save();
        for (int p = 1; p <= 5; ++p) {
            const double y = r.y() + row * (p - 1) + row * 0.2, h = row * 0.6;
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.15));
            painter.setBrush(QColor(0xf2, 0xf2, 0xf2));
            painter.drawRect(QRectF(r.x(), y, kBarW, h));
            painter.drawRect(QRectF(rightStart, y, kBarW, h));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours[size_t(p)]);
            const double wa = kBarW * a[size_t(p)] / strongest, wb = kBarW * b[size_t(p)] / strongest;
            if (wa > 0) painter.drawRect(QRectF(leftEnd - wa, y, wa, h));
            if (wb > 0) painter.drawRect(QRectF(rightStart, y, wb, h));
        }
        painter.restore();
    }
};

CompatibilitySheet::CompatibilitySheet()
    : facts_(std::make_unique<ReportPage>(kFactsPage, bookletFrame())),
      readings_(std::make_unique<ReportPage>(kReadingsPage, bookletFrame())), bars_(std::make_shared<FacingBars>()) {
    // First page: both charts.
    ReportPage& f = *facts_;
    sheetHeader(f, QStringLiteral("相性診断表"));
    for (size_t s = 0; s < 2; ++s) {
        const QString side = QString::fromLatin1(kSides[s]);
        const double x = kColumnX[s];
        lineLabel(f, x, 21, kGothic, 12, side + QStringLiteral(".name"), kColumnW);
        lineLabel(f, x, 28, kMincho, 9, side + QStringLiteral(".birth"), kColumnW);
        pillarTable(f, x, side);
        lineLabel(f, x, 84, kMincho, 10, side + QStringLiteral(".facts"), kColumnW);
    }
    f.label(12.5, 92, kGothic, 10, QStringLiteral("■五行のバランス（力と級）"));
    lineLabel(f, kNamesX + kNamesW, 92, kGothic, 9, QStringLiteral("phaseSides"), 112);
    const double barsX = kColumnX[0] + kFigureW + 0.5;
    f.chart(barsX, kPhaseY, kBarW * 2 + kNamesW, kPhaseRow * 5, bars_, QStringLiteral("facingBars"));
    for (int p = 1; p <= 5; ++p) {
        const double y = kPhaseY + kPhaseRow * (p - 1);
        cellLabel(f, QRectF(kColumnX[0], y, kFigureW, kPhaseRow), kMincho, 8, QStringLiteral("a.phase%1").arg(p));
        cellLabel(f, QRectF(barsX + kBarW, y, kNamesW, kPhaseRow), kGothic, 12, QString(), q(phasename(p)));
        cellLabel(f, QRectF(barsX + kBarW * 2 + kNamesW + 0.5, y, kFigureW, kPhaseRow), kMincho, 8,
                  QStringLiteral("b.phase%1").arg(p));
    }
    f.label(12.5, 140, kGothic, 10, QStringLiteral("■二十七宿の関係"));
    f.textBox(12.5, 146, kFullW, 17, kMincho, 11, QStringLiteral("mansionSummary"));
    f.label(12.5, 166, kGothic, 10, QStringLiteral("■日柱の関係"));
    lineLabel(f, 12.5, 172, kMincho, 11, QStringLiteral("pillarSummary"), kFullW);
    f.label(12.5, 182, kGothic, 9, QStringLiteral("1 / 2"), QStringLiteral("pageOf"));

    // Second page: the readings.
    ReportPage& r = *readings_;
    sheetHeader(r, QStringLiteral("相性の読み解き"));
    r.label(12.5, 21, kGothic, 10, QStringLiteral("■二十七宿の相性（それぞれの側から）"));
    for (size_t s = 0; s < 2; ++s) {
        const QString side = QString::fromLatin1(kSides[s]);
        lineLabel(r, kColumnX[s], kMansionHeadY, kGothic, 12, side + QStringLiteral(".mansionHead"), kColumnW);
        r.textBox(kColumnX[s], kMansionTextY, kColumnW, kMansionTextH, kMincho, kReadingPt,
                  side + QStringLiteral(".mansionText"));
    }
    r.label(12.5, kPillarReadingY - 7, kGothic, 10, QStringLiteral("■日干・日支の関係"));
    for (int i = 0; i < kPillarReadings; ++i) {
        const double y = kPillarReadingY + (kPillarTitleH + kPillarTextH + kPillarGap) * i;
        lineLabel(r, 12.5, y, kGothic, 12, QStringLiteral("pillar%1.title").arg(i), kFullW);
        r.textBox(12.5, y + kPillarTitleH, kFullW, kPillarTextH, kMincho, kReadingPt, QStringLiteral("pillar%1.text").arg(i));
    }
    r.label(12.5, kPhaseNoteY, kGothic, 10, QStringLiteral("■五行の補い合い"));
    r.textBox(12.5, kPhaseNoteY + 5.5, kFullW, 15, kMincho, 11, QStringLiteral("phaseNote"));
    r.label(12.5, 182, kGothic, 9, QStringLiteral("2 / 2"), QStringLiteral("pageOf"));
}

CompatibilitySheet::~CompatibilitySheet() = default;

ReadingBox readingBox(const QString& key1) {
    if (key1 == store::mansionTextKey(MansionRelation::Life, MansionDistance::None).first)
        return {kColumnW, kMansionTextH, kReadingPt};
    return {kFullW, kPillarTextH, kReadingPt};
}

QList<RelationReading> pillarReadings(const ChartOverview& a, const ChartOverview& b, const Compatibility& c,
                                      const store::CompatibilityTexts& texts) {
    QList<RelationReading> out;
    const PillarView& da = a.pillars[kDayPillar];
    const PillarView& db = b.pillars[kDayPillar];
    const QString stems = q(stemname(da.stem)) + QStringLiteral("・") + q(stemname(db.stem));
    const QString branches = q(branchname(da.branch)) + QStringLiteral("・") + q(branchname(db.branch));
    if (!c.stems.empty())
        out.append({QStringLiteral("日干（%1）：干合").arg(stems), texts.text(store::stemTextKey())});
    for (BranchRelation r : c.branches.relations) {
        QString name = q(branchRelationName(r));
        if (r == BranchRelation::Punish) name += QStringLiteral("（%1）").arg(q(punishKindName(c.branches.punish)));
        out.append({QStringLiteral("日支（%1）：%2").arg(branches, name), texts.text(store::branchTextKey(r, c.branches.punish))});
    }
    if (out.isEmpty())
        out.append({QStringLiteral("日干（%1）と日支（%2）：干合・支合・冲・害・刑のいずれもなし").arg(stems, branches),
                    texts.text(store::noRelationTextKey())});
    return out;
}

RelationReading mansionReading(const ChartOverview& seer, const ChartOverview& seen, const Compatibility& c,
                               bool seerIsA, const store::CompatibilityTexts& texts) {
    if (!c.mansion.available) return {};
    const MansionRelation r = seerIsA ? c.mansion.aSeesB : c.mansion.bSeesA;
    const store::TextKey key = store::mansionTextKey(r, c.mansion.distance);
    return {QStringLiteral("%1から見た%2：%3").arg(honorific(seer), honorific(seen), key.second), texts.text(key)};
}

void CompatibilitySheet::fill(const ChartOverview& a, const ChartOverview& b, const Compatibility& c,
                              const store::CompatibilityTexts& texts, const OwnerSettings& settings) {
    const std::array<const ChartOverview*, 2> sides = {&a, &b};
    const QString names = QStringLiteral("Ａ ") + honorific(a) + QStringLiteral(" と Ｂ ") + honorific(b) + QStringLiteral("の相性");
    for (ReportPage* page : {facts_.get(), readings_.get()}) {
        page->labelNamed(QStringLiteral("names")).text = names;
        page->labelNamed(QStringLiteral("owner")).text = settings.title;
    }

    ReportPage& f = *facts_;
    for (size_t s = 0; s < 2; ++s) {
        const ChartOverview& o = *sides[s];
        const QString side = QString::fromLatin1(kSides[s]) + QLatin1Char('.');
        f.labelNamed(side + QStringLiteral("name")).text =
            (s == 0 ? QStringLiteral("Ａ　") : QStringLiteral("Ｂ　")) + honorific(o);
        QString birth = QString::fromStdString(o.birthtext) + QStringLiteral(" 生まれ（満%1歳）").arg(o.age);
        if (!sexText(o.sex).isEmpty()) birth += QStringLiteral("・") + sexText(o.sex);
        if (!o.timeText.empty())
            birth += QStringLiteral("・") + q(o.timeText) + (o.timeAssumed ? QStringLiteral("（時刻不明の仮の時柱）") : QString());
        f.labelNamed(side + QStringLiteral("birth")).text = birth;
        for (int col = 0; col < 4; ++col) {
            const PillarView& p = o.pillars[size_t(col)];
            const QString n = side + QString::fromLatin1(kPillarNames[size_t(col)]) + QLatin1Char('.');
            f.labelNamed(n + QStringLiteral("stemGod")).text = col == kDayPillar ? QStringLiteral("日主") : q(tengodname(p.stemGod));
            f.labelNamed(n + QStringLiteral("stem")).text = q(stemname(p.stem));
            f.labelNamed(n + QStringLiteral("branch")).text = q(branchname(p.branch));
            f.labelNamed(n + QStringLiteral("stage")).text = q(stagename(p.stage));
        }
        f.labelNamed(side + QStringLiteral("facts")).text =
            QStringLiteral("格局 %1　区分 %2　宿 %3　空亡 %4")
                .arg(QString::fromStdString(o.pattern), o.classno ? QString::number(o.classno) : QStringLiteral("－"),
                     mansionText(o), q(branchname(o.voids[0])) + q(branchname(o.voids[1])));
        for (int p = 1; p <= 5; ++p)
            f.labelNamed(side + QStringLiteral("phase%1").arg(p)).text =
                QStringLiteral("%1（%2級）").arg(o.phases[size_t(p)].power).arg(o.phases[size_t(p)].grade);
    }
    f.labelNamed(QStringLiteral("phaseSides")).text = QStringLiteral("左がＡ、右がＢ");
    for (int p = 1; p <= 5; ++p) {
        bars_->a[size_t(p)] = c.phases.a[size_t(p)];
        bars_->b[size_t(p)] = c.phases.b[size_t(p)];
    }

    QString summary;
    if (c.mansion.available) {
        summary = QStringLiteral("%1（%2宿）から見た%3（%4宿）は「%5」、%3から見た%1は「%6」で、%5・%6の間柄です。")
                      .arg(honorific(a), q(a.mansion), honorific(b), q(b.mansion), q(relationName(c.mansion.aSeesB)),
                           q(relationName(c.mansion.bSeesA)));
        if (c.mansion.distance != MansionDistance::None)
            summary += QStringLiteral("距離は%1です。").arg(q(distanceName(c.mansion.distance)));
    } else {
        summary = QString::fromStdString(c.mansion.reason);
    }
    f.textBoxNamed(QStringLiteral("mansionSummary")).text = summary;

    const QList<RelationReading> pillars = pillarReadings(a, b, c, texts);
    QStringList relationNames;
    for (const RelationReading& r : pillars) relationNames << r.title;
    f.labelNamed(QStringLiteral("pillarSummary")).text = relationNames.join(QStringLiteral("　"));

    ReportPage& r = *readings_;
    for (size_t s = 0; s < 2; ++s) {
        const QString side = QString::fromLatin1(kSides[s]) + QLatin1Char('.');
        RelationReading m = mansionReading(*sides[s], *sides[1 - s], c, s == 0, texts);
        // The names stand in the heading line; a long pair of them would not fit here.
        if (c.mansion.available)
            m.title = (s == 0 ? QStringLiteral("Ａから見たＢ：") : QStringLiteral("Ｂから見たＡ：")) +
                      store::mansionTextKey(s == 0 ? c.mansion.aSeesB : c.mansion.bSeesA, c.mansion.distance).second;
        if (!c.mansion.available && s == 0) m = {QStringLiteral("二十七宿の相性は出せません"), summary};
        r.labelNamed(side + QStringLiteral("mansionHead")).text = m.title;
        r.textBoxNamed(side + QStringLiteral("mansionText")).text = m.text;
    }
    r.textBoxNamed(QStringLiteral("phaseNote")).text = phaseNote(c.phases);
    for (int i = 0; i < kPillarReadings; ++i) {
        const bool used = i < pillars.size();
        r.labelNamed(QStringLiteral("pillar%1.title").arg(i)).text = used ? pillars[i].title : QString();
        r.textBoxNamed(QStringLiteral("pillar%1.text").arg(i)).text = used ? pillars[i].text : QString();
    }
}

}  // namespace zevavir::reports
