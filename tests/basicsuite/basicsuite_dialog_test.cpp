// The basic-rate test set's configuration dialogs with a scripted operator,
// in English and German: what OK stores and what it leaves, the length
// that follows the packet type, the pattern the TX test refuses, the
// enabling rules, limits kept out of the block by Cancel, the channel
// checks and the entries that are no numbers.
#include <gtest/gtest.h>

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/dialog.h"
#include "platform/strtable.h"
#include "tests/basicsuite/BasicsuiteTesting.h"

namespace basicsuitetest {
namespace {

using namespace basicsuite;
using itemharness::Block;
using Script = itemharness::ScriptedConfiguration::Script;

// The texts a scripted operator meets, by the language of the interface.
struct DialogTexts {
    platform::Language language;
    const char* configuration;
    const char* limits;
    const char* pattern;
    const char* stopBelowStart;
    const char* txOutside;
};
const DialogTexts kEnglish{platform::Language::English, "Test Set Configuration",
                           "Test Set - Limits / Graphic Settings", "Wrong Pattern!",
                           "Stop Channel (TX): the Stop Channel must not lie below the Start Channel !",
                           "TX Frequency (channel): the channel must lie between 0 and 78 !"};
const DialogTexts kGerman{platform::Language::German, "Test Set Konfiguration",
                          "Test Set - Grenzen / Grafik Einstellungen", "Falsches Pattern!",
                          "Stoppkanal (TX): der Stoppkanal darf nicht unter dem Startkanal liegen !",
                          "TX Frequenz (Kanal): der Kanal muss zwischen 0 und 78 liegen !"};

void PrintTo(const DialogTexts& texts, std::ostream* os) { *os << texts.configuration; }

struct BasicsuiteDialogTest : BasicsuiteTest, ::testing::WithParamInterface<DialogTexts> {
    itemharness::ScriptedConfiguration dialogs;
    platform::RecordingRunHost& host = dialogs.host;

    void SetUp() override { platform::SetUiLanguage(GetParam().language); }
    void TearDown() override { platform::SetUiLanguage(platform::Language::English); }

    const DialogTexts& T() const { return GetParam(); }
    // The configuration dialog on the block with the operator's actions,
    // then the scripts of the dialogs it opens, in turn.
    void Configure(Block& param, Script actions, std::vector<Script> then = {}) {
        dialogs.Configure(item, param, std::move(actions), std::move(then));
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& d : host.Dialogs()) captions.push_back(d.caption);
        return captions;
    }
};

TEST_P(BasicsuiteDialogTest, OkStoresEveryShownSettingAndLeavesTheOthers) {
    Block param = Defaults();
    BasicsuiteParams& p = P(param);
    p.bLeakagePowerEnabled = 0;
    p.nTestmodeTypeIndex = 6;
    p.nStartPoint = 12;
    p.dwArrayLength = 500;
    p.nFilterType = 2;
    p.nFrequencyDeviationAlgorithm = 3;
    p.bPowerGraphicsFlag = 1;
    p.bModulationGraphicsFlag = 1;
    p.dwChannelCount = 33;
    p.dwSelectedTests = 0x400 | kAllTests;   // a bit no box shows
    Block expected = param;
    Configure(param, [this](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), T().configuration);
        EXPECT_EQ(c.GetText(IDC_PATTERN), "10101010");
        EXPECT_EQ(c.GetText(IDC_TX_LEVEL), "-40");
        EXPECT_EQ(c.GetText(IDC_SEQUENCE_LENGTH), "27");
        EXPECT_EQ(c.GetCheck(IDC_TESTS[LeakagePower]), 1);
        d.Select(IDC_HOPPING, 3);
        d.Type(IDC_TX_FREQUENCY, "12");
        d.Type(IDC_RX_FREQUENCY, "60");
        d.Type(IDC_TX_LEVEL, "-32.5");
        d.Type(IDC_BURSTS, "25");
        d.Click(IDC_MINIMUM);
        d.Click(IDC_AVERAGE);
        d.Click(IDC_TESTS[PeakPower]);
        d.Click(IDC_TESTS[MaxFrequencyDeviation]);
        d.Select(IDC_MEASURE_MODE, 1);
        d.Type(IDC_DISPLAY_CHANNEL, "78");
        d.Click(IDC_GRAPHICS);
        d.Click(IDC_CHANNEL_SCAN);
        d.Type(IDC_START_CHANNEL, "5");
        d.Type(IDC_STOP_CHANNEL, "9");
        d.Click(IDC_DETAILED_VALUES);
        d.Select(IDC_TEST_MODE, 1);
        d.Select(IDC_PATTERN, 3);
        d.Type(IDC_DESCRIPTION, "A description of forty-five characters, long.");
        d.Click(IDOK);
    });
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    BasicsuiteParams& e = P(expected);
    e.nHoppingScheme = 3;
    e.dwTxFrequency = 12;
    e.dwRxFrequency = 60;
    e.dTxLevel = -32.5;
    e.dwAveraging = 25;
    e.bMinimumIncluded = 1;
    e.bAverageIncluded = 0;
    e.dwSelectedTests = kAllTests & ~0x204u;   // the bit without a box goes
    e.nMeasureMode = 1;
    e.dwDisplayChannel = 78;
    e.bIncludingGraphics = 1;
    e.bChannelScan = 1;
    e.dwStartChannel = 5;
    e.dwStopChannel = 9;
    e.dwChannelCount = 5;   // the run starts at the new start channel
    e.bShowDetailedValues = 1;
    e.nTestModeType = 1;
    e.nDataPatternType = 3;
    kitbase::CopyToField(e.szDescription, sizeof e.szDescription, "A description of forty-five characters,");
    EXPECT_STREQ(p.szDescription, "A description of forty-five characters,");
    EXPECT_EQ(param, expected);
}

