// The call setup item's configuration dialog with a scripted operator: the
// older "Inquire" flag, what OK stores and Cancel keeps, the range checks,
// the enabling rules, the DUT characteristics kept apart until OK, and the
// run's own refusals of addresses and PIN codes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishResources.h"
#include "platform/dialog.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using namespace linkestablish;
using itemharness::Block;
using Script = std::function<void(platform::Dialog&)>;

// Drives the call setup item's configuration dialog by script and checks what it leaves in the
// parameter block. Each scripted test starts from a default block, changes it where needed, queues
// one script per dialog expected to open and then calls ConfigureTest, which runs the dialogs
// before it returns. Scripts are consumed in queue order, so the main dialog's script goes in
// before those of its sub-dialogs. The recording host is the shared state: it gathers dialogs and
// message boxes over several runs within one test, until Clear is called.
struct LinkEstablishDialogTest : ::testing::Test {
    platform::RecordingRunHost host;
    // Declared after host, so it is constructed later and destroyed earlier: the pointer it holds
    // does not outlive the recorder. Keep this order of the two members.
    platform::ScopedRunHost scope{&host};
    const itemharness::LoadedItem& setup = itemharness::LoadedItem::Get("LinkEstablish");

    Block Defaults() const { return setup.Defaults(); }
    // A view onto the block's own bytes, not a copy: writing through the reference changes what
    // ConfigureTest later receives. It stays valid only while the block lives and is not resized.
    static LinkEstablishParam& P(Block& b) { return *reinterpret_cast<LinkEstablishParam*>(b.data()); }

    // The configuration dialog worked by the operator's script, then the
    // scripts of the characteristics dialogs it opens, in turn.
    void Configure(Block& param, Script actions, std::vector<Script> then = {}) {
        // Queueing has to come before ConfigureTest, because the scripts are worked inside that
        // call. The block has its final contents as soon as it returns.
        host.QueueDialog(std::move(actions));
        for (Script& script : then) host.QueueDialog(std::move(script));
        setup.Item().ConfigureTest(param.data());
    }
    // Reduces the recorded boxes to their texts, so that one comparison with a vector checks
    // number, order and wording together. Boxes from an earlier run in the same test are included
    // unless the host was cleared.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(LinkEstablishDialogTest, TheOlderInquireFlagOpensOnInquireAndGoesWithOk) {
    Block param = Defaults();
    // The two fields contradict each other on purpose: the flag says inquire, the source says
    // fixed. The dialog can open on Inquire only if the flag wins over nAddressSource.
    P(param).bInquirySelected = 1;
    P(param).nAddressSource = ADDRESS_FIXED;
    const Block before = param;
    auto opensOnInquire = [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCheck(IDC_SOURCE_INQUIRE), 1);
        EXPECT_EQ(d.Controls().GetCheck(IDC_SOURCE_FIXED), 0);
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_DEVICE_TO_PAGE));
    };
    Configure(param, [&](platform::Dialog& d) {
        opensOnInquire(d);
        d.Click(IDCANCEL);
    });
    // Compares the whole block byte by byte, so Cancel must leave even the contradiction as it
    // was: the flag still 1 and the source still fixed. The second run below relies on that and
    // opens on Inquire again.
    EXPECT_EQ(param, before);

    Configure(param, [&](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Bluetooth Connection Setup / Call Setup");
        opensOnInquire(d);
        d.Click(IDOK);
    });
    EXPECT_EQ(host.Dialogs().back().result, IDOK);
    EXPECT_EQ(P(param).nAddressSource, ADDRESS_INQUIRE);
    EXPECT_EQ(P(param).bInquirySelected, 0);
}

