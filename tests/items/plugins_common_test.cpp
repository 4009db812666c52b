// What every plug-in owes the frame, as tables over the plug-ins: its
// registration, block sizes, defaults, keys in block order and their round
// trip through the parameter store and through sequence files of both forms;
// for the utility items also Cancel in the configuration dialog and a report
// that stops at its last section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "items/audio/LoopbackVoice/LoopbackVoiceBlocks.h"
#include "items/audio/SoundCheck/SoundCheckBlocks.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/br/BandEdges/BandEdgesBlocks.h"
#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "items/br/CarrierWander/CarrierWanderBlocks.h"
#include "items/br/InitialCarrierTol/InitialCarrierTolBlocks.h"
#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"
#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "items/br/OccupiedWidth/OccupiedWidthBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingBlocks.h"
#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderBlocks.h"
#include "items/lowenergy/LowDeviation/LowDeviationBlocks.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageBlocks.h"
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishBlocks.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelBlocks.h"
#include "items/lowenergy/LowSoundness/LowSoundnessBlocks.h"
#include "items/lowenergy/LowThreshold/LowThresholdBlocks.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"
#include "kitbase/ReportText.h"
#include "platform/dialog.h"
#include "platform/strtable.h"
#include "tests/exports/CommandOutput.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/SequenceFile.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

// One row of the tables below: what the parametrised tests expect of a plug-in, and the functions
// that fill its blocks. A new plug-in needs a row with exact byte sizes, its keys in the order in
// which the item stores them, and two fillers; unkeyed stays null unless a parameter field has no
// key.
struct PluginCase {
    // Used three ways: to look the item up, to name its scratch folder and to name the test
    // instance. It therefore has to be unique within its table and made of letters and digits, as
    // Google Test asks of instance names.
    const char* deliverable;
    // The name under which the item registers and which stands in the files. It may contain a
    // character such as the ampersand, which XML needs escaped.
    const char* name;
    // Compared with GetInitParamSize, so a field added to the block, or a change of its padding,
    // shows up here even if the keys stay the same.
    LONG paramSize;
    LONG measSize;
    // The whole list is compared in order with what SaveParameter stored: a missing, extra,
    // respelt or swapped key fails the test. Odd spellings such as "Lenght" or "Repition" are part
    // of the stored format and have to stay as they are.
    std::vector<const char*> paramKeys;
    // Expected after SaveMeasdata is called with the default parameters. For some items the keys
    // depend on those parameters, so this list need not hold for the varied block.
    std::vector<const char*> measKeys;
    // Fills a block with values other than the defaults.
    void (*vary)(Block& param);
    // Fills a measurement block with results (padding stays zero).
    void (*results)(Block& meas);
    // Copies into expected what a store round trip cannot carry (run state
    // without a key travels in binary files only).
    void (*unkeyed)(Block& expected, const Block& loaded) = nullptr;
};

// Writes value at a byte offset, with as many bytes as its type has. The type is deduced from the
// argument, so 2.5 writes the eight bytes of a double, while the calls that name uint32_t or
// int32_t fix the width themselves. The caller has to keep offset plus the size of T within the
// block.
template <class T>
void Put(Block& b, size_t offset, T value) {
    // memcpy makes no demand on alignment, so the offset need not suit the type.
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// Shows the bytes of a block as the item's own struct, so assignments through the reference change
// the block itself. T must be the struct of that very block, and the reference is good as long as
// the block is not resized.
template <class T>
T& As(Block& b) {
    return *reinterpret_cast<T*>(b.data());
}

// The read-only counterpart, needed by the unkeyed functions, which get the loaded block as const.
template <class T>
const T& As(const Block& b) {
    return *reinterpret_cast<const T*>(b.data());
}

// The rows of this table address their blocks by byte offset. They run through PluginTest and
// UtilityPluginTest, so a row added here also needs a configuration dialog, a report of one
// section and a simulator profile file.
const PluginCase kUtilityPlugins[] = {
    {"LinkTeardown", "Bluetooth Call Release", 24, 16,
     {"Free Resources", "Maximum Time", "Start Time"},
     {"Release Passed", "Release Executed", "Release Time"},
     [](Block& b) {
         // The offsets show the layout: a flag at 0, a double at 8 and another at 16, together 24
         // bytes. Bytes 1 to 7 are not written and keep what Defaults gave them, so they match
         // after loading into a second default block.
         b[0] = 1;
         Put(b, 8, 2.5);
         Put(b, 16, 123456.0);
     },
     [](Block& m) {
         // The release counts as executed but not as passed, so exchanging the two flag keys would
         // be seen. The time is negative and has to keep its sign in the text form too.
         m[0] = 0;
         m[1] = 1;
         Put(m, 8, -0.5);
     }},
    {"Wrapup", "Test End", 12, 276,
     {"Autosave Active", "Auto Close Dialog", "Close After Time", "NAN Counts As Failed"},
     {"Number of Passed Tests", "Number of Failed Tests", "Valid", "Serial Number", "Sequence Time",
      "Number of Tests with NAN"},
     [](Block& b) {
         // One flag goes to 0 and its neighbour to 1, then a 32-bit number follows at 4 and
         // another flag at 8. The bytes in between keep their defaults.
         b[0] = 0;
         b[1] = 1;
         Put<uint32_t>(b, 4, 7000);
         b[8] = 1;
     },
     [](Block& m) {
         // Two 32-bit counts at 0 and 4, a flag at 8 and the serial number right behind it at 9.
         // The last two 32-bit values stand at 268 and 272, which ends the block at 272 + 4 = 276
         // bytes.
         Put<int32_t>(m, 0, 41);
         Put<int32_t>(m, 4, 2);
         m[8] = 1;
         std::strcpy(reinterpret_cast<char*>(m.data() + 9), "00:1B:DC:0F:AB:12");
         // 4000000000 is above 2147483647, the largest signed 32-bit number, so a store or loader
         // that went through a signed value would not give it back. The same number serves this
         // purpose in many rows below.
         Put<uint32_t>(m, 268, 4000000000u);
         Put<int32_t>(m, 272, 3);
     }},
    {"Remarks", "Remark", 84, 255, {"Description", "Mode"}, {"Remark"},
     [](Block& b) {
         // The text field is cleared first because blocks are compared byte by byte: otherwise the
         // rest of a longer default text would stay behind the new terminator and take part in the
         // comparison. The number at 80 ends the block at 84 bytes.
         std::memset(b.data(), 0, 80);
         // The angle brackets, the ampersand and the quotes can be markup in XML. Unless they are
         // escaped on writing and restored on loading, the file is not well-formed or the text
         // comes back changed.
         std::strcpy(reinterpret_cast<char*>(b.data()), "Serial <check> & \"label\"");
         Put<int32_t>(b, 80, 2);
     },
     [](Block& m) { std::strcpy(reinterpret_cast<char*>(m.data()), "scratch on the case & <lid>"); }},
};

// The EDR test set's keys of a block without graphics and scan: per result
// group and statistic the values, Passed and Executed flags of the channels.
std::vector<const char*> HighratePerChannelKeys() {
    // The strings live in a function-local static, built once at the first call, because the table
    // keeps bare pointers into them. With an ordinary local vector the pointers would dangle as
    // soon as the function returned.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // The loops nest in the order of the keys: suffix fastest, then statistic, then quantity.
        // That gives 9 * 3 * 3 = 81 keys, starting with "Average Relative Power versus Channel"
        // and its Passed form. Swapping two loops would keep the set of keys but break the
        // comparison, which goes by order.
        for (const char* q : {"Relative Power", "GFSK Power", "DPSK Power", "CFS omega i", "CFS omega o",
                              "CFS omega i + omega o", "DEVM RMS", "DEVM Peak", "Guard Time"})
            for (const char* s : {"Average", "Minimum", "Maximum"})
                for (const char* suffix : {" versus Channel", " versus Channel Passed", " versus Channel Executed"})
                    k.push_back(std::string(s) + " " + q + suffix);
        return k;
    }();
    std::vector<const char*> texts;
    // keys is const, so the strings no longer move and the pointers stay good until the program
    // ends.
    for (const std::string& k : keys) texts.push_back(k.c_str());
    return texts;
}

// The basic-rate test set's keys of a block without graphics and scan: per
// quantity and statistic the values, Passed and Executed flags of the
// channels, then the bursts out of tolerance.
std::vector<const char*> BasicsuiteResultKeys() {
    // Ten quantities, three statistics and three suffixes make 90 keys, and the three burst counts
    // bring the list to 93. As in the function above, the static vector owns the text that the
    // table points to.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* q : {"Nominal Power", "Leakage Power", "Peak Power", "Packet Timing Error",
                              "Frequency Accuracy Error", "Frequency Drift", "Max. Drift Rate",
                              "Avg. Frequency Deviation", "Min. Frequency Deviation", "Max. Frequency Deviation"})
            for (const char* s : {"Average", "Minimum", "Maximum"})
                for (const char* suffix : {" versus Channel", " versus Channel Passed", " versus Channel Executed"})
                    k.push_back(std::string(s) + " " + q + suffix);
        // These keys have neither statistic nor suffix. They come after the loops and give names
        // such as "Bursts out of Tolerance (Timing)", which have to stand last.
        for (const char* b : {"Power", "Timing", "Modulation"})
            k.push_back(std::string("Bursts out of Tolerance (") + b + ")");
        return k;
    }();
    std::vector<const char*> texts;
    for (const std::string& k : keys) texts.push_back(k.c_str());
    return texts;
}

// The relative transmit power item's keys: difference, DPSK, GFSK; per
// quantity the three channels at normal power, then at minimum power.
std::vector<const char*> LevelRatioMeasKeys() {
    // Three quantities, two power passes, three frequencies and three suffixes give 54 keys.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // The pass is an outer loop, yet its text stands behind the frequency. The first nine keys
        // of a quantity are therefore at normal power, and the next nine have forms such as "Power
        // Difference versus Packet Type Tx Frequency 1 (Min Power) Passed".
        for (const char* q : {"Power Difference", "DPSK Power", "GFSK Power"})
            for (const char* pass : {"", " (Min Power)"})
                for (const char* f : {"1", "2", "3"})
                    for (const char* suffix : {"", " Passed", " Executed"})
                        k.push_back(std::string(q) + " versus Packet Type Tx Frequency " + f + pass + suffix);
        return k;
    }();
    std::vector<const char*> texts;
    for (const std::string& k : keys) texts.push_back(k.c_str());
    return texts;
}

// The low-energy test set's keys of a single-channel block without
// graphics: per quantity (Initial Frequency Drift before Maximum Drift Rate)
// and statistic the value, Passed and Executed flags of slot 0.
std::vector<const char*> LowsuiteResultKeys() {
    // Twelve quantities with three statistics and three suffixes give 108 keys. The value itself
    // has an empty suffix, so the list starts with "Avg Nominal Power", "Avg Nominal Power Passed"
    // and "Avg Nominal Power Executed"; no channel appears in the names.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* q : {"Nominal Power", "Leakage Power", "Peak Power", "PeakAvgDiff", "Frequency Accuracy",
                              "Frequency Offset", "Frequency Drift", "Initial Frequency Drift", "Maximum Drift Rate",
                              "Average Frequency Deviation", "Minimum Frequency Deviation",
                              "Maximum Frequency Deviation"})
            for (const char* s : {"Avg", "Min", "Max"})
                for (const char* suffix : {"", " Passed", " Executed"})
                    k.push_back(std::string(s) + " " + q + suffix);
        return k;
    }();
    std::vector<const char*> texts;
    for (const std::string& k : keys) texts.push_back(k.c_str());
    return texts;
}

