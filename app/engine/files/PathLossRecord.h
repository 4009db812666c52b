// The path-loss record of one device type: the unit of the path-loss table
// list and the run's table that run start hands to the link object.
#pragma once

#include <cstdint>

#include "kitbase/SubModuleLink.h"

struct PathLossRecord {
    char m_szMobileType[40];        // ended by a zero byte (at most 39 characters)
    uint8_t m_Values[912];          // value area; the table reader leaves it zero
    uint8_t m_bHandlingRequired;    // 1 or 0
    uint8_t m_Reserved[7];
};
static_assert(sizeof(PathLossRecord) == 960, "the stored layout of a path-loss record");
static_assert(sizeof(PathLossRecord) == kAttenuationRecordSize, "the link object's copy holds one record");
