#pragma once
// What the diagnose command prints: the whole result as one JSON object, or
// a short Japanese summary.
#include <string>

#include "engine/Diagnosis.h"

namespace zevavir::cli {

std::string chartJson(const Tmandata& chart, const DiagnosisResult& result, int printYear);
std::string chartSummary(const Tmandata& chart, const DiagnosisResult& result);

}  // namespace zevavir::cli
