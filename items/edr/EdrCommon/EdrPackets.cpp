#include "items/edr/EdrCommon/EdrPackets.h"

namespace edr {

const char* TestModeWord(int32_t scenario) { return scenario == 0 ? "TXT" : scenario == 1 ? "LBT" : nullptr; }

CString PacketTypeCommand(const char* modeWord, int packet) {
    CString command;
    command.Format("PROC:SSIG:TMOD:%s:PTYP %s", modeWord, kPacket[packet].testerWord);
    return command;
}

CString PacketLengthCommand(const char* modeWord, int packet, uint32_t length, bool awaitCompletion) {
    CString command;
    // Formatted as the tester's signed integer, as the block has always been sent.
    command.Format("PROC:SSIG:TMOD:%s:LOTS:%s %i%s", modeWord, kPacket[packet].testerWord, static_cast<int>(length),
                   awaitCompletion ? ";*OPC?" : "");
    return command;
}

}  // namespace edr
