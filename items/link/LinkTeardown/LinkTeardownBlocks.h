// The blocks of the call release item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

struct LinkTeardownParam {
    uint8_t bFreeResources;    // at the end, reset the instrument state number to 0
    uint8_t reserved1[7];
    double dMaximumTime;       // seconds the release may take
    double dStartTime;         // run state: tick count (ms) when the detach was queued
};
static_assert(sizeof(LinkTeardownParam) == 24);
static_assert(offsetof(LinkTeardownParam, bFreeResources) == 0);
static_assert(offsetof(LinkTeardownParam, dMaximumTime) == 8);
static_assert(offsetof(LinkTeardownParam, dStartTime) == 16);

struct LinkTeardownMeas {
    uint8_t bReleasePassed;    // 1 released in time
    uint8_t bReleaseExecuted;  // 1 once judged
    uint8_t reserved1[6];
    double dReleaseTime;       // kept for the file format; never written
};
static_assert(sizeof(LinkTeardownMeas) == 16);
static_assert(offsetof(LinkTeardownMeas, bReleasePassed) == 0);
static_assert(offsetof(LinkTeardownMeas, bReleaseExecuted) == 1);
static_assert(offsetof(LinkTeardownMeas, dReleaseTime) == 8);

struct LinkTeardownLayout {
    using Param = LinkTeardownParam;
    using Meas = LinkTeardownMeas;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(LinkTeardownParam, bFreeResources, "Free Resources"),
        TV_FIELD(LinkTeardownParam, dMaximumTime, "Maximum Time"),
        TV_FIELD(LinkTeardownParam, dStartTime, "Start Time"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_BOOL_FIELD(LinkTeardownMeas, bReleasePassed, "Release Passed"),
        TV_BOOL_FIELD(LinkTeardownMeas, bReleaseExecuted, "Release Executed"),
        TV_FIELD(LinkTeardownMeas, dReleaseTime, "Release Time"),
    };
};
