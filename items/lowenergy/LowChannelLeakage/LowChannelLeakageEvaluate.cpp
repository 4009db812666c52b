// The low-energy in-band emissions item's evaluation: the firmware checks,
// the level pre-measurement, the readiness polls, the block around each
// channel and the band walk of full-band mode, judged by the distance from
// the channel with a budget of exceptions per channel.
#include <algorithm>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakage.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"
#include "kitbase/Refusal.h"
#include "kitbase/ReplyValue.h"
#include "platform/runhost.h"

using namespace lowchannelleakage;
using namespace lowchannelleakage::steps;

namespace {

constexpr DWORD kLeakagePollDelayMs = 250;
// The DUT's output power in the power reply.
constexpr int kLevelPart = 11;
// Entry i of the block around a channel (offset i - 3 MHz) from these
// parts: the six slots of "MFR:REL -3,-2,-1,1,2,3" are parts 12 to 17, the
// channel's own power is part 36.
constexpr int kCentrePartOfEntry[kNarrowPositions] = {12, 13, 14, 36, 15, 16, 17};
// Left at an entry that a move vacated, until the walk fills it.
constexpr double kVacatedPower = -999.0;

bool InRecord(int entry) { return entry >= 0 && entry < kLeakagePositions; }

void MoveEntry(LowChannelLeakageRecord& r, int from, int to) {
    r.adPower[to] = r.adPower[from];
    r.abPassed[to] = r.abPassed[from];
    r.abExcepted[to] = r.abExcepted[from];
    r.abExecuted[to] = r.abExecuted[from];
}

void Vacate(LowChannelLeakageRecord& r, int entry) {
    r.adPower[entry] = kVacatedPower;
    r.abPassed[entry] = r.abExcepted[entry] = r.abExecuted[entry] = 0;
}

// Entries first..last of the block around a channel move by shift, so that
// entry k stands for 2401 + k MHz; the places left behind are vacated.
void MoveBlock(LowChannelLeakageRecord& r, int first, int last, int shift) {
    if (shift > 0) {
        for (int k = last; k >= first; --k) {
            MoveEntry(r, k, k + shift);
            Vacate(r, k);
        }
    } else {
        for (int k = first; k <= last; ++k) {
            MoveEntry(r, k, k + shift);
            Vacate(r, k);
        }
    }
}

// The moves after the block around channel c in full band.
void MoveCentreIntoBand(LowChannelLeakageRecord& r, int c, bool type1) {
    static constexpr int kShift[2][kLeakageChannels] = {{2, 36, 72}, {-2, 22, 76}};
    const int shift = kShift[type1 ? 1 : 0][c];
    if (type1 && c == 0) {
        // Below 2401 MHz: the entries -3 and -2 MHz around channel 0 fall out.
        MoveBlock(r, 2, kNarrowPositions - 1, shift);
    } else if (type1 && c == 2) {
        // Above 2481 MHz: the entries +2 and +3 MHz around channel 39 fall out.
        MoveBlock(r, 0, 4, shift);
        Vacate(r, 5);
        Vacate(r, 6);
    } else {
        MoveBlock(r, 0, kNarrowPositions - 1, shift);
    }
}

}  // namespace

bool myTestItem::Store(LowChannelLeakageRecord& r, int entry, int part) {
    const kitbase::ReplyValue value = kitbase::ClassifyReplyPart(ReplyPart(part));
    if (!value.IsNumber()) {
        CountInvalid(r.abExecuted[entry]);
        return false;
    }
    r.adPower[entry] = value.number;
    r.abExecuted[entry] = 1;
    return true;
}

void myTestItem::JudgeClose(const Param& p, LowChannelLeakageRecord& r, int entry) {
    const bool passed = r.adPower[entry] <= p.dLimitChannels2;
    r.abPassed[entry] = passed ? 1 : 0;
    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
}

