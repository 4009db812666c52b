// A refusal during a run: the item cannot do its test (link lost, a state or
// option the tester lacks, a reply too short to use, a stored block it cannot
// run). Its message is shown, the item ends and the run goes on to Test End
// (or stops). Unless the item counts nothing of its own, the refusal counts
// as one failed result: a DUT whose test was not performed never passes.
// The message is left in the link for the host, which writes it into the
// item's section of the report.
#pragma once

#include "kitbase/SubModuleLink.h"

namespace kitbase {

enum class RefusalCount { OneFailure, Nothing };

// Ends the item's course as a refusal and shows text in a box that blocks
// until it is closed.
void RefuseRun(SubModuleLink& link, const char* text, RefusalCount count = RefusalCount::OneFailure);

}  // namespace kitbase
