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
#include <mutex>
#include <thread>
#include <vector>

#include "app/engine/exchange/BusExchange.h"
#include "app/engine/exchange/ExchangeRun.h"
#include "app/engine/run/DocumentItems.h"
#include "app/engine/run/RunDataLock.h"
#include "app/engine/run/StepEvaluation.h"
#include "kitbase/Refusal.h"
#include "platform/mfc.h"
#include "platform/serialport.h"

class RunModel;
class CTelvanoDoc;
class LineSync;
struct SerialPortConfig;
class SubModuleLink;
class TestItems;

// It carries out the order around every step's end (StepEvaluation.h) as
// the runner of its steps, and owns the bus exchange of the run, to which it
// is the run the exchange serves.
class SequencerThread final : private stepend::StepRunner, private ExchangeRun {
public:
    explicit SequencerThread(RunModel& app);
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

    // ---- step preparation and evaluation (StepPreparation.cpp) ----

    // Runs the current item's ExecuteTest and chooses the channel and the
    // reply timeout; false when no item is left.
    bool PrepareStep();
    // After a call of the item: the reason of its failed line (a refusal's
    // message or why a counted result failed) becomes its failure note in
    // the report.
    void TakeFailureNote() override;
    // What follows an evaluation, under the run data lock, which the
    // end-of-sequence output and a box of the run's pause do without: the
    // step's end (StepEvaluation.h), the stop or pause it asks for, and the
    // step delay.
    void TakeEvaluation(const stepend::Evaluation& evaluation, std::unique_lock<RunDataLock>& lock);
    // The run's settings that the course of a step depends on.
    stepend::StepRules Rules() const;
    // The order around the end of every step of the run.
    stepend::StepEvaluation m_evaluation;
    DocumentItems m_items;

    // ---- a reply lost: the device silent or gone (RunAfterLostReply.cpp) ----

    // SEQ_TIMEOUT. With "Jump To Wrapup" the item fails, with a report line
    // saying why, and the run goes on at the end item; in the end item the
    // device is given up (see the .cpp). Otherwise the run pauses with the
    // message of the loss, and resuming sends the step again.
    void HandleLostReply();
    // The message of the last loss, for the box of a pause it brings, and
    // its reason as a failed line gives it.
    CString m_lossMessage;
    CString m_lossNote;
    // The step is sent to the device of its channel.
    bool ChannelGone() const;
    // Where a run paused by a lost reply waits and what the run commands do
    // then (empty without a current item); a message with it after a blank
    // line.
    CString PausedText(ReplyLoss loss);
    // The same for a run paused before the closing step of an item whose
    // walk ran out.
    CString PausedBeforeClosingText();
    static CString WithPausedText(const CString& message, const CString& paused);
    // A message after which the run ends without recording its DUT: said at
    // the DUT's end, in one box with what the items may have left on the
    // tester or a generator, and what became of the DUT.
    void ShowRunEnded(const CString& message);
    // The stop-on-failure rule ended the run, and no refusal's box has said
    // so: the end of the run does.
    bool m_bStoppedOnFailure = false;
    // The channel whose device was given up in the end item (0: none), how
    // its reply was lost and the message that says so.
    int m_nGoneChannel = 0;
    ReplyLoss m_goneLoss = ReplyLoss::TimedOut;
    CString m_goneMessage;
    // The end item asked for the end-of-run output: the DUT is recorded.
    bool m_bRecorded = false;

    // ---- the DUT's end: what the items left on the tester (RunEndOfDut.cpp) ----

    // A box of the run that waits for the DUT's end, to be said there with
    // what the tester may still hold: a refusal's (held from the item,
    // kitbase::RunEndingBoxHold) in an item that had changed the tester, or
    // one that ends the run (endsRun: the DUT is not recorded for it); the
    // stop at the first failed result.
    struct EndCause {
        CString text;
        bool endsRun = false;
    };
    std::vector<EndCause> m_endCauses;
    // The run's hold of the items' run-ending boxes, on its thread.
    kitbase::RunEndingBoxHold* m_pBoxHold = nullptr;
    // After an item's call: the boxes it held wait for the DUT's end (see
    // EndCause), or are shown now.
    void TakeHeldBoxes();
    // The run is ending: the DUT's record has left the item under way, and
    // each device whose put-back lacks only its answer is asked the query
    // that brings its line in step, one at a time through the loop (true
    // while one is asked). A Stop meanwhile asks no more.
    bool ConfirmPutBacks(int status);
    bool AskPutBackConfirmed(const stepend::PutBackDevice& device, int status);
    // The query's answer was lost: the run goes on ending.
    void PutBackUnanswered();
    bool m_bDutEnded = false;
    std::vector<stepend::PutBackDevice> m_putBacksToConfirm;
    size_t m_nNextToConfirm = 0;
    // The device asked (its index in m_putBacksToConfirm + 1; 0: none).
    size_t m_nConfirming = 0;
    bool m_bConfirmingStopped = false;
    // At the end of a run, once: the boxes it held, and what the DUT's
    // record says. Where an item's put-back is not confirmed, or the end
    // item gave its device up, one box says it all: why, which device may
    // still hold the settings of which item, and what became of the DUT.
    void ShowEndOfDut();