TEST_F(LinkEstablishDialogTest, OkStoresEverySettingAndLeavesTheRunState) {
    Block param = Defaults();
    // These four fields have no control in the script. They get recognisable values first, so that
    // an OK that rebuilt the block from defaults, instead of updating it, would show in the last
    // four checks.
    P(param).dStartTime = 4321.0;
    P(param).bCallPassed = 1;
    std::strcpy(P(param).szHciAddress, "AABBCCDDEEFF");
    P(param).nConnector = 2;
    Configure(
        param,
        [](platform::Dialog& d) {
            platform::DialogControls& c = d.Controls();
            EXPECT_EQ(c.Entries(IDC_HOP_SCHEME), (std::vector<CString>{"Hopping Europe/USA", "Hopping France"}));
            EXPECT_EQ(c.GetCurSel(IDC_REPETITION_MODE), 2);
            EXPECT_EQ(c.GetText(IDC_PAGE_TIMEOUT), "8192");
            EXPECT_EQ(c.GetText(IDC_PIN_CODE), "7291");
            d.Select(IDC_HOP_SCHEME, 1);
            d.Type(IDC_TX_LEVEL, "-52.5");
            // 65535 is the largest value the field takes; the range test shows 65536 refused.
            // Together they pin the limit from both sides.
            d.Type(IDC_PAGE_TIMEOUT, "65535");
            d.Type(IDC_SUPERVISION_TIMEOUT, "3200");
            d.Select(IDC_REPETITION_MODE, 0);
            d.Type(IDC_MESTOR_ADDRESS, "0011223344FF");
            d.Type(IDC_ATTENUATION_IN, "1.5");
            d.Type(IDC_ATTENUATION_OUT, "2.25");
            // A click toggles the box. Auto ranging is on in the defaults, so one click stores 0,
            // and it also enables the maximum level field, which has to be done before the -3 is
            // typed.
            d.Click(IDC_AUTO_RANGING);
            d.Type(IDC_MAXIMUM_LEVEL, "-3");
            // The sub-dialog opens within this click and its script runs to the end before the
            // next line. What it accepted is held by the main dialog until the OK below.
            d.Click(IDC_DUT_CHARACTERISTICS);
            d.Click(IDC_SOURCE_FIXED);
            d.Type(IDC_DEVICE_TO_PAGE, "00AABBCCDDEE");
            d.Type(IDC_PIN_CODE, "AbCd12345678");
            // The HCI step boxes are disabled until HCI control is on, so this click has to
            // precede the one on reset. Reset is on by default and is toggled to 0, while scan
            // enable is left alone and stays 1.
            d.Click(IDC_HCI_ENABLE);
            d.Click(IDC_HCI_RESET);
            d.Click(IDOK);
        },
        {[](platform::Dialog& s) {
            EXPECT_EQ(s.Controls().Caption(), "DUT Characteristics");
            // Without a Cancel button, the sub-dialog can still be cancelled by Escape or the
            // close box. Other tests do that by calling OnCancel directly.
            EXPECT_FALSE(s.Controls().Has(IDCANCEL));
            EXPECT_EQ(s.Controls().GetText(IDC_RX_SETTLING), "100");
            s.Select(IDC_SEQN_BEHAVIOUR, 1);
            s.Select(IDC_TEST_CTRL, 0);
            s.Select(IDC_OVERRIDE_POWER_CONTROL, 1);
            s.Type(IDC_RX_SETTLING, "200");
            s.Click(IDOK);
        }});
    ASSERT_EQ(host.Dialogs().size(), 2u);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
    const LinkEstablishParam& p = P(param);
    EXPECT_EQ(p.nCountry, 1);
    // Exact comparison works here because -52.5, 1.5, 2.25 and -3 have exact binary forms. A value
    // such as 0.1 would call for a tolerance or for the same literal on both sides.
    EXPECT_EQ(p.dTxLevel, -52.5);
    EXPECT_EQ(p.dwPagingTimeout, 65535u);
    EXPECT_EQ(p.dwSupervisionTimeout, 3200u);
    EXPECT_EQ(p.nRepetitionMode, 0);
    EXPECT_STREQ(p.szMestorAddress, "0011223344FF");
    EXPECT_EQ(p.dAttenuationIn, 1.5);
    EXPECT_EQ(p.dAttenuationOut, 2.25);
    EXPECT_EQ(p.bAutoRanging, 0);
    EXPECT_EQ(p.dMaximumLevel, -3.0);
    EXPECT_EQ(p.nAddressSource, ADDRESS_FIXED);
    EXPECT_STREQ(p.szDeviceToPage, "00AABBCCDDEE");
    EXPECT_STREQ(p.szPinCode, "AbCd12345678");
    EXPECT_EQ(p.bHciActive, 1);
    EXPECT_EQ(p.bHciReset, 0);
    EXPECT_EQ(p.bHciScanEnable, 1);
    EXPECT_EQ(p.nSeqnBehaviour, 1);
    EXPECT_EQ(p.nTestCtrlOnPacketChange, 0);
    EXPECT_EQ(p.nOverridePowerControl, 1);
    EXPECT_EQ(p.dwRxSettlingTime, 200u);
    EXPECT_EQ(p.dStartTime, 4321.0);
    EXPECT_EQ(p.bCallPassed, 1);
    EXPECT_STREQ(p.szHciAddress, "AABBCCDDEEFF");
    EXPECT_EQ(p.nConnector, 2);
}

