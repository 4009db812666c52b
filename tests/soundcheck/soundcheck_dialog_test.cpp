// The audio test item's configuration dialog with a scripted operator: what
// it stores, the entries the other settings grey out, the volt and
// full-scale limit sets in the same edits, the frequency counter following
// the distortion meter, the check for at least one test, the range checks
// that keep it open, and Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "platform/dialog.h"
#include "platform/disableditemcombo.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/soundcheck/SoundCheckTesting.h"

namespace soundchecktest {
namespace {

using namespace soundcheck;
using itemharness::Block;
using platform::Dialog;

constexpr char kNoTest[] = "Please select at least one Test to perform the measurement.";

// Adds a scripted operator to the shared fixture. The member outlives the call that runs the
// dialog, so a test can still read its boxes afterwards.
struct SoundCheckDialogTest : SoundCheckTest {
    itemharness::ScriptedConfiguration configuration;

    // Runs the script on the dialog, which edits param in place, and gives the result of the last
    // dialog the host saw. With no dialog at all it gives -1, which is neither IDOK nor IDCANCEL,
    // so a test expecting either one fails instead of reading from an empty list.
    int Configure(Block& param, itemharness::ScriptedConfiguration::Script actions) {
        configuration.Configure(item, param, std::move(actions));
        const auto dialogs = configuration.host.Dialogs();
        return dialogs.empty() ? -1 : dialogs.back().result;
    }
    // The cast to a reference throws std::bad_cast when the dialog keeps no greying lists. The id
    // must name one of them, since the pointer found is dereferenced at once.
    static platform::DisabledItemComboBox& Combo(Dialog& d, int id) {
        return *dynamic_cast<platform::DisabledItemCombos&>(d).DisabledItemCombo(id);
    }
    // The entries of a greying list that can be chosen, as a string of 0 and 1.
    static std::string Enabled(Dialog& d, int id) {
        std::string flags;
        // A position in the string is the position in the list: "1100" means that entries 0 and 1
        // can be chosen while 2 and 3 are grey.
        for (int i = 0; i < d.Controls().GetCount(id); ++i)
            flags += Combo(d, id).IsItemEnabled(d.Controls(), i) ? '1' : '0';
        return flags;
    }
    // Gives the six texts in the order of the stored limit arrays: AC peak low and high, AC RMS
    // low and high, DC low and high. So index 3 is the upper RMS limit, here and in adLimitsV and
    // adLimitsFs alike.
    static std::vector<std::string> LimitEdits(Dialog& d) {
        std::vector<std::string> texts;
        for (int id : kVoltageLimitEdits) texts.push_back(d.Controls().GetText(id).str());
        return texts;
    }
};

TEST_F(SoundCheckDialogTest, TheDefaultsShowAndEveryEditedSettingIsStored) {
    Block param = Defaults();
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            platform::DialogControls& c = d.Controls();
                            EXPECT_EQ(c.Caption(), "Bluetooth - Audio Test - Configuration");
                            EXPECT_EQ(c.GetCurSel(IDC_AUDIO_CHANNEL), 0);
                            EXPECT_EQ(c.GetText(IDC_CONNECTOR), "Other");
                            EXPECT_EQ(c.GetText(IDC_FIXED_FILTER), "    0 Hz to 21000 Hz");
                            EXPECT_EQ(c.GetText(IDC_WEIGHTING), "OFF");
                            EXPECT_EQ(c.GetCheck(IDC_AC), 1);
                            EXPECT_EQ(c.GetText(IDC_GENERATOR_LEVEL), "1");
                            EXPECT_EQ(c.GetText(IDC_LEVEL_LABEL), "RMS Level (V):");
                            EXPECT_EQ(c.GetText(IDC_LOWER_LABEL), "lower (V)");
                            EXPECT_EQ(LimitEdits(d), (std::vector<std::string>{"1.1", "1.7", "0.8", "1.2", "-0.1", "0.1"}));
                            EXPECT_EQ(c.GetText(IDC_DELAY), "100");
                            EXPECT_EQ(c.GetText(IDC_DESCRIPTION), "Enter your description here");
                            EXPECT_EQ(Enabled(d, IDC_CONNECTOR), "1111");
                            EXPECT_EQ(Enabled(d, IDC_FIXED_FILTER), std::string(19, '1'));

                            d.Select(IDC_AUDIO_CHANNEL, 1);
                            // Selected before the level is typed: the earphone test (entry 1)
                            // shows the full-scale level in that edit, so the 0.5 below goes into
                            // dGeneratorLevelFs. Typed first, it would have been entered while the
                            // edit still showed the volt level.
                            d.Select(IDC_CONNECTOR, 1);
                            // A click toggles: the generator is active by default, so one click
                            // turns it off, while the next click turns on leaving it.
                            d.Click(IDC_GENERATOR_ACTIVE);
                            d.Click(IDC_LEAVE_GENERATOR);
                            d.Type(IDC_GENERATOR_LEVEL, "0.5");
                            d.Type(IDC_GENERATOR_FREQUENCY, "440");
                            d.Type(IDC_DELAY, "250");
                            // By default AC RMS, THD + N and SINAD are selected. The three clicks
                            // add AC peak, drop SINAD and add the frequency count, which turns
                            // 0,1,0,1,1,0 into the 1,1,0,1,0,1 expected below.
                            d.Click(IDC_SEL_AC_PEAK);
                            d.Click(IDC_SEL_SINAD);
                            d.Click(IDC_SEL_FREQUENCY_COUNT);
                            // The earphone test takes its level in full scale but keeps its
                            // voltage limits in volts, so -2.5 is within range and is expected in
                            // adLimitsV.
                            d.Type(IDC_DC_LOW, "-2.5");
                            d.Type(IDC_DISTORTION_HIGH, "3");
                            d.Type(IDC_SINAD_LOW, "40");
                            d.Click(IDC_DC);
                            d.Select(IDC_FIXED_FILTER, 18);
                            d.Select(IDC_WEIGHTING, 3);
                            d.Click(IDC_VARIABLE_FILTER);
                            d.Type(IDC_FILTER_CENTER, "500");
                            d.Type(IDC_FILTER_BANDWIDTH, "100");
                            d.Type(IDC_DESCRIPTION, "Right earpiece");
                            d.Click(IDOK);
                        }),
              IDOK);
    const SoundCheckParam& p = P(param);
    EXPECT_EQ(p.nAudioChannel, 1);
    EXPECT_EQ(p.nConnectorConfig, kConnectorEarphone);
    EXPECT_EQ(p.bGeneratorActive, 0);
    EXPECT_EQ(p.bLeaveGenerator, 1);
    // The earphone test's level is in full scale: the volt level is kept.
    EXPECT_EQ(p.dGeneratorLevelFs, 0.5);
    EXPECT_EQ(p.dGeneratorLevelV, 1.0);
    EXPECT_EQ(p.dGeneratorFrequency, 440.0);
    EXPECT_EQ(p.nDelayCompensation, 250);
    // One flag per result, in the order AC peak, AC RMS, DC, THD + N, SINAD, frequency count. The
    // comparison covers the six bytes of this array.
    const uint8_t selected[] = {1, 1, 0, 1, 0, 1};
    EXPECT_EQ(std::memcmp(p.abSelected, selected, sizeof selected), 0);
    EXPECT_EQ(p.adLimitsV[4], -2.5);
    EXPECT_EQ(p.dDistortionHigh, 3.0);
    EXPECT_EQ(p.dSinadLow, 40.0);
    EXPECT_EQ(p.dwPathCoupling, 1u);
    EXPECT_EQ(p.nFixedFilter, 18);
    EXPECT_EQ(p.nWeighting, 3);
    EXPECT_EQ(p.bVariableFilter, 1);
    EXPECT_EQ(p.dFilterCenter, 500.0);
    EXPECT_EQ(p.dFilterBandwidth, 100.0);
    EXPECT_STREQ(p.szDescription, "Right earpiece");
    EXPECT_TRUE(configuration.Boxes().empty());
}

