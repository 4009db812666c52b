// The BER sensitivity search in the program under a real display (Xvfb in
// CI): its configuration dialog on screen, opened through the item's
// configuration and worked by the operator's hand, the values entered then
// reaching the last configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using namespace biterrorhunt;

constexpr char kName[] = "Bluetooth BER Search";

class BitErrorHuntWindowTest : public windowtest::ProgramWindowTest {
protected:
    BitErrorHuntWindowTest() : ProgramWindowTest("telvano-bersearch") {}
};

TEST_F(BitErrorHuntWindowTest, TheSearchTypedInTheDialogReachesTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first; the entries go behind it.
    ASSERT_TRUE(PumpUntil([this] { return App().m_SequenceNames.GetSize() > 0; }, windowtest::kHungMs));
    Pump(200);
    CTelvanoApp& model = App();
    TestItems* item = model.FindTestItem(kName);
    ASSERT_NE(item, nullptr);

    void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
    ASSERT_NE(block, nullptr);
    item->LoadDefaults(block);
    static_cast<BitErrorHuntParam*>(block)->nDirtyTxMode = 7;
    {
        operatorhand::OperatorHand hand(IDOK, [&](wxDialog& dialog) {
            operatorhand::Type(dialog, IDC_SEARCH_CYCLES, "12");
            operatorhand::Type(dialog, IDC_LOWER_LEVEL, "-88.5");
            operatorhand::ChooseEntry(dialog, IDC_PACKET_TYPE, 2);
        });
        item->ConfigureTest(block);
        EXPECT_EQ(hand.Answered(), std::vector<std::string>{"BER Search Configuration"});
    }
    const auto* p = static_cast<const BitErrorHuntParam*>(block);
    EXPECT_EQ(p->dwSearchCycles, 12u);
    EXPECT_EQ(p->dLowerLevel, -88.5);
    EXPECT_EQ(p->nPacketType, 2);
    EXPECT_EQ(p->dwLength, 339u);      // the packet type's maximum
    EXPECT_EQ(p->nDirtyTxMode, 0);     // shown as "Off", kept as such
    EXPECT_EQ(p->dwSelectedTests, 7u);
    const int entry = model.m_SequenceNames.GetSize();
    model.m_SequenceNames.Add(CString(kName));
    model.m_SequenceParams.Add(block);

    // The program closes and keeps its configuration.
    m_frame->Destroy();
    Pump(100);
    m_app->ExitInstance();
    wxEntryCleanup();
    m_app = nullptr;
    ASSERT_TRUE(fs::exists(m_folder / "Telvano.cfg"));

    CTelvanoApp reader;
    std::snprintf(reader.m_pSettings->m_szAppDirectory, sizeof reader.m_pSettings->m_szAppDirectory, "%s",
                  m_folder.c_str());
    reader.ScanTestItems();
    reader.LoadSequence((m_folder / "Telvano.cfg").c_str(), 0);
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), entry + 1);
    EXPECT_STREQ(reader.m_SequenceNames[entry].c_str(), kName);
    const auto* kept = static_cast<const BitErrorHuntParam*>(reader.m_SequenceParams[entry]);
    EXPECT_EQ(kept->dwSearchCycles, 12u);
    EXPECT_EQ(kept->dLowerLevel, -88.5);
    EXPECT_EQ(kept->dwLength, 339u);
    EXPECT_EQ(kept->nDirtyTxMode, 0);
}

}  // namespace
