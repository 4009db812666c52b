// The blocks of the echo test item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

struct LoopbackVoiceParam {
    int32_t nSubMode;             // SubMode
    uint32_t dwEchoDelay;         // ms, 0 to 2000
    uint8_t bAutoClose;           // the operator dialog closes itself
    uint8_t reserved1[3];
    uint32_t dwAutoCloseDelay;    // s, 1 to 50
    char szDescription[40];
    uint32_t dwProfEndDelay;      // ms to wait after a sub mode was left, 200 to 9999
    // Run state, never stored under a key:
    char szLeaveWord[6];          // the word that leaves the sub mode found at the start
    uint8_t bLeaveFirst;          // that sub mode must be left first
    uint8_t reserved2;
    uint32_t dwSubModeTick;       // tick count (ms) of the last sub-mode command
};
static_assert(sizeof(LoopbackVoiceParam) == 72);
static_assert(offsetof(LoopbackVoiceParam, dwEchoDelay) == 4);
static_assert(offsetof(LoopbackVoiceParam, bAutoClose) == 8);
static_assert(offsetof(LoopbackVoiceParam, dwAutoCloseDelay) == 12);
static_assert(offsetof(LoopbackVoiceParam, szDescription) == 16);
static_assert(offsetof(LoopbackVoiceParam, dwProfEndDelay) == 56);
static_assert(offsetof(LoopbackVoiceParam, szLeaveWord) == 60);
static_assert(offsetof(LoopbackVoiceParam, bLeaveFirst) == 66);
static_assert(offsetof(LoopbackVoiceParam, dwSubModeTick) == 68);

struct LoopbackVoiceMeas {
    uint8_t bAutoClosed;      // the operator dialog closed itself
    uint8_t bEchoPassed;      // the operator answered "Yes"
    uint8_t bEchoExecuted;    // the operator was asked
};
static_assert(sizeof(LoopbackVoiceMeas) == 3);

// The sub modes by "SubMode".
enum SubMode : int32_t {
    SUBMODE_AUDIO = 0,
    SUBMODE_HEADSET = 1,
    SUBMODE_HANDSFREE = 2,
    SUBMODE_HEADSET_GATEWAY = 3,
    SUBMODE_HANDSFREE_GATEWAY = 4,
};
constexpr int kSubModes = 5;

struct LoopbackVoiceLayout {
    using Param = LoopbackVoiceParam;
    using Meas = LoopbackVoiceMeas;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(LoopbackVoiceParam, nSubMode, "SubMode"),
        TV_FIELD(LoopbackVoiceParam, dwEchoDelay, "EchoDelay"),
        TV_BOOL_FIELD(LoopbackVoiceParam, bAutoClose, "AutoClose"),
        TV_FIELD(LoopbackVoiceParam, dwAutoCloseDelay, "AutoCloseDelay"),
        TV_FIELD(LoopbackVoiceParam, szDescription, "Description"),
        TV_FIELD(LoopbackVoiceParam, dwProfEndDelay, "ProfEndDelay"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_BOOL_FIELD(LoopbackVoiceMeas, bAutoClosed, "AutoClosed"),
        TV_BOOL_FIELD(LoopbackVoiceMeas, bEchoPassed, "Echotest Passed"),
        TV_FIELD(LoopbackVoiceMeas, bEchoExecuted, "Echotest Executed"),
    };
};
