// Where the program's run stands, as the tests' waits look at it (the signs
// of LastProgress.h): its status, its engine's state, its entry and step,
// the results it has counted, and in words for a failure that says where a
// run stood.
#pragma once

#include <mutex>
#include <string>

#include "app/engine/run/RunModel.h"
#include "kitbase/SubModuleLink.h"
#include "tests/run/RunStateNames.h"

namespace windowtest {

struct RunPlace {
    int status = RUN_IDLE;
    int engineState = -1;  // -1: not looked at
    int entry = -1;
    int step = -1;
    int results = 0;  // passed, failed and invalid
    bool operator==(const RunPlace&) const = default;
};

// The run's place now. The entry, step and results are read under the
// run's lock when it is free; one held by a run stuck in an item keeps them
// as last seen. withEngine: the engine's state too, which goes round within a step
// (a walk's rounds, a held run's), so that only a wait that counts those
// rounds as progress looks at it.
inline RunPlace PlaceOf(RunModel& app, const RunPlace& last, bool withEngine) {
    RunPlace here = last;
    here.status = app.m_nRunStatus;
    here.engineState = withEngine ? app.m_nEngineState.load() : -1;
    if (std::unique_lock<RunDataLock> lock(app.m_RunLock, std::try_to_lock); lock.owns_lock()) {
        here.entry = app.m_pLink->m_nItem;
        here.step = app.m_pLink->m_nStep;
        here.results = app.m_pLink->m_nPassedCount + app.m_pLink->m_nFailedCount + app.m_pLink->m_nInvalidCount;
    }
    return here;
}

// "run status RUNNING, engine state POLL, at entry 1 (Output Power), step 2,
// 7 results counted".
inline std::string InWords(const RunPlace& place, const RunModel& app) {
    std::string words = "run status " + runtest::StatusName(place.status);
    if (place.engineState >= 0) words += ", engine state " + runtest::EngineStateName(place.engineState);
    words += ", at entry " + std::to_string(place.entry);
    if (place.entry >= 0 && place.entry < app.m_SequenceNames.GetSize())
        words += " (" + std::string(app.m_SequenceNames[place.entry].str()) + ")";
    return words + ", step " + std::to_string(place.step) + ", " + std::to_string(place.results) + " results counted";
}

}  // namespace windowtest
