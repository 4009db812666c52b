// Ids of the program's string-table texts of the run-control commands and
// the sequence loads they ask the main frame for.
#pragma once

#include "platform/wintypes.h"

namespace runctlstr {

constexpr UINT IDS_PROCEED_UNSAVED = 79;          // "Proceed without saving the previously changed sequence?"
constexpr UINT IDS_NOT_A_SEQUENCE_NAME = 9930;    // a code or entry that is no plain file name (%s)
constexpr UINT IDS_NOT_A_SEQUENCE_KEY = 9931;     // a code or entry that cannot be a list key (%s)
constexpr UINT IDS_NO_SEQUENCE_NAME = 9932;       // a code or entry that gives no sequence name (%s)
constexpr UINT IDS_SEQUENCE_INI_WRITE_ERROR = 9933;

// The prompts of the four run commands: the text of a command's id, its
// status-bar prompt before the line break and its tool tip after it.
constexpr UINT IDS_PROMPT_START = 32775;
constexpr UINT IDS_PROMPT_STOP = 32776;
constexpr UINT IDS_PROMPT_PAUSE = 32777;
constexpr UINT IDS_PROMPT_STEP = 32778;

}  // namespace runctlstr
