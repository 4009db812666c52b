// What a run starts from in the link object: no item, step, command, reply,
// count, walk, refusal, failure note or closing left by the run before, the
// call's states unknown, and the run's start tick taken now. The program's
// run start and every other runner of steps reset the link by this one
// list, so a field the run state gains is reset everywhere at once. What
// the station's settings put in the link (operator, comment, path-loss
// table, LE on or off) is the program's own to fill in afterwards.
#pragma once

class SubModuleLink;

namespace stepend {

void ResetLinkForRun(SubModuleLink& link);

}  // namespace stepend