// The fillers change some fields and leave their neighbours at the default, so a key tied to the
// wrong field or array element shows as a difference. A filler must leave fields without a key
// alone: the XML sequence test compares with the varied block directly and does not consult
// unkeyed.
const PluginCase kMeasurementPlugins[] = {
    {"CarrierWander", "Bluetooth Carrier Frequency Drift", 168, 288,
     {"DH1 Selected", "DH3 Selected", "DH5 Selected", "Filter", "Hopping Scheme", "Scenario", "Bursts", "Description",
      "Limit DH1 Low", "Limit DH1 Upp", "Limit DH3 Low", "Limit DH3 Upp", "Limit DH5 Low", "Limit DH5 Upp",
      "Limit Rate Low", "Limit Rate Upp", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3", "TX Frequency 1",
      "TX Frequency 2", "TX Frequency 3", "TX Level", "Deviation Algorithmus"},
     {
      "Max Drift DH1 Channel 1", "Max Drift DH1 Channel 1 Executed", "Max Drift DH1 Channel 1 Passed",
      "Max Drift DH3 Channel 1", "Max Drift DH3 Channel 1 Executed", "Max Drift DH3 Channel 1 Passed",
      "Max Drift DH5 Channel 1", "Max Drift DH5 Channel 1 Executed", "Max Drift DH5 Channel 1 Passed",
      "Max Drift DH1 Channel 2", "Max Drift DH1 Channel 2 Executed", "Max Drift DH1 Channel 2 Passed",
      "Max Drift DH3 Channel 2", "Max Drift DH3 Channel 2 Executed", "Max Drift DH3 Channel 2 Passed",
      "Max Drift DH5 Channel 2", "Max Drift DH5 Channel 2 Executed", "Max Drift DH5 Channel 2 Passed",
      "Max Drift DH1 Channel 3", "Max Drift DH1 Channel 3 Executed", "Max Drift DH1 Channel 3 Passed",
      "Max Drift DH3 Channel 3", "Max Drift DH3 Channel 3 Executed", "Max Drift DH3 Channel 3 Passed",
      "Max Drift DH5 Channel 3", "Max Drift DH5 Channel 3 Executed", "Max Drift DH5 Channel 3 Passed",
      "Max Drift Rate DH1 Channel 1", "Max Drift Rate DH1 Channel 1 Executed", "Max Drift Rate DH1 Channel 1 Passed",
      "Max Drift Rate DH3 Channel 1", "Max Drift Rate DH3 Channel 1 Executed", "Max Drift Rate DH3 Channel 1 Passed",
      "Max Drift Rate DH5 Channel 1", "Max Drift Rate DH5 Channel 1 Executed", "Max Drift Rate DH5 Channel 1 Passed",
      "Max Drift Rate DH1 Channel 2", "Max Drift Rate DH1 Channel 2 Executed", "Max Drift Rate DH1 Channel 2 Passed",
      "Max Drift Rate DH3 Channel 2", "Max Drift Rate DH3 Channel 2 Executed", "Max Drift Rate DH3 Channel 2 Passed",
      "Max Drift Rate DH5 Channel 2", "Max Drift Rate DH5 Channel 2 Executed", "Max Drift Rate DH5 Channel 2 Passed",
      "Max Drift Rate DH1 Channel 3", "Max Drift Rate DH1 Channel 3 Executed", "Max Drift Rate DH1 Channel 3 Passed",
      "Max Drift Rate DH3 Channel 3", "Max Drift Rate DH3 Channel 3 Executed", "Max Drift Rate DH3 Channel 3 Passed",
      "Max Drift Rate DH5 Channel 3", "Max Drift Rate DH5 Channel 3 Executed", "Max Drift Rate DH5 Channel 3 Passed",
     },
     [](Block& b) {
         // Indexes start at 0 while the keys use names or count from 1: abPacketSelected[1] is the
         // DH3 flag, aDriftLimit[2].dUpp goes with "Limit DH5 Upp" and adwTxFrequency[0] with "TX
         // Frequency 1".
         auto& p = As<CarrierWanderParam>(b);
         p.abPacketSelected[1] = 0;
         p.nFilter = 2;
         p.nHoppingScheme = 1;
         p.nScenario = 0;
         p.dwBursts = 50;
         // sizeof follows the array in the struct, so this stays right if the description field
         // changes its length.
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Drift <left> & right");
         p.aDriftLimit[2].dUpp = 38.5;
         p.rateLimit.dLow = -12.25;
         p.adwRxFrequency[2] = 11;
         p.adwTxFrequency[0] = 5;
         p.dTxLevel = -52.5;
         p.nDeviationAlgorithm = 1;
     },
     [](Block& m) {
         auto& r = As<CarrierWanderMeas>(m);
         // A result takes 16 bytes: the value, two flag bytes and padding, which the empty braces
         // set to zero. The padding must be zero because the loaded block starts out zeroed and is
         // compared whole. Nine drifts and nine rates make the 288 bytes of the row.
         r.aDrift[1][2] = {-17.5, 1, 1, {}};
         // 0xFF is a flag byte other than 0 and 1 and has to come back as 0xFF, so neither storing
         // nor loading may reduce a flag to true or false.
         r.aRate[2][0] = {4.25, 0xFF, 0, {}};
         r.aRate[0][1] = {-30.0, 1, 0, {}};
     },
     // The hopping flag has no key: it travels in binary files only.
     [](Block& expected, const Block& loaded) {
         // Taking over the loaded value makes the comparison blind to this one field. That happens
         // in the store test and for XML reports; binary files are compared without it.
         As<CarrierWanderParam>(expected).bHopping = As<CarrierWanderParam>(loaded).bHopping;
     }},
    {"LinkEstablish", "Bluetooth Call Setup", 272, 304,
     {"Inquiry Selected", "Country", "Hop Scheme", "Packet Type", "Scenario", "Repition Mode", "Default",
      "Connection Timeout", "Device to page", "Attenuation In", "Lenght Testsequence", "Paging Timeout",
      "RX Frequency", "Attenuation Out", "TX Frequency", "TX Level", "LoopbackDelay", "Connector", "Maximum Level",
      "Address of Mestor", "Supervision Timeout", "Connection Testmode/Normal", "Start Time", "RX Settling Time",
      "TestCtrl on Packet change", "SEQN Behaviour", "Pin Code", "Call Passed", "AutoRanging", "BtAddrSource",
      "HciActive", "HciReset", "HciScanEnable", "HciEnableTestmode", "HciAcceptConnection",
      "Override Power Control"},
     {"Call Passed", "Call Executed", "Device Name", "DUT Unread", "LMP Version", "Company ID", "Device Version",
      "BD Address", "LAP", "NAP", "UAP"},
     [](Block& b) {
         // The texts of this row are copied without clearing their fields first, so what follows
         // each terminator is left from the defaults and is compared as well.
         auto& p = As<LinkEstablishParam>(b);
         p.bInquirySelected = 1;
         p.nCountry = 1;
         p.nRepetitionMode = 0;
         std::strcpy(p.szDeviceToPage, "00A0C6123456");
         p.dAttenuationIn = 1.25;
         p.dwPagingTimeout = 4096;
         p.dTxLevel = -55.5;
         p.nConnector = 0;
         std::strcpy(p.szMestorAddress, "0011223344FF");
         p.nConnectionMode = 1;
         p.dStartTime = 1234567.0;
         // The code mixes upper and lower case, which must come back as entered.
         std::strcpy(p.szPinCode, "0000AbCd");
         p.bAutoRanging = 0;
         p.nAddressSource = ADDRESS_HCI;
         p.bHciActive = 1;
         p.bHciReset = 0;
         p.nOverridePowerControl = 1;
     },
     [](Block& m) {
         auto& r = As<LinkEstablishMeas>(m);
         r.bCallPassed = 1;
         r.bCallExecuted = 1;
         std::strcpy(r.szDeviceName, "Headset <A&B>");
         // Two bits combined into one value. The mask is stored as a number under the single key
         // "DUT Unread" and must return with both bits set.
         r.nDutUnread = DUT_VERSIONS | DUT_ADDRESS;
         r.nLmpVersion = 6;
         r.nCompanyId = 25;
         std::strcpy(r.szDeviceVersion, "0x1F42");
         std::strcpy(r.szBdAddress, "0012349ABCDE");
     },
     [](Block& expected, const Block& loaded) {
         // Neither of these two fields has a key, so both come from the loaded block. The address
         // is copied with 13 bytes, enough for twelve digits and the terminator.
         As<LinkEstablishParam>(expected).dPageTimeoutMs = As<LinkEstablishParam>(loaded).dPageTimeoutMs;
         std::memcpy(As<LinkEstablishParam>(expected).szHciAddress, As<LinkEstablishParam>(loaded).szHciAddress, 13);
     }},
    {"LoopbackVoice", "Bluetooth Echo Test", 72, 3,
     {"SubMode", "EchoDelay", "AutoClose", "AutoCloseDelay", "Description", "ProfEndDelay"},
     {"AutoClosed", "Echotest Passed", "Echotest Executed"},
     [](Block& b) {
         auto& p = As<LoopbackVoiceParam>(b);
         p.nSubMode = SUBMODE_HANDSFREE_GATEWAY;
         p.dwEchoDelay = 250;
         // A 0 has to be stored like any other value. If zeros were left out, loading over a
         // default of 1 would bring the 1 back.
         p.bAutoClose = 0;
         p.dwAutoCloseDelay = 7;
         std::strncpy(p.szDescription, "Echo <in> the \"lab\"", sizeof p.szDescription);   // zeros after it
         p.dwProfEndDelay = 9999;
     },
     [](Block& m) {
         // Three flag bytes are the whole block, so there is no padding, and the row gives its
         // size as 3. The middle flag is 0 between two that are 1, which makes a shift by one byte
         // visible.
         auto& r = As<LoopbackVoiceMeas>(m);
         r.bAutoClosed = 1;
         r.bEchoPassed = 0;
         r.bEchoExecuted = 1;
     }},
    {"ProfileModes", "Bluetooth SubMode", 172, 2,
     {"Description", "SubMode", "ProfEndDelay", "SVT", "HaACC", "HaBit", "HaEch", "HaPak", "HaCal", "HeACC", "HeBit",
      "HeEch", "HePak", "HeCal", "A2ACC", "A2ChM", "A2BlL", "A2SuB", "A2AlM", "A2MiB", "A2MaB", "AuACC", "AuAir",
      "AuBit", "AuEch", "AuPak", "SniffInterval", "SniffAttempt", "SniffTimeout", "Beakon", "HoldSlots"},
     {"Submode Passed", "Submode Executed"},
     [](Block& b) {
         // The settings of all the sub-modes are filled although nSubMode names one of them. The
         // block carries the values of every mode side by side, and saving or loading may not drop
         // those of the modes that are not chosen.
         auto& p = As<ProfileModesParam>(b);
         p.nSubMode = profilemodes::SUBMODE_HOLD;
         p.dwProfEndDelay = 4321;
         std::strncpy(p.szDescription, "Hold <on> & \"wait\"", sizeof p.szDescription);   // zeros after it
         p.dwSVT = 8000;   // the run state at 48 to 59 has no key and stays zero
         p.nHaACC = 5;
         p.nHaBit = 2;
         p.dwHaEch = 2000;
         p.nHaPak = 2;
         p.nHaCal = 0;
         p.nHeACC = 4;
         p.nHeBit = 3;
         p.dwHeEch = 0;
         p.nHePak = 1;
         p.nHeCal = 0;
         p.nA2ACC = 2;
         p.nA2ChM = 3;
         p.nA2BlL = 3;
         p.nA2SuB = 1;
         p.nA2AlM = 1;
         p.dwA2MiB = 2;
         p.dwA2MaB = 250;
         p.nAuACC = 1;
         p.nAuAir = 2;
         p.nAuBit = 4;
         p.dwAuEch = 17;
         p.nAuPak = 1;
         p.dwSniffInterval = 7800;
         // 65535 is the largest unsigned value of 16 bits. Loading must neither clip it nor turn
         // it into -1.
         p.dwSniffAttempt = 65535;
         p.dwSniffTimeout = 0;
         p.dwBeakon = 1;
         p.dwHoldSlots = 6000;
     },
     [](Block& m) {
         auto& r = As<ProfileModesMeas>(m);
         // Executed but not passed: exchanging the two keys would be seen.
         r.bPassed = 0;
         r.bExecuted = 1;
     }},
    {"InitialCarrierTol", "Bluetooth ICFT", 120, 48,
     {"Filter", "Hopping Scheme", "Scenario", "Bursts", "Description", "Limit low", "Limit upp", "RX Frequency 1",
      "RX Frequency 2", "RX Frequency 3", "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "TX Level",
      "Packet Type", "Deviation Algorithmus"},
     {"Max Frequency Tolerance Channel 1", "Max Frequency Tolerance Channel 1 Passed",
      "Max Frequency Tolerance Channel 1 Executed", "Max Frequency Tolerance Channel 2",
      "Max Frequency Tolerance Channel 2 Passed", "Max Frequency Tolerance Channel 2 Executed",
      "Max Frequency Tolerance Channel 3", "Max Frequency Tolerance Channel 3 Passed",
      "Max Frequency Tolerance Channel 3 Executed"},
     [](Block& b) {
         // Of each pair or triple a single member changes: the upper limit, RX frequency 2 and TX
         // frequency 3. If two members were exchanged on the way, the new value would turn up
         // where a default is expected.
         auto& p = As<InitialCarrierTolParam>(b);
         p.nFilter = 1;
         p.nHoppingScheme = 1;
         p.dwBursts = 33;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "ICFT 'right' bud");
         p.dLimitUpp = 62.5;
         p.adwRxFrequency[1] = 7;
         p.adwTxFrequency[2] = 70;
         p.dTxLevel = -45.0;
         p.nPacketType = 2;
         p.nDeviationAlgorithm = 3;
     },
     [](Block& m) {
         auto& r = As<InitialCarrierTolMeas>(m);
         // Channel 2 is left out and has to come back as zero. Channels 1 and 3 differ in value
         // and in both flags, so no two of the three results are alike.
         r.aChannel[0] = {-80.5, 0, 1, {}};
         r.aChannel[2] = {12.0, 1, 0xFF, {}};
     },
     // The hopping flag has no key: it travels in binary files only.
     [](Block& expected, const Block& loaded) {
         As<InitialCarrierTolParam>(expected).bHopping = As<InitialCarrierTolParam>(loaded).bHopping;
     }},
    {"OutputLevel", "Bluetooth Power", 240, 2008,
     {"Hopping Scheme", "Packet Type", "Scenario", "Bursts", "Description", "Limit Class 1 Upp", "Limit Class 1 Low",
      "Limit Class 2 Low", "Limit Class 2 Upp", "Limit Class 3 Upp", "Limit Control Average", "Limit Peak Upp",
      "Limit Step Low", "Limit Step Upp", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3", "TX Frequency 1",
      "TX Frequency 2", "TX Frequency 3", "TX Level", "Power Class", "Output Power / Control", "Graphics Selected",
      "Step Counter", "Channel 1 Counter", "Channel 1 Down Counter", "Channel 2 Counter", "Channel 2 Down Counter",
      "Channel 3 Counter", "Channel 3 Down Counter", "Channel 1 Done", "Channel 2 Done", "Channel 3 Done",
      "Channel 1 Down Done", "Channel 2 Down Done", "Channel 3 Down Done", "Step Delay"},
     {"Power Average", "Power Average Passed", "Power Average Executed", "Power Peak", "Power Peak Passed",
      "Power Peak Executed", "Power Control", "Power Control Executed", "Power Min Step Class 1",
      "Power Min Step Class 1 Passed", "Power Min Step Class 1 Executed", "Power Step", "Power Step Passed",
      "Power Step Executed", "Power Graph Executed"},
     [](Block& b) {
         // Besides the settings, this block keeps the progress of the item: step counter, counters
         // per channel and done flags. They have keys and are therefore expected back from the XML
         // form too, not just from the binary one.
         auto& p = As<OutputLevelParam>(b);
         p.nHoppingScheme = 1;
         p.nPacketType = 5;
         p.dwBursts = 20;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Power of the \"left\" unit");
         p.dLimitClass2Low = -5.5;
         p.dLimitStepUpp = 7.75;
         p.adwRxFrequency[2] = 40;
         p.adwTxFrequency[0] = 2;
         p.dTxLevel = -33.0;
         p.nPowerClass = 0;
         p.dwStepCounter = 17;
         // Index 1 is the second channel, so this value goes with "Channel 2 Down Counter". The
         // two done flags below belong to "Channel 3 Done" and "Channel 1 Down Done".
         p.aChannel[1].nDownCounter = 11;
         p.abChannelDone[2] = 1;
         p.abChannelDownDone[0] = 1;
         p.nStepDelay = 750;
     },
     [](Block& m) {
         auto& r = As<OutputLevelMeas>(m);
         r.adPowerAverage[1] = 2.5;
         r.abPowerAveragePassed[1] = 1;
         r.abPowerAverageExecuted[1] = 0xFF;
         // Index 99 is far beyond the three channels. The control and step results are long
         // arrays, each stored under one key, so a value this far back comes home just when the
         // array is carried beyond its first elements. The control values have an executed flag
         // but no passed flag.
         r.adPowerControl[99] = -12.25;
         r.abPowerControlExecuted[99] = 1;
         r.adPowerMin[2] = -30.0;
         r.adPowerStep[50] = 4.0;
         r.abPowerStepPassed[50] = 1;
         r.abPowerStepExecuted[50] = 1;
         r.bPowerGraphExecuted = 1;
     }},
    {"LevelStepping", "Bluetooth Power Step", 56, 12,
     {"Description", "EPC Mode", "Step Selection", "Limit Reached", "isEPC on", "finished"}, {"Step Status"},
     [](Block& b) {
         // This row works with offsets instead of a struct: 40 bytes of text, a number at 40,
         // further fields at 44 and 48 and a flag at 53, in a block of 56 bytes. If the item's
         // layout changes, these offsets have to be changed by hand.
         std::memset(b.data(), 0, 40);
         std::strcpy(reinterpret_cast<char*>(b.data()), "Lowest & <quiet>");
         Put<int32_t>(b, 40, 3);
         b[44] = 1;
         // The number is negative, so it has to be written and read as signed.
         Put<int32_t>(b, 48, -1);
         b[53] = 1;
     },
     [](Block& m) {
         // Three 32-bit numbers fill the 12 bytes, while the row names a single key. They travel
         // together under "Step Status", and their order within it is what tells them apart.
         Put<int32_t>(m, 0, 1);
         Put<int32_t>(m, 4, -1);
         Put<int32_t>(m, 8, 3);
     }},
    {"OccupiedWidth", "Bluetooth Spectrum 20 dB", 136, 184,
     {"Hopping Scheme", "Packet Type", "Scenario", "Bursts", "Description", "Limit fH - fL", "RX Frequency 1",
      "RX Frequency 2", "RX Frequency 3", "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "Detection Level",
      "TX Level", "Graphics Selected", "Length of Testsequence", "OnlyFirstChannel", "Limit fH - fL 2",
      "Is Upper v5.40"},
     {"fH Channel 1", "fH Channel 1 Passed", "fH Channel 1 Executed", "fL Channel 1", "fL Channel 1 Passed",
      "fL Channel 1 Executed", "fH - fL Channel 1", "fH - fL Channel 1 Passed", "fH - fL Channel 1 Executed",
      "Emission Peak Channel 1", "fH Channel 2", "fH Channel 2 Passed", "fH Channel 2 Executed", "fL Channel 2",
      "fL Channel 2 Passed", "fL Channel 2 Executed", "fH - fL Channel 2", "fH - fL Channel 2 Passed",
      "fH - fL Channel 2 Executed", "Emission Peak Channel 2", "fH Channel 3", "fH Channel 3 Passed",
      "fH Channel 3 Executed", "fL Channel 3", "fL Channel 3 Passed", "fL Channel 3 Executed", "fH - fL Channel 3",
      "fH - fL Channel 3 Passed", "fH - fL Channel 3 Executed", "Emission Peak Channel 3"},
     [](Block& b) {
         // The block has two width limits, and both are set, to 950.5 and to 0.0. A loader that
         // filled one from the other, or took the zero for a missing limit, would be noticed.
         auto& p = As<OccupiedWidthParam>(b);
         p.nHoppingScheme = 0;
         p.nScenario = 0;
         p.dwBursts = 25;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Band of \"channel 3\"");
         p.dLimitWidth = 950.5;
         p.adwRxFrequency[1] = 12;
         p.adwTxFrequency[2] = 70;
         p.dDetectionLevel = -18.25;
         p.bGraphicsSelected = 1;
         p.dwPayloadLength = 183;
         p.bOnlyFirstChannel = 1;
         p.dLimitWidth2 = 0.0;
         p.bLongTrace = 0;
     },
     [](Block& m) {
         auto& r = As<OccupiedWidthMeas>(m);
         // Each channel gets a different part of the result: the low edge for channel 1, the width
         // for channel 2, the high edge and the peak for channel 3. The parts left out stay zero,
         // so a key attached to the wrong part or channel moves a value to where zero is expected.
         r.aChannel[0].dLow = -462.5;
         r.aChannel[0].bLowPassed = 1;
         r.aChannel[0].bLowExecuted = 1;
         r.aChannel[1].dWidth = 1203.25;
         r.aChannel[1].bWidthExecuted = 0xFF;
         r.aChannel[2].dHigh = 500.0;
         r.aChannel[2].dPeak = -3.5;
     }},
    {"BandEdges", "Bluetooth Spectrum Frequency Range", 112, 40,
     {"Hopping Scheme", "Packet Type", "Scenario", "Bursts", "Description", "LimitFL", "LimitFH", "DetLevel",
      "Graphics Selected", "TX Level", "RX Frequency 1", "RX Frequency 2", "TX Frequency 1", "TX Frequency 2"},
     {"Low Frequency", "Low Frequency Passed", "Low Frequency Executed", "High Frequency", "High Frequency Passed",
      "High Frequency Executed"},
     [](Block& b) {
         // This item has two frequencies per direction, where other rows have three, so index 1 is
         // the last one.
         auto& p = As<BandEdgesParam>(b);
         p.nPacketType = 1;
         p.dwBursts = 3;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Edges <lower> & <upper>");
         // 2483.25 and 2400.75 have an exact binary form, so they return bit for bit as long as
         // the text keeps all their digits.
         p.dLimitHigh = 2483.25;
         p.dLimitLow = 2400.75;
         p.dDetLevel = -28.5;
         p.bGraphicsSelected = 1;
         p.adwRxFrequency[1] = 3;
         p.adwTxFrequency[0] = 1;
     },
     [](Block& m) {
         auto& r = As<BandEdgesMeas>(m);
         r.dLow = 2401.5;
         r.bLowPassed = 1;
         r.bLowExecuted = 1;
         // The high edge is marked as executed with 0xFF while its passed flag stays 0; the low
         // edge has both flags at 1. The two edges therefore differ in each of their three fields.
         r.dHigh = 2484.0;
         r.bHighExecuted = 0xFF;
     }},
    {"BitErrorCheck", "Bluetooth BER Test", 584, 1680,
     {"BER Selected", "PER Selected", "Hopping Scheme", "Packet Type", "Scenario", "Description",
      "Length of Testsequence", "RX Frequency", "TX Frequency", "TX Level", "Packets", "BER Limit", "PER Limit",
      "Selected Tests", "Start Channel", "Stop Channel", "Channel Count", "Scan Enable", "Loopback Delay Enable",
      "Dirty Transmitter", "DT Index", "DT Offset", "Dirty Transmitter (Mestor)", "Number of Bit", "DT Drift Single",
      "DT Frequency Offset Single", "DT Modulation Index Single", "DT Symbol Error Single", "DT Drift Table",
      "DT Frequency Offset Table", "DT Modulation Index Table", "DT Symbol Error Table", "Whitening Enable",
      "Pattern Type", "EDR DT Drift Single", "EDR DT Frequency Offset Single", "EDR DT Symbol Error Single",
      "EDR DT Drift Table", "EDR DT Frequency Offset Table", "EDR DT Symbol Error Table", "Show Detailed Values",
      "BER Limit 2"},
     {"BER", "BER Passed", "BER Executed", "PER", "PER Passed", "PER Executed", "Packets", "Packets Passed",
      "Packets Executed", "Graph BER Executed", "Graph PER Executed", "Result BER Max", "Result BER Max Channel",
      "Result BER Min", "Result BER Min Channel", "Result PER Max", "Result PER Max Channel", "Result PER Min",
      "Result PER Min Channel"},
     [](Block& b) {
         // The block nests two structs, basicRate and edr, with single values and tables. Their
         // keys begin with "DT" and with "EDR DT". Members are set in both, so a value read into
         // the wrong struct would be seen.
         auto& p = As<BitErrorCheckParam>(b);
         p.bPerSelected = 0;
         p.nHoppingScheme = 2;
         p.nPacketType = 7;
         // The scenario is negative here, so the field must travel as a signed number.
         p.nScenario = -3;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "BER <loop> & \"DUT\"");
         p.dwLength = 552;
         p.dwRxFrequency = 12;
         p.dwTxFrequency = 77;
         p.dTxLevel = -62.5;
         p.dwPackets = 4000000000u;
         p.dBerLimit = 0.025;
         p.dPerLimit = 12.5;
         p.dwSelectedTests = 2;
         p.dwStartChannel = 3;
         p.dwStopChannel = 60;
         p.dwChannelCount = 61;
         p.bLoopbackDelay = 1;
         p.nDirtyTransmitter = 4;
         p.dDtIndex = 0.5;
         p.dDtOffset = -1.25;
         p.nDirtyTxMode = 2;
         p.dNumberOfBit = 123456.0;
         p.basicRate.nSingleDrift = 1;
         p.basicRate.dSingleModulationIndex = 0.45;
         // A table goes under a single key, so its elements are told apart by their position in
         // what is stored. Elements 0, 10 and 4 are set in three different tables; the others keep
         // their defaults and must not shift.
         p.basicRate.adTableFrequencyOffset[0] = 3.5;
         p.basicRate.adTableModulationIndex[10] = 0.375;
         p.basicRate.adTableSymbolError[4] = -7.5;
         p.bWhitening = 1;
         p.nPatternType = 1;
         p.edr.nTableDrift = 0;
         p.edr.dSingleSymbolError = 12.25;
         p.edr.adTableFrequencyOffset[3] = -40.0;
         p.edr.adTableSymbolError[0] = 1.5;
         p.bShowDetailedValues = 1;
         p.dBerLimit2 = 250.0;
     },
     [](Block& m) {
         auto& r = As<BitErrorCheckMeas>(m);
         // Small values are where a text form loses digits first. 0.000123 must return as the same
         // eight bytes, because the block comparison allows no tolerance.
         r.adBer[0] = 0.000123;
         // Index 78 is the last of the 79 channels of classic Bluetooth. The value, the passed
         // flag and the executed flag are set at different channels, so arrays stored under each
         // other's keys would be noticed.
         r.abBerPassed[78] = 1;
         r.abBerExecuted[40] = 0xFF;
         r.adPer[12] = 12.5;
         r.abPerExecuted[12] = 1;
         // The BER maximum and the PER minimum are filled, each with its channel; the BER minimum
         // and the PER maximum stay zero. Mixing up maximum with minimum, or BER with PER,
         // therefore moves a value to a field expected to be zero.
         r.dResultBerMax = 350.25;
         r.dwResultBerMaxChannel = 41;
         r.dResultPerMin = 0.5;
         r.dwResultPerMinChannel = 78;
     }},
    {"BitErrorHunt", "Bluetooth BER Search", 576, 2416,
     {"BER Selected", "PER Selected", "Search Result Selected", "Hopping Scheme", "Packet Type", "Scenario", "Packets",
      "Description", "Length of Testsequence", "RX Frequency", "Search Cycles", "Search Value", "TX Frequency",
      "Lower TX Search Level", "Upper TX Search Level", "Selected Tests", "Start Channel", "Stop Channel",
      "Channel Count", "Scan Enable", "Loopback Delay Enable", "Dirty Transmitter", "DT Index", "DT Offset",
      "Whitening Enable", "Pattern Type", "Search Value 2", "Scan Table Enabled", "Dirty Transmitter (Mestor)",
      "Number of Bit", "DT Drift Single", "DT Frequency Offset Single", "DT Modulation Index Single",
      "DT Symbol Error Single", "DT Drift Table", "DT Frequency Offset Table", "DT Modulation Index Table",
      "DT Symbol Error Table", "EDR DT Drift Single", "EDR DT Frequency Offset Single", "EDR DT Symbol Error Single",
      "EDR DT Drift Table", "EDR DT Frequency Offset Table", "EDR DT Symbol Error Table", "Show Detailed Values",
      "BER Limit 2"},
     {"BER", "BER Passed", "BER Executed", "PER", "PER Passed", "PER Executed", "Search Result",
      "Search Result Passed", "Search Result Executed", "Graph Result Executed", "Result Max", "Result Max Channel",
      "Result Min", "Result Min Channel"},
     [](Block& b) {
         auto& p = As<BitErrorHuntParam>(b);
         p.bBerSelected = 0;
         p.bPerSelected = 1;
         p.nHoppingScheme = 1;
         p.nPacketType = 8;
         p.nScenario = -3;
         p.dwPackets = 40000;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Search <loop> & \"DUT\"");
         p.dwLength = 1021;
         p.dwRxFrequency = 12;
         p.dwSearchCycles = 100;
         p.dSearchValue = 0.025;
         p.dwTxFrequency = 77;
         // The lower and the upper search level are both negative and differ, -92.5 and -61.25, so
         // neither the sign nor the assignment of the two keys may get lost.
         p.dLowerLevel = -92.5;
         p.dUpperLevel = -61.25;
         p.dwSelectedTests = 5;
         p.dwStartChannel = 3;
         p.dwStopChannel = 60;
         p.dwChannelCount = 61;
         p.bLoopbackDelay = 1;
         p.nDirtyTransmitter = 4;
         p.dDtIndex = 0.5;
         p.dDtOffset = -1.25;
         p.bWhitening = 1;
         p.nPatternType = 1;
         p.dSearchValue2 = 250.0;
         p.bShowDetailedValues = 1;
         p.nDirtyTxMode = 3;
         p.dNumberOfBit = 123456.0;
         p.basicRate.nSingleDrift = 1;
         p.basicRate.adTableFrequencyOffset[0] = 3.5;
         // The tables of the two structs are set at different places, 10 here and 3 in edr below,
         // so a value that landed in the other struct's table would be visible.
         p.basicRate.adTableSymbolError[10] = -7.5;
         p.edr.nTableDrift = 0;
         p.edr.adTableSymbolError[3] = 12.25;
     },
     [](Block& m) {
         auto& r = As<BitErrorHuntMeas>(m);
         r.adBer[0] = 0.000123;
         r.abPerPassed[78] = 1;
         r.abBerExecuted[40] = 0xFF;
         // The level found for a channel and its executed flag share index 12, but they are
         // separate arrays under separate keys. The passed flag of the same channel stays 0.
         r.adResult[12] = -84.75;
         r.abResultExecuted[12] = 1;
         r.dResultMax = -70.5;
         r.dwResultMaxChannel = 41;
         r.dResultMin = -88.25;
         r.dwResultMinChannel = 78;
     }},
    {"NeighbourLeak", "Bluetooth Spectrum ACP", 136, 3328,
     {"All Channels Selected", "Hopping Scheme", "Packet Type", "Scenario", "Bursts", "Description",
      "Limit Channels +-2", "Limit Channels +-3", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3",
      "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "TX Level", "Graphics Selected", "Length of Testsequence",
      "Counter Center", "Limit Exceptions", "SweepTime"},
     {"ACP Channel 1", "ACP Channel 1 Passed", "ACP Channel 1 Excepted", "ACP Channel 1 Executed",
      "Exceptions Channel 1", "ACP Channel 2", "ACP Channel 2 Passed", "ACP Channel 2 Excepted",
      "ACP Channel 2 Executed", "Exceptions Channel 2", "ACP Channel 3", "ACP Channel 3 Passed",
      "ACP Channel 3 Excepted", "ACP Channel 3 Executed", "Exceptions Channel 3"},
     [](Block& b) {
         auto& p = As<NeighbourLeakParam>(b);
         p.bAllChannels = 1;
         p.nHoppingScheme = 0;
         p.nPacketType = 2;
         p.dwBursts = 4000000000u;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "ACP <left> & \"right\"");
         p.dLimitChannels2 = -18.25;
         p.adwRxFrequency[1] = 77;
         p.adwTxFrequency[2] = 74;
         p.dTxLevel = -33.5;
         p.bGraphicsSelected = 1;
         p.dwTestSequenceLength = 339;
         p.dwCounterCenter = 22;
         // Negative although it limits a count. The loader must return the number as it stands
         // instead of raising it to zero.
         p.nLimitExceptions = -2;
         p.dwSweepTime = 50;
     },
     [](Block& m) {
         auto& r = As<NeighbourLeakMeas>(m);
         // The three records go with channels 1 to 3 of the keys. Power, passed, excepted,
         // executed and the count of exceptions have a key of their own for each record, and the
         // indexes 0, 78 and 99 reach from the beginning to the far end of the arrays.
         r.aRecord[0].adPower[0] = -42.5;
         r.aRecord[1].adPower[78] = -999.0;
         r.aRecord[1].abPassed[40] = 1;
         r.aRecord[2].abExcepted[99] = 1;
         r.aRecord[2].abExecuted[5] = 0xFF;
         r.aRecord[2].nExceptions = 3;
     }},
    {"Highrate", "Bluetooth EDR Testset", 272, 22480,
     {"Average Values Included", "Maximum Values Included", "Minimum Values Included", "Peak DEVM Enabled",
      "RMS DEVM Enabled", "DPSK Power Enabled", "GFSK Power Enabled", "CFS omega i Enabled",
      "CFS omega i + omega o Enabled", "CFS omega o Enabled", "Relative Power Enabled", "Channel Scan Enabled",
      "Hopping Scheme", "Packet Type", "Data Pattern Type", "Test Mode Type", "Averaging", "Start Channel",
      "Stop Channel", "Description", "Display Channel", "RX Frequency (Channel)", "TX Frequency (Channel)", "TX Level",
      "Including Graphics", "Measure Mode", "Show Detailed Values", "Channel Count", "Span Modulation (Slots)",
      "Span Power (Slots)", "Start Point Modulation Graphic (Bit)", "Start Point Power Graphic (Bit)",
      "Power Graphics Flag", "Modulation Graphics Flag", "CFS omega i Lower Limit", "CFS omega i Upper Limit",
      "CFS omega i + omega o Lower Limit", "CFS omega i + omega o Upper Limit", "CFS omega o Lower Limit",
      "CFS omega o Upper Limit", "Power Difference DPSK - GFSK Lower Limit", "Power Difference DPSK - GFSK Upper Limit",
      "Pi/4 DQPSK Peak DEVM Upper Limit", "Pi/4 DQPSK RMS DEVM Upper Limit", "8DPSK Peak DEVM Upper Limit",
      "8DPSK RMS DEVM Upper Limit", "Sequence Test Length", "Guard Time Enabled", "Guard Time Upper Limit",
      "Guard Time Lower Limit"},
     HighratePerChannelKeys(),
     [](Block& b) {
         // This filler turns on the channel scan and the graphics, while the result keys of the
         // row hold for a block without them. The tests therefore pair the table's results with
         // the defaults and give the varied parameters an empty result block.
         auto& p = As<HighrateParams>(b);
         p.bPeakDevmEnabled = 0;
         p.bMinimumIncluded = 0;
         p.bChannelScan = 1;
         p.nHoppingScheme = 3;
         p.nPacketType = 5;
         p.nDataPatternType = 1;
         p.nTestModeType = 1;
         p.dwAveraging = 200;
         p.dwStartChannel = 12;
         p.dwStopChannel = 40;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "EDR <line 3> & \"DUT\"");
         p.dwDisplayChannel = 39;
         p.dwRxFrequency = 70;
         p.dwTxFrequency = 8;
         p.dTxLevel = -52.5;
         p.bIncludingGraphics = 1;
         p.nMeasureMode = 1;
         p.bShowDetailedValues = 1;
         // Channels 12 to 40 are 29 channels, while the count says 41. The store carries the
         // fields one by one, and loading may not work out one from the others.
         p.dwChannelCount = 41;
         p.nSpanModulation = 0;
         p.nSpanPower = 6;
         p.dStartPointModulation = 12.5;
         p.dStartPointPower = -250.0;
         p.bPowerGraphicsFlag = 1;
         p.dCfsOmegaILow = -70.25;
         p.dCfsOmegaOHigh = 9.5;
         p.dRelativePowerLow = -3.5;
         p.d8RmsDevmHigh = 12.0;
         p.dwSequenceTestLength = 1021;
         p.bGuardTimeEnabled = 1;
         p.dGuardTimeLow = 4.5;
     },
     [](Block& m) {
         auto& r = As<HighrateResults>(m);
         // The first index is the channel, up to 78, and the second one of the three statistics. A
         // key covers one statistic over the channels, so its values do not lie next to each other
         // in the block: the item has to gather them when it stores and spread them again when it
         // loads.
         r.aGroup[0].adValue[0][0] = -0.58;
         r.aGroup[2].abPassed[78][2] = 1;
         r.aGroup[6].abExecuted[40][1] = 0xFF;
         // The peak DEVM and the guard time are members of their own outside aGroup, but their
         // keys stand in the same generated list as those of the groups.
         r.adDevmPeakValue[12][1] = 14.125;
         r.abDevmPeakExecuted[12][1] = 1;
         r.guardTime.adValue[78][2] = 5.0625;
         r.guardTime.abPassed[3][0] = 1;
     }},
    // The results are stored with the entries of the run's counters, which
    // a defaulted block holds at zero: nothing to carry.
    {"JammerResilience", "Bluetooth Blocking Performance (automated)", 58400, 366000,
     {"Enable Loopback Delay", "Enable Whitening", "Packet Type", "PatternType", "DeviceName", "BER Limit",
      "Description", "Packets 1st", "Number of Bits 1st", "Packets 2nd", "Number of Bits 2nd",
      "Reference Sensitivity Level", "TX Frequency", "RX Frequency", "External Sync", "Early Exit", "Exceptions 2nd",
      "Exceptions 3rd", "Generator Level 3rd", "Range1", "Start Frequency1", "Stop Frequency1", "Generator Level1_1",
      "Generator Level1_2", "Pathloss1", "Range2", "Start Frequency2", "Stop Frequency2", "Generator Level2_1",
      "Generator Level2_2", "Pathloss2", "Range3", "Start Frequency3", "Stop Frequency3", "Generator Level3_1",
      "Generator Level3_2", "Pathloss3", "Range4", "Start Frequency4", "Stop Frequency4", "Generator Level4_1",
      "Generator Level4_2", "Pathloss4", "Channel Counter", "Spurious Counter", "Finished Range", "Finished All",
      "do 2nd Run", "do 3rd Run"},
     {"BER 1st Run", "BER 2nd Run", "BER 3rd Run", "BER Passed 2nd Run", "BER Passed 3rd Run", "BER Executed 1st Run",
      "BER Executed 2nd Run", "BER Executed 3rd Run", "Spurious 1st Run", "Spurious 2nd Run"},
     [](Block& b) {
         auto& p = As<JammerResilienceParam>(b);
         p.bWhitening = 1;
         p.nPacketType = 2;
         p.nPatternType = 1;
         std::memset(p.szDeviceName, 0, sizeof p.szDeviceName);
         std::strcpy(p.szDeviceName, "Kelda20 <gpib> & \"2\"");
         p.dBerLimit = 0.125;
         p.dwBits1st = 4000000000u;
         p.dwPackets2nd = 590;
         p.dRefSensitivity = -72.5;
         p.dwRxFrequency = 77;
         p.bExternalSync = 1;
         p.bEarlyExit = 0;
         p.nExceptions2nd = 1500;
         p.nExceptions3rd = -3;
         p.dLevel3rd = -45.25;
         // Ranges count from 1 in the keys and from 0 here: aRange[1].bEnabled goes with "Range2",
         // aRange[3].dLevel2 with "Generator Level4_2" and aRange[3].dPathloss with "Pathloss4".
         p.aRange[1].bEnabled = 0;
         p.aRange[2].dwStop = 2600;
         p.aRange[3].dLevel2 = -11.5;
         p.aRange[3].dPathloss = 2.75;
         p.nChannelCounter = 12;
         // The spurious counters and the finished flags are arrays, each kept under a single key.
         // One of the counters is -1, so the elements of such a list have to be read as signed
         // numbers.
         p.anSpuriousCounter[4] = 9;
         p.anSpuriousCounter[6] = -1;
         p.abFinishedRange[5] = 1;
         p.bFinishedAll = 1;
         p.bDo3rdRun = 1;
     },
     [](Block&) {}},
    {"HighrateCarrierAccuracy", "Bluetooth EDR CFS&MA", 232, 1104,
     {"Packet Type P2 DH1 Selected", "Packet Type P2 DH3 Selected", "Packet Type P2 DH5 Selected",
      "Packet Type P3 DH1 Selected", "Packet Type P3 DH2 Selected", "Packet Type P3 DH5 Selected", "Hopping Scheme",
      "Scenario", "Bursts", "Description", "CFS omega i Lower Limit", "CFS omega i Upper Limit",
      "CFS omega i + omega o Lower Limit", "CFS omega i + omega o Upper Limit", "CFS omega o Lower Limit",
      "CFS omega o Upper Limit", "Pi/4 DQPSK 99% DEVM Upper Limit", "Pi/4 DQPSK Peak DEVM Upper Limit",
      "Pi/4 DQPSK RMS DEVM Upper Limit", "Pi/4 DQPSK 99% Threshold", "RX Frequency 1", "RX Frequency 2",
      "RX Frequency 3", "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "TX Level", "8DPSK 99% DEVM Upper Limit",
      "8DPSK Peak DEVM Upper Limit", "8DPSK RMS DEVM Upper Limit", "8DPSK 99% Threshold",
      "Sequence Lenght Packet Type P2 DH1", "Sequence Lenght Packet Type P2 DH3", "Sequence Lenght Packet Type P2 DH5",
      "Sequence Lenght Packet Type P3 DH1", "Sequence Lenght Packet Type P3 DH3", "Sequence Lenght Packet Type P3 DH5"},
     {
      "Omega i versus Packet Type Tx Frequency 1", "Omega i versus Packet Type Tx Frequency 1 Passed",
      "Omega i versus Packet Type Tx Frequency 1 Executed", "Omega i versus Packet Type Tx Frequency 2",
      "Omega i versus Packet Type Tx Frequency 2 Passed", "Omega i versus Packet Type Tx Frequency 2 Executed",
      "Omega i versus Packet Type Tx Frequency 3", "Omega i versus Packet Type Tx Frequency 3 Passed",
      "Omega i versus Packet Type Tx Frequency 3 Executed", "Omega o versus Packet Type Tx Frequency 1",
      "Omega o versus Packet Type Tx Frequency 1 Passed", "Omega o versus Packet Type Tx Frequency 1 Executed",
      "Omega o versus Packet Type Tx Frequency 2", "Omega o versus Packet Type Tx Frequency 2 Passed",
      "Omega o versus Packet Type Tx Frequency 2 Executed", "Omega o versus Packet Type Tx Frequency 3",
      "Omega o versus Packet Type Tx Frequency 3 Passed", "Omega o versus Packet Type Tx Frequency 3 Executed",
      "Omega i + omega o versus Packet Type Tx Frequency 1",
      "Omega i + omega o versus Packet Type Tx Frequency 1 Passed",
      "Omega i + omega o versus Packet Type Tx Frequency 1 Executed",
      "Omega i + omega o versus Packet Type Tx Frequency 2",
      "Omega i + omega o versus Packet Type Tx Frequency 2 Passed",
      "Omega i + omega o versus Packet Type Tx Frequency 2 Executed",
      "Omega i + omega o versus Packet Type Tx Frequency 3",
      "Omega i + omega o versus Packet Type Tx Frequency 3 Passed",
      "Omega i + omega o versus Packet Type Tx Frequency 3 Executed", "DEVM Peak versus Packet Type Tx Frequency 1",
      "DEVM Peak versus Packet Type Tx Frequency 1 Passed", "DEVM Peak versus Packet Type Tx Frequency 1 Executed",
      "DEVM Peak versus Packet Type Tx Frequency 2", "DEVM Peak versus Packet Type Tx Frequency 2 Passed",
      "DEVM Peak versus Packet Type Tx Frequency 2 Executed", "DEVM Peak versus Packet Type Tx Frequency 3",
      "DEVM Peak versus Packet Type Tx Frequency 3 Passed", "DEVM Peak versus Packet Type Tx Frequency 3 Executed",
      "DEVM RMS versus Packet Type Tx Frequency 1", "DEVM RMS versus Packet Type Tx Frequency 1 Passed",
      "DEVM RMS versus Packet Type Tx Frequency 1 Executed", "DEVM RMS versus Packet Type Tx Frequency 2",
      "DEVM RMS versus Packet Type Tx Frequency 2 Passed", "DEVM RMS versus Packet Type Tx Frequency 2 Executed",
      "DEVM RMS versus Packet Type Tx Frequency 3", "DEVM RMS versus Packet Type Tx Frequency 3 Passed",
      "DEVM RMS versus Packet Type Tx Frequency 3 Executed", "DEVM 99% versus Packet Type Tx Frequency 1",
      "DEVM 99% versus Packet Type Tx Frequency 1 Passed", "DEVM 99% versus Packet Type Tx Frequency 1 Executed",
      "DEVM 99% versus Packet Type Tx Frequency 2", "DEVM 99% versus Packet Type Tx Frequency 2 Passed",
      "DEVM 99% versus Packet Type Tx Frequency 2 Executed", "DEVM 99% versus Packet Type Tx Frequency 3",
      "DEVM 99% versus Packet Type Tx Frequency 3 Passed", "DEVM 99% versus Packet Type Tx Frequency 3 Executed"},
     [](Block& b) {
         auto& p = As<HighrateCarrierAccuracyParam>(b);
         // abSelected follows the order of the first six keys: index 0 is "Packet Type P2 DH1
         // Selected" and index 5 is "Packet Type P3 DH5 Selected".
         p.abSelected[0] = 1;
         p.abSelected[5] = 0;
         p.nHoppingScheme = 0;
         p.nScenario = 0;
         p.dwBursts = 4000000000u;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "CFS <left> & \"right\"");
         p.dOmegaIOLow = -60.5;
         p.dOmegaOHigh = 12.25;
         // Each modulation has its own struct of limits: dqpsk goes with the "Pi/4 DQPSK" keys and
         // eightDpsk with the "8DPSK" keys. The first contain a slash and the second start with a
         // digit, so neither can serve as an XML tag as it is.
         p.dqpsk.d99Devm = 0.28;
         p.eightDpsk.d99Threshold = 98.5;
         p.adwRxFrequency[2] = 77;
         p.adwTxFrequency[1] = 40;
         p.dTxLevel = -33.5;
         // kLengthSlot translates the packet type, counted as in abSelected, into the place of its
         // length in the block. Writing adwLength[2] directly would set the length of another
         // packet type.
         p.adwLength[kLengthSlot[2]] = 600;   // the 2-DH5 length stands last
         p.adwLength[kLengthSlot[3]] = 50;
     },
     [](Block& m) {
         auto& r = As<HighrateCarrierAccuracyMeas>(m);
         // The first index is the TX frequency and the second the packet type, so adValue[2][3]
         // below is the fourth packet type at TX frequency 3. The keys name the frequency, and one
         // key covers a row of six packet types. Six groups of 184 bytes make the 1104 of the row.
         r.aGroup[kOmegaI].adValue[0][0] = -12.5;
         r.aGroup[kOmegaI].abExecuted[0][0] = 1;
         r.aGroup[kOmegaI].abPassed[0][0] = 1;
         r.aGroup[kDevmRms].abExecuted[1][5] = 0xFF;
         r.aGroup[kDevm99].adValue[2][3] = 99.5;
         r.aGroup[kDevm99].abPassed[2][4] = 1;
     }},
    {"HighratePhaseCoding", "Bluetooth EDR Phase Encoding", 80, 112,
     {"Packet Type P2 DH1 Selected", "Packet Type P2 DH3 Selected", "Packet Type P2 DH5 Selected",
      "Packet Type P3 DH1 Selected", "Packet Type P3 DH2 Selected", "Packet Type P3 DH5 Selected", "BER Selected",
      "Packets with 0 Bit Errors Selected", "Hopping Scheme", "Bursts", "Description", "TX Frequency", "TX Level",
      "Packet Error Upper Limit"},
     {"BER versus Packet Type", "Packets with 0 Bit Errors versus Packet Type",
      "Packets with 0 Bit Errors versus Packet Type Passed", "Packets with 0 Bit Errors versus Packet Type Executed"},
     [](Block& b) {
         auto& p = As<HighratePhaseCodingParam>(b);
         // One packet type is switched off and another on, and the two display flags are set to
         // opposite values, so a flag stored under its neighbour's key does not go unnoticed.
         p.abSelected[0] = 0;
         p.abSelected[4] = 1;
         p.bBerShown = 1;
         p.bShareShown = 0;
         p.nHoppingScheme = 0;
         p.dwBursts = 3000000000u;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Phase & <encoding>");
         p.dwTxFrequency = 78;
         p.dTxLevel = -20.5;
         p.dShareLimit = 97.25;
     },
     [](Block& m) {
         auto& r = As<HighratePhaseCodingMeas>(m);
         // The entries run over the six packet types. The share has passed and executed flags, the
         // BER is a plain value without any, which is why the row lists four result keys.
         r.adShare[0] = 99.5;
         r.abExecuted[0] = 1;
         r.abPassed[0] = 1;
         r.abExecuted[3] = 0xFF;
         r.adBer[5] = 0.0125;
     }},
    {"LowLinkEstablish", "Bluetooth Low Energy Connection Setup", 40, 2,
     {"InpuAttenuation", "OutputAttenuation", "AutoRanging", "MaxLev", "Connection Check", "TC Name"},
     {"Setup Executed", "Setup Passed"},
     [](Block& b) {
         // The order of these assignments is not that of the keys: the connection check is set
         // last, but its key stands before "TC Name". The comparison goes by the order in which
         // the item stores, so the filler is free in this respect.
         auto& p = As<LowLinkEstablishParam>(b);
         p.dInputAttenuation = 1.25;
         p.dOutputAttenuation = -3.5;
         p.bAutoRanging = 0;
         p.dMaxLevel = -12.75;
         p.bTcName = 1;
         p.bConnectionCheck = 0;
     },
     [](Block& m) {
         auto& r = As<LowLinkEstablishMeas>(m);
         // The block is just these two flags. The executed key comes before the passed key here,
         // the reverse of the LinkTeardown row, so the list cannot be copied from there.
         r.bSetupExecuted = 1;
         r.bSetupPassed = 1;
     }},
    {"LowOutputLevel", "Bluetooth Low Energy Power", 88, 64,
     {"Channel 1", "Channel 2", "Channel 3", "Bursts", "Limit Low", "Limit Upp", "Limit Diff Upp", "PayloadLength",
      "TC Name", "Description", "Skip Test"},
     {"Power Average", "Power Average Passed", "Power Average Executed", "Power Difference", "Power Difference Passed",
      "Power Difference Executed"},
     [](Block& b) {
         auto& p = As<LowOutputLevelParam>(b);
         p.adwChannel[0] = 39;
         // No such channel exists, yet the value has to come back as it is: loading takes over the
         // stored number and may not clamp it to the 40 channels of Bluetooth Low Energy.
         p.adwChannel[2] = 4000000000u;
         p.dwBursts = 100;
         p.dLimitUpp = 4.5;
         p.dLimitLow = -30.25;
         p.dLimitDiffUpp = 1.5;
         p.dwPayloadLength = 255;
         p.bTcName = 1;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "LE <power> & \"peak\"");
         p.bSkipTest = 1;
     },
     [](Block& m) {
         auto& r = As<LowOutputLevelMeas>(m);
         // Average and difference are two groups of 32 bytes: three doubles, three passed flags,
         // three executed flags and two bytes of padding. Together they fill the 64 bytes;
         // whatever is not set here stays zero and must return as zero.
         r.adPowerAverage[0] = -3.5;
         r.abPowerAveragePassed[0] = 1;
         r.abPowerAverageExecuted[0] = 1;
         r.abPowerAverageExecuted[1] = 0xFF;
         r.adPowerDifference[2] = 2.25;
         r.abPowerDifferencePassed[2] = 0;
         r.abPowerDifferenceExecuted[2] = 1;
     }},
    {"LowThreshold", "Bluetooth Low Energy Receiver Sensitivity", 136, 64,
     {"Channel 1", "Channel 2", "Channel 3", "Payload Pattern", "PayloadLength", "TxLevel", "Bursts", "Limit PER",
      "Dirty Trans", "TC Name", "Description", "Skip Test", "DT Drift Single", "DT Symbol Error Single",
      "DT Modulation Index Single", "DT Frequency Offset Single"},
     {"Correct Packets", "Correct Packets Passed", "Correct Packets Executed", "PER", "PER Passed", "PER Executed"},
     [](Block& b) {
         auto& p = As<LowThresholdParam>(b);
         p.adwChannel[1] = 7;
         p.nPayloadPattern = 2;
         p.dwPayloadLength = 200;
         p.dTxLevel = -95.5;
         p.dwBursts = 3000;
         p.dLimitPer = 12.25;
         p.nDirtyTrans = 2;
         p.bTcName = 1;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "RX <sens> & \"dirty\"");
         p.bSkipTest = 1;
         p.nDtDriftSingle = 1;
         p.dDtSymbolErrorSingle = -12.5;
         // 0.45 has no exact binary form. The stored text needs enough digits for the same double
         // to be read back; 17 significant digits always suffice.
         p.dDtModulationIndexSingle = 0.45;
         p.dDtFrequencyOffsetSingle = 125.0;
     },
     [](Block& m) {
         auto& r = As<LowThresholdMeas>(m);
         // The number of correct packets is held as a double, so 1412 has to return as exactly
         // that double even if the text shows it without decimals.
         r.adCorrectPackets[0] = 1412;
         r.abCorrectPacketsPassed[0] = 1;
         r.abCorrectPacketsExecuted[0] = 1;
         r.abCorrectPacketsExecuted[1] = 0xFF;
         r.adPer[0] = 5.875;
         r.abPerPassed[0] = 1;
         r.abPerExecuted[0] = 1;
         r.abPerExecuted[1] = 0xFF;
     }},
    {"LowSoundness", "Bluetooth Low Energy Report Integrity", 96, 16,
     {"Channel 1", "Payload Pattern", "PayloadLength", "TxLevel", "Burst Type", "Bursts", "Limit PER Low",
      "Limit PER Upp", "TC Name", "Description", "Skip Test"},
     {"PER", "PER Passed", "PER Executed"},
     [](Block& b) {
         auto& p = As<LowSoundnessParam>(b);
         // The item measures a single channel, so channel and results are plain fields without an
         // index, although the key is still called "Channel 1".
         p.dwChannel = 38;
         p.nPayloadPattern = 0;
         p.dwPayloadLength = 255;
         p.dTxLevel = -42.5;
         p.nBurstType = 1;
         p.dwBursts = 1024;
         p.dLimitPerLow = 45.5;
         p.dLimitPerUpp = 70.25;
         p.bTcName = 1;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "integrity <window> & 'PER'");
         p.bSkipTest = 1;
     },
     [](Block& m) {
         auto& r = As<LowSoundnessMeas>(m);
         // One double and two flags take ten bytes. The block has 16, and the remaining six are
         // padding that stays zero.
         r.dPer = 57.125;
         r.bPerPassed = 1;
         r.bPerExecuted = 1;
     }},
    {"LowCarrierWander", "Bluetooth Low Energy Frequency Offset & Drift", 152, 160,
     {"TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "Bursts", "Limit 1 Low", "Limit 1 Upp", "Limit 2 Low",
      "Limit 2 Upp", "Limit 3 Low", "Limit 3 Upp", "Limit 4 Low", "Limit 4 Upp", "Limit 5 Low", "Limit 5 Upp",
      "TC Name", "Description", "PayloadLength", "Skip Test"},
     {"Frequency Accuracy", "Frequency Accuracy Passed", "Frequency Accuracy Executed", "Frequency Offset",
      "Frequency Offset Passed", "Frequency Offset Executed", "Frequency Drift", "Frequency Drift Passed",
      "Frequency Drift Executed", "Maximum Drift Rate", "Maximum Drift Rate Passed", "Maximum Drift Rate Executed",
      "Initial Frequency Drift", "Initial Frequency Drift Passed", "Initial Frequency Drift Executed"},
     [](Block& b) {
         auto& p = As<LowCarrierWanderParam>(b);
         p.adwTxFrequency[0] = 12;
         p.adwTxFrequency[2] = 4000000000u;
         p.dwBursts = 50;
         // aLimit is indexed by the kind of result, and an element is a pair with the lower limit
         // first. A whole pair, an upper limit alone and a lower limit alone are set in turn, so
         // the two ends of a pair cannot change places unseen.
         p.aLimit[RESULT_ACCURACY] = {-75.5, 80.25};
         p.aLimit[RESULT_OFFSET].dUpp = 99.5;
         // The keys merely number the limits from 1 to 5, so this constant is what tells a reader
         // which quantity a pair belongs to.
         p.aLimit[RESULT_INITIAL_DRIFT].dLow = -12.125;
         p.bTcName = 1;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "drift <LE> & \"offset\"");
         p.dwPayloadLength = 255;
         p.bSkipTest = 1;
     },
     [](Block& m) {
         auto& r = As<LowCarrierWanderMeas>(m);
         // The results use the same constants as the limits, in five groups of 32 bytes that make
         // the 160 of the row. In the key list the maximum drift rate stands before the initial
         // frequency drift.
         r.aResult[RESULT_ACCURACY].adValue[0] = -12.4;
         r.aResult[RESULT_ACCURACY].abPassed[0] = 1;
         r.aResult[RESULT_ACCURACY].abExecuted[0] = 1;
         r.aResult[RESULT_OFFSET].adValue[1] = 14.7;
         r.aResult[RESULT_OFFSET].abExecuted[1] = 0xFF;
         r.aResult[RESULT_INITIAL_DRIFT].adValue[2] = -21.5;
         r.aResult[RESULT_INITIAL_DRIFT].abExecuted[2] = 1;
     }},
    {"LowLossHunt", "Bluetooth Low Energy PER Search", 168, 952,
     {"Payload Pattern", "PayloadLength", "Dirty Trans", "RX Channel", "ChannelScan", "ChannelStart", "ChannelStop",
      "ChannelCount", "ChannelIndex", "DetailedValues", "Bursts", "tmpBursts", "RxLevel", "Limit PER", "Threshold",
      "Show Testcount", "Show Graphic", "TC Name", "Description", "Skip Test", "DT Drift Single",
      "DT Symbol Error Single", "DT Modulation Index Single", "DT Frequency Offset Single"},
     {"Test Count", "RX Level", "RX Level Executed", "PER", "PER Passed", "PER Executed"},
     [](Block& b) {
         auto& p = As<LowLossHuntParam>(b);
         p.nPayloadPattern = 1;
         p.dwPayloadLength = 251;
         p.nDirtyTrans = 2;
         p.dwRxChannel = 17;
         p.bChannelScan = 1;
         p.dwChannelStart = 5;
         p.dwChannelStop = 25;
         // Start 5 and stop 25 span 21 channels, but the count is set to 20 and the index to 21.
         // The fields are stored as they stand, so loading must not bring them into agreement.
         p.nChannelCount = 20;
         p.nChannelIndex = 21;
         p.bDetailedValues = 1;
         p.dwBursts = 200;
         p.dwTmpBursts = 2500;
         p.dRxLevel = -97.5;
         p.dLimitPer = 20.25;
         p.dThreshold = 1.5;
         p.bShowTestcount = 0;
         p.bShowGraphic = 1;
         p.bTcName = 1;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "PER <search> & \"scan\"");
         p.bSkipTest = 1;
         p.nDtDriftSingle = 1;
         p.dDtSymbolErrorSingle = 12.5;
         p.dDtModulationIndexSingle = 0.55;
         p.dDtFrequencyOffsetSingle = -125.0;
     },
     [](Block& m) {
         auto& r = As<LowLossHuntMeas>(m);
         // The count is a whole number, the level and the PER are doubles. All six arrays are
         // filled at element 0 alone, and the remaining elements have to come back as zero.
         r.anTestCount[0] = 17;
         r.adRxLevel[0] = -84.3;
         r.abRxLevelExecuted[0] = 1;
         r.adPer[0] = 31.25;
         r.abPerPassed[0] = 1;
         r.abPerExecuted[0] = 0xFF;
     }},
    {"LowDeviation", "Bluetooth Low Energy Modulation Characteristics", 112, 96,
     {"Bursts", "Delta Limit", "Description", "Limit F1 Low", "Limit F1 Upp", "Limit F2", "TX Frequency 1",
      "TX Frequency 2", "TX Frequency 3", "Threshold", "PayloadLength", "TC Name", "Skip Test"},
     {"Delta F1 Average", "Delta F1 Average Passed", "Delta F1 Average Executed", "Delta F2 Average",
      "Delta F2 Average Passed", "Delta F2 Average Executed", "Delta F2 Max", "Delta F2 Max Passed",
      "Delta F2 Max Executed"},
     [](Block& b) {
         auto& p = As<LowDeviationParam>(b);
         p.dwBursts = 25;
         p.dDeltaLimit = 0.75;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "mod <LE> & \"ratio\"");
         // F1 has a lower and an upper limit, F2 a single one, so its key "Limit F2" carries
         // neither "Low" nor "Upp".
         p.dLimitF1Low = 200.5;
         p.dLimitF1Upp = 300.25;
         p.dLimitF2 = 170.0;
         p.adwTxFrequency[1] = 21;
         p.dThreshold = 98.5;
         p.dwPayloadLength = 255;
         p.bTcName = 1;
         p.bSkipTest = 1;
     },
     [](Block& m) {
         auto& r = As<LowDeviationMeas>(m);
         r.f1Average.adValue[0] = 250.5;
         r.f1Average.abPassed[0] = 1;
         r.f1Average.abExecuted[0] = 1;
         r.f2Average.abExecuted[1] = 0xFF;
         // Three groups of 32 bytes make up the 96 of the row. bitsAbove is the one left for the
         // "Delta F2 Max" keys, although its name does not say so.
         r.bitsAbove.adValue[2] = 99.75;
         r.bitsAbove.abExecuted[2] = 1;
     }},
    {"SoundHarmonics", "Audio THD Test (Secondary Channel)", 80, 88,
     {"Generator Voltage", "Generator Frequency", "Path Coupling Mode", "Description", "THD Upper Limit",
      "Selected Tests", "Selected Harmonics"},
     {"THD d Values", "THD", "THD Executed", "THD Passed"},
     [](Block& b) {
         auto& p = As<SoundHarmonicsParam>(b);
         p.dVoltage = 0.125;
         p.dFrequency = 2500.5;
         p.dwCoupling = 1;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "THD <left> & \"right\"");
         p.dThdLimit = 2.75;
         p.dwSelectedTests = 5;
         // 0x7F has the seven lowest bits set; the field is a number and returns as 127.
         p.dwSelectedHarmonics = 0x7F;
     },
     [](Block& m) {
         auto& r = As<SoundHarmonicsMeas>(m);
         // The levels are set at index 0 and index 8 and are stored together under the one key
         // "THD d Values". The THD and its two flags are single fields with keys of their own.
         r.adLevel[0] = 0.5;
         r.adLevel[8] = 0.0125;
         r.dThd = 0.0375;
         r.bPassed = 1;
         r.bExecuted = 1;
     }},
    {"SoundCheck", "Bluetooth Audio Test", 312, 96,
     {"Audio Channel", "Connector Config", "Generator Level_V", "Generator Level_FS", "Generator Frequency",
      "Generator Active", "Leave Generator", "Analyzer Frequency", "Delay Compensation", "SelTests ACPeak",
      "SelTests ACRms", "SelTests DC", "SelTests THDN", "SelTests SINAD", "SelTests FreqCounter", "Path Coupling Mode",
      "Fixed Filter Mode", "Weighting Mode", "Variable Filter Active", "Filter Center Frequency", "Filter Bandwidth",
      "ACPeak LL_V", "ACPeak UL_V", "ACRms LL_V", "ACRms UL_V", "DC LL_V", "DC UL_V", "ACPeak LL_FS", "ACPeak UL_FS",
      "ACRms LL_FS", "ACRms UL_FS", "DC LL_FS", "DC UL_FS", "ACPeak LL", "ACPeak UL", "ACRms LL", "ACRms UL", "DC LL",
      "DC UL", "Frequency Count LL", "Frequency Count UL", "Distortion UL", "SINAD LL", "Description"},
     {"AC Volt Peak", "AC Volt Peak Passed", "AC Volt Peak Executed", "AC Volt RMS", "AC Volt RMS Passed",
      "AC Volt RMS Executed", "DC Volt", "DC Volt Passed", "DC Volt Executed", "Distortion", "Distortion Passed",
      "Distortion Executed", "SINAD", "SINAD Passed", "SINAD Executed", "Frequency Count", "Frequency Count Passed",
      "Frequency Count Executed"},
     [](Block& b) {
         auto& p = As<SoundCheckParam>(b);
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Audio <left> & \"right\"");
         p.nAudioChannel = 1;
         p.nConnectorConfig = 3;
         p.dGeneratorLevelFs = 0.125;
         p.bGeneratorActive = 0;
         p.bLeaveGenerator = 1;
         p.nDelayCompensation = 10000;
         // abSelected uses the same constants as aResult in the results, so the choice of a test
         // and its result stay paired if the order of the constants ever changes.
         p.abSelected[kAcPeak] = 1;
         p.abSelected[kSinad] = 0;
         p.dwPathCoupling = 4000000000u;
         p.nFixedFilter = 18;
         p.nWeighting = 3;
         p.bVariableFilter = 1;
         p.dFilterBandwidth = 33.5;
         // The three limit arrays run through the keys in pairs of lower and upper limit for peak,
         // RMS and DC. Index 5 is therefore "DC UL_V", index 0 of the next array "ACPeak LL_FS"
         // and index 3 of the last one "ACRms UL".
         p.adLimitsV[5] = 0.25;
         p.adLimitsFs[0] = 0.0002;
         p.adActiveLimits[3] = -1.5;
         p.dFrequencyCountHigh = 1100.0;
         p.dSinadLow = 30.5;
     },
     [](Block& m) {
         auto& r = As<SoundCheckMeas>(m);
         // Six results of 16 bytes make the 96 of the row; the members are value, passed, executed
         // and padding. The distortion entry is zero but for its executed flag, so a value of 0.0
         // may not be taken as a sign that there is nothing to store.
         r.aResult[kAcPeak] = {1.4142, 1, 1, {}};
         r.aResult[kThdN] = {0.0, 0, 0xFF, {}};
         r.aResult[kFrequencyCount] = {999.5, 0, 1, {}};
     }},
    {"HighrateThreshold", "Bluetooth EDR Sensitivity", 352, 80,
     {"BER Selected", "Loopback Delay Ebnable", "PER Selected", "Whitening Enabled", "Hopping Scheme", "Packet Type",
      "Dirty Transmitter", "Pattern Type", "BER Floor Performance Upper Limit",
      "BER Floor Performance Early Exit Upper Limit", "BER Maximum Input Level Upper Limit",
      "BER Sensitivity Upper Limit", "BER Sensitivity Early Exit Upper Limit", "Currently Used BER Limit",
      "Description", "Packets", "Number of Packets for Early Exit", "Actual Number of Packets", "RX Frequency 1",
      "RX Frequency 2", "RX Frequency 3", "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "TX Level",
      "Measurement Mode", "Temporary Variable 1", "Temporary Variable 2", "Early Exit Flags", "Loop Count",
      "Number of Bits", "Number of Bits for Early Exit", "DT Drift Single", "DT Frequency Offset Single",
      "DT Symbol Error Single", "DT Drift Table", "DT Frequency Offset Table", "DT Symbol Error Table",
      "BER Floor Performance Upper Limit 2", "BER Floor Performance Early Exit Upper Limit 2",
      "BER Maximum Input Level Upper Limit 2", "BER Sensitivity Upper Limit 2",
      "BER Sensitivity Early Exit Upper Limit 2"},
     {"BER versus Frequency", "BER versus Frequency Passed", "BER versus Frequency Executed", "PER versus Frequency",
      "PER versus Frequency Passed", "PER versus Frequency Executed", "Temporary BER Result",
      "Temporary PER Result"},
     [](Block& b) {
         auto& p = As<HighrateThresholdParam>(b);
         p.bBerSelected = 0;
         p.bLoopbackDelay = 1;
         p.bPerSelected = 1;
         p.nDirtyTransmitter = 3;
         p.nHoppingScheme = 0;
         p.nPacketType = 5;
         p.nPatternType = 1;
         p.dFloorEarlyLimit = 0.0005;
         // At 0.00007 a text with four decimals would already give 0.0001. The limit has to keep
         // its significant digits and not just a fixed number of places.
         p.dCurrentLimit = 0.00007;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Sensitivity <low> & \"loud\"");
         p.dwPackets = 4000000000u;
         p.dwActualPackets = 40000;
         p.adwRxFrequency[2] = 77;
         p.adwTxFrequency[1] = 40;
         p.dTxLevel = -85.5;
         p.nMeasurementMode = 1;
         // A double holds whole numbers up to 2^53 exactly, so 160000000.0 has no rounding of its
         // own and must return unchanged.
         p.dTotalTarget = 160000000.0;
         p.abEarlyExit[1] = 1;
         p.nLoopCount = 8;
         p.dwNumberOfBits = 160003112;
         // The edr members carry keys without a prefix in this item, such as "DT Drift Single",
         // where BitErrorCheck stores its edr struct under "EDR DT Drift Single".
         p.edr.nSingleDrift = 1;
         p.edr.dSingleSymbolError = -12.5;
         p.edr.adTableFrequencyOffset[0] = 3.5;
         p.edr.adTableSymbolError[3] = 12.25;
         p.dSensitivityEarlyLimit2 = 65.5;
     },
     [](Block& m) {
         auto& r = As<HighrateThresholdMeas>(m);
         r.adBer[0] = 0.000049;
         r.abBerPassed[0] = 1;
         r.abBerExecuted[0] = 1;
         r.abBerExecuted[2] = 0xFF;
         // The two sums are single values without flags. They go with the two "Temporary" keys at
         // the end of the result list, and their fractions show that they are doubles and not
         // counters.
         r.dBitErrors = 1234.5;
         r.dPacketErrors = 17.25;
         r.adPer[1] = 2.5;
         r.abPerPassed[1] = 1;
         r.abPerExecuted[1] = 1;
     }},
    {"MixproductResilience", "Bluetooth Intermodulation Performance", 168, 96,
     {"Enable Device 2", "Enable Loopback Delay", "Enable Whitening", "Distance N", "Packet Type", "PatternType",
      "Device Name 1", "Device Name 2", "BER Limit", "Number of Bit", "Description", "Packets", "Pathloss 1",
      "Pathloss 2", "Reference Sensitivity Level", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3",
      "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "Generator Level 1", "Generator Level 2", "External Sync"},
     {"BER Channel 1 low", "BER Channel 1 low passed", "BER Channel 1 low executed", "BER Channel 1 up",
      "BER Channel 1 up passed", "BER Channel 1 up executed", "BER Channel 2 low", "BER Channel 2 low passed",
      "BER Channel 2 low executed", "BER Channel 2 up", "BER Channel 2 up passed", "BER Channel 2 up executed",
      "BER Channel 3 low", "BER Channel 3 low passed", "BER Channel 3 low executed", "BER Channel 3 up",
      "BER Channel 3 up passed", "BER Channel 3 up executed"},
     [](Block& b) {
         auto& p = As<MixproductResilienceParam>(b);
         p.bEnableDevice2 = 1;
         p.bWhitening = 1;
         p.nDistance = 2;
         p.nPacketType = 1;
         p.nPatternType = 1;
         std::memset(p.szDeviceName1, 0, sizeof p.szDeviceName1);
         std::strcpy(p.szDeviceName1, "Tavrin");
         std::memset(p.szDeviceName2, 0, sizeof p.szDeviceName2);
         std::strcpy(p.szDeviceName2, "<CW>&\"2\"");
         // The two device names are separate fields. The second is made up largely of characters
         // that need escaping, so its stored text is much longer than the text itself; the room in
         // the block is measured by the latter.
         p.dBerLimit = 0.125;
         p.dwBits = 1600128;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "IM <n=5> & \"pair\"");
         p.dwPackets = 1093;
         p.dPathloss1 = 1.5;
         p.dPathloss2 = -0.25;
         p.dRefSensitivity = -72.5;
         p.adwRxFrequency[2] = 77;
         p.adwTxFrequency[0] = 3;
         p.dGeneratorLevel1 = -35.5;
         p.dGeneratorLevel2 = -42.75;
         p.bExternalSync = 1;
     },
     [](Block& m) {
         auto& r = As<MixproductResilienceMeas>(m);
         // A pair is one channel with a low and an up result, so aPair[1].up goes with "BER
         // Channel 2 up". Three of the six results are set, each with another mix of value and
         // flags; the others stay zero.
         r.aPair[0].low = {0.0625, 1, 1, {}};
         r.aPair[1].up = {0.0, 0, 0xFF, {}};
         r.aPair[2].low = {2.5, 0, 1, {}};
     }},
    {"Basicsuite", "Bluetooth Test Set", 352, 24760,
     {"Frequency Accuracy Enabled", "Frequency Drift Enabled", "Leakage Power Enabled", "Maximum Drift Rate Enabled",
      "Maximum Frequency Deviation Enabled", "Minimum Frequency Deviation Enabled", "Average Frequency Deviation Enabled",
      "Nominal Power Enabled", "Packet Alignment Enabled", "Peak Power Enabled", "Hopping Scheme Index",
      "Packet Type Index", "Testmode Type Index", "Description", "Display Channel", "Sequence Test Length",
      "RX Frequency (Channel)", "TX Frequency (Channel)", "TX Level", "Measure Mode", "Selected Tests",
      "Including Graphics", "Frequency Accuracy Lower Limit", "Frequency Accuracy Upper Limit",
      "Frequency Drift Lower Limit", "Frequency Drift Upper Limit", "Leakage Power Lower Limit",
      "Leakage Power Upper Limit", "Maximum Dift Rate Lower Limit", "Maximum Dift Rate Upper Limit",
      "Average Frequency Deviation Lower Limit", "Average Frequency Deviation Upper Limit",
      "Maximum Frequency Deviation Lower Limit", "Maximum Frequency Deviation Upper Limit",
      "Minimum Frequency Deviation Lower Limit", "Minimum Frequency Deviation Upper Limit", "Averaging",
      "Nominal Power Lower Limit", "Nominal Power Upper Limit", "Peak Power Lower Limit", "Peak Power Upper Limit",
      "Timing Error Lower Limit", "Timing Error Upper Limit", "Average Values Included", "Maximum Values Included",
      "Minimum Values Included", "Start Point", "Array Length", "Channel Scan Enabled", "Start Channel",
      "Stop Channel", "Channel Count", "Filter Type", "Frequency Deviation Algorithm", "Data Pattern Type",
      "Test Mode Type", "Span Modulation (Slots)", "Span Power (Slots)", "Start Point Modulation Graphic (Bit)",
      "Start Point Power Graphic (Bit)", "Power Graphics Flag", "Modulation Graphics Flag", "Show Detailed Values"},
     BasicsuiteResultKeys(),
     [](Block& b) {
         auto& p = As<BasicsuiteParams>(b);
         p.bLeakagePowerEnabled = 0;
         p.bMinFrequencyDeviationEnabled = 0;
         p.nHoppingScheme = 3;
         p.nPacketType = 2;
         p.nTestmodeTypeIndex = 6;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "BR <line 2> & \"DUT\"");
         p.dwDisplayChannel = 39;
         p.dwSequenceTestLength = 339;
         p.dwRxFrequency = 70;
         p.dwTxFrequency = 8;
         p.dTxLevel = -52.5;
         p.nMeasureMode = 1;
         // 0x205 has bits 0, 2 and 9 set and is the number 517; no bit may be dropped on loading,
         // whichever packet type or mode is set.
         p.dwSelectedTests = 0x205;
         p.bIncludingGraphics = 1;
         p.dFrequencyAccuracyLow = -70.25;
         p.dMaxDriftRateHigh = 19.5;
         p.dAvgFrequencyDeviationLow = 120.0;
         p.dMinFrequencyDeviationHigh = 170.125;
         p.dwAveraging = 4000000000u;
         p.dNominalPowerLow = -5.5;
         p.dTimingErrorHigh = 12.0;
         p.bAverageIncluded = 0;
         p.bMaximumIncluded = 1;
         // The start point is signed and negative here, while the array length on the next line is
         // unsigned.
         p.nStartPoint = -7;
         p.dwArrayLength = 1250;
         p.bChannelScan = 1;
         p.dwStartChannel = 12;
         p.dwStopChannel = 40;
         p.dwChannelCount = 41;
         p.nFilterType = 2;
         p.nFrequencyDeviationAlgorithm = 0;
         p.nDataPatternType = 5;
         p.nTestModeType = 1;
         p.nSpanModulation = 0;
         p.nSpanPower = 6;
         p.dStartPointModulation = 12.5;
         p.dStartPointPower = -250.0;
         p.bPowerGraphicsFlag = 1;
         p.bShowDetailedValues = 1;
     },
     [](Block& m) {
         auto& r = As<BasicsuiteResults>(m);
         // aGroup reaches to index 9, one group for each of the ten quantities in
         // BasicsuiteResultKeys. Within a group the indexes are channel and statistic, as in the
         // Highrate row, and again one key collects one statistic over the channels.
         r.aGroup[0].adValue[0][0] = 0.52;
         r.aGroup[3].abPassed[78][2] = 1;
         r.aGroup[7].abExecuted[40][1] = 0xFF;
         r.aGroup[9].adValue[12][1] = 171.125;
         // The burst counts are single doubles outside the groups. This one is "Bursts out of
         // Tolerance (Timing)", the middle one of the last three keys; the other two stay zero.
         r.dBurstsTiming = 2.0;
     }},
    // The run state without a key (saved level, level counter) travels in
    // binary files only: it is left at its default here.
    {"LowChannelLeakage", "Bluetooth Low Energy In-Band Emissions", 136, 2704,
     {"TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "All Channels Selected", "Device Type", "Sweeps",
      "Graphics Selected", "Limit Channels +-2", "Limit Channels +-3", "Limit Exceptions", "PayloadLength", "TC Name",
      "Counter Center", "Description", "Reminder", "Skip Test", "temp MaxLevel"},
     {"IBE Channel 1", "IBE Channel 1 Passed", "IBE Channel 1 Excepted", "IBE Channel 1 Executed",
      "Exceptions Channel 1", "IBE Channel 2", "IBE Channel 2 Passed", "IBE Channel 2 Excepted",
      "IBE Channel 2 Executed", "Exceptions Channel 2", "IBE Channel 3", "IBE Channel 3 Passed",
      "IBE Channel 3 Excepted", "IBE Channel 3 Executed", "Exceptions Channel 3"},
     [](Block& b) {
         auto& p = As<LowChannelLeakageParam>(b);
         // Zero is a real channel number here and must not be read as a missing value that lets
         // the default stand.
         p.adwTxFrequency[0] = 0;
         p.adwTxFrequency[2] = 4000000000u;
         p.bAllChannels = 1;
         p.bDeviceType = 1;
         p.dwSweeps = 25;
         p.bGraphicsSelected = 1;
         p.dLimitChannels2 = -18.25;
         p.dLimitChannels3 = -33.5;
         p.nLimitExceptions = -2;
         p.dwPayloadLength = 255;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "IBE <band> & \"edge\"");
         // A list of numbers kept as text, so the semicolons and the order have to survive like
         // any other characters.
         std::strcpy(p.szReminder, "5;20;30");
         p.nCounterCenter = 52;
         p.bTcName = 1;
         p.bSkipTest = 1;
         p.dTempMaxLevel = 12.25;
     },
     [](Block& m) {
         auto& r = As<LowChannelLeakageMeas>(m);
         // The three records go with channels 1 to 3 of the keys. Powers and flags are arrays set
         // at different indexes, up to 6, whereas nExceptions is one number per record.
         r.aRecord[0].adPower[0] = -42.5;
         r.aRecord[1].adPower[6] = -999.0;
         r.aRecord[1].abPassed[3] = 1;
         r.aRecord[2].abExcepted[6] = 1;
         r.aRecord[2].abExecuted[5] = 0xFF;
         r.aRecord[2].nExceptions = 3;
     }},
    {"HighrateLevelRatio", "Bluetooth EDR Relative Transmit Power", 152, 1080,
     {"Packet Type P2 DH1 Selected", "Packet Type P2 DH3 Selected", "Packet Type P2 DH5 Selected",
      "Packet Type P3 DH1 Selected", "Packet Type P3 DH2 Selected", "Packet Type P3 DH5 Selected", "Hopping Scheme",
      "Scenario", "Bursts", "Description", "Power Difference DPSK - GFSK Lower Limit",
      "Power Difference DPSK - GFSK Upper Limit", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3",
      "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "TX Level", "Measurement at Minimum Level", "Step Delay"},
     LevelRatioMeasKeys(),
     [](Block& b) {
         auto& p = As<HighrateLevelRatioParam>(b);
         p.abSelected[1] = 1;
         p.abSelected[5] = 0;
         p.nHoppingScheme = 0;
         p.nScenario = 0;
         p.dwBursts = 4000000000u;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Ratio <a> & \"b\"");
         p.dLowLimit = -3.5;
         p.dHighLimit = 0.75;
         p.adwRxFrequency[2] = 77;
         p.adwTxFrequency[1] = 40;
         p.dTxLevel = -33.5;
         // Switches on the pass at minimum power, which is the second value of the last index in
         // the results below.
         p.bMinimumPower = 1;
         p.nStepDelay = 10000;
     },
     [](Block& m) {
         auto& r = As<HighrateLevelRatioMeas>(m);
         // The indexes are TX frequency, packet type and power pass. adValue[2][5][1] below is the
         // sixth packet type at frequency 3 with minimum power, stored under "DPSK Power versus
         // Packet Type Tx Frequency 3 (Min Power)". A group has 36 doubles and 72 flags, 360
         // bytes, and three groups make 1080.
         r.aGroup[levelratio::kDifference].adValue[0][0][0] = -1.0;
         r.aGroup[levelratio::kDifference].abExecuted[0][0][0] = 1;
         r.aGroup[levelratio::kDifference].abPassed[0][0][0] = 1;
         r.aGroup[levelratio::kGfsk].abExecuted[1][4][1] = 0xFF;
         r.aGroup[levelratio::kDpsk].adValue[2][5][1] = -35.25;
         r.aGroup[levelratio::kDpsk].abPassed[2][5][1] = 1;
     }},
    {"HighrateGatedNeighbour", "Bluetooth EDR Gated ACP", 144, 3384,
     {"Enable All Channels", "Hopping Scheme", "Packet Type", "Scenario", "Bursts", "Description", "Limit 1", "Limit 2",
      "Limit 3", "Limit Exceptions", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3", "TX Frequency 1",
      "TX Frequency 2", "TX Frequency 3", "TX Level", "Enable Graphics", "Length of Testsequence", "Counter: Center"},
     {"ACP Channel 1", "ACP Channel 1 Passed", "ACP Channel 1 Excepted", "ACPSChannel 1 Executed",
      "ACP Channel 1 Executed", "Ptxref Channel 1", "Exceptions Channel 1", "ACP Channel 2", "ACP Channel 2 Passed",
      "ACP Channel 2 Excepted", "ACPSChannel 2 Executed", "ACP Channel 2 Executed", "Ptxref Channel 2",
      "Exceptions Channel 2", "ACP Channel 3", "ACP Channel 3 Passed", "ACP Channel 3 Excepted",
      "ACPSChannel 3 Executed", "ACP Channel 3 Executed", "Ptxref Channel 3", "Exceptions Channel 3"},
     [](Block& b) {
         auto& p = As<HighrateGatedNeighbourParam>(b);
         p.bAllChannels = 1;
         p.nPacketType = 4;
         p.nScenario = 0;
         p.dwBursts = 4000000000u;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Gated <a> & \"b\"");
         p.dLimit1 = -28.5;
         p.dLimit2 = -21.25;
         p.dLimit3 = -41.0;
         p.nLimitExceptions = -2;
         p.adwRxFrequency[2] = 77;
         p.adwTxFrequency[1] = 40;
         p.dTxLevel = -33.5;
         p.dwTestSequenceLength = 552;
         // The field is unsigned but carries a negative number: -4 becomes 4294967292, and the
         // same 32 bits have to come back.
         p.dwCounterCenter = static_cast<uint32_t>(-4);
     },
     [](Block& m) {
         auto& r = As<HighrateGatedNeighbourMeas>(m);
         r.aRecord[0].adPower[78] = -55.5;
         r.aRecord[0].abPassed[3] = 1;
         r.aRecord[1].abExcepted[12] = 1;
         // A record has one executed flag of its own, while the flags by sweep position lie in
         // abSweepExecuted outside the records. That is why the key list has two executed keys per
         // channel, "ACPSChannel 1 Executed" and "ACP Channel 1 Executed" for the first.
         r.aRecord[1].bExecuted = 0xFF;
         r.aRecord[2].dPtxref = 1.25;
         r.aRecord[2].nExceptions = 3;
         r.abSweepExecuted[2][77] = 0xFF;
         r.abSweepExecuted[0][0] = 1;
     }},
    // The current channel has no key: it is run state of binary files only.
    {"Lowsuite", "Bluetooth Low Energy Testset", 344, 15488,
     {"Bursts", "Average", "Maximum", "Minimum", "NominalPower", "LeakagePower", "PeakPower", "PeakAvgDiff",
      "Measure Power", "FrequencyAccuracy", "FrequencyOffset", "FrequencyDrift", "FrequencyDeviation",
      "Measure Modulation", "PacketType", "PayloadPattern", "PayloadLength", "TxChannel", "ChannelScan",
      "ChannelStart", "ChannelStop", "ChannelCount", "ChannelIndex", "DetailedValues", "Graphics", "TC Name",
      "SyncWord", "Description", "Skip Test", "AvgFreqLow", "AvgFreqUpp", "FreqAccLow", "FreqAccUpp", "FreqOffLow",
      "FreqOffUpp", "FreqDriftLow", "FreqDriftUpp", "InitFreqDriftLow", "InitFreqDriftUpp", "LeakPowLow",
      "LeakPowUpp", "MaxDriftLow", "MaxDriftUpp", "MaxFreqLow", "MaxFreqUpp", "MinFreqLow", "MinFreqUpp",
      "NomPowLow", "NomPowUpp", "PeakPowLow", "PeakPowUpp", "DiffUpp", "StartPointMod", "StartPointPow",
      "LengthMod", "LengthPow", "PowerElements", "ModElements", "PowerGraphFlag", "ModGraphFlag"},
     LowsuiteResultKeys(),
     [](Block& b) {
         auto& p = As<LowsuiteParams>(b);
         p.dwBursts = 999;
         p.bMinimum = 0;
         p.bPeakAvgDiff = 0;
         p.bMeasurePower = 1;
         p.nPacketType = 1;
         p.nPayloadPattern = 0;
         p.dwPayloadLength = 251;
         p.dwTxChannel = 39;
         p.bChannelScan = 1;
         p.dwChannelStart = 4;
         p.dwChannelStop = 21;
         p.nChannelCount = 17;
         p.nChannelIndex = 18;
         p.bGraphics = 1;
         p.bTcName = 1;
         // Eight hexadecimal digits kept as text and not as a number, so the leading zero and the
         // upper case have to stay.
         std::strcpy(p.szSyncWord, "0F1E2D3C");
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "LE <suite> & \"DUT\"");
         p.dNomPowUpp = 8.5;
         p.dMaxFreqLow = -950.25;
         p.dDiffUpp = 2.75;
         p.dStartPointPow = -12.345;
         p.nLengthMod = 1;
         p.nModElements = 313;
         p.nPowerElements = 2499;
         p.bModGraphFlag = 1;
     },
     [](Block& m) {
         auto& r = As<LowsuiteResults>(m);
         // The results stay in slot 0, the one whose keys a single-channel block stores. A value
         // put into another slot here would have no key in the list and would come back as zero.
         r.aGroup[0].adValue[0][0] = -3.5;
         r.aGroup[3].abPassed[0][2] = 1;
         r.aGroup[7].abExecuted[0][1] = 0xFF;
         r.aGroup[8].adValue[0][2] = 8.25;
         // These two members lie outside aGroup, but the whole block is compared, so they too have
         // to return through the keys of the list.
         r.adLastValue[0][1] = 250.125;
         r.abLastExecuted[0][0] = 1;
     }},
    {"LowInterferer", "Bluetooth Low Energy C/I Performance", 2440, 3688,
     {"Show Details", "Early Exit", "External Sync", "TC Name", "Skip Test", "Payload", "Device Name", "Limit PER",
      "Description", "Packets", "Path loss Tavx", "Sensitivity Level", "RX Frequency 1", "RX Frequency 2",
      "RX Frequency 3", "Image Frequency1", "Image Frequency2", "Image Frequency3", "Channel Counter",
      "Spur Counter 1", "Spur Counter 2", "Spur Counter 3", "Channel Counter 2", "Spur Counter 12",
      "Spur Counter 22", "Spur Counter 32", "Channel Flag 1", "Channel Flag 2", "Channel Flag 3", "Meas Channel 1",
      "Meas Channel 2", "Meas Channel 3", "Tavx Level Offset 1", "Tavx Level Offset 2", "Tavx Level Offset 3",
      "allow Spurious 1", "allow Spurious 2", "allow Spurious 3", "Last Channel Executed 1",
      "Last Channel Executed 2", "Last Channel Executed 3", "Flag Channel 1 2.Shot Done",
      "Flag Channel 2 2.Shot Done", "Flag Channel 3 2.Shot Done", "PayloadLength"},
     {"PER Ch1", "PER Ch2", "PER Ch3", "PER Ch1 Passed", "PER Ch1 Executed", "PER Ch2 Passed", "PER Ch2 Executed",
      "PER Ch3 Passed", "PER Ch3 Executed", "Spurious 1", "Spurious 2", "Spurious 3", "PER Ch1 2.Shot",
      "PER Ch2 2.Shot", "PER Ch3 2.Shot", "PER Ch1 2.Shot Passed", "PER Ch1 2.Shot Executed",
      "PER Ch2 2.Shot Passed", "PER Ch2 2.Shot Executed", "PER Ch3 2.Shot Passed", "PER Ch3 2.Shot Executed",
      "Shot1 Failed 1", "Shot1 Failed 2", "Shot1 Failed 3", "Shot2 Failed 1", "Shot2 Failed 2", "Shot2 Failed 3"},
     [](Block& b) {
         auto& p = As<LowInterfererParam>(b);
         p.bShowDetails = 1;
         p.bEarlyExit = 0;
         p.bExternalSync = 1;
         p.bTcName = 1;
         p.nPayload = 2;
         std::memset(p.szDeviceName, 0, sizeof p.szDeviceName);
         std::strcpy(p.szDeviceName, "T<a>&\"b\"");
         p.dLimitPer = 12.5;
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "C/I <LE> & \"image\"");
         p.dwPackets = 4000000000u;
         p.dPathLoss = 1.75;
         p.dSensitivityLevel = -70.5;
         p.anRxFrequency[1] = 21;
         // The image frequency is signed and negative here, in the third of three elements that
         // have a key each.
         p.anImageFrequency[2] = -4;
         p.nChannelCounter = 83;
         p.anSpurCounter[0] = 5;
         p.nChannelCounter2 = 2;
         p.anClosingCount[0] = 6;
         p.anClosingCount[2] = 2;
         p.abChannelFlag[2] = 1;
         // The arrays have a row for each of the three channels. Elements in different rows and
         // columns are set, so a key that stored the wrong row, or a list that lost its beginning,
         // would bring a value to another place.
         p.anMeasChannel[0][5] = 44;
         p.anMeasChannel[2][1] = 83;
         p.anLevelOffset[1][40] = 21;
         p.abAllowSpurious[2][10] = 1;
         p.abLastChannelExecuted[0] = 1;
         // The note that the second shot is done sits in the parameter block, while the PER values
         // of that shot are in adPer2 of the results.
         p.abShot2Done[2] = 1;
         p.dwPayloadLength = 251;
     },
     [](Block& m) {
         auto& r = As<LowInterfererMeas>(m);
         // The first index is the channel, the second the position in the sweep, up to 83. The
         // second shot has short lists of its own, set up to index 4: its values are in adPer2 and
         // its flags in aShot, under the keys that contain "2.Shot".
         r.adPer[0][0] = 12.25;
         r.adPer[2][83] = 99.5;
         r.aSweep[1].abPassed[40] = 1;
         r.aSweep[2].abExecuted[83] = 0xFF;
         r.adPer2[1][4] = 3.5;
         r.aShot[2].abPassed[0] = 1;
         r.aShot[0].abExecuted[4] = 0xFF;
         r.abShot1Failed[1] = 1;
         r.abShot2Failed[2] = 1;
     }},
    // The external-sync flag has no key: it travels in binary files only
    // and is left at its default here.
    {"HighrateInterferer", "Bluetooth EDR CI Performance", 272, 4368,
     {"Enable Loopback Delay", "Enable Whitening", "Packet Type", "PatternType", "DeviceName", "Number of Bit",
      "Description", "Packets", "Reference Sensitivity Level", "RX Frequency 1", "RX Frequency 2", "RX Frequency 3",
      "TX Frequency 1", "TX Frequency 2", "TX Frequency 3", "Channel Counter", "Pathloss Tavx", "BER Limit",
      "Flag: Channel", "Enable Show Details", "Spurious Counter 1", "Spurious Counter 2", "Spurious Counter 3",
      "Channel Counter 2", "Spurious Counter 1_2", "Spurious Counter 2_2", "Spurious Counter 3_2",
      "Flag Shot 2 Channel 1", "Flag Shot 2 Channel 2", "Flag Shot 2 Channel 3", "Meas Channel 1", "Meas Channel 2",
      "Meas Channel 3", "Call Start Time", "Image Freqeuncy"},
     {"BER Channel 1", "BER Channel 2", "BER Channel 3", "BER Channel 1 Passed", "BER Channel 1 Executed",
      "BER Channel 2 Passed", "BER Channel 2 Executed", "BER Channel 3 Passed", "BER Channel 3 Executed",
      "Supervision Timeout", "Spurious 1", "Spurious 2", "Spurious 3", "BER Channel 1 2.Shot", "BER Channel 2 2.Shot",
      "BER Channel 3 2.Shot", "BER Channel 1 2.Shot Passed", "BER Channel 1 2.Shot Executed",
      "BER Channel 2 2.Shot Passed", "BER Channel 2 2.Shot Executed", "BER Channel 3 2.Shot Passed",
      "BER Channel 3 2.Shot Executed", "Flag Channel 1 2.Shot Done", "Flag Channel 2 2.Shot Done",
      "Flag Channel 3 2.Shot Done", "Wrong Spurious 1", "Wrong Spurious 2", "Wrong Spurious 3"},
     [](Block& b) {
         auto& p = As<HighrateInterfererParam>(b);
         p.bLoopbackDelay = 1;
         p.bWhitening = 0;
         p.nPacketType = 5;
         p.nPatternType = 1;
         std::memset(p.szDeviceName, 0, sizeof p.szDeviceName);
         std::strcpy(p.szDeviceName, "Tavrin <gpib> & \"2\"");
         p.dBerLimit = 0.125;
         p.dwNumberOfBits = 1600928;
         p.dwPackets = 196;
         p.dPathloss = 2.5;
         p.dRefSensitivity = -72.5;
         p.adwRxFrequency[1] = 40;
         p.adwTxFrequency[2] = 4000000000u;
         p.nChannelCounter = 78;
         p.adwSpuriousCounter[0] = 3;
         p.nChannelCounter2 = 4;
         p.anShotCount[1] = -2;
         p.abShot2[2] = 1;
         // Three lists with one element set in each, at places 0, 4 and 2, so both the list and
         // the position within it have to be right after loading.
         p.adwShotList[0][0] = 12;
         p.adwShotList[1][4] = 77;
         p.adwShotList[2][2] = 41;
         p.nFlagChannel = 2;
         p.bShowDetails = 1;
         // 4294967295 is 2^32 - 1, the largest value of a 32-bit tick counter. A double holds it
         // exactly, so the time must return without rounding.
         p.dCallStartTime = 4294967295.0;
         p.nImageFrequency = -6;
     },
     [](Block& m) {
         auto& r = As<HighrateInterfererMeas>(m);
         r.adBer[0][0] = 0.5;
         r.adBer[2][78] = 0.03125;
         r.aSweep[0].abPassed[78] = 1;
         r.aSweep[1].abExecuted[40] = 0xFF;
         r.aSweep[2].abExecuted[99] = 1;
         // This timeout is kept with the results and not with the parameters, so it travels
         // through SaveMeasdata and LoadMeasdata.
         r.dSupervisionTimeout = 2000.0;
         r.adwSpurious[1][0] = 40;
         r.adwSpurious[2][99] = 12;
         // As in the LowInterferer row, the second shot has its own short arrays beside the long
         // ones of the sweep. Whether it was done is noted in abShotDone, which belongs to the
         // results here and not to the parameters.
         r.adBerShot[1][4] = 0.25;
         r.aShot[0].abPassed[2] = 1;
         r.aShot[2].abExecuted[4] = 0xFF;
         r.abShotDone[1] = 1;
         r.abWrongSpurious[2] = 1;
     }},
};

