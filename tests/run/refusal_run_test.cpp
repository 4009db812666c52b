// Refusals of the plug-ins through the sequencer against the simulated
// Mestor: an item that could not do its test leaves a failed DUT (the F_
// report, a failed yield count, the failure in the end item's summary),
// also an item that counts nothing of its own or whose generator the
// station cannot reach, while a skipped item leaves the counts as they were.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/engine/bus/BusChannels.h"
#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelBlocks.h"
#include "items/utility/Wrapup/WrapupBlocks.h"
#include "kitbase/ItemFrame.h"
#include "tests/run/PluginStation.h"

using namespace runtest;

namespace {

constexpr char kInit[] = "Basic Initializing";
constexpr char kCallSetup[] = "Bluetooth Call Setup";
constexpr char kDrift[] = "Bluetooth Carrier Frequency Drift";
constexpr char kEdr[] = "Bluetooth EDR Testset";
constexpr char kLePower[] = "Bluetooth Low Energy Power";
constexpr char kBlocking[] = "Bluetooth Blocking Performance (automated)";
constexpr char kTestEnd[] = "Test End";

// An item that counts no results of its own: it refuses at once, as its
// tester lacks the option it needs.
struct NothingLayout {
    struct Param {
        int32_t unused;
    };
    struct Meas {
        int32_t unused;
    };
    static constexpr kitbase::BlockField kParamFields[] = {{"Unused", offsetof(Param, unused), kitbase::FieldType::Int, 1, false, 0}};
    static constexpr kitbase::BlockField kMeasFields[] = {{"Unused", offsetof(Meas, unused), kitbase::FieldType::Int, 1, false, 0}};
};

class CountsNothing : public kitbase::ItemFrame<NothingLayout> {
public:
    void GetName(char* buffer, int length) override { std::strncpy(buffer, "Counts Nothing", length); }
    bool ExecuteTest(void* pLink, void*) override {
        UseLink(pLink);
        CheckOption("NO SUCH OPTION", 1);
        return true;
    }
};

class Refusals : public PluginStation {
protected:
    Refusals() { app.m_pSettings->m_bJumpToWrapup = 1; }

    // A fresh station on the tester with the plug-ins' default blocks.
    void Prepare(const std::string& rules = "", const std::string& values = "") {
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        app.ScanTestItems();
        UseTester(rules, values);
    }

    // The generator's auxiliary GPIB port as the station has it: switched
    // off, with the name given (one that no item names is no port for the
    // items' generator).
    void GeneratorPort(const char* name) {
        GpibDeviceConfig& port = app.m_pSettings->m_GpibDevice[1];
        std::snprintf(port.m_szName, sizeof port.m_szName, "%s", name);
        port.m_bEnable = 0;
        port.m_nPrimaryAddress = 28;
        port.m_nSecondaryAddress = 0;
    }
    // The refusal of an item whose generator's port is switched off names
    // the port, its instrument's address and where it is switched on.
    static constexpr char kDorvelOff[] =
        "The auxiliary device 'Dorvel' is defined, but was not enabled !\nThe auxiliary GPIB port 1 (GPIB address "
        "28) is switched off under Configuration > Auxiliary GPIB Port 1.";

    // Where the run came to rest: its end, or a pause; a pause is ended
    // after it was seen. A run that comes to neither fails the test by name
    // (WatchRun) and is stopped.
    int RunUntilSettled() {
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        int status = app.m_nRunStatus;
        WatchRun(
            [&] {
                status = app.m_nRunStatus;
                return status == RUN_IDLE || status == RUN_PAUSED;
            },
            "its end or a pause");
        StopRun();
        return status;
    }

    void RunAndExpectFailed(const char* box) {
        RunToEnd();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        const std::vector<std::string> boxes = BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(box), std::string::npos) << boxes[0];
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        EXPECT_TRUE(DutFailed(app));                          // the report is saved as F_…
        EXPECT_EQ(YieldCounts(), std::make_pair(0, 1));
        const int end = app.m_Document.ItemNames().GetSize() - 1;
        EXPECT_EQ(static_cast<WrapupMeas*>(app.m_Document.m_ItemMeasData[end])->nFailed, 1);
        // The refused item's section ends with a failed line of the message,
        // on one line.
        std::string note = boxes[0];
        for (char& ch : note)
            if (static_cast<unsigned char>(ch) < 32) ch = ' ';
        EXPECT_EQ(app.m_Document.FailureNote(end - 1).str(), note);
    }
};

}  // namespace

