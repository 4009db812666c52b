// The channel scan's curves and their extremes in the measurement block.
// They are derived from the result groups when the scan ends, and again
// whenever a scan chart is drawn, so the report's scan summary shows the
// run's values in every pass. The layout rule must have run on the block
// first.
#pragma once

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/ScanCurves/ScanCurves.h"

namespace basicsuite {

// The scan's channels can be shown: the scan is on, Start is not above
// Stop and Stop is a channel of the result groups.
bool ScanShowable(const BasicsuiteParams& p);

// A scanned quantity's Average flag at the stop channel: 0 while the scan
// has not reached it (or the average was not measured).
uint8_t StopFlag(const BasicsuiteParams& p, void* meas, Quantity q);

// Copies the scanned quantity's three columns into its scan curves, a
// channel without a value as a gap, and stores the extremes of the
// measured channels; gives them. Only for a showable scan.
void RefreshScan(const BasicsuiteParams& p, void* meas, int scanIndex, scancurves::Extremes (&extremes)[kStatistics]);

// The same for every scanned quantity whose scan reached its stop channel
// (the extremes also for a quantity without curves).
void RefreshFinishedScans(const BasicsuiteParams& p, void* meas);

}  // namespace basicsuite
