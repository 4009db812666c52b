// The remote port, auxiliary GPIB and auxiliary serial port dialogs from
// their commands, headless: what they show of the settings, their enabling,
// their range checks, what OK and Cancel leave in the settings, and the
// remote port's bus search over a function table of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/PortDialogStrings.h"
#include "app/dialogs/ports/UConfRemoteDialog.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "tests/config/FakeGpib.h"
#include "tests/config/PortDialogsFixture.h"

namespace {

using namespace portids;
using Script = platform::RecordingRunHost::DialogScript;

// All but the card group test open the dialog through ID_CONFIG_REMOTE, so they cover the copy
// from the settings into the dialog and back as well as the dialog itself.
class RemotePortTest : public PortDialogsFixture {};

TEST_F(RemotePortTest, SerialChoicesReachTheSettingsOnlyWithTheMainOk) {
    // Neither this port nor the rate below has a button of its own. The dialog still has to open
    // with something chosen, and the scripts find COM 1 and 19200 checked.
    S().m_Remote.m_nPort = 9;          // not among COM 1 to 8
    S().m_Remote.m_nBaudrate = 14400;  // not in the list
    // No step of the scripts touches the stop bits, so the 1 must come through the serial dialog's
    // OK and the main OK unchanged.
    S().m_Remote.m_nStopBits = 1;
    S().m_bIeee488Active = 1;
    S().m_nInstalledGpibCard = 1;
    // Entry 0 of m_GpibDevice belongs to the remote port. Its timeout fills the dialog's field,
    // and OK with GPIB off then puts the 10 into m_Remote.m_nTimeout, which is checked at the end
    // of the first run.
    S().m_GpibDevice[0].m_nTimeout = 10;
    // Scripts are queued before the command runs, in the order in which the dialogs open: this one
    // drives the main dialog, the next one the serial dialog opened from it.
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetCheck(IDC_COM1), 1);
        EXPECT_FALSE(c.IsEnabled(IDC_CONFIGURE_RS232));  // GPIB active
        d.Click(IDC_GPIB_ACTIVATE);
        EXPECT_TRUE(c.IsEnabled(IDC_CONFIGURE_RS232));
        EXPECT_FALSE(c.IsEnabled(IDC_PRIMARY_ADDRESS));
        d.Click(1027);  // COM 3
        // The serial dialog opens and ends inside this click, driven by the second script. Only
        // then does the main OK follow, so the 9600 chosen there is already held by the main
        // dialog.
        d.Click(IDC_CONFIGURE_RS232);
        d.Click(IDOK);
    });
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCheck(1009), 1);  // 19200 stands in for the unknown rate
        d.Click(1008);                              // 9600
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_REMOTE);
    // The main OK stores port, rate and activation together: COM 3 from the radio button, 9600
    // from the nested dialog, and 0 because the one click on Activate turned GPIB off.
    EXPECT_EQ(S().m_Remote.m_nPort, 3);
    EXPECT_EQ(S().m_Remote.m_nBaudrate, 9600u);
    EXPECT_EQ(S().m_Remote.m_nStopBits, 1);
    EXPECT_EQ(S().m_bIeee488Active, 0);
    EXPECT_EQ(S().m_Remote.m_nTimeout, 10);

    // The serial dialog's OK, then Cancel in the main dialog: nothing changes.
    host.QueueDialog([](platform::Dialog& d) {
        d.Click(IDC_CONFIGURE_RS232);
        d.Click(1026);
        d.Click(IDCANCEL);
    });
    host.QueueDialog([](platform::Dialog& d) {
        d.Click(IDC_BAUD_115200);
        d.Click(IDOK);
    });
    // The nested OK hands 115200 to the main dialog only. Its Cancel has to drop that rate along
    // with the COM 2 click, so the settings keep the first run's COM 3 and 9600.
    commands.Execute(ID_CONFIG_REMOTE);
    EXPECT_EQ(S().m_Remote.m_nPort, 3);
    EXPECT_EQ(S().m_Remote.m_nBaudrate, 9600u);
}

