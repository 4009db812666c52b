// The blocks of the call setup and output power items as files hold them:
// every key in block order through the parameter store, and both blocks
// unchanged through sequence files of both forms.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/SequenceFile.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

// Checks that two items keep their parameter and result blocks intact when these are stored and
// read back. Each BlockCase holds an item's expected name, block sizes and keys in order, with two
// functions that fill its blocks with test values. BlockTest runs its three tests on each case:
// registration, the trip through a SubModuleLink's key store, and the trip through XML and binary
// sequence files. Blocks are handled as raw bytes and compared whole, so even a stray byte behind
// a text counts as a difference.
struct BlockCase {
    const char* deliverable;
    const char* name;
    LONG paramSize;
    LONG measSize;
    std::vector<const char*> paramKeys;
    std::vector<const char*> measKeys;
    void (*vary)(Block& param);
    void (*results)(Block& meas);
};

template <class T>
T& As(Block& b) {
    // Views the raw bytes as the item's structure. The caller has to pick the T that belongs to
    // the block, and the block must hold at least sizeof(T) bytes.
    return *reinterpret_cast<T*>(b.data());
}

// The sizes are written as numbers instead of sizeof, so a change to a structure that alters its
// size fails the registration test. The key lists must follow the order in which the items save.
const BlockCase kCases[] = {
    {"LinkEstablish", "Bluetooth Call Setup", 272, 304,
     {"Inquiry Selected", "Country", "Hop Scheme", "Packet Type", "Scenario", "Repition Mode", "Default",
      "Connection Timeout", "Device to page", "Attenuation In", "Lenght Testsequence", "Paging Timeout",
      "RX Frequency", "Attenuation Out", "TX Frequency", "TX Level", "LoopbackDelay", "Connector", "Maximum Level",
      "Address of Mestor", "Supervision Timeout", "Connection Testmode/Normal", "Start Time", "RX Settling Time",
      "TestCtrl on Packet change", "SEQN Behaviour", "Pin Code", "Call Passed", "AutoRanging", "BtAddrSource",
      "HciActive", "HciReset", "HciScanEnable", "HciEnableTestmode", "HciAcceptConnection",
      "Override Power Control"},
     {"Call Passed", "Call Executed", "Device Name", "LMP Version", "Company ID", "Device Version", "BD Address", "LAP",
      "NAP", "UAP"},
     [](Block& b) {
         // Leaves dPageTimeoutMs and szHciAddress alone: they have no key, and the tests below
         // rely on their still holding the defaults.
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
         // The name holds characters that have to be escaped in XML, so it also shows that results
         // come back unescaped.
         std::strcpy(r.szDeviceName, "Headset <A&B>");
         r.nLmpVersion = 6;
         r.nCompanyId = 25;
         std::strcpy(r.szDeviceVersion, "0x1F42");
         std::strcpy(r.szBdAddress, "0012349ABCDE");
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
         auto& p = As<OutputLevelParam>(b);
         p.nHoppingScheme = 1;
         p.nPacketType = 5;
         p.dwBursts = 20;
         // Clears the whole field before the shorter text goes in. Blocks are compared byte by
         // byte, so the tail of an earlier text behind the terminator would count as a difference.
         std::memset(p.szDescription, 0, sizeof p.szDescription);
         std::strcpy(p.szDescription, "Power of the \"left\" unit");
         p.dLimitClass2Low = -5.5;
         p.dLimitStepUpp = 7.75;
         // Indices count from 0 and keys from 1: this is "RX Frequency 3", and
         // aChannel[1].nDownCounter below is "Channel 2 Down Counter". Choosing a different index
         // in each array exposes entries saved under a neighbour's key.
         p.adwRxFrequency[2] = 40;
         p.adwTxFrequency[0] = 2;
         p.dTxLevel = -33.0;
         p.nPowerClass = 0;
         p.dwStepCounter = 17;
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
         // High indices such as 99 here and 50 below fail if only the beginning of an array is
         // stored.
         r.adPowerControl[99] = -12.25;
         r.abPowerControlExecuted[99] = 1;
         r.adPowerMin[2] = -30.0;
         r.adPowerStep[50] = 4.0;
         r.abPowerStepPassed[50] = 1;
         r.abPowerStepExecuted[50] = 1;
         r.bPowerGraphExecuted = 1;
     }},
};