TEST_P(BasicsuiteDialogTest, AllMeasurementsOffStoreNoSelectedTest) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        for (int id : IDC_TESTS) d.Click(id);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).dwSelectedTests, 0u);
    EXPECT_EQ(P(param).bNominalPowerEnabled, 1) << "the measurement switches are no box's";
}

TEST_P(BasicsuiteDialogTest, ThePacketTypeSetsTheLengthOfTheTestSequence) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        d.Type(IDC_SEQUENCE_LENGTH, "100");
        d.Select(IDC_PACKET_TYPE, 1);
        EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_LENGTH), "183");
        const char* const lengths[] = {"27", "183", "339"};
        for (int type : {2, 0, 1}) {
            d.Select(IDC_PACKET_TYPE, type);
            EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_LENGTH), lengths[type]);
        }
        // The operator's own length afterwards stays.
        d.Type(IDC_SEQUENCE_LENGTH, "40");
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nPacketType, 1);
    EXPECT_EQ(P(param).dwSequenceTestLength, 40u);
}

TEST_P(BasicsuiteDialogTest, TheTxTestRefusesTheDynamicPatternWithOneNoteEach) {
    Block param = Defaults();
    P(param).nDataPatternType = 5;
    const auto note = [this](platform::Dialog& n) {
        EXPECT_EQ(n.Controls().Caption(), T().pattern);
        n.Click(IDOK);
    };
    Configure(
        param,
        [](platform::Dialog& d) {
            EXPECT_EQ(d.Controls().GetCurSel(IDC_PATTERN), 5);   // loopback takes it
            d.Select(IDC_TEST_MODE, 1);
            EXPECT_EQ(d.Controls().GetCurSel(IDC_PATTERN), 4);
            d.Select(IDC_PATTERN, 5);
            EXPECT_EQ(d.Controls().GetCurSel(IDC_PATTERN), 4);
            d.Select(IDC_PATTERN, 0);   // any other pattern takes no note
            d.Select(IDC_PATTERN, 4);
            d.Click(IDOK);
        },
        {note, note});
    EXPECT_EQ(Captions(), (std::vector<std::string>{T().pattern, T().pattern, T().configuration}));
    EXPECT_EQ(P(param).nDataPatternType, 4);
    EXPECT_EQ(P(param).nTestModeType, 1);
}

