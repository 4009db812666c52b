// The adjacent channel power item's report: the settings as two header
// lines, then per transmit channel a header with its exception count and a
// row per measured channel, in four sections of up to twenty rows.
#include <algorithm>
#include <iterator>

#include "items/br/NeighbourLeak/NeighbourLeak.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"

using namespace neighbourleak;

namespace {

// Turns the parameters and records into report lines, one section per DisplayResult call. Section
// 0 prints the settings; a later number is split into a transmit channel and one of its four
// parts. DisplayResult then hands the channel's record to ShowOffsetRows or, with all channels
// measured, to ShowChannelRows, and both print through ShowRow. The limit beside a value is picked
// here from its distance and exception flag, but values are not judged again.
constexpr int kSectionsPerChannel = 4;
// A section number, not a count: section 0 holds the settings, so three transmit channels give
// sections 0 to 12.
constexpr int kLastSection = kTransmitChannels * kSectionsPerChannel;
constexpr int kRowsPerSection = 20;
// Payload length of each packet type.
constexpr uint32_t kPacketLengths[] = {27, 183, 339};

struct OffsetRow {
    const char* text;
    const char* exceptionText;   // shown when the value passed as an exception
    enum { None, Limit2, Limit3 } limit;
    bool alwaysPassed;
};
// Slots 0 to 6: the offsets -3 to +3.
constexpr OffsetRow kOffsetRows[kOffsetSlots] = {
    {"-3", "-3 Exception", OffsetRow::Limit3, false}, {"-2", nullptr, OffsetRow::Limit2, false},
    {"-1", nullptr, OffsetRow::None, false},           {"Center", nullptr, OffsetRow::None, true},
    {"+1", nullptr, OffsetRow::None, false},           {"+2", nullptr, OffsetRow::Limit2, false},
    {"+3", "+3 Exception", OffsetRow::Limit3, false},
};

}  // namespace

// A null upper means the row has no limit; being a pointer, it lets a limit of 0 dBm still count
// as one. Writes through m_pLink, which must be set before.
void myTestItem::ShowRow(const char* text, const double* upper, const NeighbourLeakRecord& r, int slot,
                         bool verdict) {
    SubModuleLink& link = *m_pLink;
    link.ShowTestName(m_hInstance, IDS_ROW_CAPTION, text, nullptr);
    if (upper)
        link.ShowResult(false, *upper, r.adPower[slot], "dBm", verdict, r.abExecuted[slot]);
    else
        link.ShowResult(false, false, r.adPower[slot], "dBm", verdict, r.abExecuted[slot]);
}

void myTestItem::ShowOffsetRows(const Param& p, const NeighbourLeakRecord& r) {
    for (int slot = 0; slot < kOffsetSlots; ++slot) {
        const OffsetRow& row = kOffsetRows[slot];
        const bool excepted = row.exceptionText && r.abExcepted[slot];
        // An excepted -3 or +3 row shows the limit for two channels away in place of its own.
        const double* upper = row.limit == OffsetRow::None                        ? nullptr
                              : row.limit == OffsetRow::Limit2 || excepted ? &p.dLimitChannels2
                                                                            : &p.dLimitChannels3;
        ShowRow(excepted ? row.exceptionText : row.text, upper, r, slot, row.alwaysPassed || r.abPassed[slot]);
    }
}

// Rows first to last, both included, index the record by channel number. With n = 39, channel 37
// has distance 2 and shows dLimitChannels2, 36 shows dLimitChannels3 unless excepted, and 38 to 40
// show no limit.
void myTestItem::ShowChannelRows(const Param& p, const NeighbourLeakRecord& r, int c, int first, int last) {
    const int64_t n = p.adwTxFrequency[c];
    const CString channelRow = String(IDS_CHANNEL_ROW);
    const CString exceptionRow = String(IDS_EXCEPTION_ROW);
    for (int i = first; i <= last; ++i) {
        const int64_t distance = i > n ? i - n : n - i;
        CString text;
        const double* upper = &p.dLimitChannels3;
        if (distance == 2) {
            upper = &p.dLimitChannels2;
        } else if (distance < 2) {
            upper = nullptr;
        } else if (r.abExcepted[i]) {
            text.Format(exceptionRow, i, p.dLimitChannels2);
            upper = &p.dLimitChannels2;
        }
        if (text.IsEmpty()) text.Format(channelRow, i);
        ShowRow(text, upper, r, i, r.abPassed[i] != 0);
    }
}

// Returns true just for the last section; the settings section and a number out of range both
// return false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    // The texts of the settings; the packet type also gives the payload length.
    CString hopping = p.nHoppingScheme == 0   ? String(IDS_HOPPING_EUROPE)
                      : p.nHoppingScheme == 1 ? String(IDS_HOPPING_SINGLE)
                                              : CString();
    CString packet;
    // A type outside the table leaves the text empty and dwTestSequenceLength, which lies in the
    // caller's parameter block, as it was.
    if (p.nPacketType >= 0 && p.nPacketType < static_cast<int32_t>(std::size(kPacketLengths))) {
        packet = String(IDS_PACKET_TYPE_FIRST + static_cast<UINT>(p.nPacketType));
        p.dwTestSequenceLength = kPacketLengths[p.nPacketType];
    }
    const CString mode = p.nScenario == 0 ? String(IDS_TX_TEST) : p.nScenario == 1 ? String(IDS_LOOPBACK) : CString();

    if (section < 0 || section > kLastSection) return false;
    if (section == 0) {
        CString line;
        line.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), packet.c_str(),
                    static_cast<int>(p.dwTestSequenceLength), mode.c_str());
        link.ShowTestSetHeader(line, true);
        line.Format(String(IDS_HEADER_SWEEPS), static_cast<int>(p.dwBursts), static_cast<int>(p.dwSweepTime),
                    p.dTxLevel);
        link.ShowTestSetHeader(line, true);
        return false;
    }
    // Section 0 is taken by the settings, hence the - 1: section 6 gives c = 1 and part = 1, the
    // second channel's rows 20 to 39.
    const int c = (section - 1) / kSectionsPerChannel;
    const int part = (section - 1) % kSectionsPerChannel;
    const NeighbourLeakRecord& r = m.aRecord[c];
    if (part == 0) {
        CString header;
        header.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]), static_cast<int>(r.nExceptions));
        link.ShowTestSetHeader(header, true);
    }
    // The seven offset rows fit in the first part, so parts 1 to 3 print nothing, yet their
    // section numbers still count.
    if (!p.bAllChannels) {
        if (part == 0) ShowOffsetRows(p, r);
    } else {
        const int first = part * kRowsPerSection;
        // The last part starts at 60 and is cut at the band's end: for channels 0 to 78 it has 19
        // rows.
        ShowChannelRows(p, r, c, first, std::min(first + kRowsPerSection, kBandChannels) - 1);
    }
    return section == kLastSection;
}
