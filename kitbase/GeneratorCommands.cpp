#include "kitbase/GeneratorCommands.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kitbase {
namespace {

// A level to one decimal as "%.1f" writes it (the double's exact value
// rounded, a tie to the even tenth), for the levels a generator is given;
// the end of the digits written to out, or nullptr for a value left to the
// general conversion (one that is no finite number, or too large for its
// tenths to be counted exactly in a double). A sweep sends a level with
// every frequency, and the general conversion takes several times as long.
char* WriteTenths(double level, char* out) {
    if (!(std::fabs(level) < 1e14)) return nullptr;
    const double tenths = level * 10.0;
    // What rounding the product left off, exactly. It can carry the exact
    // product past a halfway point only where the rounded product lies on
    // one: elsewhere the halfway points are whole steps of the product's
    // precision away, and the rest is at most half of one.
    const double rest = std::fma(level, 10.0, -tenths);
    double rounded = std::nearbyint(tenths);
    if (std::fabs(tenths - rounded) == 0.5 && rest != 0.0) rounded = rest > 0.0 ? tenths + 0.5 : tenths - 0.5;
    const auto magnitude = static_cast<uint64_t>(std::fabs(rounded));
    char* p = out;
    if (std::signbit(level)) *p++ = '-';
    p = std::to_chars(p, p + 20, magnitude / 10).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + magnitude % 10);
    return p;
}

}  // namespace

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
    const char* end = WriteTenths(level, number);
    if (!end) end = std::to_chars(number, number + sizeof number, level, std::chars_format::fixed, 1).ptr;
    constexpr std::ptrdiff_t kWidth = 3;
    std::string command = "POW ";
    if (end - number < kWidth) command.append(static_cast<size_t>(kWidth - (end - number)), ' ');
    command.append(number, static_cast<size_t>(end - number)).append(";*OPC?");
    return command;
}

}  // namespace kitbase
