// The low-energy C/I performance item's evaluation: the generator's status
// after its output went on, the PER of each interferer frequency with the
// spurious list, the DUT's packet count in place of a "NAN" fetch, the
// early exit, the closing of a channel, the 2. Shot, and the demo values.
#include "items/lowenergy/LowInterferer/LowInterferer.h"
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"
#include "items/lowenergy/LowInterferer/LowInterfererSteps.h"

using namespace lowinterferer;
using namespace lowinterferer::steps;

namespace {

constexpr uint8_t kNan = 0xFF;

// Adds an interferer index to a channel's spurious list.
void AddSpurious(LowInterfererParam& p, LowInterfererMeas& m, int c, int i) {
    int32_t& count = p.anSpurCounter[c];
    if (!IsIndex(count, kInterferers)) return;
    m.anSpurious[c][count] = i;
    ++count;
}

bool Relaxed(const LowInterfererParam& p, int c, int32_t index) {
    return IsIndex(index, kInterferers) && p.abAllowSpurious[c][index] != 0;
}

}  // namespace

// The counters do not move for a frequency: a channel counts one verdict.
void myTestItem::JudgeSweep(const Param& p, Meas& m, int c, int i, double per) {
    m.adPer[c][i] = per;
    m.aSweep[c].abExecuted[i] = 1;
    // The limit itself passes.
    const bool passed = !(per > p.dLimitPer);
    m.aSweep[c].abPassed[i] = passed ? 1 : 0;
}

void myTestItem::SweepReading(Param& p, Meas& m, int c) {
    const int32_t i = p.nChannelCounter;
    if (!IsIndex(i, kInterferers)) return;
    if (const std::optional<PerReading> reading = ReadPerFetch()) {
        JudgeSweep(p, m, c, i, reading->per);
        if (!m.aSweep[c].abPassed[i]) AddSpurious(p, m, c, i);
    } else if (!Refused()) {
        // A frequency without a reading counts as spurious (and invalid).
        m.aSweep[c].abExecuted[i] = kNan;
        AddSpurious(p, m, c, i);
    }
}

// The fetch's "NAN" entry is withdrawn when the DUT's own count replaces it.
void myTestItem::SweepFallback(Param& p, Meas& m, int c) {
    const int32_t i = p.nChannelCounter;
    if (!IsIndex(i, kInterferers) || m.aSweep[c].abExecuted[i] != kNan) return;
    const std::optional<PerReading> reading = FallbackPer(p.dwPackets);
    if (!reading) return;
    if (p.anSpurCounter[c] > 0) --p.anSpurCounter[c];
    JudgeSweep(p, m, c, i, reading->per);
    if (!m.aSweep[c].abPassed[i]) AddSpurious(p, m, c, i);
}

// A channel is given up once its latest spurious frequency cannot be
// excused, or once it has more than five.
void myTestItem::EarlyExit(Param& p, Meas& m, int c) {
    int32_t& count = p.anSpurCounter[c];
    if (!p.bEarlyExit || count <= 0) return;
    const bool relaxed = Relaxed(p, c, m.anSpurious[c][EntryCount(count, kInterferers) - 1]);
    if (relaxed && count <= kSecondShots) return;
    p.abLastChannelExecuted[c] = 1;
    m.abShot1Failed[c] = 1;
    p.anClosingCount[c] = count;
    // The sixth excusable frequency stays in the closing count only.
    if (count > kSecondShots && relaxed) --count;
    m_pLink->m_nStep = SweepStep(c, Phase::Next);
    ++m_pLink->m_nFailedCount;
}

void myTestItem::NextFrequency(Param& p, Meas& m, int c) {
    if (p.nChannelCounter < kInterferers - 1) {
        ++p.nChannelCounter;
        m_pLink->m_nStep = SweepStep(c, Phase::Setup);
    }
    if (m.aSweep[c].abExecuted[kInterferers - 1] != 0) CloseChannel(p, m, c);
}

// The excusable spurious frequencies go to the 2. Shot list; one that
// cannot be excused fails the channel.
void myTestItem::CloseChannel(Param& p, Meas& m, int c) {
    p.abLastChannelExecuted[c] = 1;
    int32_t& closing = p.anClosingCount[c];
    closing = 0;
    const int entries = EntryCount(p.anSpurCounter[c], kInterferers);
    for (int j = 0; j < entries; ++j) {
        const int32_t f = m.anSpurious[c][j];
        if (Relaxed(p, c, f))
            p.anMeasChannel[c][closing] = f;
        else
            m.abShot1Failed[c] = 1;
        ++closing;
    }
    SubModuleLink& link = *m_pLink;
    if (m.abShot1Failed[c])
        ++link.m_nFailedCount;
    else if (closing == 0)
        ++link.m_nPassedCount;
    else if (closing <= kSecondShots)
        p.abChannelFlag[c] = 1;   // the verdict waits for the 2. Shot
    else
        ++link.m_nFailedCount;
}

void myTestItem::JudgeShot(const Param& p, Meas& m, int c, int j, double per) {
    m.adPer2[c][j] = per;
    m.aShot[c].abExecuted[j] = 1;
    const bool passed = !(per > p.dLimitPer);
    m.aShot[c].abPassed[j] = passed ? 1 : 0;
    if (!passed) m.abShot2Failed[c] = 1;
}

