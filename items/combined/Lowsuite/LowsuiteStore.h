// The measurement block as keys of the link's parameter store (XML report
// files): per selected quantity and included statistic the values, Passed
// and Executed flags of the channel slots in use; with "Graphics" on a
// single channel the traces. The layout rule must have run on the block
// first.
#pragma once

#include "items/combined/Lowsuite/LowsuiteBlocks.h"

class SubModuleLink;

namespace lowsuite {

void LoadResults(SubModuleLink& link, const LowsuiteParams& p, void* meas);
void SaveResults(SubModuleLink& link, const LowsuiteParams& p, void* meas);

}  // namespace lowsuite
