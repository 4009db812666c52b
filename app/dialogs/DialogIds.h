// Template and control ids of the program's own template dialogs.
#pragma once

#include "platform/wintypes.h"

namespace dlgids {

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

}  // namespace dlgids