TEST_F(RemotePortTest, EnablingFollowsActivateAndTheCard) {
    S().m_bIeee488Active = 0;
    S().m_nInstalledGpibCard = 2;  // SICL
    S().m_GpibDevice[0].m_nTimeout = 5;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_FALSE(c.IsVisible(IDC_SEARCH_STATUS));
        // With GPIB off the card does not matter: even the SICL interface field is disabled
        // although the SICL card is the one installed.
        for (int id : {IDC_PRIMARY_ADDRESS, IDC_CARD_NI, IDC_CARD_SICL, IDC_SEARCHING, IDC_BOARD_INDEX, IDC_SICL_INTERFACE})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_TRUE(c.IsEnabled(IDC_COM8));
        // Turning GPIB on swaps the two halves of the dialog: the COM buttons go grey, and among
        // the card's own fields only those of the chosen card open up.
        d.Click(IDC_GPIB_ACTIVATE);
        EXPECT_FALSE(c.IsEnabled(IDC_SEARCHING));  // SICL card
        EXPECT_FALSE(c.IsEnabled(IDC_BOARD_INDEX));
        EXPECT_TRUE(c.IsEnabled(IDC_SICL_INTERFACE));
        EXPECT_FALSE(c.IsEnabled(IDC_COM8));
        // Choosing the other card changes the enabling at once, before any OK: search and board
        // index become usable, the SICL interface does not.
        d.Click(IDC_CARD_NI);
        EXPECT_TRUE(c.IsEnabled(IDC_SEARCHING));
        EXPECT_TRUE(c.IsEnabled(IDC_BOARD_INDEX));
        EXPECT_FALSE(c.IsEnabled(IDC_SICL_INTERFACE));
        // Opened with the SICL card: the NI adapter is not loaded yet.
        d.Click(IDC_SEARCHING);
        d.Click(IDCANCEL);
    });
    commands.Execute(ID_CONFIG_REMOTE);
    // Comparing the whole list also proves that the refused search raised no second message.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text(portstr::IDS_CONFIGURATION_CHANGED)});
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "Warning");
}