// Runs once for each row that the instantiations at the end feed in; GetParam() is that row. The
// fixture keeps no state of its own, so a test builds its blocks and links afresh.
class PluginTest : public ::testing::TestWithParam<PluginCase> {
protected:
    // Looks the item up by its deliverable on every call. The items are used through one common
    // interface that takes raw block pointers, so the tests need not know the struct of the
    // plug-in.
    const LoadedItem& Item() { return LoadedItem::Get(GetParam().deliverable); }
    // A folder of the plug-in's own for the files of a test.
    std::string ScratchFolder() {
        // The name is the same on every run, so the files of an earlier run are overwritten and
        // the last ones remain for inspection. create_directories accepts a folder that exists
        // already. The sequence and the report test use different file names, so they do not
        // disturb each other.
        const std::string folder = ::testing::TempDir() + "items_" + GetParam().deliverable;
        std::filesystem::create_directories(folder);
        return folder;
    }
};

// The utility items: one report section, a configuration dialog, and a
// simulator profile of their own.
class UtilityPluginTest : public PluginTest {};

// Turns the keys of a row into tags by the link's own rule, so the expected list can be compared
// directly with what Stored returns.
std::vector<CString> Tags(SubModuleLink& link, const std::vector<const char*>& keys) {
    std::vector<CString> tags;
    for (const char* key : keys) {
        CString tag;
        link.ConvertToTag(tag, key);
        tags.push_back(tag);
    }
    return tags;
}

