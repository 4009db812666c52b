// The blocks of the remark item. Both are stored raw in sequence and report
// files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr size_t kDescriptionWidth = 80;
constexpr size_t kRemarkWidth = 255;

// What the item does with its text.
enum RemarkMode : int32_t {
    REMARK_ASK_OPERATOR = 0,   // the operator types a remark during the run
    REMARK_AS_HEADER = 1,      // the Description as a report header
    REMARK_AS_REMARK = 2,      // the Description behind the caption "Remark:"
};

struct RemarksParam {
    char szDescription[kDescriptionWidth];  // fixed text of modes 1 and 2; the prompt of mode 0
    int32_t nMode;                          // RemarkMode
};
static_assert(sizeof(RemarksParam) == 84);
static_assert(offsetof(RemarksParam, nMode) == 80);

struct RemarksMeas {
    char szRemark[kRemarkWidth];  // the operator's remark, at most 254 characters
};
static_assert(sizeof(RemarksMeas) == 255);

struct RemarksLayout {
    using Param = RemarksParam;
    using Meas = RemarksMeas;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(RemarksParam, szDescription, "Description"),
        TV_FIELD(RemarksParam, nMode, "Mode"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(RemarksMeas, szRemark, "Remark"),
    };
};
