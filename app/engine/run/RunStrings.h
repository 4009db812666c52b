// Ids of the program's string-table texts that the run shows (those of a
// lost reply are the exchange's: app/engine/exchange/LostReplyStrings.h).
#pragma once

#include "app/engine/document/ReportStrings.h"
#include "platform/wintypes.h"

namespace runstr {

constexpr UINT IDS_ALLOCATION_ERROR = docstr::IDS_ALLOCATION_ERROR;
constexpr UINT IDS_SEQUENCE_EMPTY = 41;
constexpr UINT IDS_NO_INITIALISATION = 42;
constexpr UINT IDS_INIT_MARK = 43;                // "Initi": what an initialisation item's name contains
constexpr UINT IDS_LE_DEVICE_ERROR = 85;
constexpr UINT IDS_LE_PROMPT_TX = 86;
constexpr UINT IDS_LE_PROMPT_END = 96;
constexpr UINT IDS_LE_PROMPT_RX = 97;
constexpr UINT IDS_LE_PROGRAM_FAILED = 98;
constexpr UINT IDS_UNTITLED = 105;
// After the message of why the device was given up in the end item: that
// it was silent there too (a time-out only), and that the run was ended.
constexpr UINT IDS_DEVICE_SILENT_AT_END = 9922;
constexpr UINT IDS_RUN_ENDED_DUT_FAILED = 9925;
// After the message of a lost reply that paused the run: where it waits
// (item %i of %i, its name %s, step %i) and what the run commands do then.
constexpr UINT IDS_RUN_PAUSED_HOW = 9929;
// The same after a closed line, which stays closed for the rest of the run.
constexpr UINT IDS_RUN_PAUSED_LINE_CLOSED = 9936;
// The same before the closing step (%i) of an item whose walk ran out.
constexpr UINT IDS_RUN_PAUSED_BEFORE_CLOSING = 9988;
// The run stopped at its first failed result (the report setting).
constexpr UINT IDS_STOPPED_ON_FAILURE = 9934;

}  // namespace runstr