// The tag an older version wrote for a key: the rule without the last
// step, so "/", "%" or "&" stood in it as they are.
std::string OlderTag(std::string key) {
    // An XML name cannot start with a digit, so an underscore goes in front: "8DPSK RMS DEVM Upper
    // Limit" becomes "_8DPSK_RMS_DEVM_Upper_Limit". The empty check comes first because key[0] is
    // read after it.
    if (!key.empty() && key[0] >= '0' && key[0] <= '9') key.insert(0, "_");
    std::string tag;
    // Each character is mapped by itself and neighbours are not merged: "Limit Channels +-2"
    // becomes "Limit_Channels__plus__minus_2", double underscores included. A colon is dropped, so
    // "Counter: Center" becomes "Counter_Center", while the slash in "Pi/4 DQPSK" stays.
    for (const char c : key) {
        if (c == ' ' || c == '(' || c == ')') tag += '_';
        else if (c == ':') continue;
        else if (c == '+') tag += "_plus_";
        else if (c == '-') tag += "_minus_";
        else if (c == '@') tag += "_at_";
        else tag += c;
    }
    return tag;
}

// A file the program wrote, as an older version wrote it: the item names raw
// and the tags of the keys in their older form.
std::string OlderForm(std::string file, const std::string& name, const std::vector<const char*>& keys) {
    // Changes file in place through the captured reference; file is the function's own copy, so
    // the caller's text stays as it was.
    auto replaceAll = [&file](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // text is not found again and the loop comes to an end.
        for (size_t at = file.find(from); at != std::string::npos; at = file.find(from, at + to.size()))
            file.replace(at, from.size(), to);
    };
    // Serves for its ConvertToTag rule; nothing is stored in it.
    SubModuleLink link;
    for (const char* key : keys) {
        CString tag;
        link.ConvertToTag(tag, key);
        const std::string older = OlderTag(key);
        // The angle brackets make this a match of whole tags, so the tag of "PER" is not found
        // inside the one of "PER Passed". A key whose tag is the same in both forms is replaced by
        // itself.
        replaceAll("<" + tag.str() + ">", "<" + older + ">");
        replaceAll("</" + tag.str() + ">", "</" + older + ">");
    }
    // For a name with an ampersand, such as "Bluetooth EDR CFS&MA", this puts the bare character
    // back, which is not well-formed XML. The independent XML reader is therefore asked about the
    // file as first written and not about this form.
    replaceAll("<ident>" + kitbase::XmlEscaped(name) + "</ident>", "<ident>" + name + "</ident>");
    return file;
}

