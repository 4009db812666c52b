// The remark item: the operator's remark through the run host, the fixed
// texts of modes 1 and 2, and its configuration dialog.
#include <gtest/gtest.h>

#include <cstring>

#include "items/utility/Remarks/RemarksBlocks.h"
#include "kitbase/ItemFrame.h"
#include "kitbase/ReportText.h"
#include "platform/dialog.h"
#include "platform/recording_dc.h"
#include "platform/strtable.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunOptions;

// Drives the remark item through a test harness and checks what it stores, what it reports and
// which dialogs and message boxes appear. A parameter block goes in with Add, a queued script
// plays the operator once the run opens its dialog, and the stored remark and the exported report
// calls are compared afterwards. The script has to be queued before Run, because the dialog is
// answered during the run. The last two tests use the item directly, without a run: one reads its
// defaults and description, the other opens its configuration dialog on a block.
constexpr int IDC_PROMPT = 18000, IDC_REMARK = 7016, IDC_DESCRIPTION = 7017;
constexpr int IDC_MODE_ASK = 18001, IDC_MODE_REMARK = 18003;

const LoadedItem& Remarks() { return LoadedItem::Get("Remarks"); }

// Starts from the item's defaults and overwrites only the mode and, if given, the description.
// Null keeps the default description, while "" replaces it with an empty one; the two count as
// different cases. The struct needs its leading :: because this function hides the type of the
// same name inside the namespace.
Block RemarksParam(const char* description, int32_t mode) {
    Block b = Remarks().Defaults();
    auto* p = reinterpret_cast<::RemarksParam*>(b.data());
    if (description) kitbase::CopyToField(p->szDescription, sizeof p->szDescription, description);
    p->nMode = mode;
    return b;
}

struct RemarksTest : ::testing::Test {
    Harness harness;
    std::string prompt;
    void Answer(const char* remark) {
        // The script runs later, inside Run, and holds only the pointer to the remark, so the text
        // must live until then; the tests pass string literals. The prompt is read before a button
        // ends the dialog.
        harness.Host().QueueDialog([this, remark](platform::Dialog& d) {
            prompt = d.Controls().GetText(IDC_PROMPT).str();
            if (remark) {
                d.Type(IDC_REMARK, remark);
                d.Click(IDOK);
            } else {
                d.Click(IDCANCEL);  // "Skip"
            }
        });
    }
    const char* Remark(int entry) { return harness.MeasAs<RemarksMeas>(entry).szRemark; }
};

TEST_F(RemarksTest, TheOperatorsRemarkLandsInTheReport) {
    const int entry = harness.Add(Remarks());
    Answer("Scratch on the housing");
    const itemharness::RunResult run = harness.Run();
    EXPECT_TRUE(run.commands.empty());
    EXPECT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(prompt, "");  // the default description is no prompt
    EXPECT_STREQ(Remark(entry), "Scratch on the housing");
    EXPECT_EQ(harness.ExportReport(entry), (std::vector<std::string>{"ShowHeaderEntry(0,Remark:,Scratch on the housing)"}));
    // The prompt also starts out empty, so this count is what shows that the dialog really opened.
    ASSERT_EQ(harness.Host().Dialogs().size(), 1u);
    EXPECT_EQ(harness.Host().Dialogs()[0].caption, "User Input");
}

TEST_F(RemarksTest, AnOwnDescriptionIsThePromptAndTheHeader) {
    const int entry = harness.Add(Remarks(), RemarksParam("Look at the display", 0));
    Answer("ok");
    harness.Run();
    EXPECT_EQ(prompt, "Look at the display");
    // An own description adds a header call in front, and the first argument of the remark line
    // becomes 2 instead of the 0 it has under the default description.
    EXPECT_EQ(harness.ExportReport(entry), (std::vector<std::string>{"ShowTestSetHeader(0,Look at the display)",
                                                                     "ShowHeaderEntry(2,Remark:,ok)"}));
}

TEST_F(RemarksTest, SkipLeavesTheRemarkEmptyButTheCaptionStays) {
    const int entry = harness.Add(Remarks());
    Answer(nullptr);
    harness.Run();
    EXPECT_STREQ(Remark(entry), "");
    EXPECT_EQ(harness.ExportReport(entry), (std::vector<std::string>{"ShowHeaderEntry(0,Remark:,)"}));
}

