// Template and control ids of the program's own template dialogs.
#pragma once

#include "platform/wintypes.h"

namespace dlgids {

// A control id is unique only within its dialog, so code that handles one must already know which
// dialog it came from. app/dialogs/DialogIds.h defines many of the same names in the same
// namespace: including both headers in one source file is a redefinition error, and a changed
// value must be carried over to the other.
constexpr UINT IDD_CONF_PASSWORD = 135;
constexpr int IDC_PASSWORD_INPUT = 1037;
constexpr int IDC_PASSWORD_REPETITION = 1038;
constexpr int IDC_PASSWORD_ACTIVATE = 1039;

constexpr UINT IDD_ENTER_PASSWORD = 140;
constexpr int IDC_ENTER_PASSWORD = 1074;
constexpr int IDC_KEEP_PROTECTED = 1217;

constexpr UINT IDD_DEMO_SCRIPT = 150;
constexpr int IDC_DEMO_COMMANDS = 1065;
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
// Report, text, XML and HTML are 1091, 1090, 1096 and 1097, neither in sequence nor adjacent, and
// the print ids 1092 to 1095 lie between them. Compare by name instead of by range.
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
// These two numbers are the XML and HTML choices in the report settings; moving a handler from one
// dialog to the other would compile and react to the wrong control.
constexpr int IDC_SUFFIX_INCREMENT = 1096;
constexpr int IDC_SUFFIX_OVERWRITE = 1097;
constexpr int IDC_DAILY_FOLDERS = 1260;

// Text file export.
constexpr UINT IDD_CONF_TEXT_EXPORT = 9002;
constexpr int IDC_COLUMNS_BY_CHARACTER = 1102;
constexpr int IDC_COLUMNS_BY_BLANKS = 1103;
// Not a closed range: 1101 to 1103 belong to the line length and the column choices, and the comma
// delimiter is far off at 1335.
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
// Radios and frames are matched by index, for passed and failed alike: index 3 is the fourth
// picture, radio 1112 with frame 1077, or radio 1114 with frame 1079. Reordering one array alone
// would pair a radio with another picture's frame.
constexpr int kPassedRadios[4] = {1115, 1116, 1110, 1112};
constexpr int kPassedFrames[4] = {1109, 1074, 1111, 1077};
constexpr int kFailedRadios[4] = {1117, 1118, 1113, 1114};
constexpr int kFailedFrames[4] = {1075, 1076, 1078, 1079};

constexpr UINT IDD_CONF_DIRECTORIES = 9004;
constexpr int IDC_SEQUENCE_DIRECTORY = 1119;
constexpr int IDC_CHOOSE_SEQUENCE_DIRECTORY = 1075;

// Sequence list and short-list settings, with the sequence file choice.
constexpr UINT IDD_LISTBOX_CONFIG = 9018;
// First button of the list-mode radio group. The dialog hands only this id to the data exchange,
// and the mode counts from it: 0 for file names, 1 for the shortcuts.
constexpr int IDC_LIST_FILE_NAMES = 1228;
constexpr int IDC_LIST_SHORTCUTS = 1229;
constexpr int IDC_LIST_SECTION = 7017;
constexpr int IDC_USER_DIALOG_TITLE = 1128;
// First of the font radio group, whose index is the stored font size: 0 normal, 1 medium, 2 big.
constexpr int IDC_FONT_NORMAL = 1257;
constexpr int IDC_FONT_MEDIUM = 1258;
constexpr int IDC_FONT_BIG = 1259;
constexpr int IDC_WAITS_FOR_USER = 1249;
// Edit fields of levels 1 to 3 at indexes 0 to 2. The step from 7020 to 7022 is why the dialog
// loops over the array instead of adding the level to a first id.
constexpr int IDC_LEVEL_TITLES[3] = {7020, 7022, 7023};
constexpr int IDC_SHORTCUT_NAMES = 1227;
constexpr int IDC_SHORTCUT_NAME = 7019;
constexpr int IDC_SHORTCUT_SEQUENCE = 7018;
constexpr int IDC_SHORTCUT_UPDATE = 1239;
constexpr int IDC_SHORTCUT_DELETE = 1241;
constexpr int IDC_PICK_SEQUENCE = 1243;

// The operator's keypad for the sequence of the next run.
constexpr UINT IDD_SHORTCUT_KEYPAD = 9025;
constexpr int IDC_KEYPAD_ENTRIES = 1248;
// Each level's title id is its level id plus one, at the same index in the next array: level 2 is
// index 1, with 1326 and its title 1327.
constexpr int IDC_KEYPAD_LEVELS[3] = {1324, 1326, 1328};
constexpr int IDC_KEYPAD_LEVEL_TITLES[3] = {1325, 1327, 1329};
constexpr int IDC_KEYPAD_PICTURE = 1073;
// An id apart from the standard IDOK; the item editor and the test filter use the same number for
// their own OK buttons.
constexpr int IDC_KEYPAD_OK = 1136;

// Installed test items.
constexpr UINT IDD_INSTALLED_ITEMS = 149;
constexpr int IDC_INSTALLED_LIST = 1066;
constexpr int IDC_COPY_INSTALLED = 1089;

constexpr UINT IDD_CONF_TEST_ITEMS = 139;
// The same number as IDC_INSTALLED_LIST, as IDC_SELECTED_ITEMS is the same as IDC_DEMO_COMMANDS;
// the lists live in different dialogs.
constexpr int IDC_AVAILABLE_ITEMS = 1066;
constexpr int IDC_ITEM_NUMBERS = 1083;
constexpr int IDC_SELECTED_ITEMS = 1065;
constexpr int IDC_ITEM_DESCRIPTIONS = 1082;
// The headings over the number, name and description columns.
constexpr int IDC_NUMBER_HEADING = 1401;
constexpr int IDC_SELECTED_HEADING = 1402;
constexpr int IDC_DESCRIPTION_HEADING = 1403;
// 1130 to 1133 are used here for copying the list, adding an item, and loading and saving a
// sequence, while in the report settings they are the on-the-fly, wrap-up, autoscroll and
// update-rate options.
constexpr int IDC_ADD_ITEM = 1131;
constexpr int IDC_REMOVE_ITEMS = 1068;
constexpr int IDC_REMOVE_ALL = 1069;
constexpr int IDC_SEQUENCE_FILE = 1333;
constexpr int IDC_SELECT_ALL = 1288;
constexpr int IDC_PROPERTIES = 1072;
constexpr int IDC_COMMON_SETTINGS = 1145;
constexpr int IDC_LOAD_SEQUENCE = 1132;
constexpr int IDC_SAVE_SEQUENCE = 1133;
constexpr int IDC_DESELECT_ALL = 1289;
constexpr int IDC_DUPLICATE_ITEM = 1070;
constexpr int IDC_COPY_LIST = 1130;
constexpr int IDC_INSERT_SEQUENCE = 1135;
constexpr int IDC_SAVE_SELECTION = 1134;
constexpr int IDC_APPEND_COPIES = 1071;
constexpr int IDC_EDITOR_OK = 1136;
constexpr int ID_PRESELECTION = 1294;  // a command without a control

constexpr UINT IDD_FILTER_TESTS = 9028;
constexpr int IDC_FILTER_ACTIVE = 1067;
constexpr int IDC_FILTER_BACK = 1317;
constexpr int IDC_FILTER_OUT = 1316;
constexpr int IDC_FILTER_INACTIVE = 1315;
// The category ids are not listed in numeric order and 1301 is not among them, so no index can be
// computed from the first.
constexpr int IDC_CATEGORY_AUX = 1302;
constexpr int IDC_CATEGORY_AUDIO = 1300;
constexpr int IDC_CATEGORY_ADDONS = 1303;
constexpr int IDC_CATEGORY_BLUETOOTH = 1304;
constexpr int IDC_FILTER_OK = 1136;

constexpr UINT IDD_COMMON_SETTINGS = 9001;
// Equal to the template id IDD_CONF_TEXT_EXPORT, which does no harm: templates and controls are
// numbered separately.
constexpr int IDC_COMMON_PICTURE = 9002;
constexpr int IDC_COMMON_CHANNEL = 1287;
constexpr int IDC_COMMON_SKIP_CHANNEL = 1090;
constexpr int IDC_COMMON_INPUT_ATT = 7012;
constexpr int IDC_COMMON_OUTPUT_ATT = 7013;
constexpr int IDC_COMMON_SKIP_ATT = 1088;
constexpr int IDC_COMMON_RF1 = 11007;
constexpr int IDC_COMMON_RF2 = 11008;
constexpr int IDC_COMMON_SKIP_CONNECTOR = 1089;

// Barcode reader settings; the radio group in the order of its index.
constexpr UINT IDD_SCANNER_CONFIG = 9006;
// The group's first button has the highest of the three numbers, so subtracting it gives no index:
// the shortcut button is index 2, yet 1345 - 1346 is -1. The index comes from the button's place
// in the template.
constexpr int IDC_BARCODE_ADDRESS = 1346;
constexpr int IDC_BARCODE_SEQUENCE = 1344;
constexpr int IDC_BARCODE_SHORTCUT = 1345;
constexpr int IDC_BARCODE_PART = 1347;
constexpr int IDC_BARCODE_START = 7014;
constexpr int IDC_BARCODE_LENGTH = 1127;
constexpr int IDC_BARCODE_TITLE = 1128;
constexpr int IDC_BARCODE_WAITS = 1090;

// The Start command's barcode prompt and its "No Sequence found".
constexpr UINT IDD_SCANNER_INPUT = 9005;
constexpr int IDC_SCANNER_CODE = 1125;
constexpr UINT IDD_NON_INI_SEQUENCE = 9016;
constexpr int IDC_NON_INI_CODE = 1219;
// Shares 7017 with IDC_LIST_SECTION of the list configuration dialog.
constexpr int IDC_NON_INI_SECTION = 7017;
constexpr int IDC_NON_INI_SEQUENCES = 1218;
constexpr int IDC_NON_INI_ACCEPT = 1190;

}  // namespace dlgids
