// The measurement block as keys of the link's parameter store (XML files):
// the per-channel values always, the graphics with "Including Graphics",
// the scan curves and their extremes with a scan. The layout rule must have
// run on the block first.
#pragma once

#include "items/combined/Highrate/HighrateBlocks.h"

class SubModuleLink;

namespace highrate {

void LoadResults(SubModuleLink& link, const HighrateParams& p, void* meas);
void SaveResults(SubModuleLink& link, const HighrateParams& p, void* meas);

}  // namespace highrate
