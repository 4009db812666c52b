// Template and control ids of the port dialogs: the remote port with its
// serial line, the auxiliary serial and GPIB ports, and the LE device.
#pragma once

#include "platform/wintypes.h"

namespace portids {

// Serial line groups, shared by the remote port's serial dialog and the
// auxiliary serial port (first control of each radio group).
constexpr int IDC_BAUD_110 = 1002;   // 1002 to 1009, then 1050 to 1052
constexpr int IDC_BAUD_38400 = 1050;
constexpr int IDC_BAUD_57600 = 1051;
constexpr int IDC_BAUD_115200 = 1052;
constexpr int IDC_DATA_BITS_5 = 1010;  // to 1013
constexpr int IDC_STOP_BITS_1 = 1014;  // to 1016
constexpr int IDC_PARITY_NONE = 1018;  // to 1021
constexpr int IDC_PROTOCOL_XON = 1022; // to 1024

constexpr UINT IDD_REMOTE_RS232 = 1;

constexpr UINT IDD_CONF_REMOTE = 133;
constexpr int IDC_COM1 = 1025;  // 1025 to 1029, 1035, 1037, 1038
constexpr int IDC_COM6 = 1035;
constexpr int IDC_COM7 = 1037;
constexpr int IDC_COM8 = 1038;
constexpr int IDC_CONFIGURE_RS232 = 1030;
constexpr int IDC_GPIB_ACTIVATE = 1031;
constexpr int IDC_PRIMARY_ADDRESS = 1032;
constexpr int IDC_SEARCHING = 1033;
constexpr int IDC_REMOTE_TIMEOUT = 1034;
constexpr int IDC_SEARCH_STATUS = 1036;
constexpr int IDC_CARD_NI = 1039;
constexpr int IDC_CARD_SICL = 1040;
constexpr int IDC_SICL_INTERFACE = 1041;
constexpr int IDC_BOARD_INDEX = 1155;

constexpr UINT IDD_CONF_RS232_AUX = 130;
constexpr int IDC_TERM_CR = 1057;
constexpr int IDC_TERM_LF = 1058;
constexpr int IDC_TERM_CRLF = 1059;
constexpr int IDC_TERM_NULL = 1060;
constexpr int IDC_TERM_MODEM = 1061;
constexpr int IDC_TERM_HCI = 1062;
constexpr int IDC_AUX_NAME = 1063;
constexpr int IDC_AUX_ENABLE = 1064;
constexpr int IDC_AUX_TIMEOUT = 1034;
constexpr int IDC_AUX_COM = 1035;
constexpr int IDC_BYTE_DELAY = 1036;
constexpr int IDC_SEARCH_DELAY = 1037;
constexpr int IDC_SEARCH_AUTO = 1289;
constexpr int IDC_DELAYED_BYTES = 1290;
constexpr int IDC_AVAILABLE_PORTS = 1291;
constexpr int IDC_OPEN_ON_USE = 1293;

// The device the chosen COM number opens, in both serial port dialogs.
constexpr int IDC_COM_DEVICE = 1295;

constexpr UINT IDD_CONF_GPIB_AUX = 137;
constexpr int IDC_GPIB_AUX_EOS = 1043;
constexpr int IDC_GPIB_AUX_PRIMARY = 1060;
constexpr int IDC_GPIB_AUX_SECONDARY = 1061;
constexpr int IDC_GPIB_AUX_EOT = 1062;
constexpr int IDC_GPIB_AUX_NAME = 1063;
constexpr int IDC_GPIB_AUX_ENABLE = 1064;
constexpr int IDC_GPIB_AUX_TIMEOUT = 1034;

constexpr UINT IDD_CONF_LE_DEVICE = 182;
constexpr int IDC_LE_CONFIG_LIST = 1368;
constexpr int IDC_LE_NAME = 1369;
constexpr int IDC_LE_MODE_POPUP = 1359;  // mode radios in the order 1359, 1362, 1360, 1361
constexpr int IDC_LE_MODE_COM = 1362;
constexpr int IDC_LE_MODE_KUVO = 1360;
constexpr int IDC_LE_MODE_EXTERNAL = 1361;
constexpr int IDC_LE_CONFIGURE_COM = 1364;
constexpr int IDC_LE_CONFIGURE_EXTERNAL = 1365;
constexpr int IDC_LE_RESET_KUVO = 1387;
constexpr int IDC_LE_ENABLE = 1064;

constexpr UINT IDD_CONF_LE_MESTOR = 185;
constexpr int IDC_LE_PROTOCOL = 1373;
constexpr int IDC_LE_BAUD = 1325;
constexpr int IDC_LE_BITS = 1374;
constexpr int IDC_LE_STOP_BITS = 1375;
constexpr int IDC_LE_PARITY = 1329;
constexpr int IDC_LE_FLOW = 1330;
constexpr int IDC_LE_RESET_EUT = 1380;

constexpr UINT IDD_CONF_LE_EXTERNAL = 183;
constexpr int IDC_LE_TX_COMMAND = 1366;
constexpr int IDC_LE_TX_BROWSE = 1367;
constexpr int IDC_LE_RX_COMMAND = 1368;
constexpr int IDC_LE_RX_BROWSE = 1369;
constexpr int IDC_LE_END_COMMAND = 1370;
constexpr int IDC_LE_END_BROWSE = 1371;
constexpr int IDC_LE_DIRECTORY = 1372;
constexpr int IDC_LE_DIRECTORY_BROWSE = 1373;
constexpr int IDC_LE_SEARCH_PATTERN = 1385;
constexpr int IDC_LE_SEARCH_ACTIVE = 1386;

}  // namespace portids
