#pragma once
// Two clients diagnosed side by side for their compatibility: each through
// the one diagnosis, each on a chart record of its own (the program's shared
// chart record, which the print screen reads, is left alone).
#include <array>
#include <string>

#include "engine/ChartOverview.h"
#include "engine/Diagnosis.h"
#include "engine/interpret/Compatibility.h"

namespace zevavir {

struct CompatibilityClient {
    Tmandata chart;
    DiagnosisResult result;
    ChartOverview overview;
};

struct CompatibilityPair {
    bool completed = false;
    std::string failure;  // which client could not be diagnosed, when !completed
    std::array<CompatibilityClient, 2> clients;
    Compatibility relation;
};

CompatibilityPair diagnosepair(const DiagnosisInput& a, const DiagnosisInput& b, Treki& reki,
                               MansionLookup* mansions, Messages& messages);

}  // namespace zevavir