// The two cards are one group of radio buttons: choosing one clears the
// other, and OK takes the one chosen.
TEST_F(RemotePortTest, TheCardsRadioButtonsAreOneGroup) {
    // The dialog counts the cards from 0 (NI, then SICL), while m_nInstalledGpibCard uses 1 and 2
    // for the same two. Running both directions shows that neither button is favoured.
    for (const int chosen : {0, 1}) {
        UConfRemoteDialog dialog;
        dialog.m_bGpibActive = 1;
        // Starting from the other card makes the click a real change: for chosen = 0 the dialog
        // opens with 1, so SICL is checked first and NI has to displace it.
        dialog.m_nCardChoice = 1 - chosen;
        dialog.m_nBoardIndex = 0;
        // OK runs the range checks, so a dialog built by hand needs a valid timeout; a 0 would be
        // refused and DoModal would not return IDOK.
        dialog.m_nTimeout = 5;
        host.QueueDialog([chosen](platform::Dialog& d) {
            auto& c = d.Controls();
            EXPECT_EQ(c.GetCheck(chosen == 0 ? IDC_CARD_SICL : IDC_CARD_NI), 1);
            d.Click(chosen == 0 ? IDC_CARD_NI : IDC_CARD_SICL);
            EXPECT_EQ(c.GetCheck(IDC_CARD_NI), chosen == 0 ? 1 : 0);
            EXPECT_EQ(c.GetCheck(IDC_CARD_SICL), chosen == 1 ? 1 : 0);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nCardChoice, chosen);
    }
}

TEST_F(RemotePortTest, ValuesOutOfRangeAreRefusedAndTheDialogStaysOpen) {
    S().m_bIeee488Active = 1;
    // The SICL card keeps the interface field enabled, which the over-long name among the cases
    // needs.
    S().m_nInstalledGpibCard = 2;
    S().m_GpibDevice[0].m_nTimeout = 5;
    S().m_GpibDevice[0].m_nPrimaryAddress = 7;
    struct Case {
        int id;
        const char* typed;
    };
    // Three of the cases lie one step past limits that are accepted further down: 121 against 120,
    // 32 against 31, and the ten characters of "gpib012345" against the nine of "gpib01234". The 0
    // tests the timeout's lower end.
    for (const Case& bad : {Case{IDC_REMOTE_TIMEOUT, "0"}, Case{IDC_REMOTE_TIMEOUT, "121"},
                            Case{IDC_PRIMARY_ADDRESS, "32"}, Case{IDC_SICL_INTERFACE, "gpib012345"}}) {
        // Boxes add up in the host. Clearing them for each case lets the count below speak for
        // this value alone.
        host.Clear();
        host.QueueDialog([&](platform::Dialog& d) {
            d.Type(bad.id, bad.typed);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded()) << bad.typed;
            // The refused OK left the dialog open, so Cancel ends it and lets the command return
            // without storing anything.
            d.Click(IDCANCEL);
        });
        commands.Execute(ID_CONFIG_REMOTE);
        EXPECT_EQ(host.Boxes().size(), 1u) << bad.typed;
    }
    // None of the refused values may have leaked into the settings; the timeout is still the 5 set
    // at the start.
    EXPECT_EQ(S().m_GpibDevice[0].m_nTimeout, 5);
    // Limits themselves pass; the card choice then follows (its loading is the command's).
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_REMOTE_TIMEOUT, "120");
        d.Type(IDC_PRIMARY_ADDRESS, "31");
        d.Type(IDC_SICL_INTERFACE, "gpib01234");
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_REMOTE);
    EXPECT_EQ(S().m_GpibDevice[0].m_nTimeout, 120);
    EXPECT_EQ(S().m_GpibDevice[0].m_nPrimaryAddress, 31);
    EXPECT_STREQ(S().m_szSiclInterface, "gpib01234");
}

TEST_F(RemotePortTest, WithoutAnAdapterTheSearchRefusesAndCallsNothing) {
    // The commands use the global function table. If it were usable here, the click would start a
    // real search instead of the refusal, so the test stops at once in that case.
    ASSERT_FALSE(g_Gpib.Usable());
    S().m_bIeee488Active = 1;
    // The NI card is needed because the search button is disabled with the SICL card, and the
    // click would then not get as far as the adapter check.
    S().m_nInstalledGpibCard = 1;
    S().m_GpibDevice[0].m_nTimeout = 5;
    host.QueueDialog([](platform::Dialog& d) {
        d.Click(IDC_SEARCHING);
        // A refused search must not leave the dialog in its waiting state: the button can be used
        // again afterwards.
        EXPECT_TRUE(d.Controls().IsEnabled(IDC_SEARCHING));
        d.Click(IDCANCEL);
    });
    commands.Execute(ID_CONFIG_REMOTE);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text(portstr::IDS_NO_GPIB_ADAPTER)});
}

// ---- the bus search over the test's own function table ----

class BusSearchTest : public PortDialogsFixture {
protected:
    // The fake bus is shared by the whole program, so each test clears the listeners, identities
    // and recorded calls of the one before.
    BusSearchTest() { fakegpib::Reset(); }

