// The EDR receiver sensitivity item's evaluation and demo values: the
// early-exit pass of a channel pair ends it when its BER meets the early-exit
// limit; otherwise full passes add their errors until the pair's whole
// packet count is measured, and the pair is judged and counted once, after
// its last pass.
#include <optional>

#include "items/edr/HighrateThreshold/HighrateThreshold.h"
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "items/edr/HighrateThreshold/HighrateThresholdSteps.h"
#include "kitbase/ReplyValue.h"

using namespace highratethreshold;
using namespace highratethreshold::steps;

namespace {

constexpr DWORD kEarlyExitPollMs = 50;
constexpr DWORD kFullPassPollMs = 200;
// A Floor Performance pass counts at most this many packets.
constexpr uint32_t kFloorPassPackets = 40000;
constexpr double kMicro = 0.000001;
constexpr double kPercent = 100.0;
constexpr uint8_t kInvalid = 0xFF;
// A BER read as a percentage and a limit given in 10^-6 that are equal can
// differ in their last bits once both are fractions; equal passes.
constexpr double kRoundingSlack = 1e-9;

kitbase::Limits UpTo(double limit) { return {std::nullopt, limit * (1.0 + kRoundingSlack)}; }

// The packets a pair still needs after its early-exit pass.
uint32_t MissingPackets(const HighrateThresholdParam& p) {
    return p.dwPackets > p.dwEarlyExitPackets ? p.dwPackets - p.dwEarlyExitPackets : 0;
}

double Share(double errors, uint32_t count) { return count > 0 ? errors / static_cast<double>(count) : 0.0; }

}  // namespace

namespace highratethreshold {

std::optional<double> EarlyExitLimit2(const HighrateThresholdParam& p) {
    switch (p.nMeasurementMode) {
    case kSensitivity: return p.dSensitivityEarlyLimit2;
    case kFloorPerformance: return p.dFloorEarlyLimit2;
    case kMaximumInput: return p.dMaxInputLimit2;
    default: return std::nullopt;
    }
}

std::optional<double> FullLimit2(const HighrateThresholdParam& p) {
    switch (p.nMeasurementMode) {
    case kSensitivity: return p.dSensitivityLimit2;
    case kFloorPerformance: return p.dFloorLimit2;
    case kMaximumInput: return p.dMaxInputLimit2;
    default: return std::nullopt;
    }
}

}  // namespace highratethreshold

double myTestItem::UseLimit(Param& p, std::optional<double> limit2) {
    // A mode outside the list keeps the limit in use as it stands.
    if (limit2) p.dCurrentLimit = *limit2 * kMicro;
    const double limit = p.dCurrentLimit;
    return limit;
}

// Floor Performance measures the missing packets in passes of at most 40000,
// the last one the remainder; the other modes in one pass.
void myTestItem::PrepareFullPasses(Param& p) {
    const uint32_t missing = MissingPackets(p);
    if (p.nMeasurementMode != kFloorPerformance || missing <= kFloorPassPackets) {
        p.dwActualPackets = missing;
        p.nLoopCount = 0;
        return;
    }
    const uint32_t passes = (missing + kFloorPassPackets - 1) / kFloorPassPackets;
    p.dwActualPackets = kFloorPassPackets;
    p.nLoopCount = static_cast<int32_t>(passes - 1);
}

bool myTestItem::RepeatFullPass(Param& p, int pair) {
    if (p.nMeasurementMode != kFloorPerformance || p.nLoopCount <= 0) return false;
    if (p.nLoopCount == 1) {
        const uint32_t missing = MissingPackets(p);
        p.dwActualPackets = missing - (missing - 1) / kFloorPassPackets * kFloorPassPackets;
    }
    --p.nLoopCount;
    // The host goes on with the pair's full pass again.
    m_pLink->m_nStep = StepOf(pair, kEarlyFetch);
    return true;
}

// The fetch's BER (part 0) and PER (part 1), each a number or "NAN"; none
// after a refusal for a part the item cannot use.
std::optional<myTestItem::Fetch> myTestItem::ReadFetch() {
    SplitLastReply();
    if (!PartsUsable({0, 1})) return std::nullopt;
    return Fetch{kitbase::ClassifyReplyPart(ReplyPart(0)), kitbase::ClassifyReplyPart(ReplyPart(1))};
}

