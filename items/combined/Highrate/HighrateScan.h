// The channel scan's curves and their extremes in the measurement block.
// They are derived from the result groups: when the scan ends, and again
// whenever a scan chart is drawn, so the report's scan summary shows the
// run's values in every pass, an export included. The layout rule must have
// run on the block first.
#pragma once

#include "items/combined/Highrate/HighrateLayout.h"
#include "items/combined/ScanCurves/ScanCurves.h"

namespace highrate {

// A quantity's scan can be shown: the scan is on and usable, the quantity
// enabled, and its Average measured at the stop channel.
bool ScanFinished(const HighrateParams& p, void* meas, Quantity q);

// Copies the quantity's three columns into its scan curves, a channel
// without a value as a gap, and stores the extremes of the measured
// channels; gives the range its chart shows, which only measured values
// widen. Only for a finished scan.
scancurves::ValueRange RefreshScan(const HighrateParams& p, void* meas, Quantity q);

// The same for every quantity whose scan is finished.
void RefreshFinishedScans(const HighrateParams& p, void* meas);

// A quantity's Executed flag of one statistic at a channel; 0 for a
// channel the result groups do not have.
uint8_t ExecutedAt(void* meas, Quantity q, uint32_t channel, int s);

// The stored extremes of a quantity's statistic.
scancurves::Extremes StoredExtremes(const void* meas, Quantity q, int s);

}  // namespace highrate
