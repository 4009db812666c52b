// Ids of the program's string-table texts that the window, the report view
// and the operator windows show.
#pragma once

#include "platform/wintypes.h"

namespace shellstr {

constexpr UINT IDS_COLUMN_TEST = 31;          // "Test Name and Condition"
constexpr UINT IDS_COLUMN_LOWER = 32;         // "Lower Limit"
constexpr UINT IDS_COLUMN_UPPER = 33;         // "Upper Limit"
constexpr UINT IDS_COLUMN_VALUE = 34;         // "Measured Value"
constexpr UINT IDS_COLUMN_PF = 35;            // "P/F"
constexpr UINT IDS_REPORT_TITLE = 36;         // "Measurement Report"
constexpr UINT IDS_PAGE_FOOTER = 38;          // "page %i of %i"
constexpr UINT IDS_COLUMN_RESULT = 54;        // "Result"
constexpr UINT IDS_RESTART_QUESTION = 65;
constexpr UINT IDS_EXPORT_WRITE_ERROR = 70;
constexpr UINT IDS_PROCEED_UNSAVED = 79;
constexpr UINT IDS_BUTTON_FONT_FACE = 103;
constexpr UINT IDS_RUN_IDLE = 133;            // "IDLE"
constexpr UINT IDS_RUN_PROGRESS = 134;        // "Item %i of %i (Step %i)"
constexpr UINT IDS_RUN_PAUSED = 9938;         // "Item %i of %i (Step %i), paused"
constexpr UINT IDS_RUN_COUNTS = 135;          // "%4i passed / %4i failed"
constexpr UINT IDS_YIELD_NONE = 150;
constexpr UINT IDS_YIELD = 151;
constexpr UINT IDS_READY = 57345;
constexpr UINT IDS_INACTIVE_SOFTKEY = 61470;
constexpr UINT IDS_ABOUT_MENU = 61478;        // "&About Telvano..."
// The window's own texts for commands whose function comes with a later
// version of the program.
constexpr UINT IDS_NOT_AVAILABLE = 9900;
// The buttons of the message boxes, in the program's language rather than
// the system's.
constexpr UINT IDS_BUTTON_YES = 9975;
constexpr UINT IDS_BUTTON_NO = 9976;
constexpr UINT IDS_BUTTON_CANCEL = 9977;
// The prompt and tool tip of the history's report buttons (%i the number).
constexpr UINT IDS_HISTORY_PROMPT = 9978;
// A switch "o=" that names no sequence file (%s the switch): its name does
// not end in ".SEQ", nothing stands before the ending, or no name follows
// the switch at all.
constexpr UINT IDS_NO_SEQUENCE_SWITCH = 9966;
constexpr UINT IDS_NO_NAME_BEFORE_ENDING = 9897;
constexpr UINT IDS_NO_NAME_AFTER_SWITCH = 9898;
// A word of the command line that begins with "-" but is no switch (%s
// the word, %s the operator's switches), and a report named after the
// first (%s the one opened, %s the other).
constexpr UINT IDS_NOT_A_SWITCH = 9882;
constexpr UINT IDS_ONE_REPORT_AT_START = 9883;
// The message pane after the operator's Stop ended a run before its end.
constexpr UINT IDS_RUN_STOPPED_UNRECORDED = 9884;
// A switch "o=" or "p=" (%s the switch) whose path is longer than the
// settings keep.
constexpr UINT IDS_SEQUENCE_SWITCH_TOO_LONG = 9863;
constexpr UINT IDS_AUTOSAVE_SWITCH_TOO_LONG = 9864;
// A switch "p=" (%s) that no folder follows, and one whose folder has no
// room for the paths of the reports saved there.
constexpr UINT IDS_NO_FOLDER_AFTER_SWITCH = 9846;
constexpr UINT IDS_AUTOSAVE_SWITCH_NO_ROOM = 9847;
// A switch "o=" or "p=" given more than once (%s the words as given).
constexpr UINT IDS_SEQUENCE_SWITCH_REPEATED = 9848;
constexpr UINT IDS_AUTOSAVE_SWITCH_REPEATED = 9849;
// A sequence file loaded or saved (%s) whose folder the settings cannot
// keep as the last sequence's.
constexpr UINT IDS_LAST_SEQUENCE_NOT_KEPT = 9865;
// The toolbar's name of a loaded sequence that was changed (%s the name).
constexpr UINT IDS_SEQUENCE_CHANGED_MARK = 9968;
// The print preview's page line (%d the page, %d the pages).
constexpr UINT IDS_PREVIEW_PAGE_OF = 9969;
constexpr UINT IDS_PREVIEW_PAGE = 9970;
// A start-up folder whose path (%s) does not fit the settings.
constexpr UINT IDS_STARTUP_FOLDER_TOO_LONG = 9971;
// 9972: the question before a save replaces a file, platform::IDS_REPLACE_FILE.
// The message pane while a Stop or Pause key taken in a question waits for
// its answer: what the run does then.
constexpr UINT IDS_KEY_STOPS_AFTER_QUESTION = 9855;
constexpr UINT IDS_KEY_PAUSES_AFTER_QUESTION = 9856;
constexpr UINT IDS_KEY_GOES_ON_AFTER_QUESTION = 9857;

}  // namespace shellstr