    // Opens the dialog with the NI card, clicks "Searching" and returns the
    // address then shown; the dialog is cancelled.
    std::string Search(int primary = 7) {
        // The dialog is built directly rather than through the command, so that m_pGpib can point
        // at the fake table.
        UConfRemoteDialog dialog;
        dialog.m_pGpib = &table;
        dialog.m_bGpibActive = 1;
        dialog.m_nCardChoice = 0;
        dialog.m_nBoardIndex = 0;
        dialog.m_nTimeout = 5;
        dialog.m_nPrimaryAddress = primary;
        std::string shown;
        host.QueueDialog([&](platform::Dialog& d) {
            // The search runs to its end inside the click, so the address can be read on the next
            // line without waiting.
            d.Click(IDC_SEARCHING);
            shown = d.Controls().GetText(IDC_PRIMARY_ADDRESS).str();
            // These three hold after every outcome, found, not found or failed: the waiting text
            // is hidden again and the controls locked for the search are released.
            EXPECT_FALSE(d.Controls().IsVisible(IDC_SEARCH_STATUS));
            EXPECT_TRUE(d.Controls().IsVisible(IDC_SEARCHING));
            EXPECT_TRUE(d.Controls().IsEnabled(IDC_GPIB_ACTIVATE));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        return shown;
    }

    // Dialogs hold a bare pointer to this table. As a member it outlives the dialogs that the
    // tests create on the stack.
    GpibFunctions table = fakegpib::Table();
};

TEST_F(BusSearchTest, TheFirstMestorOnTheSecondaryAddressWinsAndTheWaitShowsBeforeTheFirstCall) {
    fakegpib::Bus& bus = fakegpib::Current();
    bus.ownAddress = 0;
    // The controller itself, a device on its primary address only, two Mestors.
    bus.listeners = {0, 5, 0x6000 | 12, 0x6000 | 20, 0x6000 | 25};
    // A listener entry carries the primary address in its low byte and the secondary one above it:
    // 0x6000 | 12 is primary 12 with secondary 0x60, or 96. The device at 5 names itself a Mestor
    // so that a search ignoring the secondary address would wrongly stop there, and 20 and 25
    // answer alike so that only the order decides.
    bus.identities = {{5, "Mestor on the wrong address"}, {12, "Tavx,Sigma40"}, {20, "Telvano,Mestor 4000"},
                      {25, "Telvano,Mestor 4000"}};
    bool waitShown = false;
    UConfRemoteDialog* open = nullptr;
    // The hook runs from within the first bus call, while the click is still being handled. That
    // is the only moment to see the waiting state, since it is undone before the click returns. It
    // reaches the dialog through the pointer, which is set below before DoModal.
    bus.onFirstCall = [&] {
        ASSERT_NE(open, nullptr);
        auto& c = open->Controls();
        waitShown = c.IsVisible(IDC_SEARCH_STATUS) && c.GetText(IDC_SEARCH_STATUS) == "Please wait ..." &&
                    !c.IsVisible(IDC_SEARCHING) && !c.IsEnabled(IDC_GPIB_ACTIVATE) && !c.IsEnabled(IDC_PRIMARY_ADDRESS);
    };
    UConfRemoteDialog dialog;
    open = &dialog;
    dialog.m_pGpib = &table;
    dialog.m_bGpibActive = 1;
    dialog.m_nCardChoice = 0;
    dialog.m_nBoardIndex = 0;
    dialog.m_nTimeout = 5;
    host.QueueDialog([](platform::Dialog& d) {
        d.Click(IDC_SEARCHING);
        EXPECT_EQ(d.Controls().GetText(IDC_PRIMARY_ADDRESS), "20");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nPrimaryAddress, 20);
    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(host.Boxes().empty());

    // The search offers all primary addresses from 0 to 30 in one call. The loop writes them with
    // single blanks between and none after the 30, as the fake records them.
    std::string list = "FindLstn 0 [";
    for (int p = 0; p <= 30; ++p) list += std::to_string(p) + (p < 30 ? " " : "");
    list += "] 120";
    // Each candidate is handled in the same steps: open it, check for a listener, close the device
    // and the board, then open it again, send the query, read the answer and close it. Device 12
    // goes through all of them and is rejected, 20 matches, and 25 is not touched because the
    // search ends there.
    const std::vector<std::string> expected = {
        "SendIFC 0", "ibask 0,1", list,
        // 5 has no secondary address: skipped.
        "ibdev 0,12,96,3,1,0", "ibln 0,12,96", "ibonl device 12 0", "ibonl board 0 0", "ibdev 0,12,96,3,1,0",
        "ibwrt 12 *IDN?", "ibrd 12", "ibonl device 12 0",
        "ibdev 0,20,96,3,1,0", "ibln 0,20,96", "ibonl device 20 0", "ibonl board 0 0", "ibdev 0,20,96,3,1,0",
        "ibwrt 20 *IDN?", "ibrd 20", "ibonl device 20 0"};
    EXPECT_EQ(bus.calls, expected);
}

TEST_F(BusSearchTest, TheControllersOwnAddressIsDroppedOnceAndOutcomesShowTheirMessages) {
    fakegpib::Bus& bus = fakegpib::Current();
    // The controller at 3 hears itself; an entry with a secondary address
    // never equals it, so the Mestor at 3 on 0x60 is still asked.
    bus.ownAddress = 3;
    // Only the plain 3 equals the controller's address and is dropped. The first entry is 0x6003,
    // or 24579, and stays, so its device is asked first and wins over the one at 9.
    bus.listeners = {0x6000 | 3, 3, 0x6000 | 9};
    bus.identities = {{3, "Telvano,Mestor"}, {9, "Telvano,Mestor 4000"}};
    EXPECT_EQ(Search(), "3");
    EXPECT_TRUE(host.Boxes().empty());

    // No Mestor: string 3, the address stays.
    fakegpib::Reset();
    // The device answers but is no Mestor. The address field must keep the 7 that Search put in.
    fakegpib::Current().listeners = {0x6000 | 9};
    fakegpib::Current().identities = {{9, "Tavx,Sigma40"}};
    EXPECT_EQ(Search(), "7");
    // A listener that does not answer, and a failing interface clear: string 1.
    fakegpib::Reset();
    // No identity is given for address 9, so it is listed as a listener but its query gets no
    // answer.
    fakegpib::Current().listeners = {0x6000 | 9};
    EXPECT_EQ(Search(), "7");
    fakegpib::Reset();
    fakegpib::Current().ifcFails = true;
    EXPECT_EQ(Search(), "7");
    // After a failed interface clear the search stops before it looks for listeners. The list
    // holds this one call because Reset emptied it just before.
    EXPECT_EQ(fakegpib::Current().calls, std::vector<std::string>{"SendIFC 0"});
    // The host is not cleared between the searches, so the boxes of all three failures stand here
    // in order.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Text(portstr::IDS_DEVICE_NOT_CONNECTED),
                                                    Text(portstr::IDS_IEEE488_INIT_ERROR),
                                                    Text(portstr::IDS_IEEE488_INIT_ERROR)}));
}

