#include "engine/interpret/Compatibility.h"

#include <cstdlib>

#include "engine/ChartOverview.h"
#include "engine/interpret/MansionNames.h"

namespace zevavir {

namespace {

// The nine relations of one round of the ring, after 命/業/胎 at 0, 9 and 18.
constexpr std::array<MansionRelation, 8> kRound = {
    MansionRelation::Prosper, MansionRelation::Decline, MansionRelation::Safe,   MansionRelation::Danger,
    MansionRelation::Achieve, MansionRelation::Break,   MansionRelation::Friend, MansionRelation::Close};

bool pairIs(int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); }

bool inSet(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (s == v) return true;
    return false;
}

}  // namespace

int mansionRingIndex(int mansion) {
    if (mansion < 1 || mansion > kMansionNumbers || mansion == kUnusedMansion) return -1;
    return mansion < kUnusedMansion ? mansion - 1 : mansion - 2;
}

MansionRelation relationAtSteps(int steps) {
    steps = ((steps % kMansionRing) + kMansionRing) % kMansionRing;
    if (steps == 0) return MansionRelation::Life;
    if (steps == 9) return MansionRelation::Karma;
    if (steps == 18) return MansionRelation::Womb;
    return kRound[size_t((steps % 9) - 1)];
}

MansionDistance distanceAtSteps(int steps) {
    steps = ((steps % kMansionRing) + kMansionRing) % kMansionRing;
    if (steps % 9 == 0) return MansionDistance::None;
    // Read on the side that sees 栄, 衰, 安 or 危: the first four of a round.
    const int seen = (steps % 9) <= 4 ? steps : kMansionRing - steps;
    if (seen <= 4) return MansionDistance::Near;
    if (seen <= 13) return MansionDistance::Middle;
    return MansionDistance::Far;
}

std::string_view relationName(MansionRelation r) {
    switch (r) {
    case MansionRelation::Life: return "命";
    case MansionRelation::Prosper: return "栄";
    case MansionRelation::Decline: return "衰";
    case MansionRelation::Safe: return "安";
    case MansionRelation::Danger: return "危";
    case MansionRelation::Achieve: return "成";
    case MansionRelation::Break: return "壊";
    case MansionRelation::Friend: return "友";
    case MansionRelation::Close: return "親";
    case MansionRelation::Karma: return "業";
    case MansionRelation::Womb: return "胎";
    }
    return {};
}

std::string_view distanceName(MansionDistance d) {
    switch (d) {
    case MansionDistance::Near: return "近距離";
    case MansionDistance::Middle: return "中距離";
    case MansionDistance::Far: return "遠距離";
    case MansionDistance::None: break;
    }
    return {};
}

MansionPair mansionpair(int mansionA, int mansionB) {
    MansionPair p;
    const int a = mansionRingIndex(mansionA), b = mansionRingIndex(mansionB);
    for (int m : {mansionA, mansionB}) {
        if (mansionRingIndex(m) >= 0) continue;
        p.reason = m == kUnusedMansion ? "宿番号 20 は二十七宿の輪にないため、宿の相性は出せません。"
                                       : "宿番号 " + std::to_string(m) + " は 1〜19、21〜28 の範囲にないため、宿の相性は出せません。";
        return p;
    }
    p.available = true;
    p.steps = ((b - a) % kMansionRing + kMansionRing) % kMansionRing;
    p.aSeesB = relationAtSteps(p.steps);
    p.bSeesA = relationAtSteps(kMansionRing - p.steps);
    p.distance = distanceAtSteps(p.steps);
    return p;
}

std::vector<std::string_view> stemrelations(int stemA, int stemB) {
    if (stemA < 1 || stemA > 10 || stemB < 1 || stemB > 10) return {};
    if (std::abs(stemA - stemB) == 5) return {"干合"};
    return {};
}

BranchRelations branchrelations(int a, int b) {
    BranchRelations r;
    if (a < 1 || a > 12 || b < 1 || b > 12) return r;
    // Branch codes: 1 子 2 丑 3 寅 4 卯 5 辰 6 巳 7 午 8 未 9 申 10 酉 11 戌 12 亥.
    if (a + b == 3 || a + b == 15) r.relations.push_back(BranchRelation::Combine);  // 子丑 寅亥 卯戌 辰酉 巳申 午未
    if (std::abs(a - b) == 6) r.relations.push_back(BranchRelation::Clash);
    if (a + b == 9 || a + b == 21) r.relations.push_back(BranchRelation::Harm);      // 子未 丑午 寅巳 卯辰 申亥 酉戌
    if (pairIs(a, b, 1, 4))
        r.punish = PunishKind::Mutual;
    else if (a != b && ((inSet(a, {3, 6, 9}) && inSet(b, {3, 6, 9})) || (inSet(a, {2, 11, 8}) && inSet(b, {2, 11, 8}))))
        r.punish = PunishKind::Triple;
    else if (a == b && inSet(a, {5, 7, 10, 12}))
        r.punish = PunishKind::Self;
    if (r.punish != PunishKind::None) r.relations.push_back(BranchRelation::Punish);
    return r;
}

std::string_view branchRelationName(BranchRelation r) {
    switch (r) {
    case BranchRelation::Combine: return "支合";
    case BranchRelation::Clash: return "冲";
    case BranchRelation::Harm: return "害";
    case BranchRelation::Punish: return "刑";
    }
    return {};
}

std::string_view punishKindName(PunishKind k) {
    switch (k) {
    case PunishKind::Mutual: return "相刑";
    case PunishKind::Triple: return "三刑";
    case PunishKind::Self: return "自刑";
    case PunishKind::None: break;
    }
    return {};
}

std::string missingMansionSentence(const std::string& name, int birthYear) {
    const std::string who = name.empty() ? std::string("この方") : name + "様";
    if (birthYear > 0 && birthYear < 1912)
        return who + "は1912年より前のお生まれで、宿を出す暦の表がないため、二十七宿の相性は省き、四柱推命の相性をお伝えします。";
    return who + "の生年月日はルナ表に行がなく宿が出ていないため、二十七宿の相性は省き、四柱推命の相性をお伝えします。";
}

Compatibility compatibility(const ChartOverview& a, int birthYearA, const ChartOverview& b, int birthYearB) {
    Compatibility c;
    if (a.runa == 0 || b.runa == 0) {
        std::string reason;
        if (a.runa == 0) reason = missingMansionSentence(a.name, birthYearA);
        if (b.runa == 0) reason += missingMansionSentence(b.name, birthYearB);
        c.mansion.reason = reason;
    } else {
        c.mansion = mansionpair(a.runa, b.runa);
    }
    const PillarView& da = a.pillars[kDayPillar];
    const PillarView& db = b.pillars[kDayPillar];
    c.stems = stemrelations(da.stem, db.stem);
    c.branches = branchrelations(da.branch, db.branch);
    for (int p = 1; p <= 5; ++p) {
        c.phases.a[size_t(p)] = a.phases[size_t(p)].power;
        c.phases.b[size_t(p)] = b.phases[size_t(p)].power;
        c.phases.gradeA[size_t(p)] = a.phases[size_t(p)].grade;
        c.phases.gradeB[size_t(p)] = b.phases[size_t(p)].grade;
        const int ga = a.phases[size_t(p)].grade, gb = b.phases[size_t(p)].grade;
        if (ga >= 1 && ga <= 2 && gb >= 4) c.phases.aLacksBHas.push_back(p);
        if (gb >= 1 && gb <= 2 && ga >= 4) c.phases.bLacksAHas.push_back(p);
    }
    return c;
}

}  // namespace zevavir
