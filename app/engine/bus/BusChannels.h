// Constants of the bus exchange: its channels, the reply forms of a serial
// port, the reply buffer and the status bits. (The option bits are in
// app/engine/settings/AppSettings.h.)
#pragma once

#include "platform/wintypes.h"

// The channel a step serves (CTelvanoApp::m_nActiveChannel): exactly one
// per step, or 0.
enum ChannelBits : int {
    CHANNEL_MAIN_GPIB = 1,
    CHANNEL_MAIN_RS232 = 2,
    CHANNEL_AUX1_GPIB = 4,
    CHANNEL_AUX2_GPIB = 8,
    CHANNEL_AUX_RS232 = 16,
    CHANNEL_LE = 32,
};

// SerialPortConfig::m_nTermination values that are no reply end character.
constexpr int TERMINATION_MODEM = -1;   // modem-like replies ("OK\r", "CONNECT 9600\r", …)
constexpr int TERMINATION_CRLF = -3;    // commands end with CR LF, replies with LF
constexpr int TERMINATION_HCI = -4;     // binary HCI packets of the UART transport

// The reply buffer of the exchange; a reply keeps room for a closing zero byte.
constexpr int RECEIVE_BUFFER_SIZE = 65535;
constexpr int MAX_REPLY_BYTES = RECEIVE_BUFFER_SIZE - 1;

// Status word bits of a GPIB call and of a serial poll.
constexpr int GPIB_STATUS_ERROR = 0x8000;
constexpr int GPIB_STATUS_TIMEOUT = 0x4000;
constexpr int GPIB_STATUS_END = 0x2000;
constexpr int GPIB_POLL_MESSAGE_AVAILABLE = 0x10;

// CTelvanoApp::m_dwCommError after a failed serial read.
constexpr DWORD COMM_READ_FAILED = 0x8000;
