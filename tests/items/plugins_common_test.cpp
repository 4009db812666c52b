// What every plug-in owes the frame, as one table over the plug-ins: its
// registration, block sizes, defaults, keys in block order and their round
// trip through the parameter store, Cancel in its configuration dialog, and
// a report that stops at its last section.
#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dialog.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/SequenceFile.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

struct PluginCase {
    const char* deliverable;
    const char* name;
    LONG paramSize;
    LONG measSize;
    std::vector<const char*> paramKeys;
    std::vector<const char*> measKeys;
    // Fills a block with values other than the defaults.
    void (*vary)(Block& param);
    // Fills a measurement block with results (padding stays zero).
    void (*results)(Block& meas);
};

template <class T>
void Put(Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

const PluginCase kPlugins[] = {
    {"LinkTeardown", "Bluetooth Call Release", 24, 16,
     {"Free Resources", "Maximum Time", "Start Time"},
     {"Release Passed", "Release Executed", "Release Time"},
     [](Block& b) {
         b[0] = 1;
         Put(b, 8, 2.5);
         Put(b, 16, 123456.0);
     },
     [](Block& m) {
         m[0] = 0;
         m[1] = 1;
         Put(m, 8, -0.5);
     }},
    {"Wrapup", "Test End", 12, 276,
     {"Autosave Active", "Auto Close Dialog", "Close After Time", "NAN Counts As Failed"},
     {"Number of Passed Tests", "Number of Failed Tests", "Valid", "Serial Number", "Sequence Time",
      "Number of Tests with NAN"},
     [](Block& b) {
         b[0] = 0;
         b[1] = 1;
         Put<uint32_t>(b, 4, 7000);
         b[8] = 1;
     },
     [](Block& m) {
         Put<int32_t>(m, 0, 41);
         Put<int32_t>(m, 4, 2);
         m[8] = 1;
         std::strcpy(reinterpret_cast<char*>(m.data() + 9), "00:1B:DC:0F:AB:12");
         Put<uint32_t>(m, 268, 4000000000u);
         Put<int32_t>(m, 272, 3);
     }},
    {"Remarks", "Remark", 84, 255, {"Description", "Mode"}, {"Remark"},
     [](Block& b) {
         std::memset(b.data(), 0, 80);
         std::strcpy(reinterpret_cast<char*>(b.data()), "Serial <check> & \"label\"");
         Put<int32_t>(b, 80, 2);
     },
     [](Block& m) { std::strcpy(reinterpret_cast<char*>(m.data()), "scratch on the case & <lid>"); }},
};

class PluginTest : public ::testing::TestWithParam<PluginCase> {
protected:
    const LoadedItem& Item() { return LoadedItem::Get(GetParam().deliverable); }
};

std::vector<CString> Tags(SubModuleLink& link, const std::vector<const char*>& keys) {
    std::vector<CString> tags;
    for (const char* key : keys) {
        CString tag;
        link.ConvertToTag(tag, key);
        tags.push_back(tag);
    }
    return tags;
}

std::vector<CString> Stored(const SubModuleLink& link) {
    std::vector<CString> keys;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) keys.push_back(link.m_saParamKeys[i]);
    return keys;
}

TEST_P(PluginTest, RegistersWithItsNameAndSizes) {
    const PluginCase& c = GetParam();
    EXPECT_EQ(Item().Name(), c.name);
    EXPECT_EQ(Item().Item().GetInitParamSize(), c.paramSize);
    Block param = Item().Defaults();
    EXPECT_EQ(Item().Item().GetMeasDataSize(param.data()), c.measSize);
}

TEST_P(PluginTest, ParametersRoundTripThroughTheStoreInBlockOrder) {
    const PluginCase& c = GetParam();
    SubModuleLink link;
    Block varied = Item().Defaults();
    c.vary(varied);
    Item().Item().SaveParameter(&link, varied.data());
    EXPECT_EQ(Stored(link), Tags(link, c.paramKeys));

    // As the XML reader does it: defaults first, then the stored keys.
    Block loaded = Item().Defaults();
    Item().Item().LoadParameter(&link, loaded.data());
    EXPECT_EQ(loaded, varied);
}

