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

#include "app/engine/bus/ServiceRequestWait.h"
#include "app/engine/run/DocumentItems.h"
#include "app/engine/run/RunDataLock.h"
#include "app/engine/run/StepEvaluation.h"
#include "platform/mfc.h"
#include "platform/serialport.h"

class CTelvanoApp;
class CTelvanoDoc;
class LineSync;
struct SerialPortConfig;
class SubModuleLink;
class TestItems;

// It carries out the order around every step's end (StepEvaluation.h) as
// the runner of its steps.
class SequencerThread : private stepend::StepRunner {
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

    // ---- a reply lost: the device silent or gone (LostReply.cpp) ----

    // How the reply of a step was lost.
    enum class ReplyLoss {
        TimedOut,    // no reply within the channel's time-out
        WalkExpired, // the item's walk never got the answer it waits for
        LineClosed,  // the serial line has failed (closed, unplugged)
        ReadFailed,  // the read of the reply failed
        WriteFailed, // the tester did not take the step's command (GPIB)
    };
    // Ends the step as a lost reply: the loop's next pass handles it. The
    // step is not evaluated.
    void LoseReply(ReplyLoss loss);
    // SEQ_TIMEOUT. With "Jump To Wrapup" the item fails, with a report line
    // saying why, and the run goes on at the end item; in the end item the
    // device is given up (see the .cpp). Otherwise the run pauses with the
    // message of the loss, and resuming sends the step again.
    void HandleLostReply();
    ReplyLoss m_loss = ReplyLoss::TimedOut;
    // The message of the last loss, for the box of a pause it brings.
    CString m_lossMessage;
    // The step is sent to the device of its channel.
    bool ChannelGone() const;
    // The serial line of the active channel has failed: the device closed
    // it or went away. A failed line is always a closed line, whatever
    // noticed it first (a write, the wait, the read).
    bool LineGone() const;
    // The instrument of a channel by name ("Mestor", an auxiliary device).
    CString DeviceName(int channel) const;
    // "the serial line of the Mestor (COM5, /dev/ttyS4) was closed".
    CString LineClosedText(int channel) const;
    // The step's command that the reply belonged to.
    CString LostCommand() const;
    // The command list of the active channel (null: a channel without one).
    const CStringArray* ChannelCommands() const;
    // The tester's command whose write failed.
    CString FailedWrite() const;
    // The last reply the step read on its channel (empty: none).
    CString LastReplyRead() const;
    // The reason of a walk that ran out: what it waited for, what it got.
    CString WalkNote() const;
    // The report line's reason and the message box's text of a loss.
    CString LossNote(ReplyLoss loss) const;
    CString LossMessage(ReplyLoss loss, int channel) const;
    // The timeout message of a channel; empty for a channel without one.
    static CString TimeoutText(int channel);
    // Where a run paused by a lost reply waits and what the run commands do
    // then (empty without a current item); a message with it after a blank
    // line.
    CString PausedText(ReplyLoss loss);
    // The same for a run paused before the closing step of an item whose
    // walk ran out.
    CString PausedBeforeClosingText();
    static CString WithPausedText(const CString& message, const CString& paused);
    // At the end of a run whose device was given up: which one, why, and
    // that the run was recorded as failed.
    void ShowDeviceGoneMessage();
    // A message after which the run ends without recording its DUT, saying so.
    static void ShowRunEnded(const CString& message);
    // The stop-on-failure rule ended the run, and no refusal's box has said
    // so: the end of the run does.
    bool m_bStoppedOnFailure = false;
    // The channel whose device was given up in the end item (0: none), how
    // its reply was lost and the message that says so.
    int m_nGoneChannel = 0;
    ReplyLoss m_goneLoss = ReplyLoss::TimedOut;
    CString m_goneMessage;

    // ---- a line brought back in step after a lost reply (BusExchange_Sync.cpp) ----