void myTestItem::ShotReading(Param& p, Meas& m, int c) {
    const int32_t j = p.nChannelCounter2;
    if (!IsIndex(j, kSecondShots)) return;
    if (const std::optional<PerReading> reading = ReadPerFetch())
        JudgeShot(p, m, c, j, reading->per);
    else if (!Refused())
        m.aShot[c].abExecuted[j] = kNan;
}

void myTestItem::ShotFallback(Param& p, Meas& m, int c) {
    const int32_t j = p.nChannelCounter2;
    if (!IsIndex(j, kSecondShots) || m.aShot[c].abExecuted[j] != kNan) return;
    if (const std::optional<PerReading> reading = FallbackPer(p.dwPackets)) JudgeShot(p, m, c, j, reading->per);
}

void myTestItem::NextShot(Param& p, Meas& m, int c) {
    if (p.nChannelCounter2 < SecondShotEntries(p, c) - 1) {
        ++p.nChannelCounter2;
        m_pLink->m_nStep = ShotStep(c, Phase::Setup);
        return;
    }
    // A frequency that failed fails the channel; one without a reading
    // leaves its verdict invalid (counted so when it was read), never passed.
    if (m.abShot2Failed[c])
        ++m_pLink->m_nFailedCount;
    else if (!SecondShotUnmeasured(p, m, c))
        ++m_pLink->m_nPassedCount;
    p.abShot2Done[c] = 1;
    p.nChannelCounter2 = 0;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        ClampPayloadLength(p.dwPayloadLength, IDS_FIRMWARE);
        return true;
    }
    if (step == kGeneratorOn) {
        // A refusal goes on at the closing step, which switches the output off.
        CheckGeneratorStatus(IDS_GENERATOR_ERROR, kitbase::RefusalWay::Application);
        return true;
    }
    if (!IsSweepStep(step) && !IsShotStep(step)) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    if (IsSweepStep(step)) {
        switch (PhaseOf(step)) {
        case Phase::Measure: SweepReading(p, m, c); break;
        case Phase::TestEnd:
            SweepFallback(p, m, c);
            EarlyExit(p, m, c);
            break;
        case Phase::Next: NextFrequency(p, m, c); break;
        default: break;
        }
        return true;
    }
    if (!p.abChannelFlag[c]) return true;
    switch (PhaseOf(step)) {
    case Phase::Measure: ShotReading(p, m, c); break;
    case Phase::TestEnd: ShotFallback(p, m, c); break;
    case Phase::Next: NextShot(p, m, c); break;
    default: break;
    }
    return true;
}

// ---- demo values ----

namespace {
// The spurious frequencies the demo finds on each channel, a run of them
// that begins between the least and the most interferer index given.
struct DemoSpurious {
    int32_t count;
    int32_t least;
    int32_t most;
};
constexpr DemoSpurious kDemo[kChannels] = {{3, 10, 80}, {0, 0, 0}, {4, 0, 70}};
}  // namespace

// The channel's frequencies all pass, but for a run of spurious ones that
// the 2. Shot then excuses.
void myTestItem::DemoChannel(Param& p, Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    for (int i = 0; i < kInterferers; ++i) {
        m.adPer[c][i] = link.Randomize(0.0, p.dLimitPer);
        m.aSweep[c].abPassed[i] = 1;
        m.aSweep[c].abExecuted[i] = 1;
    }
    p.abLastChannelExecuted[c] = 1;
    p.anClosingCount[c] = p.anSpurCounter[c];
    if (p.anClosingCount[c] == 0) {
        ++link.m_nPassedCount;
        return;
    }
    const int32_t first = link.Randomize(kDemo[c].least, kDemo[c].most);
    for (int j = 0; j < ClosingEntries(p, c); ++j) {
        const int32_t i = first + j;
        if (!IsIndex(i, kInterferers)) continue;
        m.adPer[c][i] = link.Randomize(p.dLimitPer, 100.0);
        m.aSweep[c].abPassed[i] = 0;
        m.anSpurious[c][j] = i;
        p.anMeasChannel[c][j] = i;
    }
    p.abChannelFlag[c] = 1;
}

void myTestItem::DemoShot(Param& p, Meas& m, int c) {
    if (!p.abChannelFlag[c]) return;
    SubModuleLink& link = *m_pLink;
    for (int j = 0; j < SecondShotEntries(p, c); ++j) {
        m.adPer2[c][j] = link.Randomize(0.0, p.dLimitPer);
        m.aShot[c].abPassed[j] = 1;
        m.aShot[c].abExecuted[j] = 1;
    }
    m.abShot2Failed[c] = 0;
    ++link.m_nPassedCount;
    p.abShot2Done[c] = 1;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    if (step == kCheck) {
        for (int c = 0; c < kChannels; ++c) p.anSpurCounter[c] = kDemo[c].count;
    } else if (IsSweepStep(step) && PhaseOf(step) == Phase::Measure) {
        DemoChannel(p, m, ChannelOf(step));
    } else if (IsShotStep(step) && PhaseOf(step) == Phase::Measure) {
        DemoShot(p, m, ChannelOf(step));
    }
    return true;
}
