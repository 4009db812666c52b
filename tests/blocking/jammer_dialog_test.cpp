// The blocking test item's configuration dialog with a scripted operator:
// the derived fields, the packet presets, the checks on OK with their focus,
// the enabling of the ranges' fields, Cancel, and the description.
#include <gtest/gtest.h>

#include <cstring>

#include "items/br/JammerResilience/JammerResilienceResources.h"
#include "platform/dialog.h"
#include "tests/blocking/JammerTesting.h"

namespace jammertest {
namespace {

using namespace jammerresilience;
using itemharness::Block;

// Fixture that puts its own recording host in place for the length of one test. The host is
// declared before the scope that holds its address, so it is built first and destroyed last;
// swapping the two members would leave the scope pointing at a destroyed host.
struct JammerDialog : JammerTest {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};

    // Runs the configuration dialog on the block with the operator's
    // actions; the dialog's result.
    int Configure(Block& param, std::function<void(platform::Dialog&)> actions) {
        // The script has to be queued before ConfigureTest, which plays it and returns only when
        // the dialog is over. That is why the tests can read variables their scripts captured by
        // reference as soon as Configure returns.
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
        return host.Dialogs().back().result;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
};

// The block starts with a bit count of 0, yet the dialog shows packets times bits per packet: DH1
// carries 27 bytes, or 216 bits, so 463 packets give 100008 and 7408 give 1600128. OK writes these
// derived counts back to the block.
TEST_F(JammerDialog, ADefaultedBlockShowsItsBitCountsAndOkStoresThem) {
    Block param = Defaults();
    EXPECT_EQ(P(param).dwBits1st, 0u);
    EXPECT_EQ(Configure(param, [](platform::Dialog& d) {
                  platform::DialogControls& c = d.Controls();
                  EXPECT_EQ(c.Caption(), "BT Blocking Performance (automated) - Configuration");
                  EXPECT_EQ(c.GetText(IDC_BITS_1ST), "100008");
                  EXPECT_EQ(c.GetText(IDC_BITS_2ND), "1600128");
                  EXPECT_EQ(c.GetText(IDC_WANTED_LEVEL), "-67");
                  EXPECT_EQ(c.GetText(IDC_DEVICE_NAME), "Dorvel");
                  EXPECT_EQ(c.GetText(IDC_PACKET_TYPE), "DH1 (27 bytes)");
                  EXPECT_EQ(c.GetCheck(IDC_EARLY_EXIT), 1);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(P(param).dwBits1st, 463u * 216u);
    EXPECT_EQ(P(param).dwBits2nd, 7408u * 216u);
    // Comparing whole blocks proves that OK without edits changes the two bit counts and no other
    // byte.
    Block expected = Defaults();
    P(expected).dwBits1st = 463u * 216u;
    P(expected).dwBits2nd = 7408u * 216u;
    EXPECT_EQ(param, expected);
}

// Each edit differs from the default and stays within what OK accepts, for example 3100 to 5000
// MHz inside the fourth range's 3000 to 12750. A value outside the limits would keep the dialog
// open and nothing would be stored.
TEST_F(JammerDialog, OkStoresEveryFieldTheOperatorEdits) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_PATTERN_TYPE, 1);
        d.Click(IDC_LOOPBACK_DELAY);
        d.Click(IDC_WHITENING);
        d.Type(IDC_REF_SENSITIVITY, "-72.5");
        d.Type(IDC_TX_FREQUENCY, "3");
        d.Type(IDC_RX_FREQUENCY, "76");
        d.Type(IDC_BER_LIMIT, "0.25");
        d.Type(IDC_EXCEPTIONS_2ND, "12");
        d.Type(IDC_EXCEPTIONS_3RD, "2");
        d.Click(IDC_EARLY_EXIT);
        d.Type(IDC_DEVICE_NAME, "Kelda20");
        d.Click(IDC_EXTERNAL_SYNC);
        d.Type(IDC_LEVEL_3RD, "-45.5");
        d.Type(IDC_START[3], "3100");
        d.Type(IDC_STOP[3], "5000");
        d.Type(IDC_LEVEL_1[3], "-7.5");
        d.Type(IDC_LEVEL_2[3], "-9.5");
        d.Type(IDC_PATHLOSS[3], "2.25");
        // A click toggles the box, and the ranges start out checked, so this one click disables
        // the first range.
        d.Click(IDC_RANGE[0]);
        d.Type(IDC_DESCRIPTION, "A description longer than the forty bytes it has");
        d.Click(IDOK);
    });
    const JammerResilienceParam& p = P(param);
    EXPECT_EQ(p.nPatternType, 1);
    EXPECT_EQ(p.bLoopbackDelay, 1);
    EXPECT_EQ(p.bWhitening, 1);
    EXPECT_EQ(p.dRefSensitivity, -72.5);
    EXPECT_EQ(p.dwTxFrequency, 3u);
    EXPECT_EQ(p.dwRxFrequency, 76u);
    EXPECT_EQ(p.dBerLimit, 0.25);
    EXPECT_EQ(p.nExceptions2nd, 12);
    EXPECT_EQ(p.nExceptions3rd, 2);
    EXPECT_EQ(p.bEarlyExit, 0);
    EXPECT_STREQ(p.szDeviceName, "Kelda20");
    EXPECT_EQ(p.bExternalSync, 1);
    EXPECT_EQ(p.dLevel3rd, -45.5);
    EXPECT_EQ(p.aRange[3].dwStart, 3100u);
    EXPECT_EQ(p.aRange[3].dwStop, 5000u);
    EXPECT_EQ(p.aRange[3].dLevel1, -7.5);
    EXPECT_EQ(p.aRange[3].dLevel2, -9.5);
    EXPECT_EQ(p.aRange[3].dPathloss, 2.25);
    EXPECT_EQ(p.aRange[0].bEnabled, 0);
    // The field has forty bytes including the terminator, so 39 characters survive and the text
    // ends in the middle of "bytes".
    EXPECT_STREQ(p.szDescription, "A description longer than the forty byt");
    EXPECT_NE(item.Item().GetDescription(param.data()), nullptr);
    // A block without a description yields null rather than an empty string, so callers have to
    // expect null.
    Block defaults = Defaults();
    EXPECT_EQ(item.Item().GetDescription(defaults.data()), nullptr);
}

// Choosing a type replaces both packet counts with the smallest ones that reach 100000 and 1600000
// bits. For type 1, with 1464 bits per packet, 69 packets give 101016 while 68 would give only
// 99552. A count typed afterwards overrides the preset, and OK stores the typed one.
TEST_F(JammerDialog, ThePacketTypeSetsThePacketCountsAndTheBitsFollow) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        d.Select(IDC_PACKET_TYPE, 1);
        EXPECT_EQ(c.GetText(IDC_PACKETS_1ST), "69");
        EXPECT_EQ(c.GetText(IDC_PACKETS_2ND), "1093");
        EXPECT_EQ(c.GetText(IDC_BITS_1ST), std::to_string(69 * 1464));
        EXPECT_EQ(c.GetText(IDC_BITS_2ND), std::to_string(1093 * 1464));
        d.Select(IDC_PACKET_TYPE, 2);
        EXPECT_EQ(c.GetText(IDC_PACKETS_1ST), "37");
        EXPECT_EQ(c.GetText(IDC_BITS_2ND), std::to_string(590 * 2712));
        // Typing a count repaints the bits at once; leaving the reference
        // level the wanted level.
        d.Type(IDC_PACKETS_1ST, "40");
        EXPECT_EQ(c.GetText(IDC_BITS_1ST), std::to_string(40 * 2712));
        // An emptied count does not turn the bits into 0: they keep the last value, 590 * 2712,
        // until a number is typed again.
        d.Type(IDC_PACKETS_2ND, "");
        EXPECT_EQ(c.GetText(IDC_BITS_2ND), std::to_string(590 * 2712));
        d.Type(IDC_PACKETS_2ND, "600");
        d.Type(IDC_REF_SENSITIVITY, "-80");
        // The wanted level is 3 dB above the reference, so -80 gives -77. It is read only after
        // the field is left, because typing alone is not what repaints it.
        d.Leave(IDC_REF_SENSITIVITY);
        EXPECT_EQ(c.GetText(IDC_WANTED_LEVEL), "-77");
        d.Click(IDOK);
    });
    const JammerResilienceParam& p = P(param);
    EXPECT_EQ(p.nPacketType, 2);
    EXPECT_EQ(p.dwPackets1st, 40u);
    EXPECT_EQ(p.dwBits1st, 40u * 2712u);
    EXPECT_EQ(p.dwPackets2nd, 600u);
    EXPECT_EQ(p.dwBits2nd, 600u * 2712u);
    EXPECT_EQ(p.dRefSensitivity, -80.0);
}

