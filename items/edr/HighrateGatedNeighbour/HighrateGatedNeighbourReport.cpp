// The gated adjacent channel power item's report: the settings as two header
// lines, then per measured channel a header with its reference power and
// exception count and a row per measured position, in four sections of up
// to twenty rows.
#include <algorithm>

#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "items/edr/EdrCommon/EdrPackets.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbour.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"

using namespace gatedneighbour;

namespace {

// Four sections of twenty rows hold up to 80 positions. A larger kBandChannels would leave its
// last rows out of the report unless this count or kRowsPerSection grew with it.
constexpr int kSectionsPerChannel = 4;
// Section 0 holds the settings, so channel c owns sections 4c + 1 to 4c + 4 and this product is
// also the number of the last section. With three measured channels it is 12.
constexpr int kLastSection = kMeasuredChannels * kSectionsPerChannel;
constexpr int kRowsPerSection = 20;

// Names the limit a row is held against. Limit1 is relative to the channel's reference power,
// while Limit2 and Limit3 are used as absolute levels.
enum class RowLimit { None, Limit1, Limit2, Limit3 };
struct OffsetRow {
    const char* text;
    const char* exceptionText;   // shown when the value passed as an exception
    // The usual limit of the row. A Limit3 row that passed as an exception is shown against Limit2
    // instead.
    RowLimit limit;
};
// Positions 0 to 6: the offsets -3 to +3.
constexpr OffsetRow kOffsetRows[kOffsetPositions] = {
    {"-3", "-3 Exception", RowLimit::Limit3},          {"-2", nullptr, RowLimit::Limit2},
    {"-1, P tx-26 dB", nullptr, RowLimit::Limit1},     {"Center, Ptxref", nullptr, RowLimit::None},
    {"+1, P tx-26 dB", nullptr, RowLimit::Limit1},     {"+2", nullptr, RowLimit::Limit2},
    {"+3", "+3 Exception", RowLimit::Limit3},
};

}  // namespace

// Writes one report row, its name first and its result second. A null upper means the row has no
// upper limit, and false is then passed in its place; the lower limit is false for both kinds of
// row.
void myTestItem::ShowRow(const char* label, const double* upper, double value, BYTE verdict, uint8_t state) {
    SubModuleLink& link = *m_pLink;
    link.ShowTestName(m_hInstance, IDS_ACP, label, nullptr);
    if (upper) link.ShowResult(false, *upper, value, "dBm", verdict, state);
    else link.ShowResult(false, false, value, "dBm", verdict, state);
}

// Reads the state of channel c's carrier position to tell whether its reference power can be used.
// With all channels measured, the states are laid out over the band and the slot is shifted by the
// channel's entry in kCentreSlotInBand. Otherwise the carrier position is the slot itself.
myTestItem::Reference myTestItem::ReferenceOf(const Param& p, const Meas& m, int c) {
    const int slot = (p.bAllChannels ? neighbourleak::kCentreSlotInBand[c] : 0) + kCarrierPosition;
    // Only 0 and 0xFF are special. Every other state counts as measured.
    switch (m.abSweepExecuted[c][slot]) {
        case 0: return Reference::NotMeasured;
        case 0xFF: return Reference::Nan;
        default: return Reference::Measured;
    }
}

// Each row shows its position's own state; a report saved before the
// positions kept theirs has none, and its rows share the channel's.
void myTestItem::ShowOffsetRows(const Param& p, const GatedNeighbourRecord& r, const uint8_t* states, bool reference) {
    // The first limit is an offset in dB added to the reference: a reference of 2 dBm and a limit
    // of -26 dB give -24 dBm.
    const double neighbourLimit = r.dPtxref + p.dLimit1;
    // Without a reference the neighbours have no limit and no verdict.
    const double* neighbours = reference ? &neighbourLimit : nullptr;
    // The record's arrays are indexed by position here, 0 to 6, and not by channel number as in
    // ShowChannelRows.
    for (int position = 0; position < kOffsetPositions; ++position) {
        const OffsetRow& row = kOffsetRows[position];
        // Only the rows for -3 and +3 have an exception text, so an exception flag at another
        // position changes nothing.
        const bool excepted = row.exceptionText && r.abExcepted[position];
        // The exception has to be tested before falling through to the third limit, because an
        // excepted row is judged and shown against the second.
        const double* upper = row.limit == RowLimit::None                 ? nullptr
                              : row.limit == RowLimit::Limit1             ? neighbours
                              : row.limit == RowLimit::Limit2 || excepted ? &p.dLimit2
                                                                          : &p.dLimit3;
        const uint8_t state = states[position] != 0 ? states[position] : r.bExecuted;
        // The centre row has no limit and is shown as passed. A direct neighbour without a
        // reference is invalid whatever the record says, and the other rows take the stored
        // verdict.
        const BYTE verdict = row.limit == RowLimit::None                   ? BYTE{1}
                             : row.limit == RowLimit::Limit1 && !reference ? VERDICT_INVALID
                                                                           : r.abPassed[position] ? BYTE{1} : BYTE{0};
        ShowRow(excepted ? row.exceptionText : row.text, upper, r.adPower[position], verdict, state);
    }
}