void myTestItem::EarlyExit(Param& p, Meas& m, int pair) {
    const std::optional<Fetch> fetch = ReadFetch();
    if (!fetch) return;
    const bool ber = fetch->ber.IsNumber();
    const bool per = fetch->per.IsNumber();
    m.adBer[pair] = fetch->ber.number / kPercent;
    m.adPer[pair] = fetch->per.number;
    const double limit = UseLimit(p, EarlyExitLimit2(p));

    // With the BER not judged the early exit never ends the pair.
    if (p.bBerSelected) {
        if (!ber) {
            // The pair is measured no further.
            CountInvalid(m.abBerExecuted[pair]);
            if (p.bPerSelected) CountInvalid(m.abPerExecuted[pair]);
            m_pLink->m_nStep = StepOf(pair, kFullFetch);
            return;
        }
        const kitbase::Limits limits = UpTo(limit);
        if (m.adBer[pair] <= *limits.high) {
            JudgeValue(m.adBer[pair], limits, m.adBer[pair], m.abBerPassed[pair], m.abBerExecuted[pair]);
            if (p.bPerSelected)
                Judge(ReplyPart(1), {}, m.adPer[pair], m.abPerPassed[pair], m.abPerExecuted[pair]);
            m_pLink->m_nStep = StepOf(pair, kFullFetch);
            return;
        }
    }
    m.dBitErrors = p.dwEarlyExitBits * m.adBer[pair];
    m.dPacketErrors = p.dwEarlyExitPackets * m.adPer[pair];
    p.abEarlyExit[pair] = 0;
    PrepareFullPasses(p);
    // Measured so far; a value without a number keeps the pair's result
    // invalid through its last pass.
    if (p.bBerSelected) m.abBerExecuted[pair] = 1;
    if (p.bPerSelected) m.abPerExecuted[pair] = per ? 1 : kInvalid;
}

void myTestItem::FullPass(Param& p, Meas& m, int pair) {
    const std::optional<Fetch> fetch = ReadFetch();
    if (!fetch) return;
    const bool ber = fetch->ber.IsNumber();
    const bool per = fetch->per.IsNumber();
    const double packets = static_cast<double>(p.dwActualPackets);
    m.dBitErrors += packets * (fetch->ber.number / kPercent) * BitsPerPacket(p.nPacketType);
    m.dPacketErrors += packets * fetch->per.number;
    if (p.bBerSelected && !ber) m.abBerExecuted[pair] = kInvalid;
    if (p.bPerSelected && !per) m.abPerExecuted[pair] = kInvalid;
    const double limit = UseLimit(p, FullLimit2(p));
    m.adBer[pair] = Share(m.dBitErrors, p.dwNumberOfBits);
    m.adPer[pair] = Share(m.dPacketErrors, p.dwPackets);
    if (RepeatFullPass(p, pair)) return;

    if (p.bBerSelected) {
        if (m.abBerExecuted[pair] == kInvalid) ++m_pLink->m_nInvalidCount;
        else JudgeValue(m.adBer[pair], UpTo(limit), m.adBer[pair], m.abBerPassed[pair], m.abBerExecuted[pair]);
    }
    // The PER has no limit.
    if (p.bPerSelected) {
        if (m.abPerExecuted[pair] == kInvalid) ++m_pLink->m_nInvalidCount;
        else JudgeValue(m.adPer[pair], {}, m.adPer[pair], m.abPerPassed[pair], m.abPerExecuted[pair]);
    }
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kConnection) {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    if (!IsPairPart(step)) return true;
    const int pair = PairOf(step);
    if (pair > 0 && p.nHoppingScheme != kSingleFrequency) return true;
    switch (PositionOf(step)) {
    // A measurement that never gets ready is aborted as the item ends.
    case kEarlyPoll: PollUntilReady(kEarlyExitPollMs); break;
    case kFullPoll: PollUntilReady(kFullPassPollMs); break;
    case kEarlyFetch: EarlyExit(p, MeasOf(pMeas), pair); break;
    case kFullFetch: FullPass(p, MeasOf(pMeas), pair); break;
    default: break;
    }
    return true;
}

// In Demo Mode the early exit never decides: every pair takes its full
// passes, with random errors below the limit, and passes.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    if (!IsPairPart(step)) return true;
    const int pair = PairOf(step);
    if (pair > 0 && p.nHoppingScheme != kSingleFrequency) return true;
    if (PositionOf(step) == kEarlyFetch) {
        p.abEarlyExit[pair] = 0;
        PrepareFullPasses(p);
    } else if (PositionOf(step) == kFullFetch) {
        const double limit = UseLimit(p, FullLimit2(p));
        m.dBitErrors = link.Randomize(0.0, limit);
        m.dPacketErrors = link.Randomize(0.0, 10.0);
        if (RepeatFullPass(p, pair)) return true;
        auto passed = [&](uint8_t& verdict, uint8_t& executed) {
            verdict = 1;
            executed = 1;
            ++link.m_nPassedCount;
        };
        m.adBer[pair] = m.dBitErrors;
        if (p.bBerSelected) passed(m.abBerPassed[pair], m.abBerExecuted[pair]);
        m.adPer[pair] = m.dPacketErrors;
        if (p.bPerSelected) passed(m.abPerPassed[pair], m.abPerExecuted[pair]);
    }
    return true;
}
