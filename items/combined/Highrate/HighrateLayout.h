// The nine quantities of the EDR test set and where their results live in
// the measurement block. The block orders its pieces in several ways (the
// result groups, the scan area, the stored keys, the evaluation); each order
// is a table of its own here, named for what it orders.
#pragma once

#include <cstdint>

#include "items/combined/Highrate/HighrateBlocks.h"

namespace highrate {

// In the order of the result groups.
enum Quantity : int {
    RelativePower,
    GfskPower,
    DpskPower,
    CfsOmegaI,
    CfsOmegaIO,
    CfsOmegaO,
    DevmRms,
    DevmPeak,
    GuardTime,
};

enum Statistic : int { Average, Minimum, Maximum };

// The scan curves behind the graphics area, and the layout rule.
inline constexpr Quantity kScanAreaOrder[kQuantities] = {RelativePower, DpskPower, GfskPower,  GuardTime, CfsOmegaI,
                                                         CfsOmegaIO,    CfsOmegaO, DevmRms,    DevmPeak};
// The stored per-channel keys (always written).
inline constexpr Quantity kChannelKeyOrder[kQuantities] = {RelativePower, GfskPower, DpskPower, CfsOmegaI, CfsOmegaO,
                                                           CfsOmegaIO,    DevmRms,   DevmPeak,  GuardTime};
// The stored scan-curve and curve-extremes keys.
inline constexpr Quantity kScanKeyOrder[kQuantities] = {RelativePower, DpskPower, GfskPower, CfsOmegaI, CfsOmegaO,
                                                        CfsOmegaIO,    DevmRms,   DevmPeak,  GuardTime};
// Judging and counting after a measurement, and the demo values' flags.
inline constexpr Quantity kEvaluationOrder[kQuantities] = {RelativePower, GfskPower,  DpskPower, GuardTime, CfsOmegaI,
                                                           CfsOmegaIO,    CfsOmegaO, DevmRms,   DevmPeak};

// The word of the stored keys ("Average DEVM RMS versus Channel").
const char* QuantityWord(Quantity q);
using scancurves::StatisticWord;

bool Enabled(const HighrateParams& p, Quantity q);
bool Included(const HighrateParams& p, int s);

// Byte offsets in the fixed part of the measurement block.
uint32_t GroupOffset(Quantity q);
uint32_t ScanReferenceOffset(Quantity q, int s);
uint32_t ExtremesOffset(Quantity q, int s);

// The channels Start and Stop of a scan cover, or 0 when the scan is off or
// its channels cannot size anything (a channel beyond 78, Stop below Start):
// such a scan is treated as absent.
uint32_t ScanLength(const HighrateParams& p);
// Every channel field the settings make use of lies in 0..78, and with the
// scan on Stop is not below Start: the run refuses a block for which this is
// false. A field the run never sends or stores under is not looked at.
bool ChannelsUsable(const HighrateParams& p);

uint32_t MeasDataSize(const HighrateParams& p);

// The layout rule: rewrites the graphic references and, with a scan, the
// scan-curve references of the block from the parameter block.
void ApplyLayout(const HighrateParams& p, void* meas);

// The array a reference slot of the block locates, or null for 0.
using scancurves::ArrayAt;

// One quantity's result group in a measurement block.
class GroupView : public scancurves::GroupView {
public:
    GroupView(void* meas, Quantity q) : scancurves::GroupView(meas, GroupOffset(q)) {}
};

}  // namespace highrate