// Makes edits that OK would store, with the counter limits moved by leaving the frequency among
// them, then compares the whole block, so a write made while the dialog was open shows as well.
TEST_F(SoundCheckDialogTest, CancelLeavesEveryByte) {
    Block param = Defaults();
    P(param).adActiveLimits[0] = 0.25;
    P(param).bGeneratorActive = 7;   // a stored flag other than 1 stays as it is
    const Block before = param;
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            d.Select(IDC_CONNECTOR, kConnectorMicrophone);
                            d.Type(IDC_AC_PEAK_LOW, "0.3");
                            d.Type(IDC_ANALYZER_FREQUENCY, "3000");
                            d.Leave(IDC_ANALYZER_FREQUENCY);
                            d.Click(IDCANCEL);
                        }),
              IDCANCEL);
    EXPECT_EQ(param, before);
}

// Selecting the second channel greys entries 2 and 3 of the connector list and, as entry 2 was
// chosen, moves the choice to "Other". Going back to the first channel enables the entries again,
// but what is stored at the end is the replacement, not the microphone test the block began with.
TEST_F(SoundCheckDialogTest, TheSecondChannelGreysTheMicrophoneAndAudioLinkTests) {
    Block param = Defaults();
    P(param).nConnectorConfig = kConnectorMicrophone;
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            platform::DialogControls& c = d.Controls();
                            EXPECT_EQ(c.GetText(IDC_CONNECTOR), "Microphone Test");
                            d.Select(IDC_AUDIO_CHANNEL, 1);
                            EXPECT_EQ(c.GetText(IDC_CONNECTOR), "Other");
                            EXPECT_EQ(Enabled(d, IDC_CONNECTOR), "1100");
                            // The volt limits again, with their labels.
                            EXPECT_EQ(c.GetText(IDC_LOWER_LABEL), "lower (V)");
                            EXPECT_EQ(LimitEdits(d)[0], "1.1");
                            // A disabled entry chosen anyway is undone.
                            d.Select(IDC_CONNECTOR, kConnectorAudioLink);
                            EXPECT_EQ(c.GetText(IDC_CONNECTOR), "Other");
                            d.Select(IDC_AUDIO_CHANNEL, 0);
                            EXPECT_EQ(Enabled(d, IDC_CONNECTOR), "1111");
                            d.Select(IDC_AUDIO_CHANNEL, 1);
                            d.Click(IDOK);
                        }),
              IDOK);
    EXPECT_EQ(P(param).nAudioChannel, 1);
    EXPECT_EQ(P(param).nConnectorConfig, kConnectorOther);
}

