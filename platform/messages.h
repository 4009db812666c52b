// Window messages to the main frame, shared by the program, Kitbase, the
// test items and the exporters. All are sent (the sender waits until the
// frame has handled them) except WM_TV_RESTART_WHEN_IDLE, which is posted.
#pragma once

#include "platform/wintypes.h"

// A menu command sent to the frame as if chosen; wParam: the command id.
constexpr UINT WM_COMMAND = 0x0111;
// wParam: text (char*, null = empty); lParam: picture kind (0 text only, 1.. with the DUT picture, <0 nothing).
constexpr UINT WM_TV_SHOW_OPERATOR_MESSAGE = WM_USER + 1;
constexpr UINT WM_TV_CLOSE_OPERATOR_MESSAGE = WM_USER + 2;
// End-of-run output.
constexpr UINT WM_TV_AUTO_SAVE_REPORT = WM_USER + 3;
// Handled by the report view: redraw without erasing.
constexpr UINT WM_TV_VIEW_INVALIDATE = WM_USER + 5;
// wParam: address of the CString holding a remote command (demo mode).
constexpr UINT WM_TV_DEMO_COMMAND = WM_USER + 6;
constexpr UINT WM_TV_SHOW_DEMO_SCRIPT = WM_USER + 7;
// wParam: picture path (char*, null = none); lParam: non-zero = in the report view.
constexpr UINT WM_TV_SHOW_HINT_PICTURE = WM_USER + 8;
// wParam: string holding a sequence file name with ".SEQ".
constexpr UINT WM_TV_LOAD_SEQUENCE_FILE = WM_USER + 10;
constexpr UINT WM_TV_REFRESH_SEQUENCE_LIST = WM_USER + 11;
constexpr UINT WM_TV_SEQUENCE_MODIFIED = WM_USER + 12;
// wParam: file path (char*); lParam: the select flag of a load (1 keeps the
// toolbar list's choice, 0 clears it), or SEQUENCE_FILE_SAVED after a save.
constexpr UINT WM_TV_SEQUENCE_FILE_CHANGED = WM_USER + 13;
constexpr LPARAM SEQUENCE_FILE_SAVED = 2;
constexpr UINT WM_TV_PRINT_REPORT = WM_USER + 14;
// Reply: the start-up folder (char*).
constexpr UINT WM_TV_GET_APP_DIRECTORY = WM_USER + 16;
// wParam: path (char*).
constexpr UINT WM_TV_SET_AUTOSAVE_PATH = WM_USER + 17;
// wParam: the new report setting bits.
constexpr UINT WM_TV_SET_REPORT_SETTING = WM_USER + 18;
// wParam: record of the step index and the two attenuations.
constexpr UINT WM_TV_APPLY_COMMON_SETTINGS = WM_USER + 19;
// Reply: the sequence folder, or the start-up folder (char*).
constexpr UINT WM_TV_GET_SEQUENCE_DIRECTORY = WM_USER + 20;
// Posted.
constexpr UINT WM_TV_RESTART_WHEN_IDLE = WM_USER + 21;
constexpr UINT WM_TV_REDRAW_MAIN_WINDOW = WM_USER + 22;
// wParam: 1 one more passed DUT, 0 one more failed DUT.
constexpr UINT WM_TV_COUNT_YIELD = WM_USER + 23;
// Asked by TestItems::AttTakenFromTable. Reply: 1 or 2 by the application's attenuation options, else 0.
constexpr UINT WM_TV_QUERY_ATTENUATION_SOURCE = WM_USER + 24;
constexpr UINT WM_TV_SOFTKEY_PRESSED = WM_USER + 26;
constexpr UINT WM_TV_SOFTKEY_CHANGED = WM_USER + 27;
// An export file was not written: wParam the file, lParam the reason (both
// char*, either may be null).
constexpr UINT WM_TV_EXPORT_WRITE_ERROR = WM_USER + 28;
// Reply: the last barcode read (char*).
constexpr UINT WM_TV_GET_BARCODE_TEXT = WM_USER + 29;
// wParam: entry string; lParam: companion string or null.
constexpr UINT WM_TV_LOAD_SHORTCUT_SEQUENCE = WM_USER + 31;
// wParam, lParam: string arrays receiving the entries and companions. Reply: selection index or -1.
constexpr UINT WM_TV_GET_SEQUENCE_SELECTION = WM_USER + 33;
// wParam: string receiving the selected line; lParam: int receiving the selection index.
constexpr UINT WM_TV_GET_SEQUENCE_ENTRY = WM_USER + 34;
// wParam: entry string; lParam: companion string or null.
constexpr UINT WM_TV_SELECT_SEQUENCE_ENTRY = WM_USER + 35;
// wParam: primary GPIB address. Reply: 1 done, 0 failed.
constexpr UINT WM_TV_REOPEN_INSTRUMENT_AT = WM_USER + 45;
// Reply: the Mestor's configured primary address.
constexpr UINT WM_TV_GET_INSTRUMENT_ADDRESS = WM_USER + 46;
constexpr UINT WM_TV_CHECK_REPORT_HISTORY = WM_USER + 51;

// The system's own close request; posted by the sequencer when an autostarted run has ended.
constexpr UINT WM_CLOSE = 0x0010;
