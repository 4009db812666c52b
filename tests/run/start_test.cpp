// Run start: what it resets, copies and refuses.
#include "tests/run/RunFixture.h"

using namespace runtest;

// Runs each bad sequence through StartRun on one shared app, so every pass clears the message
// boxes and sequence names and sets up its own stale state first. A refusal must leave the status
// idle, no sequencer thread, exactly one message and an empty document.
TEST_F(RunTest, RunStartRefusesSequencesThatCannotRun) {
    struct Case {
        std::vector<const char*> sequence;
        const char* message;
        int namesLeft;
    } cases[] = {
        {{}, "The selected sequence is empty !", 0},
        {{"basic initializing", "Output Power"}, "The selected sequence does not start with an initialisation !", 0},
        {{"Output Power", "Basic Initializing"}, "The selected sequence does not start with an initialisation !", 0},
        // An entry whose test item has gone since the sequence was loaded.
        {{"Basic Initializing", "Removed Item"}, "Error while allocating memory!", 0},
    };
    // Both spellings exist as items, so the second case is refused for its lower-case "initi" and
    // not for a missing item.
    Item("Basic Initializing");
    Item("basic initializing");
    Item("Output Power");
    for (const Case& c : cases) {
        host.Clear();
        app.m_SequenceNames.RemoveAll();
        for (const char* name : c.sequence) app.m_SequenceNames.Add(CString(name));
        // Tops up the parameter blocks to one per name. Blocks from earlier cases are kept and
        // reused, since only the names are cleared.
        while (app.m_SequenceParams.GetSize() < app.m_SequenceNames.GetSize())
            app.m_SequenceParams.Add(std::calloc(1, sizeof(int32_t)));
        // A count other than 0 and a running status, so that the reset and the return to idle can
        // be seen.
        app.m_pLink->m_nPassedCount = 9;
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(app.m_pSequencerThread, nullptr);
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, c.message);
        // The link and the document were reset before the refusal; nothing
        // of the run's blocks stays behind.
        EXPECT_EQ(app.m_pLink->m_nPassedCount, 0);
        EXPECT_EQ(app.m_Document.ItemNames().GetSize(), c.namesLeft);
        EXPECT_EQ(app.m_Document.m_ItemParams.GetSize(), 0);
        EXPECT_EQ(app.m_Document.m_ItemMeasData.GetSize(), 0);
        EXPECT_EQ(app.m_Document.GetTitle(), "Untitled");
        // The log is not cleared between cases, so this covers the earlier refusals too.
        EXPECT_EQ(log.Calls().size(), 0u);
    }
}

TEST_F(RunTest, AnInitialisationIsAnyNameHoldingInitiInThatCase) {
    // "Initi" stands in the middle of the name here: its position does not matter, its capital
    // does.
    Item("My Initialisation Step");
    Sequence({"My Initialisation Step"});
    RunToEnd();
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(log.Executed(), "My Initialisation Step0");
}

TEST_F(RunTest, RunStartResetsTheLinkAndCopiesTheBlocks) {
    SubModuleLink& link = *app.m_pLink;
    AppSettings& s = *app.m_pSettings;
    std::snprintf(s.m_szOperator, sizeof s.m_szOperator, "Jo");
    // Longer than the link's comment can show: step 0 sees 254 of these 256 characters.
    std::string longComment(256, 'c');
    std::snprintf(s.m_szComment, sizeof s.m_szComment, "%s", longComment.c_str());
    s.m_bLEEnable = 1;
    s.m_bAutoscroll = 1;
    s.m_bAutoscrollActive = 0;
    // Leftovers of an earlier run, each of which would show in the string built at step 0 if
    // StartRun kept it.
    link.m_saTesterReplies.Add("old");
    link.m_nTesterReplyCount = 1;
    link.m_saLeReplies.Add("5dc");
    link.m_nInvalidCount = 3;
    link.m_bExportWord = link.m_bExportXml = 1;
    link.m_strDutSerial = "old";
    app.m_bPasswordUnlocked = 1;

    std::string seenAtStep0;
    // Taken inside the first item, because later steps may change the link again before the test
    // can look at it.
    Item("Basic Initializing").execute = [&](SubModuleLink& l, int32_t*) {
        seenAtStep0 = std::to_string(l.m_nAudioState) + std::to_string(l.m_nSignallingState) +
                      std::to_string(l.m_nLeState) + " " + std::to_string(l.m_nInstrumentState) + " " +
                      std::to_string(l.m_saTesterReplies.GetSize()) + std::to_string(l.m_saLeReplies.GetSize()) +
                      std::to_string(l.m_nInvalidCount) + " " + l.m_szOperator + " " +
                      std::to_string(std::strlen(l.m_szComment)) + " " + std::to_string(l.m_bLeEnabled) +
                      std::to_string(l.m_bExportWord) + std::to_string(l.m_bExportXml) + " [" +
                      l.m_strDutSerial.str() + "] " + std::to_string(l.m_bDutAddressGiven) + " " +
                      l.m_strDutAddress.str();
    };
    Item("Output Power");
    Sequence({"Basic Initializing", "Output Power"});
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun("00:1B:DC:0F:11:22");
    ASSERT_TRUE(RunEnded()) << "the run did not end by itself";

    // Read in groups: three states at -1, instrument state 0, both reply lists and the invalid
    // count at 0, operator, comment length, then "101" for LE on, Word export off and XML export
    // on. The old serial is gone and the address passed to StartRun is in place.
    EXPECT_EQ(seenAtStep0, "-1-1-1 0 000 Jo 254 101 [] 1 00:1B:DC:0F:11:22");
    EXPECT_EQ(app.m_bPasswordUnlocked, 0);
    EXPECT_EQ(s.m_bAutoscrollActive, 1);
    EXPECT_EQ(s.m_bViewResetPending, 1);
    // Run copies of the parameter blocks, and zeroed measurement blocks of
    // the size the items give.
    ASSERT_EQ(app.m_Document.m_ItemParams.GetSize(), 2);
    // A different pointer with the same value proves a copy, so the run does not work on the
    // sequence's own block.
    EXPECT_NE(app.m_Document.m_ItemParams[1], app.m_SequenceParams[1]);
    EXPECT_EQ(*static_cast<int32_t*>(app.m_Document.m_ItemParams[1]), 1);
    EXPECT_EQ(app.m_Document.MeasBlockSize(1), ScriptedItem::kMeasInts * sizeof(int32_t));
    EXPECT_EQ(Meas(1, 0), 100);
    // Still 0 from the zeroed block, while the run filled the integer before it.
    EXPECT_EQ(Meas(1, 1), 0);
}