    // ---- LE device dispatch (LeDispatch.cpp) ----

    // Serves the pending LE request; false when serving it failed.
    bool DispatchLowEnergy();
    // The first character that is not one of codes 1 to 32.
    static const char* SkipBlanks(const char* text);
    // How long each of the two waits for the external program lasts.
    DWORD m_dwLeProgramWaitMs = 10000;

    // ---- the bus exchange (app/engine/exchange) ----

    // The step's commands sent, its replies awaited and read, the trace,
    // the lines brought back in step, and how a reply was lost.
    BusExchange m_exchange;
    // The step delays the items asked for in this run, in milliseconds:
    // the part of the run's time that is the items' own (the benchmarks set
    // the station's share of a run against it).
    uint64_t m_nItemWaitsMs = 0;

private:
    // Step data and document, reached through the application object.
    SubModuleLink& Link() override;
    CTelvanoDoc& Doc();
    TestItems* CurrentTestItem();

    // The runner's part of a step's end (StepEvaluation.h).
    stepend::RunItems& Items() override { return m_items; }
    // The current item's EvaluateResult (DemoResult in demo mode).
    void CallItem() override;
    kitbase::ItemBlocks Blocks() override;
    // The failed line of a lost reply and the message of the loss
    // (RunAfterLostReply.cpp).
    void ReplyLost(const LostReplyCourse& course, bool walkRanOut) override;
    void GiveUpDevice() override;
    // Chooses the channel of a step to the device, and its reply time-out.
    void UseChannelOf(kitbase::StepDevice device);
    // The item last looked up in this run, by its place in the sequence and
    // the document's count of changes of its names then: every step needs
    // its item twice, and a sweep is tens of thousands of steps of one item.
    // A name changed since (the document built anew during the run) is
    // looked up again.
    int m_nLookedUpItem = -1;
    uint64_t m_nLookedUpGeneration = 0;
    TestItems* m_pLookedUpItem = nullptr;

    // The handlers of the loop's states.
    void PassPrepareSend();
    void PassArmReceive();
    void PassPoll();
    void PassRead();
    void PassEvaluate();
    void PassDelay();
    void EndOfRun();
    // A stop seen between two steps (status RUN_STOP_REQUEST): true when the
    // current item goes on at its closing step first (StepEvaluation.h).
    bool CloseBeforeStop(int status);
    // The run ends itself (an item's course without "Jump To Wrapup", a
    // failure of the exchange or of the LE device, no item left): no closing
    // step runs before it, as one does before the operator's Stop.
    void StopByItself();
    bool m_bStoppedByItself = false;
    void BeginStep();

    // A sync query's reply taken (SEQ_READ): the loop goes on as it says.
    void TakeSyncReply();

    // ---- what the exchange needs of the run (RunForExchange.cpp) ----
    AppSettings& Settings() override;
    int Channel() const override;
    DWORD AnswerTimeout() const override;
    void SetAnswerExpected(bool expected) override;
    std::ofstream& Trace() override;
    LineSync& Line(int index) override;
    std::string GpibDeviceFailure(int port, int32_t error, int32_t status) const override;
    std::string AuxGpibPortOff(int port) const override;
    bool OpenSerialPort(SerialPortConfig* port) override;
    bool SearchAuxSerialPort() override;
    std::string AuxSerialOpenMessage() const override;
    CString SerialDevicePath(int comNumber) const override;
    bool StopRequested() const override;
    bool Ending() const override;
    void StopRun(const CString& message) override;
    void RefuseStep(const CString& reason) override;
    void OnReplyLost() override;
    void StepWritten(int taken) override;
    void LineAnswered() override;

    RunModel& m_app;
    std::thread m_thread;
};
