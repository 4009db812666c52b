// The sub mode item's report: the header lines of each sub mode, the name
// that notes a raised supervision timeout, the verdict line, and the
// exported report texts of the page settings.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace {

using namespace profilemodes;
using itemharness::Harness;
using itemharness::LoadedItem;

using Vary = std::function<void(ProfileModesParam&)>;

// The harness lives for one test. Each call of Report adds a further entry to it and exports that
// entry alone.
struct ProfileModesReportTest : ::testing::Test {
    Harness harness;
    const LoadedItem& item = LoadedItem::Get("ProfileModes");

    // Adds an entry with default parameters, lets vary change them, fills in the result and
    // returns the exported report. The defaults of passed and executed stand for an item that ran
    // and passed.
    std::vector<std::string> Report(const Vary& vary, uint8_t passed = 1, uint8_t executed = 1) {
        const int entry = harness.Add(item);
        vary(harness.ParamAs<ProfileModesParam>(entry));
        // Gives the result block its size before MeasAs views it as a struct and writes into it.
        harness.Meas(entry).assign(sizeof(ProfileModesMeas), 0);
        harness.MeasAs<ProfileModesMeas>(entry) = {passed, executed};
        return itemharness::WithoutLines(harness.ExportReport(entry));
    }
};

std::string Header(const std::string& text) { return "ShowTestSetHeader(" + text + ")"; }
// The expected form of the name line. An empty text gives "ShowTestName(Submode:,,(null))", which
// is what a damaged sub mode produces.
std::string Name(const std::string& text) { return "ShowTestName(Submode:," + text + ",(null))"; }

