// The call setup item against the simulated Mestor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "sim/PtyInstrument.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

// Runs the call setup item against a simulated Mestor and checks the commands sent, the measured
// values, the state left for later items and the report lines. A test picks a tester profile, adds
// the item with its parameter block and runs the harness; the entry number returned by Add then
// leads to the item's parameters, results and report. Profiles and extra reply rules make the
// tester fail in chosen ways. The HCI tests add a simulated device controller on a
// pseudo-terminal, which has to be running before the harness gets its path.
std::string Profile(const char* name) { return std::string(ITEM_PROFILE_DIR) + "/" + name; }
std::string MestorProfile() { return itemharness::SourcePath("sim/profiles/mestor.profile"); }

// After the initialisation: the signalling state is 1, nothing selected yet.
RunOptions AfterInit() {
    RunOptions o;
    // The two states start out different, which makes the outcome visible: a call that comes up
    // makes the instrument state equal to the signalling state, while a refused run leaves it at
    // 0.
    o.instrumentState = 0;
    o.signallingState = 1;
    return o;
}

struct LinkEstablishTest : ::testing::Test {
    Harness harness;
    const LoadedItem& setup = LoadedItem::Get("LinkEstablish");

    Block Defaults() const { return setup.Defaults(); }
    static LinkEstablishParam& P(Block& b) { return *reinterpret_cast<LinkEstablishParam*>(b.data()); }
    // Reads the results of the run, so it is meaningful only after Run and with the number that
    // Add returned.
    LinkEstablishMeas& Meas(int entry) { return harness.MeasAs<LinkEstablishMeas>(entry); }
    LinkEstablishParam& Param(int entry) { return harness.ParamAs<LinkEstablishParam>(entry); }
    // Counts whole commands, including the "1;" in front. A text without that prefix would count
    // 0, which matters where a test expects 0: a misspelt command would pass there unnoticed.
    size_t Count(const RunResult& run, const std::string& command) {
        return static_cast<size_t>(std::count(run.commands.begin(), run.commands.end(), command));
    }
};

TEST_F(LinkEstablishTest, DefaultSetupInquiresPagesInTestModeAndReadsTheDevice) {
    harness.UseTester(MestorProfile());
    const int entry = harness.Add(setup);
    const RunResult run = harness.Run(AfterInit());

    EXPECT_EQ(run.end, RunEnd::Completed);
    // The complete list in order, so that an extra, missing or moved command fails. Settings go
    // first, then the inquiry, then the page. The inquiry is polled twice, once running and once
    // over, and the fixed address is sent as a target although the source is Inquire; the device
    // found is selected afterwards as BD01.
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;CONF:MISC:CCD ON",
                                "1;LEV:MODE AUT",
                                "1;SENS:CORR:LOSS 0.0",
                                "1;SOUR:CORR:LOSS 0.0",
                                "1;CONF:MSIG:PAG:HSCH EUSA",
                                "1;CONF:MSIG:PAG:PSRM R2",
                                "1;CONF:MSIG:TXL -40.0",
                                "1;CONF:MSIG:PAG:TOUT 8192",
                                "1;CONF:MSIG:SVT 8000",
                                "1;CONF:MSIG:INQ:NOR 1",
                                "1;CONF:MSIG:BDAD '123456123456'",
                                "1;CONF:MSIG:PAG:TARG '123456789012'",
                                "1;CONF:NETW:TEST:RLS 100",
                                "1;CONF:NETW:TEST:TCPC ON",
                                "1;CONF:NETW:TEST:SNB TEST",
                                "1;CONF:NETW:TEST:PCTM OFF",
                                "1;CONF:DUT:PINC '7291'",
                                "1;PROC:SIGN:ACT INQ",
                                "1;SIGN:XST?;:FETC:SIGN:PTAR?",
                                "1;SIGN:XST?;:FETC:SIGN:PTAR?",
                                "1;CONF:SIGN:PTAR BD01",
                                "1;PROC:SIGN:ACT TEST",
                                "1;SIGN:XST?",
                                "1;SINF:NAME?",
                                "1;SINF:VERS?",
                                "1;SINFo:BDAD?",
                            }));
    // The call is up: the items that need it pass their state check.
    EXPECT_EQ(harness.Link().m_nInstrumentState, harness.Link().m_nSignallingState);
    // The link remembers the level mode that was set, 1 for auto ranging; the manual test below
    // expects 0.
    EXPECT_EQ(harness.Link().m_bLevelModeAuto, 1);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 0);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // The timeout is stored in units of 0.625 ms: 8192 × 0.625 = 5120 ms.
    EXPECT_EQ(Param(entry).dPageTimeoutMs, 5120.0);

    const LinkEstablishMeas& m = Meas(entry);
    EXPECT_EQ(m.bCallPassed, 1);
    EXPECT_EQ(m.bCallExecuted, 1);
    EXPECT_STREQ(m.szDeviceName, "Telvano Sim Headset");
    // The numbers are kept raw in the results, and names appear only in the report: 6 is shown as
    // "4.0" and 10 as "Cambridge Silicon Radio" in the device line below.
    EXPECT_EQ(m.nLmpVersion, 6);
    EXPECT_EQ(m.nCompanyId, 10);
    EXPECT_STREQ(m.szDeviceVersion, "0x1F42");
    EXPECT_STREQ(m.szBdAddress, "0012349ABCDE");
    EXPECT_EQ(harness.Link().m_strDutName, "Telvano Sim Headset");
    EXPECT_EQ(harness.Link().m_strDutSerial, "0012349ABCDE");

    // The number that opens each call is the report row. ShowResult ends with the verdict and the
    // execution state, so ",1,1)" stands for a call that was made and passed.
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme Europe/USA, Tx Level: -40.0 dBm,  Attenuation (In/Out): "
                  "0.0/0.0 dB, Auto ranging)",
                  "ShowTestSetHeader(2,Device Page Address: 0012349ABCDE (Inquire), Page Scan Repition Mode: R2)",
                  "ShowTestSetHeader(4,BD Adresse (Mestor): 123456123456)",
                  "ShowTestSetHeader(6,Name: Telvano Sim Headset, LMP Version: 4.0, Company ID: Cambridge Silicon "
                  "Radio, Version: 0x1F42, BD Address: 0012349ABCDE)",
                  "ShowTestName(8,Connection to Device:,(null),(null))",
                  "ShowResult(8,false,false,false,,1,1)",
              }));
}
}  // namespace

