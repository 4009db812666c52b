// The measurement block as keys of the link's parameter store (XML files):
// the per-channel results and the bursts out of tolerance always, the
// traces with "Including Graphics", the scan curves and their extremes with
// a scan. The layout rule must have run on the block first.
#pragma once

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"

class SubModuleLink;

namespace basicsuite {

void LoadResults(SubModuleLink& link, const BasicsuiteParams& p, void* meas);
void SaveResults(SubModuleLink& link, const BasicsuiteParams& p, void* meas);

}  // namespace basicsuite
