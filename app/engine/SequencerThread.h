// The sequencer: the thread that carries out one run. Its loop walks the
// loaded sequence step by step (prepare a step through the item's test item,
// serve an LE device request, send the commands, wait for the reply, read
// it, let the test item evaluate it, decide what comes next) until the run
// status says the run is over. The user interface steers it only through
// the run status; it reports back through the run host (refresh, message
// boxes, messages to the main window).
//
// Run start creates one object per run and starts its thread; the thread
// ends with the run and is joined by the next run start or by the
// application object. Each area keeps its members in its own block and its
// functions in its own source file.
#pragma once

#include <cstdint>
#include <thread>

#include "platform/mfc.h"

class CTelvanoApp;
class CTelvanoDoc;
class SubModuleLink;
class TestItems;

class SequencerThread {
public:
    explicit SequencerThread(CTelvanoApp& app);
    ~SequencerThread();
    SequencerThread(const SequencerThread&) = delete;
    SequencerThread& operator=(const SequencerThread&) = delete;

    // ---- the thread and its loop (SequencerThread.cpp) ----

    // Starts the thread, which runs Run().
    void Start();
    // Waits until the thread has ended (nothing when it never started).
    void Join();
    // The loop: passes until the run status is RUN_IDLE at the end of one.
    int Run();
    // One pass of the loop: the handler of the current state, once.
    void RunPass();

    // ---- step preparation, evaluation and jumps (StepPreparation.cpp) ----

    // Runs the current item's ExecuteTest and chooses the channel and the
    // reply timeout; false when no item is left.
    bool PrepareStep();
    // Runs the current item's EvaluateResult (DemoResult in demo mode) and
    // applies the stop-on-failure rule.
    bool EvaluateStep();
    // What the finished flag, the step action and the jump target make of the
    // step that was just evaluated.
    void FinishStep();
    // A reply that did not come in time: the jump to the end item, or a pause
    // with the channel's timeout message.
    void HandleReplyTimeout();
    // Continues at the first end item at or after the current item.
    void JumpToEndItem();
    int FindItemBackward(const CString& name, int start);
    int FindEndItem(int start);
    int FindItemForward(const CString& name, int start);
    void ShowTimeoutMessage();

    // ---- LE device dispatch (LeDispatch.cpp) ----

    // Serves the pending LE request; false when serving it failed.
    bool DispatchLowEnergy();
    // The first character that is not one of codes 1 to 32.
    static const char* SkipBlanks(const char* text);
    // How long each of the two waits for the external program lasts.
    DWORD m_dwLeProgramWaitMs = 10000;

    // ---- bus exchange (its own source files) ----

    // Sends the active channel's command list and sets whether a reply is
    // awaited.
    void SendCommands();
    // SEQ_ARM_RECEIVE with a reply awaited, outside demo mode: arms the
    // receive of the active channel (a failure shows its message and sets
    // RUN_STOP_REQUEST).
    void ArmReceive();
    // SEQ_POLL outside demo mode: polls the active channel once; true when
    // the reply is there. Never blocks for long: the loop calls it again.
    bool PollReply();
    // SEQ_READ outside demo mode: reads the reply of the active channel into
    // the receive buffer.
    void ReadReply();
    // Traces the reply and appends it to the channel's reply list, or
    // reports the read error.
    void LogAnswer();

private:
    // Step data and document, reached through the application object.
    SubModuleLink& Link();
    CTelvanoDoc& Doc();
    TestItems* CurrentTestItem();
    void EmptyCommandLists(bool emptyAuxDeviceNames);
    void EmptyReplyLists();

    // The handlers of the loop's states.
    void PassPrepareSend();
    void PassArmReceive();
    void PassPoll();
    void PassRead();
    void PassEvaluate();
    void PassDelay();
    void EndOfRun();
    void BeginStep();

    CTelvanoApp& m_app;
    std::thread m_thread;
};
