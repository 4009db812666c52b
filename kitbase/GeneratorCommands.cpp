#include "kitbase/GeneratorCommands.h"

#include "platform/numbers.h"

namespace kitbase {

bool SpeaksDm(const CString& deviceName) { return deviceName == "Tavrin"; }

const char* DmPrefix(bool dm) { return dm ? "" : "BB:"; }

std::vector<std::string> GeneratorResetCommands(bool externalSync) {
    std::vector<std::string> commands{"*CLS;*RST"};
    if (externalSync) commands.emplace_back("SOUR:ROSC:SOUR EXT");
    commands.emplace_back("*IDN?");
    return commands;
}

std::string InterfererFrequencyCommand(int megahertz) { return platform::FormatCString("FREQ %i MHZ", megahertz); }

std::string InterfererLevelCommand(double level) { return platform::FormatCString("POW %3.1f;*OPC?", level); }

}  // namespace kitbase