TEST_P(BasicsuiteDialogTest, TheControlsFollowScanHoppingTestModeAndMeasureMode) {
    Block param = Defaults();
    P(param).bShowDetailedValues = 1;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        const auto enabled = [&](std::initializer_list<int> ids) {
            std::vector<bool> e;
            for (int id : ids) e.push_back(c.IsEnabled(id));
            return e;
        };
        // Scan off: no scan fields and no details, even as stored.
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 0);
        EXPECT_EQ(enabled({IDC_START_LABEL, IDC_START_CHANNEL, IDC_STOP_LABEL, IDC_STOP_CHANNEL, IDC_DETAILED_VALUES}),
                  std::vector<bool>(5, false));
        EXPECT_FALSE(c.IsEnabled(IDC_DISPLAY_CHANNEL));
        d.Select(IDC_MEASURE_MODE, 1);
        EXPECT_TRUE(c.IsEnabled(IDC_DISPLAY_CHANNEL));
        d.Select(IDC_MEASURE_MODE, 0);
        EXPECT_FALSE(c.IsEnabled(IDC_DISPLAY_CHANNEL));

        // The TX and RX channel by hopping scheme, test mode and scan.
        const struct {
            int hopping, testMode;
            bool scan, tx, rx;
        } rules[] = {
            {0, 0, false, false, false}, {2, 1, false, false, false}, {3, 0, false, true, true},
            {3, 1, false, true, false},  {3, 0, true, false, true},   {3, 1, true, false, false},
        };
        for (const auto& r : rules) {
            SCOPED_TRACE(testing::Message() << r.hopping << "/" << r.testMode << "/" << r.scan);
            if ((c.GetCheck(IDC_CHANNEL_SCAN) != 0) != r.scan) d.Click(IDC_CHANNEL_SCAN);
            d.Select(IDC_HOPPING, r.hopping);
            d.Select(IDC_TEST_MODE, r.testMode);
            EXPECT_EQ(enabled({IDC_TX_FREQUENCY, IDC_RX_FREQUENCY}), (std::vector<bool>{r.tx, r.rx}));
        }

        // Unchecking the scan unchecks the details; checking it again
        // enables them, unchecked.
        EXPECT_EQ(enabled({IDC_START_CHANNEL, IDC_STOP_CHANNEL, IDC_DETAILED_VALUES}), std::vector<bool>(3, true));
        d.Click(IDC_DETAILED_VALUES);
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 1);
        d.Click(IDC_CHANNEL_SCAN);
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 0);
        EXPECT_FALSE(c.IsEnabled(IDC_DETAILED_VALUES));
        d.Click(IDC_CHANNEL_SCAN);
        EXPECT_TRUE(c.IsEnabled(IDC_DETAILED_VALUES));
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 0);
        d.Click(IDC_CHANNEL_SCAN);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).bShowDetailedValues, 0);
    EXPECT_EQ(P(param).bChannelScan, 0);
}

TEST_P(BasicsuiteDialogTest, LimitsAcceptedAndThenCancelLeaveTheBlock) {
    Block param = Defaults();
    const Block before = param;
    const auto limits = [this](platform::Dialog& l) {
        platform::DialogControls& c = l.Controls();
        EXPECT_EQ(c.Caption(), T().limits);
        EXPECT_EQ(c.GetText(IDC_LIMIT_LOW[NominalPower]), "-6");
        EXPECT_EQ(c.GetText(IDC_LIMIT_HIGH[AvgFrequencyDeviation]), "175");
        EXPECT_EQ(c.GetText(IDC_POWER_SPAN), "1");
        EXPECT_EQ(c.Entries(IDC_POWER_SPAN).size(), 7u);
        EXPECT_EQ(c.Entries(IDC_MODULATION_SPAN).size(), 5u);
        l.Type(IDC_LIMIT_LOW[NominalPower], "-3.5");
        l.Type(IDC_LIMIT_HIGH[PacketTiming], "6");
        l.Type(IDC_LIMIT_LOW[MaxDriftRate], "-15");
        l.Select(IDC_POWER_SPAN, 6);
        l.Type(IDC_MODULATION_START, "-20");
        l.Click(IDOK);
    };
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_LIMITS);
        d.Click(IDC_LIMITS);
        d.Click(IDCANCEL);
    }, {limits, [](platform::Dialog& l) {
            // Reopened, it shows what it took.
            EXPECT_EQ(l.Controls().GetText(IDC_LIMIT_LOW[NominalPower]), "-3.5");
            EXPECT_EQ(l.Controls().GetCurSel(IDC_POWER_SPAN), 6);
            l.Click(IDOK);
        }});
    EXPECT_EQ(param, before);

    // Closed by its close box, the limit dialog keeps what it had.
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_LIMITS);
        d.Click(IDC_LIMITS);
        d.Click(IDC_LIMITS);
        d.Click(IDOK);
    }, {limits, [](platform::Dialog& l) {
            l.Type(IDC_LIMIT_LOW[NominalPower], "-1");
            l.Command(IDCANCEL);   // the close box
        }, [](platform::Dialog& l) {
            EXPECT_EQ(l.Controls().GetText(IDC_LIMIT_LOW[NominalPower]), "-3.5");
            l.Command(IDCANCEL);
        }});
    BasicsuiteParams& p = P(param);
    EXPECT_EQ(p.dNominalPowerLow, -3.5);
    EXPECT_EQ(p.dNominalPowerHigh, 4.0);
    EXPECT_EQ(p.dTimingErrorHigh, 6.0);
    EXPECT_EQ(p.dMaxDriftRateLow, -15.0);
    EXPECT_EQ(p.nSpanPower, 6);
    EXPECT_EQ(p.dStartPointModulation, -20.0);
    EXPECT_EQ(p.nSpanModulation, 4);
}

