/*
 * Writes the low-energy results of a measurement block to the link's parameter store and reads
 * them back. Both directions walk the selected columns through ForEachColumn and name them with
 * Key, so a column is read back only if the parameters at loading select it too. Group data passes
 * through a StoredColumn, a plain copy of the strided block data, while the traces are handed to
 * the link in place.
 */
#include "items/combined/Lowsuite/LowsuiteStore.h"

#include <string>

#include "items/combined/Lowsuite/LowsuiteLayout.h"
#include "items/combined/ScanCurves/ResultGroup.h"
#include "kitbase/SubModuleLink.h"

namespace lowsuite {
namespace {

// Saving and loading share this builder; a changed space or suffix would no longer match the keys
// in files already written.
std::string Key(int k, Quantity q, const char* suffix) {
    return std::string(StatisticPrefix(k)) + " " + KeyWord(q) + suffix;
}

// One statistic of a group over the channel slots in use.
using StoredColumn = scancurves::StoredColumns<GroupView, kChannels>;

// Calls f(quantity, statistic) for every stored column, in key order.
template <class F>
void ForEachColumn(const LowsuiteParams& p, F f) {
    for (Quantity q : kKeyOrder) {
        if (!Enabled(p, q)) continue;
        for (int k = 0; k < kStatistics; ++k)
            if (Included(p, k)) f(q, k);
    }
}

}  // namespace

void SaveResults(SubModuleLink& link, const LowsuiteParams& p, void* meas) {
    const uint32_t n = ChannelSlots(p);
    const LONG count = static_cast<LONG>(n);
    ForEachColumn(p, [&](Quantity q, int k) {
        // The column is gathered for this statistic alone, n slots long, the same length that
        // count gives the link.
        const StoredColumn column(GroupView(meas, q), k, n);
        link.WriteParam(Key(k, q, "").c_str(), column.values, count);
        link.WriteParam(Key(k, q, " Passed").c_str(), column.passed, count);
        link.WriteParam(Key(k, q, " Executed").c_str(), column.executed, count);
    });
    // The traces come last and depend on their own measurement switch as well; a null trace
    // pointer writes no key.
    if (!HasTraces(p)) return;
    if (p.bMeasurePower)
        if (const double* trace = PowerTrace(meas))
            link.WriteParam("Power Graphics", trace, static_cast<LONG>(TracePoints(p.nPowerElements)));
    if (p.bMeasureModulation)
        if (const double* trace = ModulationTrace(meas))
            link.WriteParam("Modulation Graphics", trace, static_cast<LONG>(TracePoints(p.nModElements)));
}

void LoadResults(SubModuleLink& link, const LowsuiteParams& p, void* meas) {
    const uint32_t n = ChannelSlots(p);
    const LONG count = static_cast<LONG>(n);
    ForEachColumn(p, [&](Quantity q, int k) {
        const GroupView g(meas, q);
        StoredColumn column(g, k, n);   // a key missing from the store leaves its slots
        link.ReadParam(Key(k, q, "").c_str(), column.values, count, 0.0);
        link.ReadParam(Key(k, q, " Passed").c_str(), column.passed, count, uint8_t{0});
        link.ReadParam(Key(k, q, " Executed").c_str(), column.executed, count, uint8_t{0});
        // The link has filled only the copy, so without this step the block would keep its old
        // results.
        column.ScatterTo(g, k);
    });
    if (!HasTraces(p)) return;
    if (p.bMeasurePower)
        if (double* trace = PowerTrace(meas))
            link.ReadParam("Power Graphics", trace, static_cast<LONG>(TracePoints(p.nPowerElements)), 0.0);
    if (p.bMeasureModulation)
        if (double* trace = ModulationTrace(meas))
            link.ReadParam("Modulation Graphics", trace, static_cast<LONG>(TracePoints(p.nModElements)), 0.0);
}

}  // namespace lowsuite