// With DC coupling the entries 0, 3, 7, 11 and 15 go grey. The chosen entry 0 is one of them, so
// the selection moves to entry 16, which has the same upper edge of 21000 Hz but starts at 6 Hz.
TEST_F(SoundCheckDialogTest, DcCouplingMovesAZeroHertzBandToTheSameBandFromSixHertz) {
    Block param = Defaults();   // "0 Hz to 21000 Hz"
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            platform::DialogControls& c = d.Controls();
                            d.Click(IDC_DC);
                            EXPECT_EQ(c.GetText(IDC_FIXED_FILTER), "    6 Hz to 21000 Hz");
                            EXPECT_EQ(Enabled(d, IDC_FIXED_FILTER), "0110111011101110111");
                            d.Select(IDC_FIXED_FILTER, 3);   // "0 Hz to 3000 Hz" is greyed
                            EXPECT_EQ(c.GetCurSel(IDC_FIXED_FILTER), 16);
                            // AC coupling enables the bands again but does not move the selection
                            // back: entry 16 is what OK stores, together with coupling 0.
                            d.Click(IDC_AC);
                            EXPECT_EQ(Enabled(d, IDC_FIXED_FILTER), std::string(19, '1'));
                            d.Click(IDOK);
                        }),
              IDOK);
    EXPECT_EQ(P(param).nFixedFilter, 16);
    EXPECT_EQ(P(param).dwPathCoupling, 0u);
}