TEST_F(LinkEstablishDialogTest, ValuesOutOfRangeKeepTheDialogOpenWithTheirMessage) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Each row breaks one rule of one field. Too large and negative have different messages for
    // the same timeout, and the PIN has 13 characters, one more than allowed.
    const Case cases[] = {
        {IDC_PAGE_TIMEOUT, "65536", "Please enter an integer between 0 and 65535."},
        {IDC_PAGE_TIMEOUT, "-1", "Please enter a positive integer."},
        {IDC_PIN_CODE, "1234567890123", "Enter no more than 12 characters."},
        {IDC_TX_LEVEL, "loud", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.Clear();
        Block param = Defaults();
        const Block before = param;
        Configure(param, [&](platform::Dialog& d) {
            d.Type(c.id, c.text);
            d.Click(IDOK);
            // A refused OK has to leave the dialog open with the focus on the field at fault. The
            // script then cancels, since the dialog would otherwise not end, and the block must
            // come out unchanged.
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.Controls().m_nFocus, c.id);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(param, before);
    }

    // The sub-dialog's settling time: 201 is refused there, 0 taken.
    host.Clear();
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) { d.Click(IDC_DUT_CHARACTERISTICS); d.Click(IDOK); },
              {[](platform::Dialog& s) {
                  // One script tries both values in the same open dialog: 201 is refused and
                  // leaves it open, then 0, the lower limit, closes it. The single box checked
                  // afterwards shows that 0 raised no message.
                  s.Type(IDC_RX_SETTLING, "201");
                  s.Click(IDOK);
                  EXPECT_FALSE(s.IsEnded());
                  s.Type(IDC_RX_SETTLING, "0");
                  s.Click(IDOK);
                  EXPECT_TRUE(s.IsEnded());
              }});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Please enter an integer between 0 and 200."});
    EXPECT_EQ(P(param).dwRxSettlingTime, 0u);
}

TEST_F(LinkEstablishDialogTest, EnablingFollowsTheRadiosAndBoxesAtOnce) {
    Block param = Defaults();   // Inquire, HCI off, auto ranging, test mode
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        const int hciSteps[] = {IDC_HCI_RESET, IDC_HCI_SCAN_ENABLE, IDC_HCI_TESTMODE, IDC_HCI_ACCEPT};
        EXPECT_FALSE(c.IsEnabled(IDC_DEVICE_TO_PAGE));
        for (int id : hciSteps) EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_FALSE(c.IsEnabled(IDC_MAXIMUM_LEVEL));
        EXPECT_TRUE(c.IsEnabled(IDC_DUT_CHARACTERISTICS));

        d.Click(IDC_SOURCE_FIXED);
        EXPECT_TRUE(c.IsEnabled(IDC_DEVICE_TO_PAGE));
        // Only the step from Fixed to Scanner turns the field from enabled to disabled; the two
        // that follow must keep it disabled. The loop ends on Inquire, the source the dialog
        // opened with.
        for (int source : {IDC_SOURCE_SCANNER, IDC_SOURCE_HCI, IDC_SOURCE_INQUIRE}) {
            d.Click(source);
            EXPECT_FALSE(c.IsEnabled(IDC_DEVICE_TO_PAGE)) << source;
        }
        d.Click(IDC_HCI_ENABLE);
        for (int id : hciSteps) EXPECT_TRUE(c.IsEnabled(id)) << id;
        d.Click(IDC_AUTO_RANGING);
        EXPECT_TRUE(c.IsEnabled(IDC_MAXIMUM_LEVEL));
        // Goes to the normal connection and back, since the button has to follow the radio in both
        // directions and not only when the dialog opens.
        d.Click(IDC_CONNECT_NORMAL);
        EXPECT_FALSE(c.IsEnabled(IDC_DUT_CHARACTERISTICS));
        d.Click(IDC_CONNECT_TESTMODE);
        EXPECT_TRUE(c.IsEnabled(IDC_DUT_CHARACTERISTICS));
        d.Click(IDCANCEL);
    });
}