// ---- auxiliary GPIB ports ----

class AuxGpibTest : public PortDialogsFixture {};

TEST_F(AuxGpibTest, EachPortEditsItsOwnEntryUnderItsNumber) {
    // The port number is the index itself: port 10 edits entry 10, as entry 0 is the remote
    // port's.
    S().m_GpibDevice[10].m_nSecondaryAddress = 96;
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(IDC_GPIB_AUX_SECONDARY), "96");
        // The name is longer than the settings take. Of the 45 characters the first 39 are stored.
        d.Type(IDC_GPIB_AUX_NAME, std::string(45, 'g').c_str());
        d.Click(IDC_GPIB_AUX_ENABLE);
        d.Type(IDC_GPIB_AUX_PRIMARY, "28");
        d.Type(IDC_GPIB_AUX_TIMEOUT, "13");
        d.Click(IDOK);
    });
    // The command ids run on from port 3, so adding 7 gives port 10.
    commands.Execute(ID_CONFIG_AUX_GPIB3 + 7);
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].caption, "Auxiliary GPIB Port 10");
    const GpibDeviceConfig& d = S().m_GpibDevice[10];
    EXPECT_EQ(std::string(d.m_szName), std::string(39, 'g'));
    EXPECT_EQ(d.m_bEnable, 1);
    EXPECT_EQ(d.m_nPrimaryAddress, 28);
    EXPECT_EQ(d.m_nTimeout, 13);
    // The neighbouring entry stays untouched, which would not hold if the index were off by one.
    EXPECT_EQ(S().m_GpibDevice[9].m_nPrimaryAddress, 0);

    // Cancel after editing leaves the entry.
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_GPIB_AUX_PRIMARY, "3");
        d.Click(IDCANCEL);
    });
    commands.Execute(ID_CONFIG_AUX_GPIB1);
    EXPECT_EQ(host.Dialogs()[1].caption, "Auxiliary GPIB Port 1");
    EXPECT_EQ(S().m_GpibDevice[1].m_nPrimaryAddress, 0);
}

