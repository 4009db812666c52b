// The serial-port parameters as the settings keep them (values) and as the
// port dialogs show them (the index of a radio button in its group). Every
// stored value maps to some index, so a damaged or foreign setting shows the
// first or default choice instead of none.
#pragma once

#include <cstdint>

namespace portenc {

// COM port of the instrument: COM 2 to 8 are indexes 1 to 7, anything
// else (COM 1 included) index 0; back, index 0 or an unknown one is COM 1.
int ComPortToIndex(int port);
int IndexToComPort(int index);

// Baud rates: 110, 300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600,
// 115200 are indexes 0 to 10. A rate outside the list shows as 19200 on the
// instrument port and as 115200 on the auxiliary one.
int InstrumentBaudToIndex(uint32_t baud);
uint32_t IndexToInstrumentBaud(int index);
int AuxBaudToIndex(uint32_t baud);
uint32_t IndexToAuxBaud(int index);

// Data bits 5, 6, 7, 8 are indexes 0 to 3 (anything else 8).
int DataBitsToIndex(int bits);
int IndexToDataBits(int index);

// Stop bits: one (stored 1 or 10), one and a half (15), two (2 or 20) are
// indexes 0 to 2; written back as 1, 15 and 2, the form the port opener reads.
int StopBitsToIndex(int stored);
int IndexToStopBits(int index);

// Parity none, even, odd, mark: stored and shown alike (anything else none).
int ParityToIndex(int parity);
int IndexToParity(int index);

// Handshake, shown in the order Xon/Xoff, Cts/Rts, None; stored as 1
// Xon/Xoff, 2 hardware, 0 none.
int ProtocolToIndex(int protocol);
int IndexToProtocol(int index);

// Reply end of the auxiliary port, shown in the order CR, LF, CR+LF, NULL,
// modem-like, HCI; stored as 13, 10, -3, 0, -1, -4.
int TerminationToIndex(int termination);
int IndexToTermination(int index);

}  // namespace portenc
