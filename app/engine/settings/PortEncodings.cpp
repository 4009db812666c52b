/*
 * Converts serial-port parameters between their stored values and radio button indexes, with a
 * pair of functions for each parameter. Unknown input on either side falls to a fixed choice, so a
 * trip through a dialog can change a value: 9 data bits show as index 3 and come back as 8.
 */
#include "app/engine/settings/PortEncodings.h"

#include <iterator>

namespace portenc {
namespace {

// The position in this list is the button index. The two defaults below are positions too, so a
// rate inserted before them shifts their meaning.
constexpr uint32_t kBauds[] = {110, 300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr int kBaudCount = static_cast<int>(std::size(kBauds));
constexpr int kInstrumentDefaultBaud = 7;  // 19200
constexpr int kAuxDefaultBaud = 10;        // 115200

// The fallback is an index, not a rate: 14400 on the instrument port gives 7, which reads back as
// 19200.
int BaudToIndex(uint32_t baud, int fallback) {
    for (int i = 0; i < kBaudCount; ++i)
        if (kBauds[i] == baud) return i;
    return fallback;
}

// The fallback is used as a subscript without a check, so it must itself lie within the list.
uint32_t IndexToBaud(int index, int fallback) { return kBauds[index >= 0 && index < kBaudCount ? index : fallback]; }

}  // namespace

int ComPortToIndex(int port) { return port >= 2 && port <= 8 ? port - 1 : 0; }
int IndexToComPort(int index) { return index >= 1 && index <= 7 ? index + 1 : 1; }

int InstrumentBaudToIndex(uint32_t baud) { return BaudToIndex(baud, kInstrumentDefaultBaud); }
uint32_t IndexToInstrumentBaud(int index) { return IndexToBaud(index, kInstrumentDefaultBaud); }
int AuxBaudToIndex(uint32_t baud) { return BaudToIndex(baud, kAuxDefaultBaud); }
uint32_t IndexToAuxBaud(int index) { return IndexToBaud(index, kAuxDefaultBaud); }

int DataBitsToIndex(int bits) { return bits >= 5 && bits <= 7 ? bits - 5 : 3; }
int IndexToDataBits(int index) { return index >= 0 && index <= 2 ? index + 5 : 8; }

int StopBitsToIndex(int stored) {
    switch (stored) {
        case 15: return 1;
        case 2:
        case 20: return 2;
        default: return 0;
    }
}

int IndexToStopBits(int index) {
    switch (index) {
        case 1: return 15;
        case 2: return 2;
        default: return 1;
    }
}

int ParityToIndex(int parity) { return parity >= 1 && parity <= 3 ? parity : 0; }
int IndexToParity(int index) { return index >= 1 && index <= 3 ? index : 0; }

int ProtocolToIndex(int protocol) {
    switch (protocol) {
        case 1: return 0;
        case 0: return 2;
        // Stored 2 and unknown values share this case, so 7 shows as index 1 and is written back
        // as 2.
        default: return 1;
    }
}

int IndexToProtocol(int index) {
    switch (index) {
        case 0: return 1;
        case 2: return 0;
        default: return 2;
    }
}

int TerminationToIndex(int termination) {
    switch (termination) {
        case 13: return 0;
        case 10: return 1;
        case -3: return 2;
        case 0: return 3;
        case -1: return 4;
        // Takes -4 and every unlisted value; 99 becomes index 5 and returns as -4.
        default: return 5;
    }
}

int IndexToTermination(int index) {
    switch (index) {
        case 0: return 13;
        case 1: return 10;
        case 2: return -3;
        case 3: return 0;
        case 4: return -1;
        default: return -4;
    }
}

}  // namespace portenc