class BlockTest : public ::testing::TestWithParam<BlockCase> {
protected:
    const LoadedItem& Item() { return LoadedItem::Get(GetParam().deliverable); }
    // Turns the readable keys into tags with the link's own ConvertToTag, so the lists above need
    // not repeat its rule.
    static std::vector<CString> Tags(SubModuleLink& link, const std::vector<const char*>& keys) {
        std::vector<CString> tags;
        for (const char* key : keys) {
            CString tag;
            link.ConvertToTag(tag, key);
            tags.push_back(tag);
        }
        return tags;
    }
    // Copies the stored keys in order; comparing the two vectors then checks number, order and
    // spelling together.
    static std::vector<CString> Stored(const SubModuleLink& link) {
        std::vector<CString> keys;
        for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) keys.push_back(link.m_saParamKeys[i]);
        return keys;
    }
};

TEST_P(BlockTest, RegistersWithItsNameAndSizes) {
    EXPECT_EQ(Item().Name(), GetParam().name);
    EXPECT_EQ(Item().Item().GetInitParamSize(), GetParam().paramSize);
    // GetMeasDataSize takes a parameter block, so a default one is made first.
    Block param = Item().Defaults();
    EXPECT_EQ(Item().Item().GetMeasDataSize(param.data()), GetParam().measSize);
}

TEST_P(BlockTest, ParametersAndResultsRoundTripThroughTheStoreInBlockOrder) {
    const BlockCase& c = GetParam();
    SubModuleLink link;
    Block varied = Item().Defaults();
    c.vary(varied);
    Item().Item().SaveParameter(&link, varied.data());
    EXPECT_EQ(Stored(link), Tags(link, c.paramKeys));
    // Starts from the defaults, not from a copy of varied, so a changed field matches only if it
    // really came out of the store.
    Block loaded = Item().Defaults();
    Item().Item().LoadParameter(&link, loaded.data());
    // Run state without a key travels in binary files only.
    Block expected = varied;
    if (std::string(c.deliverable) == "LinkEstablish") {
        // These two fields keep their defaults in the loaded block, so the expected block takes
        // them over before the whole comparison. The 13 bytes are twelve address digits and the
        // terminator.
        As<LinkEstablishParam>(expected).dPageTimeoutMs = As<LinkEstablishParam>(loaded).dPageTimeoutMs;
        std::memcpy(As<LinkEstablishParam>(expected).szHciAddress, As<LinkEstablishParam>(loaded).szHciAddress, 13);
    }
    EXPECT_EQ(loaded, expected);

    SubModuleLink results;
    Block meas(static_cast<size_t>(c.measSize), 0);
    c.results(meas);
    Item().Item().SaveMeasdata(&results, varied.data(), meas.data());
    EXPECT_EQ(Stored(results), Tags(results, c.measKeys));
    // Starts at zero, so each nonzero result in the comparison must have been read from the store.
    Block back(meas.size(), 0);
    results.m_bUseDefaults = 1;
    Item().Item().LoadMeasdata(&results, varied.data(), back.data());
    EXPECT_EQ(back, meas);
}

TEST_P(BlockTest, BlocksRoundTripThroughSequenceFilesOfBothForms) {
    const BlockCase& c = GetParam();
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    // Each item gets its own folder, so the cases do not overwrite each other's files.
    const std::string folder = ::testing::TempDir() + "linkpower_" + c.deliverable;
    std::filesystem::create_directories(folder);
    Block varied = Item().Defaults();
    c.vary(varied);
    // Two steps of the same item with different blocks show that the reader keeps steps apart and
    // in order.
    const std::vector<itemharness::SequenceStep> steps{{Item().Name(), Item().Defaults()}, {Item().Name(), varied}};
    for (bool xml : {true, false}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        const std::string path = folder + (xml ? "/seq.xml.seq" : "/seq.bin.seq");
        ASSERT_TRUE(itemharness::SaveSequenceFile(path, steps, xml, {&Item()}));
        const std::vector<itemharness::SequenceStep> loaded = itemharness::LoadSequenceFile(path, {&Item()});
        // Stops here on a wrong count, because the lines below index both steps.
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[0].param, steps[0].param);
        // Whole blocks are compared without exceptions here. The XML form can match as well,
        // because the fields it does not carry hold the defaults in both steps.
        EXPECT_EQ(loaded[1].param, steps[1].param);
    }
    std::filesystem::remove_all(folder);
}

// Names each instance after its deliverable, for example
// LinkPower/BlockTest.RegistersWithItsNameAndSizes/OutputLevel. GoogleTest requires these names to
// be unique and made of letters, digits and underscores, which limits what a new case may use as
// its deliverable.
INSTANTIATE_TEST_SUITE_P(LinkPower, BlockTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.deliverable); });

}  // namespace