// ---- auxiliary serial port (its probe: port_probe_test) ----

class AuxSerialTest : public PortDialogsFixture {};

TEST_F(AuxSerialTest, SearchAndByteDelayBelongToModemLikeDevices) {
    S().m_AuxSerial.m_nTermination = -1;  // modem like
    S().m_AuxSerial.m_nPort = 2;
    // All three option bits start set, so each box begins checked and the script's clicks can be
    // traced in the bits left at the end.
    S().m_dwOptions |= 0x800 | 0x200 | 0x400;
    // The settings keep the delay in thousandths of the unit shown: 5000 appears as "5" and
    // returns as 5000 on OK.
    S().m_nAuxSearchDelay = 5000;
    S().m_nAuxTransmitByteDelay = 3;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetText(IDC_SEARCH_DELAY), "5");
        for (int id : {IDC_SEARCH_AUTO, IDC_DELAYED_BYTES, IDC_BYTE_DELAY, IDC_SEARCH_DELAY})
            EXPECT_TRUE(c.IsEnabled(id)) << id;
        d.Click(IDC_OPEN_ON_USE);  // off: no delay before a search
        EXPECT_FALSE(c.IsEnabled(IDC_SEARCH_DELAY));
        d.Click(IDC_OPEN_ON_USE);
        // A fixed terminator does more than disable the controls: it also clears both check boxes.
        // Going back to the modem setting enables them but does not restore the checks.
        d.Click(IDC_TERM_CR);
        EXPECT_EQ(c.GetCheck(IDC_SEARCH_AUTO), 0);
        EXPECT_EQ(c.GetCheck(IDC_DELAYED_BYTES), 0);
        for (int id : {IDC_SEARCH_AUTO, IDC_DELAYED_BYTES, IDC_BYTE_DELAY, IDC_SEARCH_DELAY})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        d.Click(IDC_TERM_MODEM);  // keeps them as they are
        EXPECT_TRUE(c.IsEnabled(IDC_SEARCH_AUTO));
        EXPECT_EQ(c.GetCheck(IDC_SEARCH_AUTO), 0);
        d.Click(IDC_SEARCH_AUTO);
        d.Type(IDC_AUX_NAME, std::string(45, 'n').c_str());
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_AUX_RS232);
    EXPECT_EQ(S().m_AuxSerial.m_nTermination, -1);
    // Opening on use was switched off and on again, and the automatic search was cleared and then
    // checked anew, so both bits are set. The delayed bytes stayed cleared, which takes 0x800 out
    // of 0xE00 and leaves 0x600.
    EXPECT_EQ(S().m_dwOptions & 0xE00, 0x600u);
    EXPECT_EQ(S().m_nAuxSearchDelay, 5000);
    EXPECT_EQ(std::string(S().m_AuxSerial.m_szName), std::string(39, 'n'));
}

TEST_F(AuxSerialTest, RangesAreCheckedOnOk) {
    S().m_AuxSerial.m_nPort = 2;
    S().m_AuxSerial.m_nTermination = -1;  // both delays editable
    S().m_dwOptions |= 0x800 | 0x200 | 0x400;
    for (const auto& [id, typed] : std::vector<std::pair<int, const char*>>{
             {IDC_AUX_COM, "0"}, {IDC_AUX_COM, "65"}, {IDC_BYTE_DELAY, "11"}, {IDC_SEARCH_DELAY, "-1"}}) {
        host.Clear();
        // The init captures copy the two names, since before C++20 a lambda may not capture
        // structured bindings directly.
        host.QueueDialog([&, id = id, typed = typed](platform::Dialog& d) {
            d.Type(id, typed);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded()) << typed;
        });
        commands.Execute(ID_CONFIG_AUX_RS232);
        EXPECT_EQ(host.Boxes().size(), 1u) << typed;
    }
    EXPECT_EQ(S().m_AuxSerial.m_nPort, 2);
}

