#include "kitbase/GeneratorCommands.h"

#include <charconv>
#include <cstddef>


namespace kitbase {

bool SpeaksDm(const CString& deviceName) { return deviceName == "Tavrin"; }

const char* DmPrefix(bool dm) { return dm ? "" : "BB:"; }

std::vector<std::string> GeneratorResetCommands(bool externalSync) {
    std::vector<std::string> commands{"*CLS;*RST"};
    if (externalSync) commands.emplace_back("SOUR:ROSC:SOUR EXT");
    commands.emplace_back("*IDN?");
    return commands;
}

// Both are sent once per frequency of a sweep, so they are put together
// without a format; the numbers read as "%i" and "%3.1f" write them.
std::string InterfererFrequencyCommand(int megahertz) {
    char number[16];
    const char* end = std::to_chars(number, number + sizeof number, megahertz).ptr;
    std::string command = "FREQ ";
    command.append(number, static_cast<size_t>(end - number)).append(" MHZ");
    return command;
}

std::string InterfererLevelCommand(double level) {
    // Room for the whole digits of the largest double.
    char number[320];
    const char* end = std::to_chars(number, number + sizeof number, level, std::chars_format::fixed, 1).ptr;
    constexpr std::ptrdiff_t kWidth = 3;
    std::string command = "POW ";
    if (end - number < kWidth) command.append(static_cast<size_t>(kWidth - (end - number)), ' ');
    command.append(number, static_cast<size_t>(end - number)).append(";*OPC?");
    return command;
}

}  // namespace kitbase