// The counter limits are the analyser frequency minus and plus 50 Hz: 950 and 1050 around the
// default 1000, 2950 and 3050 around 3000.
TEST_F(SoundCheckDialogTest, TheDistortionFrequencyLeftSetsTheCounterLimitsAroundIt) {
    Block param = Defaults();
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            d.Type(IDC_ANALYZER_FREQUENCY, "3000");
                            // Typing alone changes nothing; leaving the field does.
                            EXPECT_EQ(d.Controls().GetText(IDC_FREQUENCY_COUNT_LOW), "950");
                            d.Leave(IDC_ANALYZER_FREQUENCY);
                            EXPECT_EQ(d.Controls().GetText(IDC_FREQUENCY_COUNT_LOW), "2950");
                            EXPECT_EQ(d.Controls().GetText(IDC_FREQUENCY_COUNT_HIGH), "3050");
                            d.Click(IDOK);
                        }),
              IDOK);
    EXPECT_EQ(P(param).dAnalyzerFrequency, 3000.0);
    EXPECT_EQ(P(param).dFrequencyCountLow, 2950.0);
    EXPECT_EQ(P(param).dFrequencyCountHigh, 3050.0);
    // A frequency out of its range brings the range message on leaving and
    // moves nothing.
    Block other = Defaults();
    EXPECT_EQ(Configure(other,
                        [](Dialog& d) {
                            // 19 is one below the lower bound of 20. The counter limits stay where
                            // the default frequency put them, and Cancel ends the dialog without
                            // the check at OK, so the message from leaving the field is the single
                            // box.
                            d.Type(IDC_ANALYZER_FREQUENCY, "19");
                            d.Leave(IDC_ANALYZER_FREQUENCY);
                            EXPECT_EQ(d.Controls().GetText(IDC_FREQUENCY_COUNT_LOW), "950");
                            d.Click(IDCANCEL);
                        }),
              IDCANCEL);
    EXPECT_EQ(configuration.Boxes(), std::vector<std::string>{"Please enter a number between 20 and 20000."});
}

