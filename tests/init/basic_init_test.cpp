// The initialisation item against the simulated Mestor and in demo mode: what
// it leaves in the link object for the items after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kitbase/PluginExports.h"
#include "kitbase/SubModuleLink.h"
#include "platform/module.h"
#include "sim/instrument/Instrument.h"

namespace {

// Loads the item from its shared library through the exported functions and plays the sequencer
// for it. The link object and the parameter block live as long as the fixture, so what one step
// leaves there is what the next one finds.
class BasicInit : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory of the built modules comes from the environment; without it the test fails
        // here and its body does not run.
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        m_module = platform::Module::Open(std::string(bin) + "/BasicInit.so");
        ASSERT_NE(m_module, nullptr);
        auto init = reinterpret_cast<InitTestItemProc>(m_module->Symbol("InitTestItem"));
        ASSERT_NE(init, nullptr);
        m_item = init();
        ASSERT_NE(m_item, nullptr);
        // The item states the size of its own block, so the fixture needs no knowledge of the
        // layout. The bytes are zeroed before the defaults go in.
        m_block.assign(static_cast<size_t>(m_item->GetInitParamSize()), '\0');
        m_item->LoadDefaults(m_block.data());
        // As run start leaves them.
        m_link.m_nSignallingState = m_link.m_nAudioState = m_link.m_nLeState = -1;
        m_link.m_nInstrumentState = 0;
    }
    void TearDown() override {
        // The item goes back through the library that created it, not through delete here. The
        // null checks cover a SetUp that stopped before the item existed.
        auto close = reinterpret_cast<CloseTestItemProc>(m_module->Symbol("CloseTestItem"));
        if (close && m_item) close(m_item);
    }

    // One step as the sequencer carries it out: prepare, execute, send the
    // commands to the instrument, collect its reply, evaluate.
    bool Step(sim::Instrument* instrument) {
        // The flag is preset to finished, so an item that needs another step has to clear it
        // during this one.
        m_link.m_bFinished = 1;
        m_link.m_nStepAction = STEP_CONTINUE;
        m_item->ExecuteTest(&m_link, m_block.data());
        for (const CString& command : m_link.m_saTesterCommands) {
            m_sent.push_back(command.str());
            if (instrument) instrument->Receive(command.str() + "\n");
        }
        // The list is emptied once sent, otherwise the next step would send the same commands
        // again.
        m_link.m_saTesterCommands.RemoveAll();
        if (instrument) {
            bool end = false;
            // A missing reply becomes an empty string and is still added. Line ends are stripped,
            // so the item sees the bare text. Replies stay in the list over the steps, and the
            // count is kept equal to its size.
            auto reply = instrument->TakeReply(4096, &end);
            std::string text = reply ? *reply : std::string();
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            m_link.m_saTesterReplies.Add(text.c_str());
            m_link.m_nTesterReplyCount = m_link.m_saTesterReplies.GetSize();
            m_item->EvaluateResult(&m_link, m_block.data(), nullptr);
        } else {
            m_item->DemoResult(&m_link, m_block.data(), nullptr);
        }
        // The flag is read before the step number moves on; the number rises after the last step
        // as well.
        const bool finished = m_link.m_bFinished != 0;
        ++m_link.m_nStep;
        return finished;
    }

    void Run(sim::Instrument* instrument) {
        // Ten steps are the limit, so an item that does not finish fails the test instead of
        // hanging it.
        for (int guard = 0; guard < 10; ++guard)
            if (Step(instrument)) return;
        FAIL() << "the item did not finish";
    }

    platform::Module* m_module = nullptr;
    TestItems* m_item = nullptr;
    std::string m_block;
    SubModuleLink m_link;
    std::vector<std::string> m_sent;
};

TEST_F(BasicInit, IsAnInitialisationItem) {
    char name[80] = {};
    m_item->GetName(name, sizeof(name));
    EXPECT_STREQ(name, "Basic Initializing");
}

TEST_F(BasicInit, IdentifiesTheSimulatedMestorAndLeavesItsStateNumbers) {
    std::string error;
    auto profile = sim::Profile::Load(std::string(SIM_PROFILE_DIR) + "/mestor.profile", &error);
    ASSERT_TRUE(profile) << error;
    sim::Instrument mestor(*profile);

    Run(&mestor);

    // The whole dialogue is two queries. The three state numbers checked below come from the
    // item's parameters, not from a reply.
    EXPECT_EQ(m_sent, (std::vector<std::string>{"*IDN?", "*OPT?"}));
    EXPECT_EQ(m_link.m_strInstrumentId, "Telvano Simulation,Mestor,000001,5.60");
    ASSERT_NE(m_link.m_pszInstrumentOptions, nullptr);
    EXPECT_STREQ(m_link.m_pszInstrumentOptions, "J61,J74,J83");
    EXPECT_EQ(m_link.m_nSignallingState, 1);
    EXPECT_EQ(m_link.m_nAudioState, 2);
    EXPECT_EQ(m_link.m_nLeState, 3);
    EXPECT_EQ(m_link.m_nInstrumentState, 0);
}

TEST_F(BasicInit, DemoModeGivesValuesEveryItemAccepts) {
    Run(nullptr);
    // Field 4 is the firmware version: 5.60 is above every item's threshold.
    CStringArray parts;
    m_link.SeparateParts(parts, m_link.m_strInstrumentId);
    // Must stop the test on failure, because parts[3] is read next.
    ASSERT_GE(parts.GetSize(), 4);
    EXPECT_EQ(parts[3], "5.60");
    ASSERT_NE(m_link.m_pszInstrumentOptions, nullptr);
    for (const char* option : {"J61", "J74", "J83"})
        EXPECT_NE(strstr(m_link.m_pszInstrumentOptions, option), nullptr) << option;
    // The states started at -1, so a value of 0 or more proves that demo mode set them too.
    EXPECT_GE(m_link.m_nSignallingState, 0);
    EXPECT_GE(m_link.m_nAudioState, 0);
    EXPECT_GE(m_link.m_nLeState, 0);
}

TEST_F(BasicInit, StateNumbersComeFromTheSequenceAndSurviveTheXmlForm) {
    // Clearing both lists first makes indices 0 to 2 belong to this save: signalling, audio and LE
    // state, in that order.
    m_link.m_saParamKeys.RemoveAll();
    m_link.m_saParamValues.RemoveAll();
    m_item->SaveParameter(&m_link, m_block.data());
    EXPECT_EQ(m_link.m_saParamKeys.GetSize(), 3);
    // A sequence that numbers the states otherwise.
    m_link.m_saParamValues.SetAt(0, "4");
    // The audio state at index 1 is left alone, so its default of 2 must come through between the
    // changed 4 and 6.
    m_link.m_saParamValues.SetAt(2, "6");
    m_link.m_bUseDefaults = 0;
    m_item->LoadParameter(&m_link, m_block.data());
    Run(nullptr);
    EXPECT_EQ(m_link.m_nSignallingState, 4);
    EXPECT_EQ(m_link.m_nAudioState, 2);
    EXPECT_EQ(m_link.m_nLeState, 6);
}

}  // namespace
