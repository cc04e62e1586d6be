#include "engine/CompatibilityPair.h"

namespace zevavir {

namespace {

// The compatibility says itself why a mansion is missing (and goes on with
// the Four Pillars), so the diagnosis's own notice that no compatibility can
// be read is kept from the practitioner.
class QuietMansions : public MansionLookup {
public:
    explicit QuietMansions(MansionLookup* inner) : inner_(inner) {}
    int getruna(int year, int month, int day, Messages&) override {
        RecordingMessages unheard;
        return inner_->getruna(year, month, day, unheard);
    }

private:
    MansionLookup* inner_;
};

}  // namespace

CompatibilityPair diagnosepair(const DiagnosisInput& a, const DiagnosisInput& b, Treki& reki,
                               MansionLookup* mansions, Messages& messages) {
    CompatibilityPair pair;
    QuietMansions quiet(mansions);
    const std::array<const DiagnosisInput*, 2> inputs = {&a, &b};
    for (size_t i = 0; i < 2; ++i) {
        CompatibilityClient& c = pair.clients[i];
        c.result = diagnose(*inputs[i], c.chart, reki, mansions ? &quiet : nullptr, messages);
        if (!c.result.completed) {
            const std::string who = inputs[i]->name.empty() ? (i == 0 ? "一人目" : "二人目") : inputs[i]->name + "様";
            pair.failure = who + "の命式を出せなかったため、相性は診断できませんでした。";
            return pair;
        }
        c.overview = chartoverview(c.chart, c.result, inputs[i]->today, inputs[i]->today.year);
    }
    pair.relation = compatibility(pair.clients[0].overview, pair.clients[0].chart.year, pair.clients[1].overview,
                                  pair.clients[1].chart.year);
    pair.completed = true;
    return pair;
}

}  // namespace zevavir
