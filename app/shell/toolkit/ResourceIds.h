// Window, command and control ids of the program's windows. Dialogs and
// controls are built in code; each carries the id it has in the program's
// resources, so a test finds a control by its id.
#pragma once

// ---- menus, toolbars, icons, pictures ----
constexpr int IDR_MAINFRAME = 128;            // main menu, icon, menu icon list
constexpr int IDR_MAINFRAME_SEQUENCES = 129;  // menu with the sequence file commands; main toolbar
constexpr int IDR_HISTORY_TOOLBAR = 174;
constexpr int IDB_DUT_PICTURE = 165;          // built-in picture of the DUT
constexpr int IDB_HINT_PICTURE = 29000;       // built-in hint picture
constexpr int IDR_HEADER_PICTURE = 143;       // built-in report header picture

// ---- standard commands ----
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP = 57670;
constexpr int ID_CONTEXT_HELP = 57671;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int AFX_IDW_TOOLBAR = 59392;
constexpr int AFX_IDW_STATUS_BAR = 59393;

// ---- the program's commands ----
constexpr int ID_SEQUENCE_LOAD = 32773;
constexpr int ID_SEQUENCE_SAVE = 32774;
constexpr int ID_RUN_START = 32775;
constexpr int ID_RUN_STOP = 32776;
constexpr int ID_RUN_PAUSE = 32777;
constexpr int ID_RUN_STEP = 32778;
constexpr int ID_CONFIG_REPORT = 32779;
constexpr int ID_CONFIG_TESTS = 32780;
constexpr int ID_CONFIG_REMOTE = 32781;
constexpr int ID_CONFIG_PASSWORD = 32783;
constexpr int ID_CONFIG_AUX_GPIB1 = 32791;
constexpr int ID_CONFIG_AUX_RS232 = 32792;
constexpr int ID_CONFIG_AUX_GPIB2 = 32793;
constexpr int ID_ZOOM_200 = 32794;
constexpr int ID_ZOOM_150 = 32795;
constexpr int ID_ZOOM_133 = 32796;
constexpr int ID_ZOOM_NORMAL = 32797;
constexpr int ID_ZOOM_75 = 32798;
constexpr int ID_ZOOM_66 = 32799;
constexpr int ID_ZOOM_50 = 32800;
constexpr int ID_ZOOM_IN = 32801;
constexpr int ID_ZOOM_OUT = 32802;
constexpr int ID_EXPORT_TEXT = 32803;
constexpr int ID_EXPORT_EXCEL = 32804;
constexpr int ID_EXPORT_WORD = 32805;
constexpr int ID_OPTION_LOCAL_LOCKOUT = 32807;
constexpr int ID_INSTALLED_TESTITEMS = 32809;
constexpr int ID_DEMO_MODE = 32812;
constexpr int ID_VIEW_ONLY_SUMMARY = 32817;
constexpr int ID_VIEW_ONLY_FAILED = 32818;
constexpr int ID_VIEW_NO_ANNEX = 32819;
constexpr int ID_CONFIG_TEXT_EXPORT = 32823;
constexpr int ID_VIEW_COMPRESSED = 32824;
constexpr int ID_VIEW_NO_LIMITS = 32825;
constexpr int ID_VIEW_ONLY_PF = 32826;
constexpr int ID_CONFIG_PF_INDICATION = 32827;
constexpr int ID_CONFIG_DIRECTORIES = 32829;
constexpr int ID_CONFIG_BARCODE = 32831;
constexpr int ID_CONFIG_AUX_GPIB3 = 32833;    // ports 3 to 10: 32833 to 32840
constexpr int ID_EXPORT_HTML = 32843;
constexpr int ID_EXPORT_XML = 32845;
constexpr int ID_SHOW_YIELD = 32848;
constexpr int ID_RESET_YIELD = 32849;
constexpr int ID_CONFIG_SOFTKEY = 32853;
constexpr int ID_ACTION_SOFTKEY = 32855;
constexpr int ID_CONFIG_SEQUENCE_LIST = 32858;
constexpr int ID_OPTION_XML_FILES = 32866;
constexpr int ID_VIEW_FILTER = 32867;
constexpr int ID_OPTION_WAIT_BARCODE = 32868;
constexpr int ID_OPTION_WAIT_USER = 32869;
constexpr int ID_VIEW_REDUCED_SPACING = 32875;
constexpr int ID_VIEW_HEADER_FIRST_PAGE = 32876;
constexpr int ID_REPORT_HISTORY1 = 32889;     // 32889 to 32908
constexpr int ID_SHOW_HISTORY_TOOLBAR = 32911;
constexpr int ID_CONFIG_WINDOW_STYLE = 32912;
constexpr int ID_CONFIG_LE_DEVICE = 32913;
constexpr int ID_REPORT_REFRESH = 139;

// ---- main frame ----
constexpr int ID_SEQUENCE_COMBO = 102;
constexpr int ID_SOFTKEY_BUTTON = 104;
constexpr int ID_INDICATOR_CLOCK = 2005;
constexpr int ID_INDICATOR_RUN = 2006;
constexpr int ID_RUN_PROGRESS = 2007;
constexpr int ID_INDICATOR_COUNTS = 2008;
constexpr int ID_INDICATOR_YIELD = 2009;
constexpr int FRAME_TIMER_ID = 2;
constexpr int IDC_REPORT_VIEW = 59648;        // the frame's first pane

// ---- dialogs and their controls ----
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDC_VERSION_PROGRAM = 1096;
constexpr int IDC_VERSION_SHEETPORT = 1098;
constexpr int IDC_VERSION_PROSEPORT = 1099;
constexpr int IDC_VERSION_FLATPORT = 1100;
constexpr int IDC_VERSION_TAGPORT = 1101;
constexpr int IDC_VERSION_WEBPORT = 1102;
constexpr int IDC_CAPTION_MAIN = 1376;
constexpr int IDC_CAPTION_DLLS = 1377;
constexpr int IDC_VERSION_IMAGELIB = 1378;
constexpr int IDC_LANGUAGE_COMBO = 1381;
constexpr int IDC_ABOUT_ICON = 1383;
constexpr int IDC_LANGUAGE_LABEL = 1384;

constexpr int IDD_OPERATOR_MESSAGE = 147;
constexpr int IDD_OPERATOR_MESSAGE2 = 166;
constexpr int IDD_HINT_PICTURE = 151;
constexpr int IDD_GRAPHICS_COPY = 172;
constexpr int IDC_MESSAGE_TEXT = 1076;
constexpr int IDC_DUT_PICTURE = 1215;
constexpr int IDC_HINT_PICTURE = 1073;
constexpr int IDC_COPY_CLIPBOARD = 1322;
constexpr int IDC_COPY_FILE = 1323;

// Menu and toolbar items carry ids below 0x7FFF: a command at or above it
// is moved down by 0x7000 for its item and back for its handler.
constexpr int MenuId(int command) { return command >= 0x7FFF ? command - 0x7000 : command; }
constexpr int CommandOf(int menuId) { return menuId >= 0x0FFF ? menuId + 0x7000 : menuId; }