TEST_P(PluginTest, ResultsRoundTripThroughTheStoreInBlockOrder) {
    const PluginCase& c = GetParam();
    SubModuleLink link;
    Block param = Item().Defaults();
    Block meas(static_cast<size_t>(c.measSize), 0);
    c.results(meas);
    Item().Item().SaveMeasdata(&link, param.data(), meas.data());
    EXPECT_EQ(Stored(link), Tags(link, c.measKeys));
    Block loaded(meas.size(), 0);
    link.m_bUseDefaults = 1;
    Item().Item().LoadMeasdata(&link, param.data(), loaded.data());
    EXPECT_EQ(loaded, meas);
}

TEST_P(PluginTest, BlocksRoundTripThroughSequenceFilesOfBothForms) {
    const PluginCase& c = GetParam();
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    const std::string folder = ::testing::TempDir() + "items_" + c.deliverable;
    std::filesystem::create_directories(folder);
    Block varied = Item().Defaults();
    c.vary(varied);
    const std::vector<itemharness::SequenceStep> steps{{Item().Name(), Item().Defaults()}, {Item().Name(), varied}};
    for (bool xml : {true, false}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        const std::string path = folder + (xml ? "/seq.xml.seq" : "/seq.bin.seq");
        ASSERT_TRUE(itemharness::SaveSequenceFile(path, steps, xml, {&Item()}));
        const std::vector<itemharness::SequenceStep> loaded = itemharness::LoadSequenceFile(path, {&Item()});
        ASSERT_EQ(loaded.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(loaded[i].name, c.name);
            EXPECT_EQ(loaded[i].param, steps[i].param) << "step " << i;
        }
        if (!xml) continue;
        // The keys stand in the file in block order.
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        const std::string file = text.str();
        SubModuleLink link;
        size_t at = 0;
        for (const CString& tag : Tags(link, c.paramKeys)) {
            const size_t found = file.find("<" + tag.str() + ">", at);
            ASSERT_NE(found, std::string::npos) << tag.str() << " after " << at << " in\n" << file;
            at = found;
        }
    }
}

TEST_P(PluginTest, CancelInTheConfigurationDialogLeavesEveryByte) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    Block param = Item().Defaults();
    GetParam().vary(param);
    const Block before = param;
    host.QueueDialog([](platform::Dialog& dlg) {
        // The operator changes everything, then cancels.
        for (auto& control : dlg.Controls().All()) {
            if (control.def->id == platform::kNoControlId) continue;
            if (control.def->kind == platform::ControlKind::CheckBox) control.check = !control.check;
            if (control.def->kind == platform::ControlKind::RadioButton) control.check = 0;
            if (control.def->kind == platform::ControlKind::Edit) control.text = "12";
        }
        dlg.Click(IDCANCEL);
    });
    Item().Item().ConfigureTest(param.data());
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDCANCEL);
    EXPECT_EQ(param, before);

    // Without a host to show it, the dialog is cancelled as well.
    platform::ScopedRunHost none(nullptr);
    Item().Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

TEST_P(PluginTest, ReportEndsAtSectionZeroAndWritesNothingBeyond) {
    itemharness::Harness harness;
    const int entry = harness.Add(Item());
    harness.Meas(entry).assign(static_cast<size_t>(GetParam().measSize), 0);
    SubModuleLink& link = harness.Link();
    Block& param = harness.Param(entry);
    Block& meas = harness.Meas(entry);
    EXPECT_TRUE(Item().Item().DisplayResult(&link, param.data(), meas.data(), 0));
    const int line = link.m_Draw.m_nLine;
    EXPECT_FALSE(Item().Item().DisplayResult(&link, param.data(), meas.data(), 1));
    EXPECT_EQ(link.m_Draw.m_nLine, line);
    EXPECT_TRUE(Item().Item().DisplayGraphic(&link, param.data(), meas.data(), 0));
    EXPECT_TRUE(harness.ExportReport(entry).size() > 0);
}

TEST_P(PluginTest, ItsSimulatorProfileReads) {
    const std::string folder = std::string(GetParam().deliverable) == "LinkTeardown" ? "items/link/" : "items/utility/";
    const std::string path =
        itemharness::SourcePath(folder + GetParam().deliverable + "/" + GetParam().deliverable + ".profile");
    std::string error;
    EXPECT_TRUE(sim::Profile::Load(path, &error).has_value()) << error;
}

INSTANTIATE_TEST_SUITE_P(Plugins, PluginTest, ::testing::ValuesIn(kPlugins),
                         [](const auto& info) { return std::string(info.param.deliverable); });

}  // namespace