// Each case makes its edits on a fresh default block and presses OK. A refused case must show
// exactly one box, so the first check that fails ends the checking; a focus of 0 means that the
// focus was not moved.
TEST_F(JammerDialog, OkChecksTheExceptionsAndTheRangesInOrder) {
    const struct {
        const char* what;
        std::function<void(platform::Dialog&)> edit;
        const char* message;   // null: accepted
        int focus;
    } cases[] = {
        {"exceptions 2nd 0", [](platform::Dialog& d) { d.Type(IDC_EXCEPTIONS_2ND, "0"); },
         "The exceptions must be range 1 to 1500!", IDC_EXCEPTIONS_2ND},
        {"exceptions 2nd 1501", [](platform::Dialog& d) { d.Type(IDC_EXCEPTIONS_2ND, "1501"); },
         "The exceptions must be range 1 to 1500!", IDC_EXCEPTIONS_2ND},
        {"exceptions 2nd 1", [](platform::Dialog& d) { d.Type(IDC_EXCEPTIONS_2ND, "1"); }, nullptr, 0},
        {"exceptions 2nd 1500", [](platform::Dialog& d) { d.Type(IDC_EXCEPTIONS_2ND, "1500"); }, nullptr, 0},
        {"exceptions 3rd 1501 after 2nd 0",
         [](platform::Dialog& d) {
             // The third-run value is typed first, yet the focus is expected on the second-run
             // field: the order of the checks is fixed and does not follow the order of the edits.
             d.Type(IDC_EXCEPTIONS_3RD, "1501");
             d.Type(IDC_EXCEPTIONS_2ND, "0");
         },
         "The exceptions must be range 1 to 1500!", IDC_EXCEPTIONS_2ND},
        {"exceptions 3rd 0", [](platform::Dialog& d) { d.Type(IDC_EXCEPTIONS_3RD, "0"); },
         "The exceptions must be range 1 to 1500!", IDC_EXCEPTIONS_3RD},
        {"no range",
         [](platform::Dialog& d) {
             // All four ranges are checked by default, so one click on each leaves none active. No
             // single field is to blame, hence no focus change.
             for (int id : IDC_RANGE) d.Click(id);
         },
         "Please activate at least one range of frequencies to perform the measurement.", 0},
        {"disabled range 1 from 20",
         [](platform::Dialog& d) {
             // The limits hold for an unchecked range too. The start is typed while the range is
             // still checked, since unchecking disables its fields.
             d.Type(IDC_START[0], "20");
             d.Click(IDC_RANGE[0]);
         },
         "The frequnecies must be in range 30 MHz to 2000 MHz!", IDC_START[0]},
        {"range 2 from 2400 to 2400",
         [](platform::Dialog& d) {
             // Both values sit on the upper limit of range 2 and are equal: the limits are
             // inclusive, and a range of a single frequency is allowed.
             d.Type(IDC_START[1], "2400");
             d.Type(IDC_STOP[1], "2400");
         },
         nullptr, 0},
        {"range 3 from 2999 to 2500",
         [](platform::Dialog& d) {
             d.Type(IDC_START[2], "2999");
             d.Type(IDC_STOP[2], "2500");
         },
         "The start frequency must not be higher than the stop frequency!", IDC_START[2]},
        {"range 4 to 12751", [](platform::Dialog& d) { d.Type(IDC_STOP[3], "12751"); },
         "The frequnecies must be in range 3000 MHz to 12750 MHz!", IDC_START[3]},
        {"range 2 from 1999 before range 4", [](platform::Dialog& d) {
             // Both ranges are wrong here, and range 2 is reported although range 4 was edited
             // first, because the ranges are checked in ascending order.
             d.Type(IDC_STOP[3], "12751");
             d.Type(IDC_START[1], "1999");
         },
         "The frequnecies must be in range 2000 MHz to 2400 MHz!", IDC_START[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host is shared by all the cases, so without this the boxes of an earlier case would
        // be counted in the next one.
        host.Clear();
        Block param = Defaults();
        const Block before = param;
        // These starting values match no expected outcome of a refused case, so a script that
        // never ran could not pass for a refusal.
        int focus = -1;
        bool selected = false;
        bool ended = true;
        const int result = Configure(param, [&](platform::Dialog& d) {
            // Clearing the focus state first makes sure that what is read after OK was set during
            // this case and not when the dialog opened.
            d.Controls().m_nFocus = 0;
            d.Controls().m_bFocusTextSelected = false;
            c.edit(d);
            d.Click(IDOK);
            ended = d.IsEnded();
            focus = d.Controls().m_nFocus;
            selected = d.Controls().m_bFocusTextSelected;
        });
        if (!c.message) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(BoxTexts().empty());
            continue;
        }
        // Read inside the script, right after OK, because the final result alone cannot tell a
        // refused OK from a dialog that was cancelled by it.
        EXPECT_FALSE(ended);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(focus, c.focus);
        // Wherever the focus is moved to a field, its text is selected as well, so the operator
        // can type over it.
        EXPECT_EQ(selected, c.focus != 0);
        // The operator gave up: nothing stored.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(param, before);
    }
}

// The five fields of a range follow its check box at once, in both directions. Range index 1 is
// read as well, to show that unchecking index 2 does not touch its neighbour.
TEST_F(JammerDialog, ARangesFieldsAreEditableOnlyWhileItIsChecked) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        const auto enabled = [&c](int r) {
            return std::vector<bool>{c.IsEnabled(IDC_START[r]), c.IsEnabled(IDC_STOP[r]), c.IsEnabled(IDC_LEVEL_1[r]),
                                     c.IsEnabled(IDC_LEVEL_2[r]), c.IsEnabled(IDC_PATHLOSS[r])};
        };
        const std::vector<bool> all(5, true), none(5, false);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(enabled(r), all);
        d.Click(IDC_RANGE[2]);
        EXPECT_EQ(enabled(2), none);
        EXPECT_EQ(enabled(1), all);
        d.Click(IDC_RANGE[2]);
        EXPECT_EQ(enabled(2), all);
    });
}

