// Every plug-in in a demo run through the sequencer: the results its demo
// values count are the rows its report shows, by the same check as a run
// on the tester (ShownResults.h), so that a demo report never shows a
// verdict the DUT's count does not hold, nor counts one it does not show.
// Each plug-in runs after the item whose link it needs, with its default
// block, and where a setting changes what it does, with that setting too
// (the list of the run tests, PluginList.h), and the remark shown as a
// header, as a demo that asks no operator has it.
#include <set>
#include <string>
#include <vector>

#include "items/utility/Remarks/RemarksBlocks.h"
#include "tests/run/PluginList.h"
#include "tests/run/PluginStation.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

std::vector<Plugin> DemoPlugins() {
    std::vector<Plugin> plugins = EveryPlugin();
    plugins.push_back(
        {"Remark", Before::Init, false, [](char* b) { reinterpret_cast<RemarksParam*>(b)->nMode = REMARK_AS_HEADER; }});
    return plugins;
}

class DemoResults : public PluginStation, public ::testing::WithParamInterface<Plugin> {
protected:
    DemoResults() {
        SetUpForEveryPlugin(28);
        app.m_pSettings->m_bDemo = 1;
        app.m_pSettings->m_GpibDevice[1].m_bEnable = 1;
    }
};

TEST_P(DemoResults, EveryCountedResultIsShownAndEveryRowShownIsCounted) {
    const int entry = AddPluginSequence(GetParam());
    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_TRUE(app.m_Document.FailureNote(entry).IsEmpty()) << app.m_Document.FailureNote(entry).str();
    ExpectEveryCountedResultShown(app);
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, DemoResults, ::testing::ValuesIn(DemoPlugins()),
                         PluginTestName<::testing::TestParamInfo<Plugin>>);

// The list holds every plug-in the build's start-up folder holds but the
// two every sequence has.
class DemoPluginList : public PluginStation {};

TEST_F(DemoPluginList, NamesEveryPlugin) {
    std::set<std::string> listed;
    for (const Plugin& p : DemoPlugins()) listed.insert(p.name);
    std::set<std::string> installed;
    for (int i = 0; i < app.m_Registry.m_TestItemNames.GetSize(); ++i)
        installed.insert(app.m_Registry.m_TestItemNames[i].str());
    installed.erase(around::kInit);
    installed.erase(around::kTestEnd);
    EXPECT_EQ(listed, installed);
}

}  // namespace