TEST_F(Refusals, AnItemThatCouldNotTestFailsTheDut) {
    struct Case {
        const char* name;
        std::string rules, values;
        bool callSetup;
        const char* item;
        std::function<void(HighrateParams&)> edrBlock;
        const char* box;
    };
    const std::vector<Case> cases = {
        {"link lost", "when (?:\\d+;)?SIGN:STAT\\?\n  reply SBY\n", "", true, kDrift, nullptr,
         "Bluetooth connection lost!"},
        {"state not supported", "", "", false, kDrift, nullptr, "does not support the current instrument state"},
        {"option missing", "", "value OPT \"J61,J74\"\n", true, kEdr, nullptr, "requires an option"},
        {"short reply", "when (?:\\d+;)?FETC:POW:MPE\\?\n  reply 2.11,2.10\n", "", true, kEdr, nullptr,
         "The number of return values was unexpected low !"},
        {"stored block refused", "", "", true, kEdr, [](HighrateParams& p) { p.dwStartChannel = 200; },
         "The channels of this testitem must lie between 0 and 78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        app.ScanTestItems();
        UseTester(c.rules, c.values);
        Add(kInit);
        if (c.callSetup) Add(kCallSetup);
        if (std::strcmp(c.item, kEdr) == 0)
            Add<HighrateParams>(kEdr, c.edrBlock);
        else
            Add(c.item);
        Add(kTestEnd);
        RunAndExpectFailed(c.box);
    }
}

TEST_F(Refusals, ASkippedItemCountsNothing) {
    UseTester("");
    Add(kInit);
    Add(kCallSetup);
    Add<LowOutputLevelParam>(kLePower, [](LowOutputLevelParam& p) { p.bSkipTest = 1; });
    Add(kTestEnd);
    RunToEnd();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 1);   // the call setup's
    EXPECT_FALSE(DutFailed(app));                  // saved as P_…
    EXPECT_EQ(YieldCounts(), std::make_pair(1, 0));
}

TEST_F(Refusals, ARefusalFailsTheDutAlsoForAnItemThatCountsNothingOfItsOwn) {
    CountsNothing item;
    item.m_hInstance = TV_THIS_MODULE();
    app.m_Registry.m_TestItems.Add(&item);
    app.m_Registry.m_TestItemNames.Add(CString("Counts Nothing"));
    UseTester("");
    Add(kInit);
    Add(kCallSetup);
    Add("Counts Nothing");
    Add(kTestEnd);
    RunToEnd();
    EXPECT_EQ(BoxTexts().size(), 1u);   // the refusal's message
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 1);   // the call setup's
    EXPECT_TRUE(DutFailed(app));
    EXPECT_EQ(YieldCounts(), std::make_pair(0, 1));
    app.m_Registry.m_TestItems.RemoveAt(app.m_Registry.m_TestItems.GetSize() - 1);
    app.m_Registry.m_TestItemNames.RemoveAt(app.m_Registry.m_TestItemNames.GetSize() - 1);
}

