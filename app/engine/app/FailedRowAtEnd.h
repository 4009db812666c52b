// Whether a step's report lines end with a row that reads Failed on its
// verdict alone: no value and no limits, nothing on the row that says why
// (a call that never came up, a release not given in time). A step's
// failure note stands right under its lines; under such a row it is that
// row's reason, and the one failure reads Failed once, on the row. Under
// any other line the note is a failure of its own. The report file keeps
// the note alone, so this is worked out from the item's lines whenever the
// report is drawn, for the reports of every release alike.
#pragma once

class SubModuleLink;
class TestItems;

// Replays the step's result sections (its blocks param and meas) into an
// export pass of its own, every line shown whatever the report options,
// and gives back the link's report state as it found it.
bool EndsWithBareFailedRow(SubModuleLink& link, TestItems& item, void* param, void* meas);