TEST_F(RemarksTest, TheOperatorIsAskedInADemoRunToo) {
    const int entry = harness.Add(Remarks());
    Answer("demo remark");
    RunOptions options;
    options.demo = true;
    harness.Run(options);
    EXPECT_STREQ(Remark(entry), "demo remark");
}

TEST_F(RemarksTest, ALongRemarkIsRefusedUntilItFits) {
    const int entry = harness.Add(Remarks());
    harness.Host().QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_REMARK, std::string(255, 'r').c_str());
        d.Click(IDOK);
        // The refused OK leaves the same dialog open, so the second text can be typed into it
        // without queueing another script.
        EXPECT_FALSE(d.IsEnded());
        d.Type(IDC_REMARK, std::string(254, 'r').c_str());
        d.Click(IDOK);
    });
    harness.Run();
    EXPECT_EQ(std::strlen(Remark(entry)), 254u);
    // One box for two clicks on OK: 255 characters raised it, 254 did not.
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
}

// Characters are counted, not bytes: 254 umlauts fit the field, one byte
// each as the report readers take them; what cannot fit is refused with the
// same message.
TEST_F(RemarksTest, ARemarkIsCountedInCharactersAndKeptWithinItsField) {
    std::string umlauts;
    // Each umlaut is two bytes in UTF-8, so 254 of them are 508 bytes of input, and cutting at
    // byte 400 leaves 200 whole characters.
    for (int i = 0; i < 254; ++i) umlauts += "\xC3\xA4";
    std::string greek;  // no single byte: the UTF-8 form is stored
    // 128 omegas are well under 254 characters but take 256 bytes; cutting at byte 254 leaves 127
    // whole ones, which fit.
    for (int i = 0; i < 128; ++i) greek += "\xCE\xA9";
    const struct {
        const char* what;
        std::string remark;
        bool fits;
    } cases[] = {
        {"200 umlauts", umlauts.substr(0, 400), true},
        {"254 umlauts", umlauts, true},
        {"255 characters", umlauts + "a", false},
        {"127 omegas", greek.substr(0, 254), true},
        {"128 omegas (256 bytes)", greek, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh harness for each case, so that the message boxes counted below belong to this
        // case alone.
        Harness run;
        const int entry = run.Add(Remarks());
        bool ended = false;
        run.Host().QueueDialog([&](platform::Dialog& d) {
            d.Type(IDC_REMARK, c.remark.c_str());
            d.Click(IDOK);
            // Has to be read before the Cancel below, which closes a refused dialog so that the
            // run can finish.
            ended = d.IsEnded();
            if (!ended) d.Click(IDCANCEL);
        });
        run.Run();
        EXPECT_EQ(ended, c.fits);
        if (c.fits) {
            EXPECT_TRUE(run.Host().Boxes().empty());
            // What every report reader makes of the stored field.
            const RemarksMeas& m = run.MeasAs<RemarksMeas>(entry);
            // The stored bytes differ from the typed ones for umlauts but not for omegas, so both
            // are compared after conversion back to UTF-8.
            EXPECT_EQ(kitbase::ReportTextUtf8(kitbase::FieldText(m.szRemark, sizeof m.szRemark).str()), c.remark);
        } else {
            ASSERT_EQ(run.Host().Boxes().size(), 1u);
            EXPECT_EQ(run.Host().Boxes()[0].text, "Enter no more than 254 characters.");
        }
    }
    // An umlaut takes one byte of the field.
    Harness run;
    const int entry = run.Add(Remarks());
    run.Host().QueueDialog([&](platform::Dialog& d) {
        d.Type(IDC_REMARK, umlauts.substr(0, 400).c_str());
        d.Click(IDOK);
    });
    run.Run();
    // 400 bytes typed become 200 stored, each 0xE4, the single-byte code of the umlaut.
    EXPECT_EQ(std::string(run.MeasAs<RemarksMeas>(entry).szRemark), std::string(200, '\xE4'));
}

TEST_F(RemarksTest, FixedTextModesAskNobody) {
    const int header = harness.Add(Remarks(), RemarksParam("Batch 7", 1));
    const int remark = harness.Add(Remarks(), RemarksParam("Golden sample", 2));
    harness.Run();
    // No script was queued for either entry, and neither mode opened a dialog.
    EXPECT_TRUE(harness.Host().Dialogs().empty());
    // Mode 1: three empty lines, then the text as the label of a line.
    EXPECT_EQ(harness.ExportReport(header), (std::vector<std::string>{"ShowTestName(3,Batch 7,(null),(null))"}));
    EXPECT_EQ(harness.ExportReport(remark), (std::vector<std::string>{"ShowHeaderEntry(0,Remark:,Golden sample)"}));
    platform::RecordingDC dc;
    // Four lines: the three empty ones and the one with the text.
    EXPECT_EQ(harness.ScreenReport(header, dc), 4);
    const auto texts = dc.CallsOf("TextOut");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Batch 7");
    EXPECT_EQ(texts[0].args[1], 60);
}

TEST_F(RemarksTest, TheLinkLanguageChoosesTheDialogAndTheThreadLanguageTheTexts) {
    // The editor made the entry in German; the run's dialog follows the link.
    platform::SetUiLanguage(platform::Language::German);
    // The default description is taken in the language set at this moment, so the block keeps the
    // German text after the switch to English.
    const int entry = harness.Add(Remarks());
    platform::SetUiLanguage(platform::Language::English);
    EXPECT_STREQ(harness.ParamAs<::RemarksParam>(entry).szDescription, "Geben Sie hier Ihre Beschreibung ein");
    harness.Link().m_strLanguage = "ger";
    Answer("Kratzer");
    harness.Run();
    EXPECT_EQ(harness.Host().Dialogs()[0].caption, "Benutzereingabe");
    EXPECT_EQ(prompt, "Geben Sie hier Ihre Beschreibung ein");  // not the default in English
    platform::SetUiLanguage(platform::Language::German);
    // With German set again the stored text equals the default, so no header is written, although
    // the run under English showed it as a prompt.
    EXPECT_EQ(harness.ExportReport(entry), (std::vector<std::string>{"ShowHeaderEntry(0,Bemerkung:,Kratzer)"}));
    // The other tests expect English texts, so the language is put back.
    platform::SetUiLanguage(platform::Language::English);
}

TEST(RemarksItem, DefaultsAndDescription) {
    Block param = Remarks().Defaults();
    const auto& p = *reinterpret_cast<const ::RemarksParam*>(param.data());
    EXPECT_STREQ(p.szDescription, "Enter your description here");
    EXPECT_EQ(p.nMode, 0);
    // Null stands for the untouched default description; an own one is returned as it is, even
    // when empty.
    EXPECT_EQ(Remarks().Item().GetDescription(param.data()), nullptr);
    Block own = RemarksParam("", 0);
    ASSERT_NE(Remarks().Item().GetDescription(own.data()), nullptr);
    EXPECT_STREQ(Remarks().Item().GetDescription(own.data()), "");
}

struct DescriptionCase {
    size_t length;
    bool accepted;
};

TEST(RemarksConfiguration, DescriptionOfAtMost79Characters) {
    for (DescriptionCase c : {DescriptionCase{79, true}, DescriptionCase{80, false}}) {
        platform::RecordingRunHost host;
        // Installs the recording host for this pass of the loop. It is declared after the host, so
        // it is destroyed first and never outlives it.
        platform::ScopedRunHost scope(&host);
        Block param = Remarks().Defaults();
        const std::string text(c.length, 'd');
        host.QueueDialog([&](platform::Dialog& d) {
            // Checked before anything is typed: the dialog opens with the values of the block.
            EXPECT_EQ(d.Controls().GetText(IDC_DESCRIPTION), "Enter your description here");
            EXPECT_EQ(d.Controls().GetCheck(IDC_MODE_ASK), 1);
            d.Type(IDC_DESCRIPTION, text.c_str());
            d.Click(IDC_MODE_REMARK);
            d.Click(IDOK);
            // An 80-character text keeps the dialog open after OK, so Cancel has to end it.
            if (!d.IsEnded()) d.Click(IDCANCEL);
        });
        Remarks().Item().ConfigureTest(param.data());
        const auto& p = *reinterpret_cast<const ::RemarksParam*>(param.data());
        SCOPED_TRACE(c.length);
        if (c.accepted) {
            EXPECT_EQ(std::string(p.szDescription), text);
            EXPECT_EQ(p.nMode, 2);
            EXPECT_TRUE(host.Boxes().empty());
        } else {
            EXPECT_STREQ(p.szDescription, "Enter your description here");
            // The mode was clicked too, yet stays 0: a cancelled dialog writes nothing back, not
            // even the valid part.
            EXPECT_EQ(p.nMode, 0);
            EXPECT_EQ(host.Boxes().size(), 1u);
        }
    }
}

}  // namespace
