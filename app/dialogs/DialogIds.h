// Template and control ids of the program's own template dialogs.
#pragma once

#include "platform/wintypes.h"

namespace dlgids {

// Control ids need to be unique only within one dialog, and several numbers below serve in more
// than one. app/dialogs/common/DialogIds.h defines the same names in the same namespace, so a
// source file can include only one of the two headers; a shared id has to be changed in both.
constexpr UINT IDD_CONF_PASSWORD = 135;
constexpr int IDC_PASSWORD_INPUT = 1037;
constexpr int IDC_PASSWORD_REPETITION = 1038;
constexpr int IDC_PASSWORD_ACTIVATE = 1039;

constexpr UINT IDD_ENTER_PASSWORD = 140;
constexpr int IDC_ENTER_PASSWORD = 1074;
constexpr int IDC_KEEP_PROTECTED = 1217;

constexpr UINT IDD_DEMO_SCRIPT = 150;
constexpr int IDC_DEMO_COMMANDS = 1065;
// The same number as IDC_COPY_INSTALLED, in another dialog.
constexpr int IDC_DEMO_COPY = 1089;

constexpr UINT IDD_DEFINE_STYLE = 9031;
constexpr int IDC_STYLE_CLASSICAL = 1344;
constexpr int IDC_STYLE_XP = 1345;
constexpr int IDC_USER_MENU_COLOUR = 1346;
constexpr int IDC_MENU_RED = 1347;
constexpr int IDC_MENU_GREEN = 1348;
constexpr int IDC_MENU_BLUE = 1349;
constexpr int IDC_CHOOSE_COLOUR = 1351;
constexpr int IDC_COLOUR_SWATCH = 1353;

// Measurement report settings and their additional autosave options.
constexpr UINT IDD_CONF_REPORT = 136;
constexpr int IDC_REPORT_OPERATOR = 1040;
constexpr int IDC_REPORT_COMMENT = 1041;
constexpr int IDC_AUTOSAVE_PATH = 1042;
constexpr int IDC_CHOOSE_AUTOSAVE_FOLDER = 1076;
constexpr int IDC_HEADER_PREVIEW = 1073;
constexpr int IDC_USER_BITMAP = 1048;
constexpr int IDC_BROWSE_BITMAP = 1075;
constexpr int IDC_AUTOSAVE = 1050;
// The format ids do not run in the order listed: text is 1090 and report 1091, while XML and HTML
// follow at 1096 and 1097 with print ids in between. Test them by name, not as a range.
constexpr int IDC_SAVE_AS_REPORT = 1091;
constexpr int IDC_SAVE_AS_TEXT = 1090;
constexpr int IDC_SAVE_AS_XML = 1096;
constexpr int IDC_SAVE_AS_HTML = 1097;
constexpr int IDC_ALSO_REPORT_FILE = 1054;
constexpr int IDC_HISTORY_ONLY = 1055;
constexpr int IDC_ADDRESS_IN_NAME = 1049;
constexpr int IDC_DEVICE_NAME_IN_NAME = 1046;
constexpr int IDC_AUTOSAVE_OPTIONS = 1077;
constexpr int IDC_PRINT_REPORT = 1051;
constexpr int IDC_PRINT_COMPLETE = 1092;
constexpr int IDC_PRINT_SUMMARY = 1093;
constexpr int IDC_PRINT_FAILED = 1094;
constexpr int IDC_PRINT_NO_ANNEX = 1095;
constexpr int IDC_PRINT_ONLY_FAILED = 1052;
constexpr int IDC_PRINT_ONLY_PASSED = 1053;
constexpr int IDC_STOP_ON_FAILURE = 1047;
constexpr int IDC_JUMP_TO_WRAPUP = 1131;
constexpr int IDC_ON_THE_FLY = 1130;
constexpr int IDC_HIGH_UPDATE_RATE = 1133;
constexpr int IDC_AUTOSCROLL = 1132;

constexpr UINT IDD_AUTOSAVE_OPTIONS = 9017;
constexpr int IDC_PASSED_PREFIX = 1222;
constexpr int IDC_FAILED_PREFIX = 1043;
constexpr int IDC_SERIAL_WITH_DIVIDER = 1223;
constexpr int IDC_SERIAL_DIGITS_ONLY = 1224;
// 1096 and 1097 are also the XML and HTML choices of the report settings, so these two ids mean
// something only together with their dialog.
constexpr int IDC_SUFFIX_INCREMENT = 1096;
constexpr int IDC_SUFFIX_OVERWRITE = 1097;
constexpr int IDC_DAILY_FOLDERS = 1260;

// Text file export.
constexpr UINT IDD_CONF_TEXT_EXPORT = 9002;
constexpr int IDC_COLUMNS_BY_CHARACTER = 1102;
constexpr int IDC_COLUMNS_BY_BLANKS = 1103;
// The delimiter ids have gaps: a range from 1098 to 1104 would take in the line length and both
// column choices (1101 to 1103) and still miss the comma at 1335.
constexpr int IDC_DELIMITER_DECIMAL = 1098;
constexpr int IDC_DELIMITER_HEX = 1099;
constexpr int IDC_DELIMITER_CHARACTER = 1100;
constexpr int IDC_DELIMITER_TAB = 1104;
constexpr int IDC_DELIMITER_COMMA = 1335;
constexpr int IDC_CHARS_PER_LINE = 1101;
constexpr int IDC_EXPORT_EXTENSION = 1106;
constexpr int IDC_APPEND_STATISTIC = 1354;
constexpr int IDC_SINGLE_STATISTIC = 1355;

// Pass/fail pictures: radio buttons and frames, first to fourth picture.
constexpr UINT IDD_CONF_PF_INDICATOR = 9003;
// The four arrays run in parallel: index 2 is the third picture, with radio 1110 and frame 1111
// for passed, 1113 and 1078 for failed. The numbers are not ascending, so a picture's index must
// come from its place in the array, not from subtracting the first id.
constexpr int kPassedRadios[4] = {1115, 1116, 1110, 1112};
constexpr int kPassedFrames[4] = {1109, 1074, 1111, 1077};
constexpr int kFailedRadios[4] = {1117, 1118, 1113, 1114};
constexpr int kFailedFrames[4] = {1075, 1076, 1078, 1079};

constexpr UINT IDD_CONF_DIRECTORIES = 9004;
constexpr int IDC_SEQUENCE_DIRECTORY = 1119;
// Shares 1075 with IDC_BROWSE_BITMAP and with the first failed frame, each in its own dialog.
constexpr int IDC_CHOOSE_SEQUENCE_DIRECTORY = 1075;

// Installed test items.
constexpr UINT IDD_INSTALLED_ITEMS = 149;
constexpr int IDC_INSTALLED_LIST = 1066;
constexpr int IDC_COPY_INSTALLED = 1089;

}  // namespace dlgids