TEST_F(LinkEstablishDialogTest, TheCharacteristicsReachTheBlockOnlyWithTheMainOk) {
    Script changeAndAccept = [](platform::Dialog& s) {
        s.Select(IDC_SEQN_BEHAVIOUR, 1);
        s.Type(IDC_RX_SETTLING, "50");
        s.Click(IDOK);
    };
    // Accepted in the sub-dialog, then the main dialog cancelled.
    Block param = Defaults();
    const Block before = param;
    Configure(param, [](platform::Dialog& d) { d.Click(IDC_DUT_CHARACTERISTICS); d.Click(IDCANCEL); },
              {changeAndAccept});
    EXPECT_EQ(param, before);

    // Changed, then left by Escape or the close box (both cancel): the
    // values the sub-dialog had stay, also when it is opened again.
    Configure(
        param,
        [](platform::Dialog& d) {
            d.Click(IDC_DUT_CHARACTERISTICS);
            // The second click opens the sub-dialog anew with the second script. It must show the
            // default 100 and not the abandoned 7, although the main dialog stayed open in
            // between.
            d.Click(IDC_DUT_CHARACTERISTICS);
            d.Click(IDOK);
        },
        {[](platform::Dialog& s) {
             s.Type(IDC_RX_SETTLING, "7");
             s.OnCancel();
         },
         [](platform::Dialog& s) {
             EXPECT_EQ(s.Controls().GetText(IDC_RX_SETTLING), "100");
             s.OnCancel();
         }});
    // The main dialog ended with OK this time, so the equality also shows that OK on untouched
    // settings writes back the same bytes.
    EXPECT_EQ(param, before);

    // With "Connect" the button takes no click and the stored
    // characteristics stay as they were.
    P(param).nSeqnBehaviour = 1;
    // 33 differs from the default 100 and from the 50 that the queued script would store, so the
    // final check can tell which value survived.
    P(param).dwRxSettlingTime = 33;
    // The host was not cleared, so dialogs of the earlier runs are still listed: two from the
    // first and three from the second, 5 in all. The next run must bring 6; a sub-dialog that
    // opened would make it 7.
    const size_t shownBefore = host.Dialogs().size();
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_CONNECT_NORMAL);
        d.Click(IDC_DUT_CHARACTERISTICS);
        d.Click(IDOK);
    }, {changeAndAccept});
    EXPECT_EQ(host.Dialogs().size(), shownBefore + 1);   // the sub-dialog did not open
    EXPECT_EQ(P(param).nConnectionMode, 1);
    EXPECT_EQ(P(param).nSeqnBehaviour, 1);
    EXPECT_EQ(P(param).dwRxSettlingTime, 33u);
}