namespace {

TEST_F(LinkEstablishTest, ManualLevelFixedAddressAndNormalConnectionShapeTheCommands) {
    harness.UseTester(MestorProfile());
    Block param = Defaults();
    LinkEstablishParam& p = P(param);
    p.bAutoRanging = 0;
    // 7.25 and -2.25 have exact binary forms and lie midway between two one-decimal values. The
    // commands and the report must both show 7.2 and -2.2, so a change in the way of rounding
    // shows up here.
    p.dMaximumLevel = 7.25;
    p.dAttenuationIn = 1.5;
    p.dAttenuationOut = -2.25;
    p.nCountry = 1;
    p.nRepetitionMode = 0;
    p.nAddressSource = ADDRESS_FIXED;
    // The lower-case letters are deliberate: they count as hexadecimal digits and go to the tester
    // and into the report as typed, without a change of case.
    std::strcpy(p.szDeviceToPage, "00a0c6123456");
    p.nConnectionMode = 1;
    // These settings concern the test mode, yet they are sent for a normal connection too. Each
    // differs from the default run, which turns TCPC ON, SNB TEST and PCTM OFF into OFF, NORM and
    // ON.
    p.nTestCtrlOnPacketChange = 0;
    p.nSeqnBehaviour = 1;
    p.nOverridePowerControl = 1;
    std::strcpy(p.szPinCode, "Ab12");
    const int entry = harness.Add(setup, param);
    const RunResult run = harness.Run(AfterInit());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;CONF:MISC:CCD ON",
                                "1;LEV:MODE MAN",
                                "1;LEV:MAX 7.2",
                                "1;SENS:CORR:LOSS 1.5",
                                "1;SOUR:CORR:LOSS -2.2",
                                "1;CONF:MSIG:PAG:HSCH FRAN",
                                "1;CONF:MSIG:PAG:PSRM R0",
                                "1;CONF:MSIG:TXL -40.0",
                                "1;CONF:MSIG:PAG:TOUT 8192",
                                "1;CONF:MSIG:SVT 8000",
                                "1;CONF:MSIG:INQ:NOR 1",
                                "1;CONF:MSIG:BDAD '123456123456'",
                                "1;CONF:MSIG:PAG:TARG '00a0c6123456'",
                                "1;CONF:NETW:TEST:RLS 100",
                                "1;CONF:NETW:TEST:TCPC OFF",
                                "1;CONF:NETW:TEST:SNB NORM",
                                "1;CONF:NETW:TEST:PCTM ON",
                                "1;CONF:DUT:PINC 'Ab12'",
                                // No inquiry for a fixed address.
                                "1;PROC:SIGN:ACT PAGE",
                                "1;SIGN:XST?",
                                "1;SINF:NAME?",
                                "1;SINF:VERS?",
                                "1;SINFo:BDAD?",
                            }));
    EXPECT_EQ(harness.Link().m_bLevelModeAuto, 0);
    EXPECT_EQ(Meas(entry).bCallPassed, 1);  // a normal connection was wanted and came
    // The lines come in the order of the rows: index 0 holds the level settings, 1 the paging
    // address, and 3 the device line that other tests read.
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(report[0],
              "ShowTestSetHeader(0,Hopping Scheme France, Tx Level: -40.0 dBm,  Attenuation (In/Out): 1.5/-2.2 dB, "
              "Max. Level: 7.2)");
    EXPECT_EQ(report[1],
              "ShowTestSetHeader(2,Device Page Address: 00a0c6123456 (Default), Page Scan Repition Mode: R0)");
}