// Shows band channels first to last, both included. The distance to the channel's TX frequency
// chooses text, limit and verdict, so the record's arrays are indexed by channel number.
void myTestItem::ShowChannelRows(const Param& p, const Meas& m, int c, int first, int last, bool reference) {
    const GatedNeighbourRecord& r = m.aRecord[c];
    // Held as a signed 64-bit value so that the differences below cannot wrap for channels under
    // the TX frequency.
    const int64_t t = p.adwTxFrequency[c];
    const double neighbourLimit = r.dPtxref + p.dLimit1;
    for (int i = first; i <= last; ++i) {
        // With TX channel 39, channels 38 and 40 have distance 1, 37 and 41 have distance 2, and
        // 36 has distance 3 and meets the third limit or the exception.
        const int64_t distance = i > t ? i - t : t - i;
        CString text;
        // The third limit and the stored verdict are the defaults for distances of three or more.
        // The nearer rows and the exceptions override what differs.
        const double* upper = &p.dLimit3;
        BYTE verdict = r.abPassed[i] ? 1 : 0;
        if (distance == 0) {
            text.Format(String(IDS_CENTRE_ROW), i);
            upper = nullptr;
            verdict = 1;
        } else if (distance == 1) {
            text.Format(String(IDS_NEIGHBOUR_ROW), i);
            upper = reference ? &neighbourLimit : nullptr;
            if (!reference) verdict = VERDICT_INVALID;
        } else if (distance == 2) {
            text.Format(String(IDS_CHANNEL_ROW), i);
            upper = &p.dLimit2;
        } else if (r.abExcepted[i]) {
            text.Format(String(IDS_EXCEPTION_ROW), i, p.dLimit2);
            upper = &p.dLimit2;
        } else {
            text.Format(String(IDS_CHANNEL_ROW), i);
        }
        ShowRow(text, upper, r.adPower[i], verdict, m.abSweepExecuted[c][i]);
    }
}

// Shows one section per call and returns true once the last one has been reached. The settings
// texts are prepared before the section is looked at, and a negative section shows nothing and
// returns false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    // The texts of the settings; the packet type also gives the payload length.
    const CString hopping = p.nHoppingScheme == 0   ? String(IDS_HOPPING_EUROPE)
                            : p.nHoppingScheme == 1 ? String(IDS_HOPPING_SINGLE)
                                                    : CString();
    CString packet;
    // An index outside the table leaves the packet text empty and keeps the sequence length
    // already in the parameter block.
    if (p.nPacketType >= 0 && p.nPacketType < edr::kPacketTypes) {
        packet = String(IDS_PACKET[p.nPacketType]);
        // This writes to the caller's parameter block, so the length in it follows the packet type
        // after a call for any section.
        p.dwTestSequenceLength = edr::kPacket[p.nPacketType].maxPayload;
    }
    const CString mode = p.nScenario == 0 ? String(IDS_TX_TEST) : p.nScenario == 1 ? String(IDS_LOOPBACK) : CString();

    if (section < 0) return false;
    if (section > kLastSection) return true;
    if (section == 0) {
        CString line;
        line.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), packet.c_str(),
                    static_cast<int>(p.dwTestSequenceLength), mode.c_str());
        link.ShowTestSetHeader(line, true);
        line.Format(String(IDS_HEADER_SWEEPS), static_cast<int>(p.dwBursts), p.dTxLevel);
        link.ShowTestSetHeader(line, true);
        return false;
    }
    // Section 6 gives c = 1 and part = 1: the second measured channel, rows 20 to 39.
    const int c = (section - 1) / kSectionsPerChannel;
    const int part = (section - 1) % kSectionsPerChannel;
    const GatedNeighbourRecord& r = m.aRecord[c];
    const Reference state = ReferenceOf(p, m, c);
    const bool reference = state == Reference::Measured;
    if (part == 0) {
        CString header;
        const int channel = static_cast<int>(p.adwTxFrequency[c]);
        const int exceptions = static_cast<int>(r.nExceptions);
        // The reference power is formatted only when it was measured. The other two headers have
        // no placeholder for it and take just the channel and the exception count.
        if (reference)
            header.Format(String(IDS_CHANNEL_HEADER), channel, r.dPtxref, exceptions);
        else
            header.Format(String(state == Reference::Nan ? IDS_CHANNEL_HEADER_NAN : IDS_CHANNEL_HEADER_UNMEASURED),
                          channel, exceptions);
        link.ShowTestSetHeader(header, true);
    }
    // The seven offset rows fit into the channel's first part. Its other three parts show nothing,
    // but they still count as sections, so the numbering is the same in both modes.
    if (!p.bAllChannels) {
        if (part == 0) ShowOffsetRows(p, r, m.abSweepExecuted[c], reference);
    } else {
        const int first = part * kRowsPerSection;
        // The last part starts at row 60 and is cut off at the end of the band: with 79 band
        // channels it shows rows 60 to 78.
        ShowChannelRows(p, m, c, first, std::min(first + kRowsPerSection, kBandChannels) - 1, reference);
    }
    return section == kLastSection;
}