// Selects the frequency count alone, which is enough for "Other" and the earphone test but not for
// the microphone and audio link tests. For those two, OK brings the message and the dialog stays
// open until SINAD is selected too.
TEST_F(SoundCheckDialogTest, OkNeedsOneTestThatTheConnectionCanMeasure) {
    struct Case {
        const char* name;
        int32_t connector;
        bool accepted;
    };
    const Case cases[] = {
        {"audio link test", kConnectorAudioLink, false},
        {"microphone test", kConnectorMicrophone, false},
        {"other", kConnectorOther, true},
        {"earphone test", kConnectorEarphone, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Block param = Defaults();
        P(param).nConnectorConfig = k.connector;
        // The defaults select tests that the microphone and audio link connections can measure, so
        // they are cleared first; otherwise OK would have nothing to refuse.
        for (uint8_t& selected : P(param).abSelected) selected = 0;
        P(param).abSelected[kFrequencyCount] = 1;
        itemharness::ScriptedConfiguration scripted;
        scripted.Configure(item, param, [&](Dialog& d) {
            d.Click(IDOK);
            EXPECT_EQ(d.IsEnded(), k.accepted);
            if (!d.IsEnded()) {
                // Still open: another test makes it acceptable.
                d.Click(IDC_SEL_SINAD);
                d.Click(IDOK);
                EXPECT_TRUE(d.IsEnded());
            }
        });
        const std::vector<std::string> expected =
            k.accepted ? std::vector<std::string>{} : std::vector<std::string>{kNoTest};
        EXPECT_EQ(scripted.Boxes(), expected);
        EXPECT_EQ(P(param).abSelected[kSinad], k.accepted ? 0 : 1);
    }
}

// Two limit sets share the same six edits, so a connector change must put the edits into the set
// being hidden before it loads the other. Going from Other to microphone, audio link, Other and
// microphone again shows both directions: 1.5 comes back as the upper RMS limit in volts, 0.5 as
// the upper peak limit in full scale.
TEST_F(SoundCheckDialogTest, TheLimitEditsShowTheSetOfTheConnectorAndTheOtherSetIsKept) {
    Block param = Defaults();
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            platform::DialogControls& c = d.Controls();
                            d.Type(IDC_AC_RMS_HIGH, "1.5");   // into the volt set
                            d.Select(IDC_CONNECTOR, kConnectorMicrophone);
                            EXPECT_EQ(LimitEdits(d), (std::vector<std::string>{"0.0001", "0.9999", "0.0001", "0.9999",
                                                                               "0.0001", "0.9999"}));
                            EXPECT_EQ(c.GetText(IDC_LOWER_LABEL), "lower (FS)");
                            EXPECT_EQ(c.GetText(IDC_UPPER_LABEL), "upper (FS)");
                            // The microphone test's level stays in volts.
                            EXPECT_EQ(c.GetText(IDC_LEVEL_LABEL), "RMS Level (V):");
                            EXPECT_FALSE(c.IsEnabled(IDC_SEL_FREQUENCY_COUNT));
                            EXPECT_FALSE(c.IsEnabled(IDC_FREQUENCY_COUNT_LOW));
                            EXPECT_FALSE(c.IsEnabled(IDC_FREQUENCY_COUNT_HIGH));
                            d.Type(IDC_AC_PEAK_HIGH, "0.5");   // into the full-scale set
                            // The limits stay on the full-scale set here, but the level changes
                            // from volts to full scale: the two units are switched independently.
                            // 0.9999 is the default of dGeneratorLevelFs.
                            d.Select(IDC_CONNECTOR, kConnectorAudioLink);
                            EXPECT_EQ(c.GetText(IDC_LEVEL_LABEL), "RMS Level (FS):");
                            EXPECT_EQ(c.GetText(IDC_GENERATOR_LEVEL), "0.9999");
                            d.Select(IDC_CONNECTOR, kConnectorOther);
                            EXPECT_EQ(LimitEdits(d)[3], "1.5");
                            EXPECT_TRUE(c.IsEnabled(IDC_FREQUENCY_COUNT_LOW));
                            d.Select(IDC_CONNECTOR, kConnectorMicrophone);
                            EXPECT_EQ(LimitEdits(d)[1], "0.5");
                            d.Click(IDOK);
                        }),
              IDOK);
    const SoundCheckParam& p = P(param);
    EXPECT_EQ(p.nConnectorConfig, kConnectorMicrophone);
    // The defaults except for the one edit in each set: index 3 in volts, index 1 in full scale.
    const double volts[6] = {1.1, 1.7, 0.8, 1.5, -0.1, 0.1};
    const double fullScale[6] = {0.0001, 0.5, 0.0001, 0.9999, 0.0001, 0.9999};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.adLimitsV[i], volts[i]) << i;
        EXPECT_EQ(p.adLimitsFs[i], fullScale[i]) << i;
        EXPECT_EQ(p.adActiveLimits[i], 0.0) << i;   // run state, never edited
    }
}

