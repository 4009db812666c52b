// Messages of the instrument connections and the bus exchange (the
// program's string table).
#pragma once

#include "platform/wintypes.h"

namespace connstr {

constexpr UINT IDS_GPIB_INIT_MESTOR = 9;
constexpr UINT IDS_GPIB_INIT_AUX1 = 10;
constexpr UINT IDS_GPIB_INIT_AUX2 = 11;
constexpr UINT IDS_GPIB_WRITE_MESTOR = 12;
constexpr UINT IDS_GPIB_WRITE_AUX1 = 13;
constexpr UINT IDS_GPIB_WRITE_AUX2 = 14;
constexpr UINT IDS_GPIB_READ_AUX1 = 20;
constexpr UINT IDS_GPIB_READ_MESTOR = 21;
constexpr UINT IDS_GPIB_READ_AUX2 = 22;
constexpr UINT IDS_SERIAL_INIT_MESTOR = 23;
constexpr UINT IDS_SERIAL_INIT_AUX = 24;
constexpr UINT IDS_SERIAL_READ_MESTOR = 25;
constexpr UINT IDS_SERIAL_READ_AUX = 26;
constexpr UINT IDS_SERIAL_WRITE_MESTOR = 9987;
constexpr UINT IDS_GPIB_INIT_AUX3 = 56;   // 56 to 63: auxiliary GPIB ports 3 to 10
constexpr UINT IDS_BINARY_NEEDS_MODEM_OR_HCI = 64;
constexpr UINT IDS_SERIAL_NOT_ENABLED = 99;
constexpr UINT IDS_AUX_DEVICE_UNKNOWN = 148;
constexpr UINT IDS_AUX_DEVICE_DISABLED = 149;
constexpr UINT IDS_BINARY_COMMAND_INVALID = 1801;
constexpr UINT IDS_REPLY_TOO_LONG = 1802;
// The line under a GPIB device's opening error: its name, address and why
// (%s each), and for an auxiliary port, GPIB or serial, where to switch it
// off (%s the port's menu text).
constexpr UINT IDS_GPIB_DEVICE_FAILED = 1803;
constexpr UINT IDS_AUX_SWITCH_OFF = 1804;
constexpr UINT IDS_GPIB_NO_ADAPTER = 1805;
// Under it, for a port with a name: the items that name it as their
// generator (%s the name) cannot test without it.
constexpr UINT IDS_GPIB_AUX_NEEDED_BY = 1806;
// Under message 99, for the auxiliary serial port switched off: its COM
// number (%u) and the menu entry that switches it on (%s).
constexpr UINT IDS_AUX_SERIAL_OFF = 1807;
// Under message 149, for an auxiliary GPIB port switched off: its number
// (%i), the address of its instrument (%s) and the menu entry that switches
// it on (%s).
constexpr UINT IDS_AUX_GPIB_OFF = 1808;

}  // namespace connstr
