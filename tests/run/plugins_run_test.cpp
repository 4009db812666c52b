// A demo run of the program's own plug-ins, loaded from the build's
// start-up folder: the initialisation stand-in, two test items and the end
// item.
#include <cstdlib>

#include "tests/run/RunFixture.h"

using namespace runtest;

TEST_F(RunTest, ADemoRunOfThePlugins) {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    AppSettings& s = *app.m_pSettings;
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", bin);
    app.ScanTestItems();
    ASSERT_NE(app.FindTestItem("Basic Initializing"), nullptr);
    ASSERT_NE(app.FindTestItem("Test End"), nullptr);
    // The two test items: the call setup, whose call the items after it
    // need, and the first other one that is none of those and has demo
    // values (the frequency range item has none).
    std::vector<CString> names = {"Basic Initializing", "Bluetooth Call Setup"};
    ASSERT_NE(app.FindTestItem(names[1]), nullptr);
    for (int i = 0; i < app.m_Registry.m_TestItemNames.GetSize() && names.size() < 3; ++i) {
        const CString& name = app.m_Registry.m_TestItemNames[i];
        if (name != "Basic Initializing" && name != "Test End" && name != names[1] && name.Find("Remark") < 0 &&
            name != "Bluetooth Spectrum Frequency Range")
            names.push_back(name);
    }
    ASSERT_EQ(names.size(), 3u);
    names.push_back("Test End");
    for (const CString& name : names) {
        TestItems* item = app.FindTestItem(name);
        void* block = std::calloc(1, std::max<LONG>(item->GetInitParamSize(), 1));
        item->LoadDefaults(block);
        app.m_SequenceNames.Add(name);
        app.m_SequenceParams.Add(block);
    }

    RunToEnd();

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_FALSE(DemoCommands().empty());
    int autoSave = 0;
    for (const auto& m : host.Messages()) autoSave += m.msg == WM_TV_AUTO_SAVE_REPORT;
    EXPECT_EQ(autoSave, 1);
    // Every test item's DemoResult left something in its block.
    for (int entry = 1; entry <= 2; ++entry) {
        const auto* bytes = static_cast<const unsigned char*>(app.m_Document.m_ItemMeasData[entry]);
        bool filled = false;
        for (size_t i = 0; i < app.m_Document.MeasBlockSize(entry); ++i) filled |= bytes[i] != 0;
        EXPECT_TRUE(filled) << names[entry].str();
    }

    ClosePlugins();
}
