// The blocks of the end-of-sequence item. Both are stored raw in sequence
// and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

struct WrapupParam {
    uint8_t bAutosaveActive;      // ask the host for the end-of-run output
    uint8_t bAutoCloseDialog;     // the information dialog closes itself
    uint8_t reserved1[2];
    uint32_t dwCloseAfterTime;    // ms; edited in whole seconds
    uint8_t bNanCountsAsFailed;   // a "NAN" result counts as a failure
    uint8_t reserved2[3];
};
static_assert(sizeof(WrapupParam) == 12);
static_assert(offsetof(WrapupParam, bAutoCloseDialog) == 1);
static_assert(offsetof(WrapupParam, dwCloseAfterTime) == 4);
static_assert(offsetof(WrapupParam, bNanCountsAsFailed) == 8);

constexpr size_t kSerialNumberWidth = 256;

struct WrapupMeas {
    int32_t nPassed;
    int32_t nFailed;
    uint8_t bValid;                           // 1 once the summary was taken
    char szSerialNumber[kSerialNumberWidth];  // the DUT's serial, at most 255 characters
    uint8_t reserved1[3];
    uint32_t dwSequenceTime;                  // run time in ms
    int32_t nNanTests;
};
static_assert(sizeof(WrapupMeas) == 276);
static_assert(offsetof(WrapupMeas, nFailed) == 4);
static_assert(offsetof(WrapupMeas, bValid) == 8);
static_assert(offsetof(WrapupMeas, szSerialNumber) == 9);
static_assert(offsetof(WrapupMeas, dwSequenceTime) == 268);
static_assert(offsetof(WrapupMeas, nNanTests) == 272);

struct WrapupLayout {
    using Param = WrapupParam;
    using Meas = WrapupMeas;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(WrapupParam, bAutosaveActive, "Autosave Active"),
        TV_BOOL_FIELD(WrapupParam, bAutoCloseDialog, "Auto Close Dialog"),
        TV_FIELD(WrapupParam, dwCloseAfterTime, "Close After Time"),
        TV_BOOL_FIELD(WrapupParam, bNanCountsAsFailed, "NAN Counts As Failed"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(WrapupMeas, nPassed, "Number of Passed Tests"),
        TV_FIELD(WrapupMeas, nFailed, "Number of Failed Tests"),
        TV_BOOL_FIELD(WrapupMeas, bValid, "Valid"),
        TV_FIELD(WrapupMeas, szSerialNumber, "Serial Number"),
        TV_FIELD(WrapupMeas, dwSequenceTime, "Sequence Time"),
        TV_FIELD(WrapupMeas, nNanTests, "Number of Tests with NAN"),
    };
};