// Binary mode gives the bytes as they stand in the file, without line-end conversion. A file that
// cannot be opened yields an empty string.
std::string ReadText(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tests load it. trunc discards the former text; otherwise the end of a longer one
    // could remain.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What an independent XML reader says of the file: nothing when it reads it.
std::string XmlReaderComplaint(const std::string& path) {
    // Runs Python's ElementTree through the shell, so the XML checks need /usr/bin/python3 on the
    // machine. The path stands in single quotes and must not contain one itself. The redirection
    // puts the error output into said, which becomes the failure text.
    const auto [status, said] = CommandOutput(
        "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as T; T.parse(sys.argv[1])\" '" + path + "' 2>&1");
    // The result is not empty when the command fails: a failure without any output gives a text
    // such as "exit status 3". A comparison with the empty string can therefore not pass by
    // mistake.
    return status == 0 ? std::string() : said.empty() ? "exit status " + std::to_string(status) : said;
}

// Copies the keys of the link into a vector in the order in which the item saved them, so that an
// expectation can compare and print the list as a whole.
std::vector<CString> Stored(const SubModuleLink& link) {
    std::vector<CString> keys;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) keys.push_back(link.m_saParamKeys[i]);
    return keys;
}

TEST_P(PluginTest, RegistersWithItsNameAndSizes) {
    const PluginCase& c = GetParam();
    EXPECT_EQ(Item().Name(), c.name);
    EXPECT_EQ(Item().Item().GetInitParamSize(), c.paramSize);
    Block param = Item().Defaults();
    // The size of the results is asked with a parameter block, because the item works it out from
    // the parameters. The table gives the size that belongs to the defaults.
    EXPECT_EQ(Item().Item().GetMeasDataSize(param.data()), c.measSize);
}