// An item whose generator the station cannot reach (its port switched off,
// or no port of the name the item gives) could not test: the DUT is failed
// and recorded as after any refusal, with the reason as the item's failed
// line, in demo mode as on the tester.
TEST_F(Refusals, AnItemWhoseGeneratorCannotBeReachedFailsTheDut) {
    struct Case {
        const char* name;
        const char* port;
        BYTE demo;
        const char* box;
    };
    const Case cases[] = {
        {"port off", "Dorvel", 0, kDorvelOff},
        {"no such port", "Rostel", 0, "The auxiliary device 'Dorvel' is unknown !"},
        {"port off, demo mode", "Dorvel", 1, kDorvelOff},
        {"no such port, demo mode", "Rostel", 1, "The auxiliary device 'Dorvel' is unknown !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        GeneratorPort(c.port);
        app.m_pSettings->m_bDemo = c.demo;
        Add(kInit);
        Add(kCallSetup);
        Add(kBlocking);
        Add(kTestEnd);
        RunAndExpectFailed(c.box);
    }
}

// A call setup that drives the DUT over the auxiliary serial port (HCI)
// while the station has that port switched off, or opens it on first use
// and it does not open, could not test: the same refusal as for an
// unreachable generator, its failed line naming the port and why, and where
// a station without the instrument switches the port off.
TEST_F(Refusals, AnItemWhoseAuxiliarySerialPortCannotBeReachedFailsTheDut) {
    const std::string missing = m_folder.string() + "/no-such-device";
    struct Case {
        const char* name;
        bool enabled;
        std::string box;
    };
    const Case cases[] = {
        {"port off", false,
         "Serial port not enabled (Menu->Configuration)!\nThe auxiliary serial port (COM4) is switched off under "
         "Configuration > Auxiliary RS232 Port."},
        {"port not opening", true,
         "Error while initializing the serial interface of device Auxiliary\nCOM4 (" + missing +
             "): No such file or directory\nA station without this instrument switches the port off under "
             "Configuration > Auxiliary RS232 Port."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        platform::ProfileFile ini((m_folder / "Telvano.ini").string());
        ini.Load();
        ini.Set("Serial Port Devices", "COM4", missing);
        ASSERT_TRUE(ini.Save());
        SerialPortConfig& aux = app.m_pSettings->m_AuxSerial;
        aux.m_nPort = 4;
        aux.m_bEnable = c.enabled ? 1 : 0;
        aux.m_nTermination = TERMINATION_HCI;
        aux.m_nBaudrate = 19200;
        app.m_pSettings->m_dwOptions |= OPT_AUX_OPEN_ON_USE;
        Add(kInit);
        Add<LinkEstablishParam>(kCallSetup, [](LinkEstablishParam& p) {
            p.bHciActive = 1;
            p.bHciReset = 1;
        });
        Add(kTestEnd);
        RunAndExpectFailed(c.box.c_str());
    }
}

// Without "Jump To Wrapup" a refusal ends the run where it was made: the
// window shows the item's failed row and nothing is recorded (no report, no
// history, no yield), and the refusal's one box says so after its reason,
// for the item's own refusal and for a generator the station cannot reach
// alike. The report keeps the reason alone.
TEST_F(Refusals, WithoutJumpToWrapupARefusalEndsTheRunAndSaysTheDutWasNotRecorded) {
    constexpr char kNotRecorded[] = "\nThe run was ended and the DUT not recorded.";
    struct Case {
        const char* name;
        std::string rules, values;
        const char* port;   // the generator's port as the station has it (none: as it is)
        const char* item;
        int refused;        // the entry that refused
        std::string reason;
    };
    const Case cases[] = {
        {"an inquiry answered ERR", "when (?:\\d+;)?SIGN:XST\\?.*\n  reply ERR\n", "", nullptr, kEdr, 1,
         "The number of return values was unexpected low !"},
        {"an option missing", "", "value OPT \"J61,J74\"\n", nullptr, kEdr, 2,
         "This testitem requires an option, which was not installed on the Mestor!"},
        {"the generator's port off", "", "", "Dorvel", kBlocking, 2, kDorvelOff},
        {"no port of the generator's name", "", "", "Rostel", kBlocking, 2,
         "The auxiliary device 'Dorvel' is unknown !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.rules, c.values);
        app.m_pSettings->m_bJumpToWrapup = 0;
        if (c.port) GeneratorPort(c.port);
        Add(kInit);
        Add(kCallSetup);
        Add(c.item);
        Add(kTestEnd);
        EXPECT_EQ(RunUntilSettled(), RUN_IDLE);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        for (const auto& m : host.Messages()) EXPECT_NE(m.msg, static_cast<UINT>(WM_TV_AUTO_SAVE_REPORT));
        EXPECT_EQ(YieldCounts(), std::make_pair(0, 0));
        const std::vector<std::string> boxes = BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.reason + kNotRecorded);
        // The report keeps the reason on one line.
        std::string note = c.reason;
        std::replace(note.begin(), note.end(), '\n', ' ');
        EXPECT_EQ(app.m_Document.FailureNote(c.refused).str(), note);
    }
}
