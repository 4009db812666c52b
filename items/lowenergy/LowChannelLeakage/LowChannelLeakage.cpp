/*
 * Answers the host's requests for the item's block size, name, description, defaults, dialog and
 * stored results. The parameter block steers the answers: bGraphicsSelected decides the length of
 * the result block, while bAllChannels decides how many entries of each array are stored and where
 * the measured channels come from. Results therefore have to be loaded with the mode they were
 * saved with.
 */
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakage.h"

#include <iterator>
#include <vector>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageDialog.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"
#include "kitbase/PluginExports.h"

using namespace lowchannelleakage;

// Any nonzero device type selects the second row. c is used as an index unchecked, so callers must
// keep it within 0..2.
uint32_t MeasuredChannel(const LowChannelLeakageParam& p, int c) {
    return p.bAllChannels ? kBandChannels[p.bDeviceType ? 1 : 0][c] : p.adwTxFrequency[c];
}

namespace {

// The result arrays are stored with as many entries as the block's mode
// uses: 81 in full band, else 7.
std::vector<kitbase::BlockField> StoredLeakageFields(const LowChannelLeakageParam& p) {
    // A copy, because the layout's table is constant and shared while the counts depend on the
    // block at hand.
    std::vector<kitbase::BlockField> fields(std::begin(LowChannelLeakageLayout::kMeasFields),
                                            std::end(LowChannelLeakageLayout::kMeasFields));
    // The exception counters are no arrays and keep their count. Offsets stay as they are, so
    // narrow mode uses entries 0 to 6 of each array.
    for (kitbase::BlockField& f : fields)
        if (f.array) f.count = p.bAllChannels ? kLeakagePositions : kNarrowPositions;
    return fields;
}

}  // namespace

LONG myTestItem::GetMeasDataSize(void* pParam) {
    // Without a parameter block the shorter size is given: 2704 bytes, against 4648 with the 3 *
    // 81 bar values.
    const bool graphics = pParam && ParamOf(pParam).bGraphicsSelected;
    return static_cast<LONG>(graphics ? sizeof(LowChannelLeakageMeasWithGraph) : sizeof(LowChannelLeakageMeas));
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The Reminder, "Counter Center" and the run state stay as the host gave
// them (zero).
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int c = 0; c < kLeakageChannels; ++c) p.adwTxFrequency[c] = kDefaultChannels[c];
    p.bAllChannels = 0;
    p.bDeviceType = 0;
    p.dwSweeps = 10;
    p.bGraphicsSelected = 0;
    // With these limits -25 dBm passes at 2 MHz, but at 3 MHz it is above -30 and takes one of the
    // channel's three exceptions.
    p.dLimitChannels2 = -20.0;
    p.dLimitChannels3 = -30.0;
    p.nLimitExceptions = 3;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowChannelLeakageDialog>(ParamOf(pParam)); }

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::LoadFields(UseLink(pLink), pMeas, StoredLeakageFields(ParamOf(pParam)));
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::SaveFields(UseLink(pLink), pMeas, StoredLeakageFields(ParamOf(pParam)));
}

TV_TEST_ITEM_EXPORTS(myTestItem)