    // The line of a channel whose replies are kept in step (the Mestor's
    // lines, an auxiliary GPIB device once its port is known); null for
    // the auxiliary serial port, whose device has no query of known answer.
    LineSync* LineOf(int channel) const;
    // When the step's line is out of step, sends its sync query in place of
    // the step's commands (true); the step follows once the line is back.
    bool SendSyncQuery();
    // SEQ_READ of a sync query's reply: an answer owed or unasked is dropped
    // and the next one awaited within what is left of the time-out; the
    // sync answer brings the line back, and the step's commands are sent.
    void TakeSyncReply();
    // A lost reply leaves its line out of step with what it may still owe
    // (see LineSync.h); a sync query's answer lost is owed as well.
    void NoteLineOutOfStep();
    // The reply awaited (or the sync answer) is not read: the line is out of
    // step. sent: its queries went out, and their replies may still come.
    // Also where a stop ends the wait for a reply: it may come in the next run.
    void LeaveLineOutOfStep(bool sent);
    // The queries of the step whose replies were not read.
    std::vector<CString> UnreadQueries() const;
    // The line whose sync query awaits its answer (null: none), and the
    // query as sent.
    LineSync* m_pSyncLine = nullptr;
    CString m_strSyncQuery;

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
    // RUN_STOP_REQUEST); on a GPIB channel whose replies are polled for, the
    // notification of the device's service request, where the driver has it.
    void ArmReceive();
    // SEQ_POLL outside demo mode: polls the active channel once; true when
    // the reply is there. Never blocks for long: the loop calls it again.
    // The first poll of a reply (firstPoll) on a serial port in character
    // mode looks only at what the port has taken in already: the device is
    // asked once the wait that follows says it has bytes (it returns at
    // once for bytes already there), so a look that would only find the
    // reply still on its way costs no call.
    bool PollReply(bool firstPoll = false);
    // SEQ_POLL after a poll without the reply: waits until the active
    // channel may have it (bytes on the serial port; a GPIB device's service
    // request, or the next serial poll, at a pace that slows from 1 to 48 ms
    // unless the device is known to request service), a change of the run
    // status, or at most ms.
    void WaitForReply(DWORD ms);
    // The step delays the items asked for in this run, in milliseconds:
    // the part of the run's time that is the items' own (the benchmarks set
    // the station's share of a run against it).
    uint64_t m_nItemWaitsMs = 0;
    // Leaving SEQ_POLL: no notification stays armed.
    void EndReplyWait() { m_srq.Disarm(); }
    // A quick reply is seen within a millisecond or two; one that keeps the
    // loop waiting is polled about 20 times a second, since on a virtual
    // machine every timed wake-up costs tens of microseconds. A station
    // that cannot spare the late sight of a slow reply turns polling off:
    // the read then waits inside the driver and returns with the reply.
    static constexpr DWORD kFirstPollPaceMs = 1;
    static constexpr DWORD kLastPollPaceMs = 48;
    DWORD m_dwPollPaceMs = kFirstPollPaceMs;
    // The first poll of a reply comes straight after the clock was read for
    // the start of its wait: it takes no second reading, as no time-out can
    // have passed in between.
    bool m_bFirstPoll = false;
    // A device known to request service is still polled once after this
    // long without its request, in case it has stopped requesting service
    // (it was switched off and on); that poll shows it and unlearns it.
    static constexpr DWORD kRequestBackstopMs = 1000;
    bool m_bStatusPollDue = false;
    // The GPIB device whose reply is awaited, until its notification is
    // armed; -1 when there is none to arm.
    int32_t m_nAwaitedGpibDevice = -1;
    // The GPIB device whose last write of the step showed in its status
    // word that the device requests service already: a reply there when the
    // write returns. -1 when none did.
    int32_t m_nRequestAtWrite = -1;
    // Writes one command to a GPIB device; false when the write failed.
    bool WriteGpib(int32_t device, const CString& command);
    int32_t AwaitedGpibDevice() const;
    // SEQ_READ outside demo mode: reads the reply of the active channel into
    // the receive buffer.
    void ReadReply();
    // Replies the step still awaits on the tester's serial line: one per
    // query it sent there, read in order, each within the reply time-out;
    // the last one is the step's reply. (On GPIB the step reads one reply,
    // after its last command.)
    int m_nRepliesAwaited = 0;
    // After a reply was logged: true when the step awaits another one, and
    // the receive buffer is ready for it.
    bool NextReplyAwaited();
    // Traces the reply and appends it to the channel's reply list, or
    // reports the read error.
    void LogAnswer();
    // Reads the counter for the receive time stamp of the trace (only while
    // the trace is written).
    void StampReceive();
    // Completion of a byte-wise serial reply in the receive buffer.
    bool IsModemReplyComplete();
    bool IsHciPacketComplete();
    // The trace's time stamp of a counter reading (send form), or, with a
    // later reading, of that one with the delay since the first (receive
    // form). out must hold TIME_STAMP_SIZE characters.
    static constexpr size_t TIME_STAMP_SIZE = 64;
    static void FormatTimeStamp(char* out, int64_t frequency, int64_t counter, const int64_t* later = nullptr);
    // The performance counter in milliseconds; 0 when it cannot be read.
    DWORD GetMillisecondCounter();

    // The receive buffer's leading bytes that may hold a reply since it
    // was last cleared (-1: all of them). Only these are cleared before a
    // step is sent: the whole buffer is 64 KB, a reply mostly a few bytes.
    int32_t m_nReceiveDirty = -1;
    void NoteReceived(int32_t bytes) {
        if (m_nReceiveDirty >= 0 && bytes > m_nReceiveDirty) m_nReceiveDirty = bytes;
    }

