// The audio THD item's evaluation: the levels of the multitone analysis in
// dB relative to the generator level, the analyser's level of one harmonic
// in volts, and the THD of the selected harmonics against its limit.
#include <cmath>
#include <optional>

#include "items/audio/SoundHarmonics/SoundHarmonics.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsRules.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsSteps.h"
#include "kitbase/ReplyValue.h"

using namespace soundharmonics;
using namespace soundharmonics::steps;

namespace {

// One level for each of the twenty tones.
constexpr int kMultitoneParts = 20;
// The analyser's answer: the level of the band-pass is its sixth part.
constexpr int kAnalyserParts = 7;
constexpr int kAnalyserLevelPart = 5;

// A level in dB relative to the generator level, in volts.
double Volts(double generator, double db) { return generator * std::pow(10.0, db / 20.0); }

}  // namespace

int myTestItem::SplitReply(CStringArray& parts) {
    parts.RemoveAll();
    const char* reply = LastReply();
    if (!reply) return 0;
    const CString text(reply);
    SeparateParts(&parts, &text);
    return parts.GetSize();
}

void myTestItem::MultitoneResult(const Param& p, Meas& m) {
    CStringArray parts;
    if (SplitReply(parts) < kMultitoneParts) {
        Refuse(IDS_TOO_FEW_VALUES);
        return;
    }
    // A tone on a placeholder measures nothing of harmonic k.
    const auto measured = [&](int k) { return HarmonicSelected(p.dwSelectedHarmonics, k) && ByMultitone(p.dFrequency, k); };
    ReadPart(parts[0]);
    for (int k = 2; k <= kThdOrders; ++k)
        if (measured(k)) ReadPart(parts[k - 1]);
    if (Refused()) return;
    // Without the fundamental there is nothing to relate the harmonics to:
    // the THD is marked not computable.
    const kitbase::ReplyValue fundamental = kitbase::ClassifyReplyPart(parts[0]);
    if (fundamental.IsNumber())
        m.adLevel[0] = Volts(p.dVoltage, fundamental.number);
    else
        m.bExecuted = 0xFF;
    for (int k = 2; k <= kThdOrders; ++k) {
        if (!measured(k)) continue;
        // A "NAN" harmonic counts as 0 V.
        const kitbase::ReplyValue db = kitbase::ClassifyReplyPart(parts[k - 1]);
        m.adLevel[k - 1] = db.IsNumber() ? Volts(p.dVoltage, db.number) : 0.0;
    }
}

void myTestItem::AnalyserResult(Meas& m, int k) {
    CStringArray parts;
    if (SplitReply(parts) < kAnalyserParts) {
        Refuse(IDS_TOO_FEW_VALUES);
        return;
    }
    // As by the multitone analysis: a "NAN" level counts as 0 V.
    const kitbase::ReplyValue level = ReadPart(parts[kAnalyserLevelPart]);
    if (!level.IsUnusable()) m.adLevel[k - 1] = level.number;
}

void myTestItem::ComputeThd(const Param& p, Meas& m) {
    if (m.bExecuted == 0xFF) {
        ++m_pLink->m_nInvalidCount;
        return;
    }
    double sum = 0.0;
    for (int k = 2; k <= kThdOrders; ++k) {
        if (!HarmonicSelected(p.dwSelectedHarmonics, k) || !Measured(p.dFrequency, k)) continue;
        sum += m.adLevel[k - 1] * m.adLevel[k - 1];
    }
    // At 8000 Hz and above the fundamental is never measured: 100 %.
    const double d1 = m.adLevel[0];
    m.dThd = d1 == 0.0 ? 100.0 : std::sqrt(sum) * 100.0 / d1;
    const bool passed = m.dThd <= p.dThdLimit;
    m.bPassed = passed ? 1 : 0;
    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
    m.bExecuted = 1;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    const double f = p.dFrequency;
    if (step == kMultitoneMeasurement) {
        if (MultitoneRuns(f)) MultitoneResult(p, m);
    } else if (step >= kFirstHarmonic && step <= kLastHarmonic) {
        const int k = HarmonicOf(step);
        if (ByAnalyser(f, k) && HarmonicSelected(p.dwSelectedHarmonics, k)) AnalyserResult(m, k);
    } else if (step == kThd) {
        ComputeThd(p, m);
    }
    return true;
}