TEST_P(BasicsuiteDialogTest, ChannelsTheRunWouldRefuseKeepTheDialogOpen) {
    const struct {
        int field;
        const char* value;
        bool scan;
    } cases[] = {
        {IDC_TX_FREQUENCY, "79", false},
        {IDC_STOP_CHANNEL, "40", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        platform::RecordingRunHost own;
        platform::ScopedRunHost ownScope{&own};
        Block param = Defaults();
        const Block before = param;
        own.QueueDialog([&](platform::Dialog& d) {
            d.Select(IDC_HOPPING, 3);
            if (c.scan) d.Click(IDC_CHANNEL_SCAN);
            d.Type(IDC_START_CHANNEL, "50");
            d.Type(c.field, c.value);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.Controls().m_nFocus, c.field);
            d.Click(IDCANCEL);
        });
        item.Item().ConfigureTest(param.data());
        ASSERT_EQ(own.Boxes().size(), 1u);
        EXPECT_EQ(own.Boxes()[0].text, c.field == IDC_STOP_CHANNEL ? T().stopBelowStart : T().txOutside);
        EXPECT_EQ(param, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BasicsuiteDialogTest, ::testing::Values(kEnglish, kGerman),
                         [](const auto& info) {
                             return info.param.language == platform::Language::German ? "German" : "English";
                         });

// The checks that need no language.
using BasicsuiteDialogChecks = BasicsuiteTest;

TEST_F(BasicsuiteDialogChecks, EveryChannelFieldIsCheckedAndAStopBelowAnUnusedStartIsKept) {
    const int fields[] = {IDC_TX_FREQUENCY, IDC_RX_FREQUENCY, IDC_START_CHANNEL, IDC_STOP_CHANNEL,
                          IDC_DISPLAY_CHANNEL};
    for (int field : fields) {
        SCOPED_TRACE(field);
        itemharness::ScriptedConfiguration dialogs;
        Block param = Defaults();
        dialogs.Configure(item, param, [field](platform::Dialog& d) {
            // Checked whether enabled or not: the run reads them all.
            d.Controls().SetText(field, "200");
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialogs.Boxes().size(), 1u);
    }

    itemharness::ScriptedConfiguration dialogs;
    Block param = Defaults();
    dialogs.Configure(item, param, [](platform::Dialog& d) {
        d.Click(IDC_CHANNEL_SCAN);
        d.Type(IDC_START_CHANNEL, "50");
        d.Type(IDC_STOP_CHANNEL, "40");
        d.Click(IDC_CHANNEL_SCAN);
        d.Click(IDOK);
    });
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_EQ(P(param).dwStopChannel, 40u);
    EXPECT_EQ(P(param).dwChannelCount, 50u);
}

TEST_F(BasicsuiteDialogChecks, AnEntryThatIsNoNumberIsNamedInTheOrderOfTheExchange) {
    itemharness::ScriptedConfiguration dialogs;
    Block param = Defaults();
    const Block before = param;
    dialogs.Configure(item, param, [](platform::Dialog& d) {
        d.Type(IDC_SEQUENCE_LENGTH, "long");
        d.Type(IDC_BURSTS, "many");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Controls().m_nFocus, IDC_BURSTS);
        d.Type(IDC_BURSTS, "5");
        d.Click(IDOK);
        EXPECT_EQ(d.Controls().m_nFocus, IDC_SEQUENCE_LENGTH);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialogs.Boxes().size(), 2u);
    EXPECT_EQ(param, before);
}

TEST_F(BasicsuiteDialogChecks, AListIndexOutsideItsListShowsNoEntryAndStaysUnchosen) {
    itemharness::ScriptedConfiguration dialogs;
    Block param = Defaults();
    P(param).nPacketType = 7;
    P(param).nSpanPower = 9;
    dialogs.Configure(item, param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCurSel(IDC_PACKET_TYPE), -1);
        d.Click(IDC_LIMITS);
        d.Click(IDOK);
    }, {[](platform::Dialog& l) {
            EXPECT_EQ(l.Controls().GetCurSel(IDC_POWER_SPAN), -1);
            l.Click(IDOK);
        }});
    EXPECT_EQ(P(param).nPacketType, -1);
    EXPECT_EQ(P(param).nSpanPower, -1);
    EXPECT_EQ(P(param).dwSequenceTestLength, 27u);
}

}  // namespace
}  // namespace basicsuitetest