TEST_F(LinkEstablishTest, AnAddressFromTheHostIsPagedAndNamedScanner) {
    harness.UseTester(MestorProfile());
    Block param = Defaults();
    P(param).nAddressSource = ADDRESS_SCANNER;
    const int entry = harness.Add(setup, param);
    RunOptions options = AfterInit();
    // The host's address takes precedence over the fixed one in the block, which still holds its
    // default 123456789012.
    options.dutAddress = "00A0C6ABCDEF";
    const RunResult run = harness.Run(options);
    EXPECT_EQ(Count(run, "1;CONF:MSIG:PAG:TARG '00A0C6ABCDEF'"), 1u);
    EXPECT_EQ(harness.ExportReport(entry)[1],
              "ShowTestSetHeader(2,Device Page Address: 00A0C6ABCDEF (Scanner), Page Scan Repition Mode: R2)");

    // Without an address from the host the fixed one is paged: "Default".
    Harness second;
    // A new harness keeps the first run's link state and report out of the second. The same block
    // is used, so the only difference is that the host gives no address.
    second.UseTester(MestorProfile());
    const int again = second.Add(setup, param);
    const RunResult plain = second.Run(AfterInit());
    EXPECT_EQ(std::count(plain.commands.begin(), plain.commands.end(), "1;CONF:MSIG:PAG:TARG '123456789012'"), 1);
    EXPECT_EQ(second.ExportReport(again)[1],
              "ShowTestSetHeader(2,Device Page Address: 123456789012 (Default), Page Scan Repition Mode: R2)");
}

// Texts that reach the tester's commands inside quotes: anything but a plain
// address or PIN code is refused before the first command, and nothing at
// all is sent.
struct UnsafeCase {
    const char* what;
    const char* barcode;      // null: no address from the host
    int32_t source;
    const char* deviceToPage;
    const char* mestorAddress;
    const char* pin;
    // Null where only the refusal itself is checked; the number of boxes and the empty command
    // lists are tested in any case.
    const char* message;
};

// The addresses and the PIN are valid except for the one entry under test. A bad fixed address is
// refused with Inquire too, because it is sent as the paging target before the inquiry starts. The
// HCI row has valid texts and fails only because HCI control is off in the defaults.
const UnsafeCase kUnsafe[] = {
    {"barcode with commands", "12345';*RST;'", ADDRESS_SCANNER, "123456789012", "123456123456", "7291",
     "The Bluetooth address of the device to page (\"12345';*RST;'\") is not 12 hexadecimal digits. Nothing was "
     "sent to the Mestor."},
    {"barcode too short", "12345", ADDRESS_SCANNER, "123456789012", "123456123456", "7291",
     "The Bluetooth address of the device to page (\"12345\") is not 12 hexadecimal digits. Nothing was sent to the "
     "Mestor."},
    {"barcode with separators", "00:1B:DC:0F", ADDRESS_SCANNER, "123456789012", "123456123456", "7291", nullptr},
    {"fixed address with a quote", nullptr, ADDRESS_FIXED, "12345678901'", "123456123456", "7291", nullptr},
    {"inquiry with a bad fixed address", nullptr, ADDRESS_INQUIRE, "12345678901G", "123456123456", "7291", nullptr},
    {"Mestor address with a semicolon", nullptr, ADDRESS_FIXED, "123456789012", "1234;*RST;12", "7291",
     "The Bluetooth address of the Mestor (\"1234;*RST;12\") is not 12 hexadecimal digits. Nothing was sent to the "
     "Mestor."},
    {"PIN with a quote", nullptr, ADDRESS_FIXED, "123456789012", "123456123456", "72'1",
     "The PIN code (\"72'1\") must have 1 to 12 characters, letters and digits only. Nothing was sent to the Mestor."},
    {"PIN with a semicolon", nullptr, ADDRESS_FIXED, "123456789012", "123456123456", "1;*RST", nullptr},
    {"empty PIN", nullptr, ADDRESS_FIXED, "123456789012", "123456123456", "", nullptr},
    {"HCI address without HCI", nullptr, ADDRESS_HCI, "123456789012", "123456123456", "7291",
     "The device address is to be read through HCI, but HCI control of the device is off. Nothing was sent to the "
     "Mestor."},
};

TEST_F(LinkEstablishTest, UnsafeAddressesAndPinCodesAreRefusedWithNothingSent) {
    for (const UnsafeCase& c : kUnsafe) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(MestorProfile());
        Block param = Defaults();
        LinkEstablishParam& p = P(param);
        p.nAddressSource = c.source;
        std::strcpy(p.szDeviceToPage, c.deviceToPage);
        std::strcpy(p.szMestorAddress, c.mestorAddress);
        std::strcpy(p.szPinCode, c.pin);
        h.Add(setup, param);
        RunOptions options = AfterInit();
        // With this off, the refused run ends as Stopped, which the check below expects. The box
        // text depends on the options as well, so RefusalBox is given the same ones.
        options.jumpToWrapup = false;
        if (c.barcode) options.dutAddress = c.barcode;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        EXPECT_TRUE(run.commands.empty());
        // Looks at the tester's side as well as the run's own list, so a command that bypassed the
        // list would still be noticed. The serial commands to the device are checked in the same
        // way.
        EXPECT_TRUE(h.Tester()->Received().empty());
        EXPECT_EQ(h.Link().m_saAuxSerialCommands.GetSize(), 0);
        // Fatal, since the next step indexes the first box.
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        if (c.message) {
            EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
        }
        EXPECT_EQ(h.Link().m_nInstrumentState, 0);  // the signalling state was not taken
    }
}

