// Refusals of the plug-ins through the sequencer against the simulated
// Mestor: an item that could not do its test leaves a failed DUT (the F_
// report, a failed yield count, the failure in the end item's summary),
// also an item that counts nothing of its own, while a skipped item leaves
// the counts as they were.
#include <cstring>

#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelBlocks.h"
#include "items/utility/Wrapup/WrapupBlocks.h"
#include "kitbase/ItemFrame.h"
#include "tests/run/PluginStation.h"

using namespace runtest;

namespace {

constexpr char kInit[] = "Basic Initializing";
constexpr char kCallSetup[] = "Bluetooth Call Setup";
constexpr char kDrift[] = "Bluetooth Carrier Frequency Drift";
constexpr char kEdr[] = "Bluetooth EDR Testset";
constexpr char kLePower[] = "Bluetooth Low Energy Power";
constexpr char kTestEnd[] = "Test End";

// An item that counts no results of its own: it refuses at once, as its
// tester lacks the option it needs.
struct NothingLayout {
    struct Param {
        int32_t unused;
    };
    struct Meas {
        int32_t unused;
    };
    static constexpr kitbase::BlockField kParamFields[] = {{"Unused", offsetof(Param, unused), kitbase::FieldType::Int, 1, false, 0}};
    static constexpr kitbase::BlockField kMeasFields[] = {{"Unused", offsetof(Meas, unused), kitbase::FieldType::Int, 1, false, 0}};
};

class CountsNothing : public kitbase::ItemFrame<NothingLayout> {
public:
    void GetName(char* buffer, int length) override { std::strncpy(buffer, "Counts Nothing", length); }
    bool ExecuteTest(void* pLink, void*) override {
        UseLink(pLink);
        CheckOption("NO SUCH OPTION", 1);
        return true;
    }
};

class Refusals : public PluginStation {
protected:
    Refusals() { app.m_pSettings->m_bJumpToWrapup = 1; }

    void RunAndExpectFailed(const char* box) {
        RunToEnd();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        const std::vector<std::string> boxes = BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(box), std::string::npos) << boxes[0];
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        EXPECT_TRUE(DutFailed(app));                          // the report is saved as F_…
        EXPECT_EQ(YieldCounts(), std::make_pair(0, 1));
        const int end = app.m_Document.ItemNames().GetSize() - 1;
        EXPECT_EQ(static_cast<WrapupMeas*>(app.m_Document.m_ItemMeasData[end])->nFailed, 1);
        // The refused item's section ends with a failed line of the message,
        // on one line.
        std::string note = boxes[0];
        for (char& ch : note)
            if (static_cast<unsigned char>(ch) < 32) ch = ' ';
        EXPECT_EQ(app.m_Document.FailureNote(end - 1).str(), note);
    }
};

}  // namespace

TEST_F(Refusals, AnItemThatCouldNotTestFailsTheDut) {
    struct Case {
        const char* name;
        std::string rules, values;
        bool callSetup;
        const char* item;
        std::function<void(HighrateParams&)> edrBlock;
        const char* box;
    };
    const std::vector<Case> cases = {
        {"link lost", "when (?:\\d+;)?SIGN:STAT\\?\n  reply SBY\n", "", true, kDrift, nullptr,
         "Bluetooth connection lost!"},
        {"state not supported", "", "", false, kDrift, nullptr, "does not support the current instrument state"},
        {"option missing", "", "value OPT \"J61,J74\"\n", true, kEdr, nullptr, "requires an option"},
        {"short reply", "when (?:\\d+;)?FETC:POW:MPE\\?\n  reply 2.11,2.10\n", "", true, kEdr, nullptr,
         "The number of return values was unexpected low !"},
        {"stored block refused", "", "", true, kEdr, [](HighrateParams& p) { p.dwStartChannel = 200; },
         "The channels of this testitem must lie between 0 and 78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        app.ScanTestItems();
        UseTester(c.rules, c.values);
        Add(kInit);
        if (c.callSetup) Add(kCallSetup);
        if (std::strcmp(c.item, kEdr) == 0)
            Add<HighrateParams>(kEdr, c.edrBlock);
        else
            Add(c.item);
        Add(kTestEnd);
        RunAndExpectFailed(c.box);
    }
}

TEST_F(Refusals, ASkippedItemCountsNothing) {
    UseTester("");
    Add(kInit);
    Add(kCallSetup);
    Add<LowOutputLevelParam>(kLePower, [](LowOutputLevelParam& p) { p.bSkipTest = 1; });
    Add(kTestEnd);
    RunToEnd();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 1);   // the call setup's
    EXPECT_FALSE(DutFailed(app));                  // saved as P_…
    EXPECT_EQ(YieldCounts(), std::make_pair(1, 0));
}

TEST_F(Refusals, ARefusalFailsTheDutAlsoForAnItemThatCountsNothingOfItsOwn) {
    CountsNothing item;
    item.m_hInstance = TV_THIS_MODULE();
    app.m_TestItems.Add(&item);
    app.m_TestItemNames.Add(CString("Counts Nothing"));
    UseTester("");
    Add(kInit);
    Add(kCallSetup);
    Add("Counts Nothing");
    Add(kTestEnd);
    RunToEnd();
    EXPECT_EQ(BoxTexts().size(), 1u);   // the refusal's message
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 1);   // the call setup's
    EXPECT_TRUE(DutFailed(app));
    EXPECT_EQ(YieldCounts(), std::make_pair(0, 1));
    app.m_TestItems.RemoveAt(app.m_TestItems.GetSize() - 1);
    app.m_TestItemNames.RemoveAt(app.m_TestItemNames.GetSize() - 1);
}
