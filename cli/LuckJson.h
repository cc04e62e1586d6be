#pragma once
// The luck pillars, yearly pillars and void branches of diagnose --json.
#include "cli/JsonWriter.h"
#include "engine/Diagnosis.h"

namespace zevavir::cli {

// Writes the keys `luck` (null when there are none), `years` (the ten years
// from printYear) and `void`; all three null when the run stopped.
void luckFields(JsonWriter& w, const Tmandata& chart, const DiagnosisResult& result, int printYear);

}  // namespace zevavir::cli