TEST_F(LinkEstablishTest, TheStateChecksRefuseWithTheirMessages) {
    struct Case {
        int instrument;
        int signalling;
        const char* message;
    };
    // Instrument states 0 and 1 pass, as other runs show with signalling state 1, so 2 and 3 are
    // refused. A signalling state of -1 gives the message about the option that is not installed.
    const Case cases[] = {
        {2, 1, "This testItem does not support the current instrument state!"},
        {0, -1, "This testitem requires an option, which was not installed on the Mestor!"},
        // After the low-energy setup (LE state 3): the order that works.
        {3, 1,
         "This testItem does not support the current instrument state!\nThe tester is in its low-energy state, which "
         "no item gives back: put the call and its items before \"Bluetooth Low Energy Connection Setup\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Harness h;
        h.UseTester(MestorProfile());
        h.Add(setup);
        RunOptions options;
        options.instrumentState = c.instrument;
        options.signallingState = c.signalling;
        // The low-energy state is 3 in each case, but only the last case has the instrument in it.
        // The first, with instrument state 2, must get the short message without the advice on
        // order.
        options.leState = 3;
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        EXPECT_TRUE(run.commands.empty());
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
    }
    // Already on the signalling state (a second call setup) passes.
    Harness h;
    h.UseTester(MestorProfile());
    h.Add(setup);
    RunOptions options = AfterInit();
    // The instrument state already equals the signalling state here, as after an earlier call
    // setup. The item has to run and pass again instead of refusing.
    options.instrumentState = 1;
    EXPECT_EQ(h.Run(options).passed, 1);
    EXPECT_TRUE(h.Host().Boxes().empty());
}

TEST_F(LinkEstablishTest, AnInquiryThatFindsNothingFailsAndRefuses) {
    harness.UseTester(Profile("inquiry_finds_nothing.profile"));
    const int entry = harness.Add(setup);
    RunOptions options = AfterInit();
    options.jumpToWrapup = false;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(Meas(entry).bCallPassed, 0);
    // Executed but not passed: this keeps a call that was tried and failed apart from one that was
    // never made. The report's result line shows the same pair.
    EXPECT_EQ(Meas(entry).bCallExecuted, 1);
    EXPECT_EQ(Param(entry).bCallPassed, 0);
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text, itemharness::RefusalBox("Inquiry failed, no device found.", options));
    // With no device to select, the item must stop before paging.
    EXPECT_EQ(Count(run, "1;PROC:SIGN:ACT TEST"), 0u);
}

TEST_F(LinkEstablishTest, ANormalConnectionWhenTestModeWasWantedFailsAndRefuses) {
    harness.UseTester(Profile("connects_without_test_mode.profile"));
    const int entry = harness.Add(setup);
    RunOptions options = AfterInit();
    options.jumpToWrapup = false;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(run.failed, 1);
    // The device did connect, but a plain connection does not count as passed while the block asks
    // for test mode. The manual test above gets a pass from a plain connection because it asked
    // for one.
    EXPECT_EQ(Meas(entry).bCallPassed, 0);
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text, itemharness::RefusalBox("Call Setup aborted! Device could not activate its test mode.", options));
}

TEST_F(LinkEstablishTest, PagingPollsUntilThePageTimeoutInclusiveThenFailsQuietly) {
    harness.UseTester(Profile("never_connects.profile"));
    Block param = Defaults();
    // A fixed address leaves the inquiry out, so the run goes straight from the settings to
    // paging.
    P(param).nAddressSource = ADDRESS_FIXED;
    P(param).dwPagingTimeout = 8000;  // 5000 ms, 25 polls of 200 ms
    const int entry = harness.Add(setup, param);
    RunOptions options = AfterInit();
    // Exchanges take no time, so the clock moves only by the item's 200 ms waits and the number of
    // polls is exact: 5000 / 200 = 25 waits give 26 polls up to the limit, and one more finds it
    // exceeded.
    options.exchangeMs = 0;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Completed);
    // Polls at 0, 200, …, 5000 ms (5000 is still in time) and the failing one at 5200.
    EXPECT_EQ(Count(run, "1;SIGN:XST?"), 27u);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(Meas(entry).bCallPassed, 0);
    EXPECT_EQ(Meas(entry).bCallExecuted, 1);
    // A page that goes unanswered is an ordinary test result and raises no message box, unlike a
    // failed inquiry or a missing test mode. The run therefore completes.
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(Count(run, "1;SINF:NAME?"), 0u);
    // The device line names nothing of a DUT that was never read; the
    // connection line has failed.
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(report[3], "ShowTestSetHeader(6,Name: , LMP Version: , Company ID: , Version: , BD Address: )");
    EXPECT_EQ(report.back(), "ShowResult(8,false,false,false,,0,1)");
}

