#pragma once
// Compatibility (相性) of two clients: the relation of their lunar mansions
// on the ring of 27, the stem relation of their day stems, the branch
// relations of their day branches and their five phases side by side.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zevavir {

struct ChartOverview;

// The relation one client sees in the other, by the steps forward along the
// ring of mansions from the first to the second.
enum class MansionRelation { Life, Prosper, Decline, Safe, Danger, Achieve, Break, Friend, Close, Karma, Womb };
// 近距離, 中距離, 遠距離; None for 命, 業 and 胎.
enum class MansionDistance { None, Near, Middle, Far };

inline constexpr int kMansionRing = 27;

// Position [0, 26] of a mansion number on the ring 1..19, 21..28; -1 for 20
// and numbers outside 1..28.
int mansionRingIndex(int mansion);
// The relation at `steps` [0, 26] forward from the one who sees.
MansionRelation relationAtSteps(int steps);
// The distance of the pair whose first member sees the second at `steps`.
MansionDistance distanceAtSteps(int steps);

std::string_view relationName(MansionRelation r);   // 命 .. 胎
std::string_view distanceName(MansionDistance d);   // 近距離 ..; empty for None

struct MansionPair {
    bool available = false;
    std::string reason;  // why there is no relation, when !available
    int steps = 0;       // forward from A's mansion to B's
    MansionRelation aSeesB = MansionRelation::Life;
    MansionRelation bSeesA = MansionRelation::Life;
    MansionDistance distance = MansionDistance::None;
};

// The pair of two mansion numbers; a number off the ring (0, 20, > 28) is
// refused with a reason.
MansionPair mansionpair(int mansionA, int mansionB);

// 干合 when the two day stems [1, 10] combine; empty otherwise.
std::vector<std::string_view> stemrelations(int stemA, int stemB);

enum class BranchRelation { Combine, Clash, Harm, Punish };
// How a 刑 comes about: 子卯, one of the three-way sets or self-punishment.
enum class PunishKind { None, Mutual, Triple, Self };
struct BranchRelations {
    std::vector<BranchRelation> relations;  // in the order 支合, 冲, 害, 刑
    PunishKind punish = PunishKind::None;
};
BranchRelations branchrelations(int branchA, int branchB);
std::string_view branchRelationName(BranchRelation r);  // 支合 冲 害 刑
std::string_view punishKindName(PunishKind k);          // 相刑 三刑 自刑; empty for None

struct PhaseSideBySide {
    std::array<int, 6> a{}, b{};            // power per phase [1, 5]
    std::array<int, 6> gradeA{}, gradeB{};  // [1, 5], 5 the strongest
    // Phases one side has little of (grade 1 or 2) and the other much (4 or 5).
    std::vector<int> aLacksBHas, bLacksAHas;
};

struct Compatibility {
    MansionPair mansion;
    std::vector<std::string_view> stems;
    BranchRelations branches;
    PhaseSideBySide phases;
};

// From both completed charts; the birth years say why a mansion is missing.
Compatibility compatibility(const ChartOverview& a, int birthYearA, const ChartOverview& b, int birthYearB);

// The sentence for a client without a mansion, naming who it is.
std::string missingMansionSentence(const std::string& name, int birthYear);

}  // namespace zevavir