// The default description, made in either language, is no description of
// the operator's own in either: the editor shows none, not the other
// language's placeholder. A description of the operator's own is shown.
TEST_P(PluginTest, TheDefaultDescriptionOfEitherLanguageIsNoneInBoth) {
    // The interface language outlives the test, so it is noted here and put back at the end. The
    // checks are EXPECTs, which do not leave the function, so the last line is reached even after
    // a failure.
    const platform::Language spoken = platform::UiLanguage();
    const platform::Language languages[] = {platform::Language::English, platform::Language::German};
    for (const platform::Language madeIn : languages) {
        platform::SetUiLanguage(madeIn);
        // The block must be made after the language is set, since the placeholder depends on the
        // language in which it was made. Each block is then shown in both languages, four
        // combinations in all.
        Block defaults = Item().Defaults();
        for (const platform::Language shownIn : languages) {
            platform::SetUiLanguage(shownIn);
            const char* description = Item().Item().GetDescription(defaults.data());
            // The message is put together when the comparison fails, that is, when description is
            // not null, so a null pointer is not streamed.
            EXPECT_EQ(description, nullptr) << "made in " << static_cast<int>(madeIn) << ", shown in "
                                            << static_cast<int>(shownIn) << ": " << description;
        }
    }
    platform::SetUiLanguage(spoken);
}