// A call that failed counts one failed result and marks one row failed: its
// connection line, as in reports written before the run noted why, with the
// item's reason (its refusal's message, or the page that went unanswered)
// noted as that line's reason, not as a failed line of its own. A call that
// came up has its connection line passed.
TEST_F(LinkEstablishTest, AFailedCallMarksOneRowFailedForItsOneFailure) {
    struct Case {
        const char* what;
        const char* profile;
        uint32_t addressSource;
        // Null means that the call is expected to come up. The field also decides which checks
        // below apply.
        const char* note;   // the failed line's reason begins so
    };
    const Case cases[] = {
        {"the inquiry found no device", "inquiry_finds_nothing.profile", ADDRESS_INQUIRE,
         "Inquiry failed, no device found."},
        {"connected, but not in test mode", "connects_without_test_mode.profile", ADDRESS_INQUIRE,
         "Call Setup aborted! Device could not activate its test mode."},
        {"never connected", "never_connects.profile", ADDRESS_FIXED, "not connected within 5120 ms of paging"},
        {"connected", "mestor.profile", ADDRESS_INQUIRE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // The failing profiles lie in the item tests' own directory, while the working one is the
        // simulator's. The note, null only for the working case, selects between them.
        h.UseTester(c.note ? Profile(c.profile) : MestorProfile());
        Block param = Defaults();
        P(param).nAddressSource = c.addressSource;
        const int entry = h.Add(setup, param);
        const RunResult run = h.Run(AfterInit());
        const std::vector<std::string> report = h.ExportReport(entry);
        // The result rows that end with the verdict and execution state given.
        const auto rows = [&](const std::string& verdict) {
            // Counts the result rows by their first and last characters, so the values in between
            // do not matter. ",0,1)" is a failed row that was executed and ",1,1)" a passed one.
            return std::count_if(report.begin(), report.end(), [&](const std::string& call) {
                return call.rfind("ShowResult(", 0) == 0 && call.ends_with(verdict);
            });
        };
        if (c.note) {
            EXPECT_EQ(run.failed, 1);
            EXPECT_EQ(rows(",0,1)"), 1) << "the connection line";
            ASSERT_EQ(run.failureNotes.size(), 1u);
            // rfind with position 0 tests the beginning only, so text may follow the note. In the
            // case that never connects, 5120 ms is the default timeout of 8192 times 0.625.
            EXPECT_EQ(run.failureNotes[0].text.rfind(c.note, 0), 0u) << run.failureNotes[0].text;
            EXPECT_TRUE(run.failureNotes[0].ofFailedRow) << "the note is a second failed line";
        } else {
            EXPECT_EQ(run.passed, 1);
            EXPECT_EQ(rows(",1,1)"), 1) << "the connection line";
            EXPECT_TRUE(run.failureNotes.empty());
        }
    }
}

// The tester's words as the steps read them, each whole: the inquiry's
// state, the first part of its reply beside the count of devices found
// ("INQ" running, "SBY" over), and the call's state ("TEST" in test mode,
// "CONN" for a normal connection). The word with a tail, a blank or in
// another case is another state: the item asks again.
TEST_F(LinkEstablishTest, EachWordOfTheTesterIsReadWhole) {
    using namespace itemharness;
    struct Setup {
        RunResult run;
        uint8_t callPassed = 0;
    };
    // Each reading gets its own harness, so no state is carried from one reply to the next. The
    // rules stand ahead of the simulated Mestor's own and answer the query in question; the rest
    // behaves as usual.
    const auto setUp = [this](const std::string& rules, int32_t connectionMode = 0) {
        Harness h;
        h.UseTester(ProfileAround(rules, "mestor.profile", "", "linkestablish"));
        Block param = Defaults();
        P(param).nConnectionMode = connectionMode;
        const int entry = h.Add(setup, param);
        Setup s;
        s.run = h.Run(AfterInit());
        s.callPassed = h.MeasAs<LinkEstablishMeas>(entry).bCallPassed;
        return s;
    };
    // The inquiry asked once at its start and once at its end, once more
    // when a state is not read as the word.
    const std::string inquiry = "1;SIGN:XST?;:FETC:SIGN:PTAR?";
    // Two polls mean that the state was taken as "INQ": the first reply starts the wait and
    // "SBY,1" ends it. Any other reading changes the number of polls, which is what the predicate
    // looks at.
    ExpectReadings("the inquiry running", WholePartReplies("INQ"), [&](const std::string& state) {
        return Count(setUp(AnswersInTurn(inquiry, {state + ",0", "SBY,1"})).run, inquiry) == 2;
    });
    // The state under test is now the second reply. Read as "SBY" it ends the inquiry after two
    // polls; otherwise the item asks again and needs the third reply.
    ExpectReadings("the inquiry over", WholePartReplies("SBY"), [&](const std::string& state) {
        return Count(setUp(AnswersInTurn(inquiry, {"INQ,0", state + ",1", "SBY,1"})).run, inquiry) == 2;
    });
    ExpectReadings("the test mode", WholeWordReplies("TEST"),
                   [&](const std::string& state) { return setUp(Answer("1;SIGN:XST?", state)).callPassed == 1; });
    // Connection mode 1 is passed because "CONN" counts as success only when a normal connection
    // is wanted. In the default mode the same word leads to a refusal.
    ExpectReadings("a normal connection", WholeWordReplies("CONN"),
                   [&](const std::string& state) { return setUp(Answer("1;SIGN:XST?", state), 1).callPassed == 1; });
}

TEST_F(LinkEstablishTest, AddressPartsGetTheirLeadingZeros) {
    harness.UseTester(Profile("short_address_parts.profile"));
    const int entry = harness.Add(setup);
    harness.Run(AfterInit());
    // The address always has to come out with twelve digits. If a part lost its leading zero, as
    // in the 04 in the middle, the digits after it would move up and name another device.
    EXPECT_STREQ(Meas(entry).szBdAddress, "0012049ABCDE");
    EXPECT_EQ(harness.Link().m_strDutSerial, "0012049ABCDE");
}

// An address field that is there but holds no hexadecimal digits after its
// prefix refuses, naming the field and the query; a reply without all three
// fields refuses as one of too few values. The call itself passed.
TEST_F(LinkEstablishTest, AnAddressFieldThatIsNoHexNumberRefusesNamingIt) {
    const struct {
        const char* reply;
        std::string message;
    } cases[] = {
        {"#H9ABCDE,#H12,#H4G",
         "The Mestor answered \"#H4G\" where a hexadecimal address field was expected, in part 3 of 3 of its reply to "
         "\"1;SINFo:BDAD?\"."},
        {"#HXYZ,#H12,#H4",
         "The Mestor answered \"#HXYZ\" where a hexadecimal address field was expected, in part 1 of 3 of its reply "
         "to \"1;SINFo:BDAD?\"."},
        {"#H9ABCDE,#H12", "The number of return values was unexpected low !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Harness h;
        // The rule replaces only the reply to the address query. Its pattern takes the query with
        // or without a number in front, and with SINF or SINFo.
        h.UseTester(itemharness::ProfileAround(std::string("when (?:\\d+;)?SINFo?:BDAD\\?\n  reply ") + c.reply + "\n",
                                               "mestor.profile", "", "address"));
        const int entry = h.Add(setup);
        const RunResult run = h.Run(AfterInit());
        // The call counts as passed before the address is read, so one run gives one passed and
        // one failed result. The serial stays empty rather than holding the parts that could be
        // read.
        EXPECT_EQ(h.MeasAs<LinkEstablishMeas>(entry).bCallPassed, 1);
        EXPECT_EQ(run.passed, 1);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(h.Link().m_strDutSerial, "");
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
    }
}

// Version and company as the report names them.
TEST_F(LinkEstablishTest, VersionAndCompanyNamesOfTheDeviceLine) {
    struct Case {
        const char* reply;
        const char* lmp;
        const char* company;
    };
    // The numbers are chosen at the edges of what is known: version 8 has a name and 9 has none,
    // company 664 has one and 665 has none. Values that arrive as quoted text are shown as they
    // are, without a lookup.
    const Case cases[] = {
        {"0,0,\"1\"", "1.0", "Ericsson Technology Licensing"},
        {"8,664,\"1\"", "4.2", "EISST Ltd"},
        {"9,665,\"1\"", "unassigned (9)", "unassigned (665)"},
        {"\"5.0\",\"Acme Radio\",\"1\"", "5.0", "Acme Radio"},
        {"6,26,\"1\"", "4.0", "TTPCom Limited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        sim::Profile profile;
        std::string error;
        const std::string text = std::string("when (?:\\d+;)?SINF:VERS\\?\n  reply \"") +
                                 [&] {
                                     // The reply is itself written between quotes in the profile,
                                     // so the quotes inside it need a backslash: 0,0,"1" becomes
                                     // 0,0,\"1\" there.
                                     std::string escaped;
                                     for (const char* q = c.reply; *q; ++q) {
                                         if (*q == '"') escaped += '\\';
                                         escaped += *q;
                                     }
                                     return escaped;
                                 }() +
                                 "\"\ninclude mestor.profile\n";
        // The directory passed here is where the included mestor.profile is found. The include
        // follows the rule, so that the rule answers the version query first.
        auto parsed = sim::Profile::Parse(text, "versions", itemharness::SourcePath("sim/profiles"), &error);
        ASSERT_TRUE(parsed) << error;
        Harness h;
        h.UseTester(std::move(*parsed));
        const int entry = h.Add(setup);
        h.Run(AfterInit());
        const std::string line = h.ExportReport(entry)[3];
        // The comma after "Version: 1" belongs to the search: it makes sure that the version text
        // ends there, so a longer one such as 12 would not match.
        EXPECT_NE(line.find(std::string("LMP Version: ") + c.lmp + ", Company ID: " + c.company + ", Version: 1,"),
                  std::string::npos)
            << line;
    }
}

TEST_F(LinkEstablishTest, DemoValuesNameTheDemoDevice) {
    // No tester is set up. In demo mode the device's values do not depend on one, and the call
    // still counts as passed.
    const int entry = harness.Add(setup);
    RunOptions options = AfterInit();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(harness.Link().m_strDutName, "Demo");
    // The demo serial has ten characters, not the twelve digits of an address read from a device,
    // so code that handles the serial must not count on twelve.
    EXPECT_EQ(harness.Link().m_strDutSerial, "1234567890");
    // The demo's company number is one the item's table does not hold.
    EXPECT_EQ(harness.ExportReport(entry)[3],
              "ShowTestSetHeader(6,Name: Demo, LMP Version: 4.0, Company ID: unassigned (65535), Version: 123, "
              "BD Address: 1234567890)");
}

TEST_F(LinkEstablishTest, CommonSettingsTakeAttenuationsAndConnectorByFlag) {
    const struct {
        uint32_t mask;
        double in;
        double out;
        // Each row lists what must be in the block afterwards. Without its flag a field keeps its
        // default of 0.0, 0.0 or 1, and the last row adds the channel flag, which must not disturb
        // these three fields.
        int32_t connector;
    } cases[] = {{0, 0.0, 0.0, 1}, {COMMON_APPLY_ATTENUATION, 3.5, 4.5, 1}, {COMMON_APPLY_CONNECTOR, 0.0, 0.0, 0},
                 {COMMON_APPLY_ATTENUATION | COMMON_APPLY_CONNECTOR | COMMON_APPLY_CHANNEL, 3.5, 4.5, 0}};
    for (const auto& c : cases) {
        Block param = Defaults();
        // 3.5, 4.5 and connector 0 differ from the defaults, so a value applied without its flag
        // would be noticed.
        CommonSettingsRecord record{3.5, 4.5, 0, c.mask, 17};
        setup.Item().CommonSettings(param.data(), &record);
        EXPECT_EQ(P(param).dAttenuationIn, c.in);
        EXPECT_EQ(P(param).dAttenuationOut, c.out);
        EXPECT_EQ(P(param).nConnector, c.connector);
    }
}

}  // namespace

namespace {

// The DUT's controller on a pseudo-terminal, driven over HCI: reset, scan
// enable, device-under-test mode, its address read and reversed into the
// paging target, the tester's page reported as a connection request and
// accepted with the Mestor's address.
struct HciSetupTest : LinkEstablishTest {
    std::unique_ptr<sim::PtyInstrument> dut;

    void SetUp() override {
        std::string error;
        std::optional<sim::Profile> profile =
            sim::Profile::Load(itemharness::SourcePath("sim/profiles/hci-dut.profile"), &error);
        ASSERT_TRUE(profile) << error;
        // The instrument has to be started before its device path is handed to the harness below.
        // The checks are fatal because a test without a controller could only run into timeouts.
        dut = std::make_unique<sim::PtyInstrument>(std::move(*profile), sim::PtyInstrument::Framing::Hci);
        ASSERT_TRUE(dut->Start(&error)) << error;
        harness.UseTester(MestorProfile());
        harness.UseAuxSerialPort(dut->DevicePath());
    }
    std::thread radio;
    void TearDown() override {
        // Joins before the members are destroyed: the thread uses dut, and destroying a
        // std::thread that is still joinable ends the program. A test that never paged has no
        // thread to join.
        if (radio.joinable()) radio.join();
    }
    // The page reaches the DUT a little later, and its controller reports
    // each caller to its host in turn, while the item waits for the event.
    void PageBringsConnectionRequestsFrom(std::vector<std::string> callersLittleEndian) {
        // The callers are captured by value, since the callback runs long after this function has
        // returned. It has to be installed before Run.
        harness.OnTesterCommand([this, callersLittleEndian](const std::string& command) {
            // Starts at the test mode page only. One such page per test is assumed: assigning to a
            // thread that is still joinable would end the program.
            if (command != "1;PROC:SIGN:ACT TEST") return;
            // A thread of its own lets the tester's command return at once. Sleeping in the
            // callback would hold up the run, which has to go on to its wait for the event.
            radio = std::thread([this, callersLittleEndian] {
                for (const std::string& caller : callersLittleEndian) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    // The length byte 0A stands for the ten bytes that follow it: six of the
                    // caller's address, lowest byte first, then 200404 and 01.
                    dut->SendRaw(Bytes("04040A" + caller + "200404" "01"));
                }
            });
        });
    }
    static std::string Bytes(const std::string& hex) {
        std::string bytes;
        // Takes two digits at a time, so "0404" gives two bytes. An odd digit at the end is
        // dropped, and text that does not begin as a number makes stoi throw.
        for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return bytes;
    }
    // Both settings belong together: reading the address through HCI while HCI control is off is
    // refused before anything is sent.
    Block HciParam() {
        Block param = Defaults();
        P(param).bHciActive = 1;
        P(param).nAddressSource = ADDRESS_HCI;
        return param;
    }
};

TEST_F(HciSetupTest, TheControllersAddressIsPagedAndItsConnectionRequestAccepted) {
    PageBringsConnectionRequestsFrom({"563412563412"});   // 12:34:56:12:34:56, the Mestor
    const int entry = harness.Add(setup, HciParam());
    const RunResult run = harness.Run(AfterInit());

    EXPECT_EQ(run.end, RunEnd::Completed);
    // The empty entry is a round that sends nothing and only waits for the connection request. The
    // accept command repeats the caller's address in the byte order in which it arrived.
    const std::vector<std::string> packets{"01030C00", "011A0C0103", "01031800", "01091000", "",
                                           "01090407563412563412" "01"};
    EXPECT_EQ(run.auxSerialCommands, packets);
    // Waits up to two seconds for the controller's side to catch up. It counts five, not six,
    // since the empty entry never reaches the device.
    ASSERT_TRUE(dut->WaitForCommands(5, 2000));
    EXPECT_EQ(dut->Received(), (std::vector<std::string>{"01030C00", "011A0C0103", "01031800", "01091000",
                                                         "01090407563412563412" "01"}));
    // Read BD_ADDR gave 12 AB 0F DC 1B 00: the address 001BDC0FAB12.
    EXPECT_STREQ(Param(entry).szHciAddress, "001BDC0FAB12");
    EXPECT_EQ(Count(run, "1;CONF:MSIG:PAG:TARG '001BDC0FAB12'"), 1u);
    // The address is already known from the controller, so the tester has nothing to search for.
    EXPECT_EQ(Count(run, "1;PROC:SIGN:ACT INQ"), 0u);
    EXPECT_EQ(Meas(entry).bCallPassed, 1);
    EXPECT_EQ(harness.Link().m_saAuxSerialReplies.GetSize(), 0);  // emptied when the item ended
    EXPECT_EQ(harness.ExportReport(entry)[1],
              "ShowTestSetHeader(2,Device Page Address: 001BDC0FAB12 (HCI), Page Scan Repition Mode: R2)");
}

TEST_F(HciSetupTest, AConnectionRequestFromAnotherDeviceIsWaitedPast) {
    // First a stranger pages the DUT, then the Mestor.
    PageBringsConnectionRequestsFrom({"665544332211", "563412563412"});
    Block param = HciParam();
    // With both switched off, the first two packets of the previous test, 01030C00 and 011A0C0103,
    // drop out of the expected list.
    P(param).bHciReset = 0;
    P(param).bHciScanEnable = 0;
    const int entry = harness.Add(setup, param);
    const RunResult run = harness.Run(AfterInit());
    // There are two empty entries, one waiting round for each request: the stranger's is passed
    // over without an answer, and the accept names the Mestor alone.
    EXPECT_EQ(run.auxSerialCommands,
              (std::vector<std::string>{"01031800", "01091000", "", "", "01090407563412563412" "01"}));
    EXPECT_EQ(Meas(entry).bCallPassed, 1);
}

// An HCI step waits for its one event: each unexpected event repeats the
// step, with at least 100 ms before the next round, so a DUT that chatters
// cannot make the run spin (and the walk ends at the tester port's time-out,
// tests/items/walks_test.cpp).
TEST_F(HciSetupTest, UnexpectedEventsRepeatTheStepAfterAPause) {
    const int entry = harness.Add(setup, HciParam());
    P(harness.Param(entry)).bHciAcceptConnection = 1;
    SubModuleLink& link = harness.Link();
    // EvaluateResult is called directly, without a run, so the test supplies a zeroed result block
    // of the right size itself.
    Block meas(sizeof(LinkEstablishMeas), 0);
    for (const int step : {4, 13}) {
        SCOPED_TRACE(step);
        // Clears the reply left from the previous step, so that each step sees exactly one
        // unexpected event.
        link.m_saAuxSerialReplies.RemoveAll();
        link.m_saAuxSerialReplies.Add("0400FF");
        link.m_nAuxSerialReplyCount = 1;
        link.m_nStep = step;
        // Action and delay are preset to values the test does not accept, so STEP_REPEAT and a
        // delay of at least 100 can only come from the call below.
        link.m_nStepAction = STEP_CONTINUE;
        link.m_dwStepDelay = 0;
        setup.Item().EvaluateResult(&link, harness.Param(entry).data(), meas.data());
        EXPECT_EQ(link.m_nStepAction, STEP_REPEAT);
        EXPECT_GE(link.m_dwStepDelay, 100u);
    }
}

}  // namespace
