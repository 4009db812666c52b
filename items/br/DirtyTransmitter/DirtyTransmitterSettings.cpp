/*
 * Turns the impaired-transmitter settings into default values, tester commands and report lines.
 * LoadDefaults fills the mode and both groups from the constant tables below; Commands and
 * ReportLines only read them and return their text in sending or printing order. Both choose by
 * the same two inputs, the mode and the packet class, and both read a drift switch through
 * DriftOn, so the report shows the drift state that was sent. Nothing is kept between calls.
 */
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"

#include <cstdarg>

#include "platform/numbers.h"
#include "platform/strtable.h"

namespace dirtytx {
namespace {

// One row of the default user table; the initializers below rely on this field order, with kHz
// first and ppm last.
struct BasicRateSet {
    double frequencyOffset;
    double modulationIndex;
    double symbolError;
};
// Row k - 1 becomes set k. The size comes from kBasicRateSets, so a surplus row fails to compile,
// while a missing one would quietly become a set of zeros.
constexpr BasicRateSet kBasicRateTable[kBasicRateSets] = {
    {75, 0.28, -20}, {14, 0.30, -20}, {-2, 0.29, 20},  {1, 0.32, 20},   {39, 0.33, 20},
    {0, 0.34, -20},  {-42, 0.29, -20}, {74, 0.31, -20}, {-19, 0.28, -20}, {-75, 0.35, 20},
};
struct EdrSet {
    double frequencyOffset;
    double symbolError;
};
constexpr EdrSet kEdrTable[kEdrSets] = {{0, 0}, {65, 20}, {-65, -20}};

// Serves the single values only; the user table brings its own index for each set.
constexpr double kDefaultModulationIndex = 0.32;

const char* OnOff(int32_t drift) { return DriftOn(drift) ? "ON" : "OFF"; }

// Declared apart from its definition to carry the printf check: the format is parameter 2 and its
// arguments start at 3.
void AddF(std::vector<std::string>& out, const char* format, ...) TV_PRINTF(2, 3);
void AddF(std::vector<std::string>& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Room for one command with its terminator; "CONF:MSIG:UTDTX:SET10:FOFF -75.00", for example,
    // takes 33 characters.
    char text[128];
    platform::FormatCV(text, sizeof text, format, args);
    va_end(args);
    out.emplace_back(text);
}

// The format comes from the string table at run time, so the compiler cannot check it: the
// placeholders of each text must match the arguments passed here in number, order and type.
CString Formatted(HINSTANCE module, UINT id, auto... args) {
    CString text;
    text.Format(platform::LoadString(module, id), args...);
    return text;
}

}  // namespace

void LoadDefaults(int32_t& mode, BasicRateGroup& basicRate, EdrGroup& edr) {
    mode = kOff;
    basicRate.nSingleDrift = 0;
    basicRate.dSingleFrequencyOffset = 0.0;
    basicRate.dSingleModulationIndex = kDefaultModulationIndex;
    basicRate.dSingleSymbolError = 0.0;
    basicRate.nTableDrift = 0;
    // Starts at 1 because element 0 of the block's tables is unused: set 1 takes row 0, which is
    // 75 kHz, 0.28 and -20 ppm.
    for (int k = 1; k <= kBasicRateSets; ++k) {
        basicRate.adTableFrequencyOffset[k] = kBasicRateTable[k - 1].frequencyOffset;
        basicRate.adTableModulationIndex[k] = kBasicRateTable[k - 1].modulationIndex;
        basicRate.adTableSymbolError[k] = kBasicRateTable[k - 1].symbolError;
    }
    edr.nSingleDrift = 0;
    edr.dSingleFrequencyOffset = 0.0;
    edr.dSingleSymbolError = 0.0;
    // The one drift switch that starts on; the other three start off.
    edr.nTableDrift = 1;
    for (int k = 1; k <= kEdrSets; ++k) {
        edr.adTableFrequencyOffset[k] = kEdrTable[k - 1].frequencyOffset;
        edr.adTableSymbolError[k] = kEdrTable[k - 1].symbolError;
    }
}

std::vector<std::string> Commands(int32_t mode, bool edrPacket, const BasicRateGroup& br, const EdrGroup& edr,
                                  const char* otherMode) {
    // The scope leads the list in every mode, so the result is never empty.
    std::vector<std::string> out{"CONF:MSIG:DTX:SCOP RXQ"};
    switch (mode) {
    case kOff: out.emplace_back("CONF:MSIG:DTX OFF"); break;
    case kTesterTable: out.emplace_back("CONF:MSIG:DTX STAB"); break;
    case kUserTable:
        out.emplace_back("CONF:MSIG:DTX UTAB");
        if (edrPacket) {
            AddF(out, "CONF:MSIG:EUTD:FDR %s", OnOff(edr.nTableDrift));
            for (int k = 1; k <= kEdrSets; ++k)
                AddF(out, "CONF:MSIG:EUTDTX:SET%i:FOFF %3.2f", k, edr.adTableFrequencyOffset[k]);
            for (int k = 1; k <= kEdrSets; ++k)
                AddF(out, "CONF:MSIG:EUTDTX:SET%i:STER %3.1f", k, edr.adTableSymbolError[k]);
        } else {
            // A basic-rate user table is sent column by column, not set by set: after scope, mode
            // and drift come ten commands for each of three columns, 33 in all. The EDR branch has
            // two columns of three sets and gives 9.
            AddF(out, "CONF:MSIG:UTDTX:FDR %s", OnOff(br.nTableDrift));
            for (int k = 1; k <= kBasicRateSets; ++k)
                AddF(out, "CONF:MSIG:UTDTX:SET%i:MIND %3.2f", k, br.adTableModulationIndex[k]);
            for (int k = 1; k <= kBasicRateSets; ++k)
                AddF(out, "CONF:MSIG:UTDTX:SET%i:FOFF %3.2f", k, br.adTableFrequencyOffset[k]);
            for (int k = 1; k <= kBasicRateSets; ++k)
                AddF(out, "CONF:MSIG:UTDTX:SET%i:STER %3.1f", k, br.adTableSymbolError[k]);
        }
        break;
    case kSingleValues:
        out.emplace_back("CONF:MSIG:DTX SING");
        if (edrPacket) {
            // Single values go out with two decimals for the symbol error too, where the table
            // commands use one: -20 becomes "-20.00" here and "-20.0" there.
            AddF(out, "CONF:MSIG:ESDTX:FOFF %3.2f", edr.dSingleFrequencyOffset);
            AddF(out, "CONF:MSIG:ESDTX:STER %3.2f", edr.dSingleSymbolError);
            AddF(out, "CONF:MSIG:ESDTX:FDR %s", OnOff(edr.nSingleDrift));
        } else {
            AddF(out, "CONF:MSIG:SDTX:MIND %3.2f", br.dSingleModulationIndex);
            AddF(out, "CONF:MSIG:SDTX:FOFF %3.2f", br.dSingleFrequencyOffset);
            AddF(out, "CONF:MSIG:SDTX:STER %3.2f", br.dSingleSymbolError);
            AddF(out, "CONF:MSIG:SDTX:FDR %s", OnOff(br.nSingleDrift));
        }
        break;
    default:
        if (otherMode) out.emplace_back(otherMode);
        break;
    }
    return out;
}

std::vector<CString> ReportLines(HINSTANCE module, const ReportTextIds& ids, const char* loopback, const char* modeText,
                                 int32_t mode, bool edrPacket, const BasicRateGroup& br, const EdrGroup& edr) {
    std::vector<CString> lines{Formatted(module, ids.first, loopback, modeText)};
    // Only these two modes have values of the user's to list; any other mode, including one out of
    // range, reports the first line alone. Below this point, not being a table means single
    // values.
    if (mode != kUserTable && mode != kSingleValues) return lines;
    const bool table = mode == kUserTable;
    // The words of the drift line are the same in every language.
    const int32_t drift = edrPacket ? (table ? edr.nTableDrift : edr.nSingleDrift)
                                    : (table ? br.nTableDrift : br.nSingleDrift);
    lines.push_back(Formatted(module, ids.drift, DriftOn(drift) ? "On" : "Off"));
    if (table && edrPacket) {
        lines.push_back(platform::LoadString(module, ids.edrTableHeader));
        for (int k = 1; k <= kEdrSets; ++k)
            lines.push_back(Formatted(module, ids.edrTableSet, k, edr.adTableFrequencyOffset[k], edr.adTableSymbolError[k]));
    } else if (table) {
        lines.push_back(platform::LoadString(module, ids.basicTableHeader));
        // One line per set, so a basic-rate table gives 13 lines with the three above it, and an
        // EDR table 6. Frequency offset comes before modulation index here, the reverse of the
        // command order.
        for (int k = 1; k <= kBasicRateSets; ++k)
            lines.push_back(Formatted(module, ids.basicTableSet, k, br.adTableFrequencyOffset[k],
                                      br.adTableModulationIndex[k], br.adTableSymbolError[k]));
    } else if (edrPacket) {
        lines.push_back(platform::LoadString(module, ids.edrSingleHeader));
        lines.push_back(Formatted(module, ids.edrSingleValues, edr.dSingleFrequencyOffset, edr.dSingleSymbolError));
    } else {
        lines.push_back(platform::LoadString(module, ids.basicSingleHeader));
        lines.push_back(Formatted(module, ids.basicSingleValues, br.dSingleFrequencyOffset, br.dSingleModulationIndex,
                                  br.dSingleSymbolError));
    }
    return lines;
}

}  // namespace dirtytx