// A position judged again in a later pass of the entry keeps its Excepted
// flag only when it takes an exception again.
void myTestItem::JudgeWide(const Param& p, LowChannelLeakageRecord& r, int entry) {
    const double value = r.adPower[entry];
    r.abExcepted[entry] = 0;
    if (value <= p.dLimitChannels3) {
        r.abPassed[entry] = 1;
        ++m_pLink->m_nPassedCount;
    } else if (value <= p.dLimitChannels2 && r.nExceptions < p.nLimitExceptions) {
        // First come, first served, until the channel's budget is used up.
        r.abExcepted[entry] = 1;
        ++r.nExceptions;
        r.abPassed[entry] = 1;
        ++m_pLink->m_nPassedCount;
    } else {
        r.abPassed[entry] = 0;
        ++m_pLink->m_nFailedCount;
    }
}

// A position without a value gets no verdict and takes nothing from the
// budget: it is counted invalid.
void myTestItem::CentreBlock(const Param& p, LowChannelLeakageRecord& r, int c) {
    SplitLastReply();
    for (int i = 0; i < kNarrowPositions; ++i) ReadReplyPart(kCentrePartOfEntry[i]);
    if (Refused()) return;
    bool measured[kNarrowPositions];
    for (int i = 0; i < kNarrowPositions; ++i) measured[i] = Store(r, i, kCentrePartOfEntry[i]);
    // -1, 0 and +1 MHz have no limit: one count for the three when all
    // three were measured.
    for (int i : {2, 3, 4})
        if (measured[i]) r.abPassed[i] = 1;
    if (measured[2] && measured[3] && measured[4]) ++m_pLink->m_nPassedCount;
    for (int i : {0, 6})
        if (measured[i]) JudgeWide(p, r, i);
    for (int i : {1, 5})
        if (measured[i]) JudgeClose(p, r, i);
    if (p.bAllChannels) MoveCentreIntoBand(r, c, p.bDeviceType != 0);
}

void myTestItem::BandValues(const Param& p, LowChannelLeakageRecord& r, std::initializer_list<Reading> readings) {
    for (const Reading& reading : readings)
        if (InRecord(reading.entry)) ReadReplyPart(reading.part);
    if (Refused()) return;
    for (const Reading& reading : readings) {
        if (!InRecord(reading.entry)) continue;
        if (Store(r, reading.entry, reading.part)) JudgeWide(p, r, reading.entry);
    }
}

// One fetch of a walk, then the counter moves on; while the walk has
// measurements left the step goes back, so that the host's increment leads
// to the walk's configure step again.
void myTestItem::WalkValues(Param& p, LowChannelLeakageRecord& r, int step) {
    int& c = p.nCounterCenter;
    bool again = false;
    if (step == kWalk2) {
        const int j = 2 * static_cast<int>(MeasuredChannel(p, 1)) + 1;
        // Outwards on both sides at once, the nearest pair first.
        BandValues(p, r,
                   {{14, j - c}, {15, j + c}, {13, j - c - 1}, {16, j + c + 1}, {12, j - c - 2}, {17, j + c + 2}});
        c += 3;
        const bool type1 = p.bDeviceType != 0;
        again = c < (type1 ? 23 : 38);
        if (!again && type1) c = kUpperWalkStart2;
    } else {
        // Six frequencies upwards from c - 2.
        BandValues(p, r, {{12, c - 2}, {13, c - 1}, {14, c}, {15, c + 1}, {16, c + 2}, {17, c + 3}});
        if (step == kWalk3) {
            c -= 6;
            again = c >= 2;
        } else {
            c += 6;
            again = c < (step == kWalk1 ? 78 : 77);
        }
    }
    if (again && !Refused()) m_pLink->m_nStep -= kWalkRewind;
}