TEST_F(JammerDialog, CancelLeavesEveryByte) {
    Block param = Defaults();
    // The parameter block also carries counters and frequency lists of a run. Giving two of them
    // values other than the default shows that Cancel keeps these too, not only the fields on the
    // dialog.
    P(param).nChannelCounter = 17;
    P(param).adwSecondRunList[5] = 2450;
    const Block before = param;
    EXPECT_EQ(Configure(param, [](platform::Dialog& d) {
                  // Every check box and edit field is changed directly in the control's state, so
                  // a Cancel that copied even one of them into the block would show in the
                  // comparison. Controls without an id are skipped.
                  for (auto& control : d.Controls().All()) {
                      if (control.def->id == platform::kNoControlId) continue;
                      if (control.def->kind == platform::ControlKind::CheckBox) control.check = !control.check;
                      if (control.def->kind == platform::ControlKind::Edit) control.text = "12";
                  }
                  d.Select(IDC_PACKET_TYPE, 2);
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(param, before);
}

// The list offers types 0 to 2, so a stored 7 selects nothing. OK must not write the empty
// selection, -1, over it; only an explicit choice replaces the stored value, as the second dialog
// on the same block shows.
TEST_F(JammerDialog, AStoredPacketTypeOutsideTheListStaysUnlessOneIsChosen) {
    Block param = Defaults();
    P(param).nPacketType = 7;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCurSel(IDC_PACKET_TYPE), -1);
        // The bits of any other type are those of DH5.
        EXPECT_EQ(d.Controls().GetText(IDC_BITS_1ST), std::to_string(463 * 2712));
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nPacketType, 7);
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_PACKET_TYPE, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nPacketType, 0);
}

}  // namespace
}  // namespace jammertest
