// The blocks of the power step item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// Parts of the enhanced power-control state: one word per part of the reply.
constexpr int kStepStatusParts = 3;

// The power-control action of the item.
enum StepSelection : int32_t {
    STEP_TO_MAXIMUM = 0,
    STEP_TO_MINIMUM = 1,
    STEP_ONE_UP = 2,
    STEP_ONE_DOWN = 3,
};

// Enhanced power control: used when the DUT supports it, or never. Every
// value other than 0 counts as "Off" (a text typed into the dialog's box
// gives -1).
enum EpcMode : int32_t {
    EPC_AUTO = 0,
    EPC_OFF = 1,
};

struct LevelSteppingParam {
    char szDescription[40];
    int32_t nStepSelection;     // StepSelection
    uint8_t bLimitReached;      // run state: a legacy power-control state was recorded
    uint8_t reserved1[3];
    int32_t nEpcMode;           // EpcMode
    uint8_t bEpcOn;             // run state: the enhanced power control is in use
    uint8_t bFinished;          // run state: the item completed its last step
    uint8_t reserved2[2];
};
static_assert(sizeof(LevelSteppingParam) == 56);
static_assert(offsetof(LevelSteppingParam, nStepSelection) == 40);
static_assert(offsetof(LevelSteppingParam, bLimitReached) == 44);
static_assert(offsetof(LevelSteppingParam, nEpcMode) == 48);
static_assert(offsetof(LevelSteppingParam, bEpcOn) == 52);
static_assert(offsetof(LevelSteppingParam, bFinished) == 53);

struct LevelSteppingMeas {
    // The DUT's power-control state as codes, one per part of the reply
    // (only the first with the legacy power control).
    int32_t anStepStatus[kStepStatusParts];
};
static_assert(sizeof(LevelSteppingMeas) == 12);

struct LevelSteppingLayout {
    using Param = LevelSteppingParam;
    using Meas = LevelSteppingMeas;
    using P = LevelSteppingParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, nEpcMode, "EPC Mode"),
        TV_FIELD(P, nStepSelection, "Step Selection"),
        TV_BOOL_FIELD(P, bLimitReached, "Limit Reached"),
        TV_BOOL_FIELD(P, bEpcOn, "isEPC on"),
        TV_BOOL_FIELD(P, bFinished, "finished"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(LevelSteppingMeas, anStepStatus, "Step Status"),
    };
};