TEST_F(LinkEstablishDialogTest, OkRefusesWhatTheRunWouldRefuseWithTheRunsMessages) {
    struct Case {
        const char* what;
        Script change;
        int focus;
        const char* message;
    };
    // The focus is where the operator can mend the entry, which need not be the field named in the
    // message. With Inquire or Scanner the address field is disabled, so the focus goes to the
    // Fixed radio; for the HCI source it goes to the box that enables HCI.
    const Case cases[] = {
        {"injected Mestor address", [](platform::Dialog& d) { d.Type(IDC_MESTOR_ADDRESS, "12345';*RST"); },
         IDC_MESTOR_ADDRESS,
         "The Bluetooth address of the Mestor (\"12345';*RST\") is not 12 hexadecimal digits. Nothing was sent to the "
         "Mestor."},
        {"fixed device address", [](platform::Dialog& d) {
             d.Click(IDC_SOURCE_FIXED);
             d.Type(IDC_DEVICE_TO_PAGE, "00AABBCCDDEG");
         },
         IDC_DEVICE_TO_PAGE,
         "The Bluetooth address of the device to page (\"00AABBCCDDEG\") is not 12 hexadecimal digits. Nothing was "
         "sent to the Mestor."},
        // The run pages the typed device for Inquire and Scanner as well;
        // the way to the greyed field is the "Fixed" source.
        {"device address with Inquire",
         [](platform::Dialog& d) {
             d.Click(IDC_SOURCE_FIXED);
             d.Type(IDC_DEVICE_TO_PAGE, "12345");
             d.Click(IDC_SOURCE_INQUIRE);
         },
         IDC_SOURCE_FIXED,
         "The Bluetooth address of the device to page (\"12345\") is not 12 hexadecimal digits. Nothing was sent to "
         "the Mestor."},
        {"device address with Scanner",
         [](platform::Dialog& d) {
             d.Click(IDC_SOURCE_FIXED);
             d.Type(IDC_DEVICE_TO_PAGE, "12345");
             d.Click(IDC_SOURCE_SCANNER);
         },
         IDC_SOURCE_FIXED,
         "The Bluetooth address of the device to page (\"12345\") is not 12 hexadecimal digits. Nothing was sent to "
         "the Mestor."},
        {"PIN with a quote", [](platform::Dialog& d) { d.Type(IDC_PIN_CODE, "12'34"); }, IDC_PIN_CODE,
         "The PIN code (\"12'34\") must have 1 to 12 characters, letters and digits only. Nothing was sent to the "
         "Mestor."},
        {"empty PIN", [](platform::Dialog& d) { d.Type(IDC_PIN_CODE, ""); }, IDC_PIN_CODE,
         "The PIN code (\"\") must have 1 to 12 characters, letters and digits only. Nothing was sent to the "
         "Mestor."},
        {"HCI source without HCI", [](platform::Dialog& d) { d.Click(IDC_SOURCE_HCI); }, IDC_HCI_ENABLE,
         "The device address is to be read through HCI, but HCI control of the device is off. Nothing was sent to "
         "the Mestor."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Clear();
        Block param = Defaults();
        const Block before = param;
        Configure(param, [&](platform::Dialog& d) {
            c.change(d);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.Controls().m_nFocus, c.focus);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(param, before);
    }

    // A device address that the run does not page (HCI reads it from the
    // device) is not judged; the stored text keeps at most 39 characters.
    host.Clear();
    Block param = Defaults();
    P(param).nAddressSource = ADDRESS_FIXED;
    Configure(param, [](platform::Dialog& d) {
        d.Type(IDC_DEVICE_TO_PAGE, "an address of more than thirty-nine characters");
        // HCI control is switched on before OK, because the HCI source without it is refused, as
        // the last row of the table shows.
        d.Click(IDC_HCI_ENABLE);
        d.Click(IDC_SOURCE_HCI);
        d.Click(IDOK);
    });
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(P(param).nAddressSource, ADDRESS_HCI);
    // The typed text has 46 characters; the first 39 are kept, which cuts "characters" after
    // "cha".
    EXPECT_STREQ(P(param).szDeviceToPage, "an address of more than thirty-nine cha");
}

TEST_F(LinkEstablishDialogTest, TheGermanTemplateHasTheSameControls) {
    Block param = Defaults();
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(IDC_CONNECT_TESTMODE), "Verbinde im Testmodus");
        EXPECT_EQ(d.Controls().GetText(IDCANCEL), "Abbrechen");
        d.Click(IDC_DUT_CHARACTERISTICS);
        d.Click(IDCANCEL);
    });
    host.QueueDialog([](platform::Dialog& s) {
        EXPECT_EQ(s.Controls().Caption(), "Call Setup Slave Signal");
        s.OnCancel();
    });
    // The destructor restores English however the test is left, so that later tests do not meet
    // German captions. The object must exist before ConfigureTest, which opens the dialogs.
    struct GermanWhileInScope {
        GermanWhileInScope() { platform::SetUiLanguage(platform::Language::German); }
        ~GermanWhileInScope() { platform::SetUiLanguage(platform::Language::English); }
    } german;
    setup.Item().ConfigureTest(param.data());
    // The caption checks sit inside the scripts and would go unnoticed if a script did not run.
    // Two recorded dialogs show that both were opened.
    EXPECT_EQ(host.Dialogs().size(), 2u);
}

// The German template is a little wider than the English one; both are as
// high as a 1024x768 screen allows.
TEST_F(LinkEstablishDialogTest, TheGermanTemplateHasItsOwnSize) {
    const platform::DialogTemplate* t = platform::FindDialogTemplate(setup.Module(), IDD_CONFIGURATION);
    // A fatal check, because the pointer is dereferenced in the lines after it.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(platform::TemplateSize(*t, platform::Language::English), CSize(381, 318));
    EXPECT_EQ(platform::TemplateSize(*t, platform::Language::German), CSize(386, 318));
}

}  // namespace
