// The auxiliary signal generator's commands that the interferer items build
// alike: the reset, the command set of its digital modulation, and the
// interferer's frequency and level.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"

namespace kitbase {

// The generators named exactly "Tavrin" (case and blanks included) take
// their digital modulation through their own DM commands; every other
// through its baseband.
bool SpeaksDm(const CString& deviceName);
// What a DM command starts with: "" for the DM command set, "BB:" for the
// baseband's.
const char* DmPrefix(bool dm);

// The status cleared and the device reset in one message, the external
// reference where asked for, then the identification query.
std::vector<std::string> GeneratorResetCommands(bool externalSync);

// The interferer's frequency in whole MHz, and its level awaiting completion.
std::string InterfererFrequencyCommand(int megahertz);
std::string InterfererLevelCommand(double level);

}  // namespace kitbase