// ---- the device a COM number opens, in both serial port dialogs ----

class ComDeviceTest : public PortDialogsFixture {
protected:
    // Reads the file afresh on each call, so it shows what is on disk at that moment. A file that
    // does not exist gives an empty string.
    std::string Settings() const {
        std::ifstream in(dir.File("Telvano.ini"));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// The box follows the COM number chosen, shows the settings' device or the
// one chosen for that number in this dialog, and OK writes the numbers
// mapped anew (and only those); Cancel writes nothing.
TEST_F(ComDeviceTest, TheRemotePortShowsTheChosenNumbersDeviceAndOkMapsItAnew) {
    // Only COM 2 has an entry. A number without one falls back to /dev/ttyS followed by the number
    // less one, so COM 1 shows ttyS0 and COM 3 ttyS2.
    dir.Write("Telvano.ini", "[Serial Port Devices]\nCOM2=/dev/ttyUSB7\n");
    S().m_bIeee488Active = 0;
    S().m_Remote.m_nPort = 1;
    S().m_GpibDevice[0].m_nTimeout = 10;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetText(IDC_COM_DEVICE), "/dev/ttyS0");
        d.Click(1026);  // COM 2
        EXPECT_EQ(c.GetText(IDC_COM_DEVICE), "/dev/ttyUSB7");
        // The blanks around the path are cut off, as the return to COM 2 further down shows.
        d.Type(IDC_COM_DEVICE, "  /dev/pts/9 ");
        d.Click(1027);  // COM 3: its own device, the one typed stays with COM 2
        EXPECT_EQ(c.GetText(IDC_COM_DEVICE), "/dev/ttyS2");
        d.Type(IDC_COM_DEVICE, "/dev/tty\nCOM4=/dev/null");  // no device path: not taken
        d.Click(1026);
        EXPECT_EQ(c.GetText(IDC_COM_DEVICE), "/dev/pts/9");
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_REMOTE);
    EXPECT_EQ(S().m_Remote.m_nPort, 2);
    EXPECT_EQ(app.GetSerialDevicePath(2), "/dev/pts/9");
    const std::string ini = Settings();
    // COM 3 was shown and typed into, but the text was refused, so the file gains neither a COM3
    // entry nor the COM4 line that followed the line break.
    EXPECT_EQ(ini.find("COM3"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("COM4"), std::string::npos) << ini;

    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_COM_DEVICE, "/dev/ttyACM0");
        d.Click(IDCANCEL);
    });
    commands.Execute(ID_CONFIG_REMOTE);
    EXPECT_EQ(app.GetSerialDevicePath(2), "/dev/pts/9");
}

TEST_F(ComDeviceTest, TheAuxiliaryPortShowsTheTypedNumbersDeviceAndOkMapsIt) {
    S().m_AuxSerial.m_nPort = 2;
    S().m_AuxSerial.m_nTermination = 10;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetText(IDC_COM_DEVICE), "/dev/ttyS1");
        // Typing the number is enough for the device box to follow: 12 has no entry and gives
        // ttyS11.
        d.Type(IDC_AUX_COM, "12");
        EXPECT_EQ(c.GetText(IDC_COM_DEVICE), "/dev/ttyS11");
        d.Type(IDC_COM_DEVICE, "/dev/serial/by-id/usb-Bench_Meter-if00");
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_AUX_RS232);
    EXPECT_EQ(S().m_AuxSerial.m_nPort, 12);
    EXPECT_EQ(app.GetSerialDevicePath(12), "/dev/serial/by-id/usb-Bench_Meter-if00");
    // COM 2 was only displayed on opening, and displaying a default must not write it to the file.
    EXPECT_EQ(Settings().find("COM2"), std::string::npos);
}

}  // namespace