// Compares whole reports, so a missing, additional or misplaced line fails the case. The order is
// fixed: the header lines, the name, then the verdict.
TEST_F(ProfileModesReportTest, HeaderLinesFollowTheSubModeAndItsPage) {
    struct Case {
        const char* what;
        Vary vary;
        std::vector<std::string> headers;
        const char* name;
    };
    // Fields a case doesn't set keep their defaults. The headset gateway case clears nHaCal and
    // still expects the call to be on, because that setting belongs to the handsfree page. A2DP
    // numbers are padded with zeros: 4 sub bands read "04" and a bitpool of 53 reads "053". The
    // sniff, park and hold cases put the timeout at 8000, well above their intervals plus 500,
    // such as 2048 + 500 = 2548, so no note joins the name.
    const Case cases[] = {
        {"handsfree with echo", [](ProfileModesParam& p) { p.nHaBit = 2; p.dwHaEch = 750; p.nHaACC = 3; p.nHaPak = 2; },
         {Header("Audio Connector Configuration: Microphone Test, Bit Stream: Echo (Delay Time: 750 ms), "
                 "Packet Type: HV3")},
         "Handsfree profile"},
        {"handsfree gateway, call inactive",
         [](ProfileModesParam& p) { p.nSubMode = SUBMODE_HANDSFREE_GATEWAY; p.nHaCal = 0; },
         {Header("Audio Connector Configuration: Analog Mono Audio, Bit Stream: Analog In/Out, Packet Type: HV1"),
          Header("Call Active at Startup: Off")},
         "Handsfree Audio Gateway profile"},
        {"headset gateway, call active",
         [](ProfileModesParam& p) { p.nSubMode = SUBMODE_HEADSET_GATEWAY; p.nHeBit = 4; p.nHaCal = 0; },
         {Header("Audio Connector Configuration: Analog Mono Audio, Bit Stream: Encoder calibration, Packet Type: HV1"),
          Header("Call Active at Startup: On")},
         "Headset  Audio Gateway profile"},
        {"A2DP, two digits", [](ProfileModesParam& p) { p.nSubMode = SUBMODE_A2DP_SINK; p.nA2BlL = 1; p.nA2SuB = 1; p.nA2AlM = 1; p.dwA2MaB = 53; },
         {Header("Audio Connector Configuration: Analog Mono Audio, Channel Mode: Dual, Block Length: 12, Sub Bands: 04"),
          Header("Allocation Method: SNR, Max. Bitpool: 053")},
         "A2DP (Sink) profile"},
        {"audio with echo",
         [](ProfileModesParam& p) { p.nSubMode = SUBMODE_AUDIO; p.nAuAir = 1; p.nAuBit = 2; p.dwAuEch = 0; p.nAuACC = 5; },
         {Header("Audio Connector Configuration: Audio Link Test, Air Coding: µ-law"),
          Header("Bit Stream: Echo (Delay Time: 0 ms), Packet Type: HV1")},
         "Audio profile"},
        {"test mode", [](ProfileModesParam& p) { p.nSubMode = SUBMODE_TEST; },
         {Header("no settings available for this submode")}, "Test mode"},
        {"exit only", [](ProfileModesParam& p) { p.nSubMode = SUBMODE_EXIT_PREVIOUS; },
         {Header("no settings available for this submode")}, "exit previous submode (normal)"},
        {"sniff", [](ProfileModesParam& p) { p.nSubMode = SUBMODE_SNIFF; p.dwSVT = 8000; },
         {Header("Sniff Interval: 2048 slots, Sniff Attempt: 9 slots, Sniff Timeout: 5 slots")}, "Sniff mode"},
        {"park", [](ProfileModesParam& p) { p.nSubMode = SUBMODE_PARK; p.dwSVT = 8000; },
         {Header("Beakon Interval: 1600 slots")}, "Park mode"},
        {"hold", [](ProfileModesParam& p) { p.nSubMode = SUBMODE_HOLD; p.dwSVT = 8000; },
         {Header("Hold Interval: 5000 slots")}, "Hold mode"},
        // Indexes a damaged block may hold: the texts of index 0, never a
        // read past a list.
        {"damaged indexes",
         [](ProfileModesParam& p) { p.nSubMode = SUBMODE_A2DP_SINK; p.nA2ACC = 6; p.nA2ChM = -1; p.nA2BlL = 4; p.nA2SuB = 9; },
         {Header("Audio Connector Configuration: Analog Mono Audio, Channel Mode: Joint Stereo, Block Length: 16, "
                 "Sub Bands: 08"),
          Header("Allocation Method: Loudness, Max. Bitpool: 018")},
         "A2DP (Sink) profile"},
        {"damaged bit stream", [](ProfileModesParam& p) { p.nHaBit = 12; p.nHaACC = -3; },
         {Header("Audio Connector Configuration: Analog Mono Audio, Bit Stream: Analog In/Out, Packet Type: HV1")},
         "Handsfree profile"},
        {"damaged sub mode", [](ProfileModesParam& p) { p.nSubMode = 11; },
         {Header("no settings available for this submode")}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A harness of its own for each case, so no entry of an earlier case is in the sequence.
        Harness h;
        std::vector<std::string> expected = c.headers;
        expected.push_back(Name(c.name));
        expected.push_back("ShowResult(false,false,false,,1,1)");
        const int entry = h.Add(item);
        c.vary(h.ParamAs<ProfileModesParam>(entry));
        h.Meas(entry).assign(sizeof(ProfileModesMeas), 0);
        h.MeasAs<ProfileModesMeas>(entry) = {1, 1};
        EXPECT_EQ(itemharness::WithoutLines(h.ExportReport(entry)), expected);
    }
}

// The name notes the raised timeout under the condition of the steps that
// raise it: the interval plus 500 slots longer than the tester's timeout.
TEST_F(ProfileModesReportTest, TheNameNotesARaisedSupervisionTimeout) {
    struct Case {
        int32_t subMode;
        uint32_t interval;
        const char* name;
    };
    // With a timeout of 8000 the limit lies between 7500 and 7501: 7500 + 500 = 8000 is not
    // longer, 7501 + 500 = 8001 is. 65535 + 500 = 66035 no longer fits in 16 bits, where it would
    // wrap to 499 and lose the note.
    const Case cases[] = {
        {SUBMODE_SNIFF, 7501, "Sniff mode (SupervisionTimeout increased)"},
        {SUBMODE_SNIFF, 7500, "Sniff mode"},
        {SUBMODE_PARK, 7800, "Park mode (SupervisionTimeout increased)"},
        {SUBMODE_PARK, 1600, "Park mode"},
        {SUBMODE_HOLD, 65535, "Hold mode (SupervisionTimeout increased)"},
        {SUBMODE_HOLD, 7500, "Hold mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> report = Report([&c](ProfileModesParam& p) {
            p.nSubMode = c.subMode;
            // Stands for the timeout a run would have read from the tester.
            p.dwSVT = 8000;
            // All three intervals get the value, so one table serves the three sub modes; the sub
            // mode decides which of them counts.
            p.dwSniffInterval = p.dwBeakon = p.dwHoldSlots = c.interval;
        });
        // One header line, the name and the verdict. The name is therefore at index 1, and the
        // ASSERT guards that access.
        ASSERT_EQ(report.size(), 3u);
        EXPECT_EQ(report[1], Name(c.name));
    }
}