void myTestItem::CheckFirmware(Param& p) {
    SubModuleLink& link = *m_pLink;
    ClampPayloadLength(p.dwPayloadLength, IDS_FIRMWARE);
    const std::optional<int> firmware = kitbase::FirmwareNumber(link.m_strInstrumentId);
    if (!firmware || *firmware >= kLeakageFirmware) return;
    const CString message = StringInLinkLanguage(IDS_FIRMWARE_TOO_OLD);
    platform::MessageBox(message.str(), "Telvano", platform::MB_OK);
    // The item that was about to run ends here with nothing performed and
    // one failed result, the message its report's reason; the run goes on
    // with the next item. A skipped or refused item has ended already.
    if (link.m_bFinished) return;
    kitbase::EndUntested(link, message);
}

void myTestItem::LevelReading(Param& p) {
    SplitLastReply();
    const kitbase::ReplyValue power = ReadReplyPart(kLevelPart);
    if (power.IsUnusable()) return;
    p.dTempMaxLevel = power.IsNumber() ? std::max(p.dTempMaxLevel, power.number) : p.dSavedMaxLevel;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    const bool autoLevel = link.m_bLevelModeAuto != 0;
    const bool band = p.bAllChannels != 0;
    const bool type1 = p.bDeviceType != 0;

    switch (step) {
    case kCheck:
        CheckFirmware(p);
        return true;
    case kLevelQuery:
        // A "NAN" level leaves the one saved before.
        if (autoLevel) {
            const kitbase::ReplyValue level = ReadPart(LastReply());
            if (level.IsNumber()) {
                p.dSavedMaxLevel = level.number;
                m_bMaxLevelRead = true;
            }
        }
        return true;
    case kLevelMeasure:
        if (autoLevel) LevelReading(p);
        return true;
    case kLevelTestEnd:
        if (autoLevel && p.nLevelCounter < kLevelChannels) {
            ++p.nLevelCounter;
            link.m_nStep = kLevelQuery;
        }
        return true;
    case kLevelSet:
        // The tester took the step: the pre-measurement is aborted.
        m_bLevelMeasuring = false;
        return true;
    // A measurement that never gets ready is stopped, and the maximum input
    // level put back, as the item ends.
    case kPoll1:
    case kPoll2:
    case kPoll3:
        PollUntilReady(kLeakagePollDelayMs);
        return true;
    case kCentre1:
    case kCentre2:
    case kCentre3: {
        const int c = ChannelAmong(step, kCentre1, kCentre2);
        CentreBlock(p, m.aRecord[c], c);
        return true;
    }
    default:
        break;
    }
    if (!band) return true;

    switch (step) {
    case kEdgePoll1:
    case kWalkPoll1:
    case kWalkPoll2:
    case kEdgePoll2:
    case kEdgePoll3:
    case kWalkPoll3:
        PollUntilReady(kLeakagePollDelayMs);
        break;
    case kUpperPoll2:
        if (type1) PollUntilReady(kLeakagePollDelayMs);
        break;
    case kEdge1:
        SplitLastReply();
        if (type1) BandValues(p, m.aRecord[0], {{14, 7}, {15, 8}, {12, 5}, {13, 6}});
        else BandValues(p, m.aRecord[0], {{12, 0}, {13, 1}});
        break;
    case kEdge2:
        SplitLastReply();
        if (type1) BandValues(p, m.aRecord[1], {{12, 0}, {17, 80}});
        else BandValues(p, m.aRecord[1], {{16, 79}, {17, 80}});
        break;
    case kEdge3:
        SplitLastReply();
        if (type1) BandValues(p, m.aRecord[2], {{14, 72}, {15, 73}, {16, 74}, {17, 75}});
        else BandValues(p, m.aRecord[2], {{16, 79}, {17, 80}});
        break;
    case kWalk1:
    case kWalk2:
    case kWalk3:
        SplitLastReply();
        WalkValues(p, m.aRecord[ChannelAmong(step, kWalk1, kWalk2)], step);
        break;
    case kUpper2:
        if (type1) {
            SplitLastReply();
            WalkValues(p, m.aRecord[1], step);
        }
        break;
    default:
        break;
    }
    return true;
}