// The connector decides which range applies: a lower DC limit of -30 is accepted in volts, while
// -0.1 is refused in full scale, where the range is 0 to 1. A refused number keeps the dialog
// open, an accepted one lets OK end it.
TEST_F(SoundCheckDialogTest, NumbersAreCheckedAtOkOnlyAgainstTheRangesOfTheShownSet) {
    struct Case {
        const char* name;
        int32_t connector;
        int id;
        const char* typed;
        const char* message;   // null: accepted
    };
    // Texts at an upper bound pass (5, 204800) and texts just beyond a bound fail (30.5, 49,
    // 1001). "4." still reads as a number; "-" does not, and gets its own message in place of a
    // range.
    const Case cases[] = {
        {"volt DC limit below zero", kConnectorOther, IDC_DC_LOW, "-30", nullptr},
        {"volt AC limit beyond 30", kConnectorOther, IDC_AC_PEAK_HIGH, "30.5", "Please enter a number between 0 and 30."},
        {"full-scale DC limit below zero", kConnectorAudioLink, IDC_DC_LOW, "-0.1",
         "Please enter a number between 0 and 1."},
        {"volt level up to 5", kConnectorMicrophone, IDC_GENERATOR_LEVEL, "5", nullptr},
        {"full-scale level beyond 1", kConnectorEarphone, IDC_GENERATOR_LEVEL, "1.5",
         "Please enter a number between 0 and 1."},
        {"delay below 50", kConnectorOther, IDC_DELAY, "49", "Please enter an integer between 50 and 10000."},
        {"counter limit up to 204800", kConnectorOther, IDC_FREQUENCY_COUNT_HIGH, "204800", nullptr},
        {"centre beyond 1000", kConnectorOther, IDC_FILTER_CENTER, "1001",
         "Please enter a number between 10 and 1000."},
        {"half-typed number", kConnectorOther, IDC_SINAD_LOW, "4.", nullptr},
        {"no number", kConnectorOther, IDC_SINAD_LOW, "-", "Please enter a number."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Block param = Defaults();
        P(param).nConnectorConfig = k.connector;
        itemharness::ScriptedConfiguration scripted;
        scripted.Configure(item, param, [&](Dialog& d) {
            d.Type(k.id, k.typed);
            // Nothing is said while typing, not even by the repaints a
            // selection change brings.
            d.Select(IDC_WEIGHTING, 1);
            d.Click(IDC_DC);
            EXPECT_TRUE(scripted.Boxes().empty());
            d.Click(IDOK);
            EXPECT_EQ(d.IsEnded(), k.message == nullptr);
            // A refused dialog is still open, so the script has to end it; Cancel does so without
            // a second check and thus without a second box.
            if (!d.IsEnded()) d.Click(IDCANCEL);
        });
        const std::vector<std::string> expected =
            k.message ? std::vector<std::string>{k.message} : std::vector<std::string>{};
        EXPECT_EQ(scripted.Boxes(), expected);
    }
}

// A value refused at OK stays in its edit only: a connector change that
// then hides its set leaves the set as it was, and OK stores that.
TEST_F(SoundCheckDialogTest, AValueRefusedAtOkNeverReachesTheSetAConnectorChangeHides) {
    struct Case {
        const char* what;
        int id;
        const char* typed;
    };
    const Case cases[] = {
        {"a volt level beyond 5", IDC_GENERATOR_LEVEL, "5.1"},
        {"a volt limit beyond 30", IDC_AC_RMS_HIGH, "31"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Block param = Defaults();
        const SoundCheckParam before = P(param);
        itemharness::ScriptedConfiguration scripted;
        scripted.Configure(item, param, [&](Dialog& d) {
            d.Type(k.id, k.typed);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            // The audio link test uses full scale for both level and limits, so the refused text
            // gives way to a valid value and the second OK passes. The change must not carry 5.1
            // or 31 into the volt values on the way.
            d.Select(IDC_CONNECTOR, kConnectorAudioLink);
            d.Click(IDOK);
            EXPECT_TRUE(d.IsEnded());
        });
        // One box for the first OK; neither the connector change nor the second OK may add
        // another.
        EXPECT_EQ(scripted.Boxes().size(), 1u);
        const SoundCheckParam& p = P(param);
        EXPECT_EQ(p.nConnectorConfig, kConnectorAudioLink);
        EXPECT_EQ(p.dGeneratorLevelV, before.dGeneratorLevelV);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p.adLimitsV[i], before.adLimitsV[i]) << i;
    }
}

}  // namespace
}  // namespace soundchecktest