TEST_P(PluginTest, ParametersRoundTripThroughTheStoreInBlockOrder) {
    const PluginCase& c = GetParam();
    SubModuleLink link;
    Block varied = Item().Defaults();
    c.vary(varied);
    // Fills the link with the keys and their values. The next line checks the order of the keys,
    // and LoadParameter later reads from this same link, so nothing else may be saved into it in
    // between.
    Item().Item().SaveParameter(&link, varied.data());
    EXPECT_EQ(Stored(link), Tags(link, c.paramKeys));

    // As the XML reader does it: defaults first, then the stored keys.
    Block loaded = Item().Defaults();
    // loaded begins as a second default block, so a key that was not stored or not read shows up
    // as a default where the varied value is expected.
    Item().Item().LoadParameter(&link, loaded.data());
    Block expected = varied;
    // Patches a copy, so varied itself remains what was saved. In rows without such a function the
    // whole block has to match, padding included.
    if (c.unkeyed) c.unkeyed(expected, loaded);
    EXPECT_EQ(loaded, expected);
}

TEST_P(PluginTest, ResultsRoundTripThroughTheStoreInBlockOrder) {
    const PluginCase& c = GetParam();
    SubModuleLink link;
    Block param = Item().Defaults();
    // Zeroed, so that the padding and the results the filler leaves alone match the zeroed block
    // that is loaded below.
    Block meas(static_cast<size_t>(c.measSize), 0);
    c.results(meas);
    Item().Item().SaveMeasdata(&link, param.data(), meas.data());
    EXPECT_EQ(Stored(link), Tags(link, c.measKeys));
    Block loaded(meas.size(), 0);
    link.m_bUseDefaults = 1;
    // loaded starts at zero, so a value can get there through the store alone. The load gets the
    // same parameters as the save, because the set of keys may depend on them.
    Item().Item().LoadMeasdata(&link, param.data(), loaded.data());
    EXPECT_EQ(loaded, meas);
}

