// The frame of the adjacent channel power items (the plain and the gated
// measurement). Both walk the same steps: the call check, the packet set-up,
// the DUT's test mode, then per transmit channel the DUT to the channel, the
// measurement of the offsets -3 to +3 and the channel walk across the band.
// They differ in the measurement's gate switch, their packet types and the
// plain item's sweep time; their blocks differ, so the steps read what they
// need through WalkBlock. A plug-in's myTestItem derives from
// kitbase::ItemFrame<Layout, neighbourleak::WalkFrame>.
#pragma once

#include <cstdint>
#include <optional>

#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "kitbase/ItemFrame.h"

namespace neighbourleak {

// What the steps read of an item's parameter block, and the walk's counter
// they move on.
struct WalkBlock {
    int32_t scenario;
    int32_t packetType;
    int32_t hoppingScheme;
    double txLevel;
    uint32_t bursts;
    bool allChannels;
    const uint32_t* txChannels;
    const uint32_t* rxChannels;
    uint32_t& counter;
    // Sent with the DUT's test mode where the item has one.
    std::optional<uint32_t> sweepTimeMs;
};

template <class P>
WalkBlock WalkBlockOf(P& p) {
    return {p.nScenario,     p.nPacketType,    p.nHoppingScheme, p.dTxLevel,         p.dwBursts,
            p.bAllChannels != 0, p.adwTxFrequency, p.adwRxFrequency, p.dwCounterCenter, std::nullopt};
}

// The limits of the channels three or more away from the transmit channel.
struct FarLimits {
    double limit;            // at or below: passed
    double exceptedLimit;    // at or below, while the budget lasts: passed as an exception
    int32_t exceptions;      // the budget per transmit channel
};

// What an item evaluates itself after the frame's share of a step.
enum class WalkReply { None, Connection, Centre, Sweep };

// The offsets -3 to +3 around a transmit channel.
constexpr int kValuesAroundChannel = 7;

// Left in the places that a transmit channel's values move out of, until the
// walk overwrites them.
constexpr double kNotMeasured = -999.0;

// With the walk the values around transmit channel 1 and 2 move from the
// places 0..6 to the channel's place in the band; executed is the record's
// array of execution states.
template <class Record>
void MoveToBand(Record& r, uint8_t* executed, int to) {
    for (int i = kValuesAroundChannel - 1; i >= 0; --i) {
        r.adPower[to + i] = r.adPower[i];
        r.abPassed[to + i] = r.abPassed[i];
        r.abExcepted[to + i] = r.abExcepted[i];
        executed[to + i] = executed[i];
        r.adPower[i] = kNotMeasured;
        r.abPassed[i] = r.abExcepted[i] = executed[i] = 0;
    }
}

class WalkFrame : public kitbase::ItemFrameBase {
protected:
    // The commands of steps 1 to 25 (step 0 is the item's own); from step 26
    // on nothing, and the finished flag stays set: the item ends.
    // gateCommand: the measurement's gate switch.
    void QueueWalkStep(SubModuleLink& link, const WalkBlock& b, const char* gateCommand);
    // The item's packet type and length in the DUT's test mode (mode "TXT"
    // or "LBT"); nothing for a packet type it does not know.
    virtual void QueuePacketType(const char* mode, int32_t packetType) = 0;

    // The evaluation's share of a step: the readiness polls. What the item
    // evaluates itself comes back.
    WalkReply EvaluateWalkStep(int step, bool allChannels);
    // After a sweep of transmit channel c: while the walk has sweeps left,
    // the host's step increment leads back to the walk's configure step.
    void NextSweep(int c, uint32_t& counter);

    // Passed when at or below the limit.
    template <class Record>
    void JudgeUpTo(double limit, Record& r, int slot) {
        const bool passed = r.adPower[slot] <= limit;
        r.abPassed[slot] = passed ? 1 : 0;
        ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
    }
    // The rule for |M-N| >= 3, with the transmit channel's exception budget.
    template <class Record>
    void JudgeFar(const FarLimits& limits, Record& r, int slot) {
        const double value = r.adPower[slot];
        if (value <= limits.limit) {
            r.abPassed[slot] = 1;
            ++m_pLink->m_nPassedCount;
        } else if (value <= limits.exceptedLimit && r.nExceptions < limits.exceptions) {
            // First come, first served, until the transmit channel's budget is used up.
            r.abExcepted[slot] = 1;
            ++r.nExceptions;
            r.abPassed[slot] = 1;
            ++m_pLink->m_nPassedCount;
        } else {
            Fail(r, slot);
        }
    }
    template <class Record>
    void Fail(Record& r, int slot) {
        r.abPassed[slot] = 0;
        ++m_pLink->m_nFailedCount;
    }

private:
    void QueueDutChannel(const WalkBlock& b, int channel);
    void QueueMeasurement(const char* offsets, int centreChannel);
};

}  // namespace neighbourleak