TEST_F(ProfileModesReportTest, OnlySectionZeroIsWrittenAndAnUnrunEntryShowsNotPerformed) {
    const std::vector<std::string> report = Report([](ProfileModesParam&) {}, 0, 0);
    // Stops the test here if the report is empty, since back() needs an element.
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "ShowResult(false,false,false,,0,0)");
    const int entry = harness.Add(item);
    harness.Meas(entry).assign(sizeof(ProfileModesMeas), 0);
    SubModuleLink& link = harness.Link();
    // Taken just before the call, so the comparison afterwards shows whether anything moved the
    // drawing position.
    const int line = link.m_Draw.m_nLine;
    // The last argument is the section. For section 1 the item returns false and must leave the
    // line counter where it was.
    EXPECT_FALSE(item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), 1));
    EXPECT_EQ(link.m_Draw.m_nLine, line);
}

// Other modules reach the report texts through the exported member.
TEST_F(ProfileModesReportTest, TheExportedHeaderTextsOfEverySetting) {
    // The environment variable must be set and name the directory the item's library was loaded
    // from.
    const std::string path = std::string(std::getenv("TELVANO_BIN_DIR")) + "/ProfileModes.so";
    // RTLD_NOLOAD loads nothing: it returns a handle only if the library is already in the
    // process, here through the fixture's LoadedItem. The function found below thus belongs to the
    // same copy as the item it is called on.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr) << dlerror();
    using StrHeader = CString (*)(TestItems*, CString, int);
    // The mangled name of myTestItem::strHeader(CString, int). It must change whenever the class,
    // the method name or a parameter type does. The return type is not part of the name, so a
    // change there would go unnoticed by dlsym. The object is passed as an explicit first argument
    // in place of this.
    const auto strHeader = reinterpret_cast<StrHeader>(dlsym(module, "_ZN10myTestItem9strHeaderE7CStringi"));
    ASSERT_NE(strHeader, nullptr) << dlerror();
    struct Case {
        const char* key;
        int index;
        const char* text;
    };
    // An index outside a list mostly falls back to the text of index 0, as ACC 6 and ChM 4 do. Two
    // keys differ: for AlM a value other than 0 gives SNR, even -7, and Pak 6 gives HV7, one more
    // than the index. Keys are case-sensitive, so "acc" gives an empty text like the unknown
    // "Beakon". The echo text comes back with its %i unfilled; the report line has the delay in
    // its place.
    const Case cases[] = {
        {"ACC", 0, "Analog Mono Audio"},      {"ACC", 4, "Earphone/Speaker Test"},
        {"ACC", 5, "Audio Link Test"},        {"ACC", 6, "Analog Mono Audio"},
        {"ACC", -1, "Analog Mono Audio"},     {"Bit", 1, "Analog In/Out (Low)"},
        {"Bit", 2, "Echo (Delay Time: %i ms)"}, {"Bit", 3, "Decoder calibration"},
        {"Bit", 5, "Analog In/Out"},          {"Pak", 0, "HV1"},
        {"Pak", 2, "HV3"},                    {"Pak", 6, "HV7"},
        {"ChM", 1, "Stereo"},                 {"ChM", 3, "Mono"},
        {"ChM", 4, "Joint Stereo"},           {"AlM", 0, "Loudness"},
        {"AlM", 1, "SNR"},                    {"AlM", -7, "SNR"},
        {"Air", 1, "µ-law"},                  {"Air", 2, "A-law"},
        {"Air", 3, "CVSD"},                   {"acc", 1, ""},
        {"Beakon", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.index));
        EXPECT_EQ(strHeader(&item.Item(), c.key, c.index).str(), c.text);
    }
    // Gives back the reference dlopen took; the library stays loaded for LoadedItem.
    dlclose(module);
}

}  // namespace