TEST_P(PluginTest, BlocksRoundTripThroughSequenceFilesOfBothForms) {
    const PluginCase& c = GetParam();
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    const std::string folder = ScratchFolder();
    Block varied = Item().Defaults();
    c.vary(varied);
    // Two steps of the same item, the defaults first and the varied block second. If the loader
    // let the block of one step run into the other, one of the two would differ.
    const std::vector<itemharness::SequenceStep> steps{{Item().Name(), Item().Defaults()}, {Item().Name(), varied}};
    for (bool xml : {true, false}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        const std::string path = folder + (xml ? "/seq.xml.seq" : "/seq.bin.seq");
        // An ASSERT, because without a written file there is nothing to load below. SCOPED_TRACE
        // above adds the form of the file to each failure message of this round.
        ASSERT_TRUE(itemharness::SaveSequenceFile(path, steps, xml, {&Item()}));
        const std::vector<itemharness::SequenceStep> loaded = itemharness::LoadSequenceFile(path, {&Item()});
        ASSERT_EQ(loaded.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(loaded[i].name, c.name);
            // There is no unkeyed correction here, not even for XML. A field without a key returns
            // as its default, and that equals steps[i].param as long as vary leaves such fields
            // alone.
            EXPECT_EQ(loaded[i].param, steps[i].param) << "step " << i;
        }
        // The checks from here on work on the text of the file, which the binary form does not
        // have.
        if (!xml) continue;
        const std::string file = ReadText(path);
        EXPECT_EQ(XmlReaderComplaint(path), "") << file;
        // The same file as an older version wrote it loads the same.
        WriteText(path, OlderForm(file, c.name, c.paramKeys));
        // The loader has to accept the older tags and the unescaped item name. The file at path
        // has been replaced by now, but the string file still holds the text as first written, and
        // the order check below uses that.
        const std::vector<itemharness::SequenceStep> older = itemharness::LoadSequenceFile(path, {&Item()});
        ASSERT_EQ(older.size(), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(older[i].param, steps[i].param) << "older form, step " << i;
        // The keys stand in the file in block order.
        SubModuleLink link;
        // Each search starts where the previous tag was found, the first at 0. A tag that does not
        // occur from there on gives npos.
        size_t at = 0;
        for (const CString& tag : Tags(link, c.paramKeys)) {
            const size_t found = file.find("<" + tag.str() + ">", at);
            // Fatal, since npos must not become the start of the next search.
            ASSERT_NE(found, std::string::npos) << tag.str() << " after " << at << " in\n" << file;
            at = found;
        }
    }
}

TEST_P(PluginTest, BlocksRoundTripThroughReportFilesOfBothForms) {
    const PluginCase& c = GetParam();
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    const std::string folder = ScratchFolder();
    // The results of the table with the defaults they belong to, and the
    // varied parameters with an empty block of the size they ask for.
    const Block defaults = Item().Defaults();
    Block results(static_cast<size_t>(c.measSize), 0);
    c.results(results);
    Block varied = Item().Defaults();
    c.vary(varied);
    // The size is asked anew with the varied parameters, as it can differ from measSize, which
    // belongs to the defaults. A block of the wrong size would not match what the loader returns.
    const Block empty(static_cast<size_t>(Item().Item().GetMeasDataSize(varied.data())), 0);
    const std::vector<itemharness::ReportStep> steps{{Item().Name(), defaults, results}, {Item().Name(), varied, empty}};
    // A report holds the parameters and the results of a step, so the older form needs the tags of
    // both.
    std::vector<const char*> keys = c.paramKeys;
    keys.insert(keys.end(), c.measKeys.begin(), c.measKeys.end());
    for (bool xml : {true, false}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        const std::string path = folder + (xml ? "/report.xml.mrp" : "/report.bin.mrp");
        ASSERT_TRUE(itemharness::SaveReportFile(path, steps, xml, {&Item()}));
        // Called twice for XML. It reads the file at path anew, so the second call sees the older
        // form written in between. It returns nothing because ASSERT_EQ needs a void function; a
        // failed ASSERT leaves the lambda and not the whole test.
        auto expectLoaded = [&](const char* form) {
            const std::vector<itemharness::ReportStep> loaded = itemharness::LoadReportFile(path, {&Item()});
            ASSERT_EQ(loaded.size(), 2u) << form;
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(loaded[i].name, c.name) << form;
                Block expected = steps[i].param;
                // A field without a key is what the item's defaults say.
                if (xml && c.unkeyed) c.unkeyed(expected, loaded[i].param);
                EXPECT_EQ(loaded[i].param, expected) << form << ", step " << i;
                // The results as the item reads back what it stored: a file
                // of either form loses nothing more.
                Block meas = steps[i].meas;
                // XML stores results by key, so the expected block is what remains after one pass
                // through the store with the step's own parameters. Whatever the item does not
                // store for these parameters drops out on both sides, and the comparison is left
                // with what the file itself might lose.
                if (xml) {
                    SubModuleLink link;
                    // A copy, so the step stays as it went into the file whatever the item does
                    // with the parameters it is handed.
                    Block param = steps[i].param;
                    Item().Item().SaveMeasdata(&link, param.data(), meas.data());
                    // meas is reused as the target of the load. Without clearing it, a value the
                    // item does not load would still be there from before and be expected of the
                    // file.
                    std::fill(meas.begin(), meas.end(), 0);
                    link.m_bUseDefaults = 1;
                    Item().Item().LoadMeasdata(&link, param.data(), meas.data());
                }
                EXPECT_EQ(loaded[i].meas, meas) << form << ", step " << i;
            }
        };
        expectLoaded("as written");
        if (!xml) continue;
        const std::string file = ReadText(path);
        EXPECT_EQ(XmlReaderComplaint(path), "") << file;
        WriteText(path, OlderForm(file, c.name, keys));
        expectLoaded("older form");
    }
}

TEST_P(UtilityPluginTest, CancelInTheConfigurationDialogLeavesEveryByte) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    Block param = Item().Defaults();
    // The block starts from varied values, so a dialog that wrote the defaults back on Cancel
    // would be noticed as well.
    GetParam().vary(param);
    const Block before = param;
    host.QueueDialog([](platform::Dialog& dlg) {
        // The operator changes everything, then cancels.
        for (auto& control : dlg.Controls().All()) {
            // Controls without an id of their own are left alone.
            if (control.def->id == platform::kNoControlId) continue;
            // Flipping changes a box whatever its state was, whereas the radio buttons are all
            // cleared. The text "12" is valid both as a number and as plain text, so it suits
            // either kind of edit field.
            if (control.def->kind == platform::ControlKind::CheckBox) control.check = !control.check;
            if (control.def->kind == platform::ControlKind::RadioButton) control.check = 0;
            if (control.def->kind == platform::ControlKind::Edit) control.text = "12";
        }
        dlg.Click(IDCANCEL);
    });
    Item().Item().ConfigureTest(param.data());
    // One recorded dialog that ended with Cancel shows that the handler really ran. Without this
    // check, unchanged bytes could also mean that no dialog had come up.
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDCANCEL);
    EXPECT_EQ(param, before);

    // Without a host to show it, the dialog is cancelled as well.
    platform::ScopedRunHost none(nullptr);
    // The null host stands in for the recording one until the end of the test, so no handler can
    // press a button. ConfigureTest must still return and leave the block alone.
    Item().Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

// For an entry that has not run (its block zeroed) and for one with
// results; the export of the results writes lines (an entry that has not
// run may have none to write: Test End shows no summary before its own).
TEST_P(UtilityPluginTest, ReportEndsAtSectionZeroAndWritesNothingBeyond) {
    for (const bool withResults : {false, true}) {
        SCOPED_TRACE(withResults ? "with results" : "not run");
        itemharness::Harness harness;
        const int entry = harness.Add(Item());
        // The entry's block is replaced by zeros of the size in the table, the state before a run.
        // In the second round the filler then writes its results over them.
        harness.Meas(entry).assign(static_cast<size_t>(GetParam().measSize), 0);
        if (withResults) GetParam().results(harness.Meas(entry));
        SubModuleLink& link = harness.Link();
        Block& param = harness.Param(entry);
        Block& meas = harness.Meas(entry);
        // DisplayResult is asked section by section: true means that the section exists, false
        // that the report is over. The items of this table have the one section 0.
        EXPECT_TRUE(Item().Item().DisplayResult(&link, param.data(), meas.data(), 0));
        // The line position is noted between the two calls. If the second call drew a line before
        // it returned false, m_nLine would have moved.
        const int line = link.m_Draw.m_nLine;
        EXPECT_FALSE(Item().Item().DisplayResult(&link, param.data(), meas.data(), 1));
        EXPECT_EQ(link.m_Draw.m_nLine, line);
        EXPECT_TRUE(Item().Item().DisplayGraphic(&link, param.data(), meas.data(), 0));
        if (withResults) {
            EXPECT_TRUE(harness.ExportReport(entry).size() > 0);
        }
    }
}

TEST_P(UtilityPluginTest, ItsSimulatorProfileReads) {
    // LinkTeardown lies with the link items, the other rows of the table under utility. The path
    // then repeats the name, as in "items/utility/Wrapup/Wrapup.profile". An item from a third
    // folder would need another case here.
    const std::string folder = std::string(GetParam().deliverable) == "LinkTeardown" ? "items/link/" : "items/utility/";
    const std::string path =
        itemharness::SourcePath(folder + GetParam().deliverable + "/" + GetParam().deliverable + ".profile");
    std::string error;
    // error is handed to Load by address and printed when no profile comes back.
    EXPECT_TRUE(sim::Profile::Load(path, &error).has_value()) << error;
}

// Names the instances after the item instead of a running number, as in
// "Utility/PluginTest.RegistersWithItsNameAndSizes/Wrapup", so a test filter can pick out one
// plug-in.
const auto kDeliverableName = [](const auto& info) { return std::string(info.param.deliverable); };
INSTANTIATE_TEST_SUITE_P(Utility, PluginTest, ::testing::ValuesIn(kUtilityPlugins), kDeliverableName);
INSTANTIATE_TEST_SUITE_P(Measurement, PluginTest, ::testing::ValuesIn(kMeasurementPlugins), kDeliverableName);
// The prefix Utility can be used again because it belongs to another test suite here. The
// measurement table is not fed to this suite, whose tests ask for a report of one section and for
// a profile in the link or utility folder.
INSTANTIATE_TEST_SUITE_P(Utility, UtilityPluginTest, ::testing::ValuesIn(kUtilityPlugins), kDeliverableName);

}  // namespace