    // Scratch state of the exchange, per step.
    char m_cPollStatus = 0;            // status byte of the last GPIB serial poll
    DWORD m_dwEventMask = 0;           // events of the last serial notification
    platform::ComStat m_ComStat;       // queue counts of the last port status query
    DWORD m_dwErrors = 0;              // line errors of that query
    int64_t m_liSendCounter = 0, m_liReceiveCounter = 0, m_liClockCounter = 0;
    int64_t m_liSendFrequency = 0, m_liReceiveFrequency = 0, m_liClockFrequency = 0;
    BYTE m_bPerfCounter = 0;           // the performance counter could be read at the send
    bool m_bReceiveCounterValid = false;  // and at the receive, at the same frequency
    bool m_bReplyRefused = false;      // the reply was refused (too long); nothing is logged
    // A write of the step to the tester over GPIB failed (its reply is
    // lost), and the driver's error number of the last failed write.
    bool m_bWriteFailed = false;
    int32_t m_nWriteError = 0;
    char m_szSendTimeStamp[TIME_STAMP_SIZE] = {};
    char m_szReceiveTimeStamp[TIME_STAMP_SIZE] = {};

private:
    // Step data and document, reached through the application object.
    SubModuleLink& Link();
    CTelvanoDoc& Doc();
    TestItems* CurrentTestItem();

    // The runner's part of a step's end (StepEvaluation.h).
    stepend::RunItems& Items() override { return m_items; }
    // The current item's EvaluateResult (DemoResult in demo mode).
    void CallItem() override;
    // The failed line of a lost reply and the message of the loss (LostReply.cpp).
    void ReplyLost(const LostReplyCourse& course, bool walkRanOut) override;
    void GiveUpDevice() override;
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
    void BeginStep();

    // The bus exchange's own steps (BusExchange_*.cpp, BusTrace.cpp).
    bool AnswerExpected(const CString& lastCommand);
    // The GPIB senders give the last command sent or tried where it lies in
    // its list (null for an empty list); the serial ones copy it to last.
    const CString* SendMainGpib();
    void SendMainSerial(CString* last);
    const CString* SendAuxGpib(int which);
    void SendAuxSerial(CString* last);
    // The auxiliary GPIB port (1 to 10) whose name is the device name, in
    // any case; 0 when none is.
    int AuxGpibPort(const CString& deviceName) const;
    void PrepareSerialWrite(SerialPortConfig& port, int* bytesSent, bool purgeReceived = true);
    void WriteNotified(SerialPortConfig& port, const std::string& bytes, int* bytesSent);
    // A text command with its line end, as one write sends it. The text is
    // kept for the next command, so a step's line is put together in place
    // instead of in a new string every time.
    const std::string& SerialLine(const CString& command, int termination, bool auxiliary);
    std::string m_serialLine;
    // False when a stop request ended the sending during the byte delay.
    bool WritePlain(SerialPortConfig& port, const BYTE* bytes, size_t count, int* bytesSent);
    void ByteDelay();
    bool PollGpib(int32_t device);
    bool PollNotified(SerialPortConfig& port, bool firstPoll);
    bool PollByteWise(SerialPortConfig& port, bool hci);
    // Moves count received bytes into the receive buffer; false (the reply
    // refused) when they do not fit.
    bool TakeQueued(platform::SerialPort& port, DWORD count);
    void ReadGpib(int32_t device);
    // Reads the reply into the receive buffer: all that has come (the port's
    // receive queue is emptied after it), or with oneReply only the next
    // reply through its end character (what follows stays queued).
    void ReadNotified(SerialPortConfig& port, bool auxiliary, bool oneReply = false);
    // Bytes of the next reply in the port's queue through its end character,
    // once it is all there (0 before); *leading of them are line ends that
    // came before its first character (the end of an earlier reply). Looks
    // only at what the port took in at its caller's last look.
    DWORD QueuedReplyLength(platform::SerialPort& port, DWORD* leading = nullptr);
    void RefuseReply();
    // The bus trace is written (not in demo mode, only while its file is open).
    bool Traced() const;
    void TraceSend(const CString& command, const char* prefix);
    void TraceReceive(const std::string& reply, const char* prefix);
    void DebugNote(const char* text);
    // Stops the run with a message, which says that the DUT was not recorded.
    void StopRun(UINT id, const char* argument = nullptr);
    void RefuseUnreachable(const CString& text);
    // The message (id) with the device's name, and below it the port where
    // the device is known to be, when it is.
    void RefuseUnreachableDevice(UINT id, const CString& deviceName, const CString& port = CString());
    // The step's item was refused while its commands were sent (its device
    // could not be reached); set afresh as every step begins.
    bool m_bSendRefused = false;

    // Arming the receive of a serial channel failed: a closed line loses
    // the reply; a port that was never opened stops the run with the
    // message.
    void ArmFailed(UINT readErrorId);
    // The read of the active channel failed: the reply is lost (on a failed
    // serial line: the line was closed).
    void ReadFailed();

    CTelvanoApp& m_app;
    std::thread m_thread;
    ServiceRequestWait m_srq;  // of the GPIB device whose reply is awaited
};
