// The bus exchange of a run's steps: the active channel's commands sent, the
// reply awaited, read and logged into the link object's reply lists, the bus
// trace, a line brought back in step after a lost reply, and what a lost
// reply was and how the report and the messages name it. The sequencer
// thread owns one per run and calls it from the states of its loop; what it
// needs of the run comes through ExchangeRun. Each area keeps its members in
// its own block and its functions in its own source file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ServiceRequestWait.h"
#include "app/engine/exchange/LostReplyCourse.h"
#include "app/engine/settings/AppSettings.h"
#include "platform/mfc.h"
#include "platform/serialport.h"

class ExchangeRun;
class LineSync;

// The lines whose replies are kept in step (LineSync.h), as the application
// object keeps them from run to run: the GPIB devices of the settings by
// index (0 the Mestor, 1 to 10 the auxiliary ports), then the Mestor's
// serial line.
constexpr int kMestorSerialLine = kGpibDeviceCount;
constexpr int kSyncedLineCount = kGpibDeviceCount + 1;

// How the reply of a step was lost.
enum class ReplyLoss {
    TimedOut,    // no reply within the channel's time-out
    WalkExpired, // the item's walk never got the answer it waits for
    LineClosed,  // the serial line has failed (closed, unplugged)
    ReadFailed,  // the read of the reply failed
    WriteFailed, // the tester did not take the step's command (GPIB, or its serial line in time)
};

// The reply of the step as the application object keeps it from run to
// run: the receive buffer (RECEIVE_BUFFER_SIZE bytes), the bytes in it from
// a serial port, the status word, count and error of the last GPIB read, and
// COMM_READ_FAILED after a failed serial read.
struct StepReply {
    BYTE* buffer;
    int& received;
    int& ibsta;
    int& ibcntl;
    int& iberr;
    DWORD& commError;
};

// What the loop does after the reply to a sync query was taken.
enum class SyncReply {
    Stopped,   // a reply too long has stopped the run
    Lost,      // the reply is lost (the run has been told)
    Dropped,   // an answer owed or unasked was dropped: the next one is awaited
    StepSent,  // the line is back in step, and the step's commands were sent
    InStep,    // the line is back in step after a query asked for that alone (AskInStep)
};

class BusExchange {
public:
    BusExchange(ExchangeRun& run, platform::WakeEvent& wake, const StepReply& reply);
    BusExchange(const BusExchange&) = delete;
    BusExchange& operator=(const BusExchange&) = delete;

    // ---- sending (BusExchange_Send.cpp) ----

    // Sends the active channel's command list and sets whether a reply is
    // awaited.
    void SendCommands();
    // The step's item was refused while its commands were sent (its device
    // could not be reached). Cleared as every step begins, also one whose
    // commands are not sent, which then has no refusal of its sending.
    bool SendRefused() const { return m_bSendRefused; }
    void ClearSendRefused() { m_bSendRefused = false; }
    // How it was refused (None: it was not), and its message (which the
    // item's failed line holds only where the refusal is counted).
    SendRefusal SendRefusalOfStep() const { return m_bSendRefused ? m_sendRefusal : SendRefusal::None; }
    const CString& SendRefusalText() const { return m_strSendRefusal; }
    // A write of the step to the tester failed (over GPIB, or a serial line
    // that did not take it in its time-out): its reply is lost.
    bool WriteFailed() const { return m_bWriteFailed; }

    // ---- receiving (BusExchange_Receive.cpp) ----

    // The start of the wait for a reply: its first poll comes next, at the
    // quickest pace.
    void BeginReplyWait();
    // True for the first poll since the wait began, once.
    bool TakeFirstPoll();
    // SEQ_ARM_RECEIVE with a reply awaited, outside demo mode: arms the
    // receive of the active channel (a failure shows its message and stops
    // the run); on a GPIB channel whose replies are polled for, the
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
    // Leaving SEQ_POLL: no notification stays armed.
    void EndReplyWait() { m_srq.Disarm(); }
    // A quick reply is seen within a millisecond or two; one that keeps the
    // loop waiting is polled about 20 times a second, since on a virtual
    // machine every timed wake-up costs tens of microseconds. A station
    // that cannot spare the late sight of a slow reply turns polling off:
    // the read then waits inside the driver and returns with the reply.
    static constexpr DWORD kFirstPollPaceMs = 1;
    static constexpr DWORD kLastPollPaceMs = 48;
    // SEQ_READ outside demo mode: reads the reply of the active channel into
    // the receive buffer.
    void ReadReply();
    // Traces the reply and appends it to the channel's reply list, or
    // loses it when the read failed.
    void LogAnswer();
    // After a reply was logged: true when the step awaits another one, and
    // the receive buffer is ready for it.
    bool NextReplyAwaited();
    // Completion of a byte-wise serial reply in the receive buffer.
    bool IsModemReplyComplete();
    bool IsHciPacketComplete();


    // ---- a line brought back in step after a lost reply (BusExchange_Sync.cpp) ----

    // A sync query awaits its answer: the step's commands follow it.
    bool Syncing() const { return m_pSyncLine != nullptr; }
    // SEQ_READ of a sync query's reply: an answer owed or unasked is dropped
    // and the next one awaited within what is left of the time-out; the
    // sync answer brings the line back, and the step's commands are sent.
    SyncReply TakeSyncReply();
    // A lost reply leaves its line out of step with what it may still owe
    // (see LineSync.h); a sync query's answer lost is owed as well.
    void NoteLineOutOfStep();
    // The reply awaited (or the sync answer) is not read: the line is out of
    // step. sent: its queries went out, and their replies may still come.
    // Also where a stop ends the wait for a reply: it may come in the next run.
    void LeaveLineOutOfStep(bool sent);
    // The line of the active channel is asked its sync query alone, in step
    // or not: the device's answer after everything written to it before
    // (TakeSyncReply gives InStep). False where the line has no such query
    // (the auxiliary serial port, a generator whose port is unknown or
    // switched off): nothing was sent. A write that fails is a lost reply,
    // as the step's would be (WriteFailed).
    bool AskInStep();

    // ---- a reply lost: the device silent or gone (LostReply.cpp) ----

    // Ends the step as a lost reply: the run is told, and its loop's next
    // pass handles it. The step is not evaluated.
    void LoseReply(ReplyLoss loss);
    // How the step's reply was lost.
    ReplyLoss Loss() const { return m_loss; }
    // The item's walk ran out: the loss is named so, whatever the exchange
    // saw of the reply.
    void NoteWalkExpired() { m_loss = ReplyLoss::WalkExpired; }
    // The serial line of the active channel has failed: the device closed
    // it or went away. A failed line is always a closed line, whatever
    // noticed it first (a write, the wait, the read).
    bool LineGone() const;
    // The same after a look at the line itself: a line the device closed
    // while nothing looked at it (the loop ran again only after the reply's
    // time-out, or nothing read it since a reply was lost) seems open
    // until a look. What the look takes in stays for the next read.
    bool LookLineGone();
    // Before a step is sent: its line is known to be gone, or a sync query
    // would go out first to bring it back in step and a look finds it gone.
    bool LineGoneBeforeSend();
    // The sentence that a device (by name) may still hold the settings an
    // item (by name) changed, which its put-back did not confirm.
    static CString SettingsLeftMessage(const CString& device, const CString& item);
    // The report line's reason and the message box's text of a loss.
    CString LossNote(ReplyLoss loss) const;
    CString LossMessage(ReplyLoss loss, int channel) const;
    // The timeout message of a channel; empty for a channel without one.
    static CString TimeoutText(int channel);

    // ---- the bus trace (BusTrace.cpp) ----

    // The trace's time stamp of a counter reading (send form), or, with a
    // later reading, of that one with the delay since the first (receive
    // form). out must hold TIME_STAMP_SIZE characters.
    static constexpr size_t TIME_STAMP_SIZE = 64;
    static void FormatTimeStamp(char* out, int64_t frequency, int64_t counter, const int64_t* later = nullptr);

private:
    // The reply of the step (StepReply), kept by the application object.
    BYTE* const m_pReceiveBuffer;
    int& m_nReceived;
    int& m_nIbsta;
    int& m_nIbcntl;
    int& m_nIberr;
    DWORD& m_dwCommError;

    // ---- sending ----
    bool m_bSendRefused = false;
    SendRefusal m_sendRefusal = SendRefusal::None;
    CString m_strSendRefusal;
    bool m_bWriteFailed = false;
    // The driver's error number and status word of the last failed GPIB write.
    int32_t m_nWriteError = 0;
    int32_t m_nWriteStatus = 0;
    // The trace's line of a write that failed, with why.
    void TraceWriteFailed(const CString& reason);
    bool AnswerExpected(const CString& lastCommand);
    // A step's sending begins afresh: the receive buffer cleared, nothing
    // refused or failed yet, the trace's send time read.
    void BeginSending();
    // How many of the step's commands its device took, once they were sent.
    int CommandsTaken() const;
    // The GPIB senders give the last command sent or tried where it lies in
    // its list (null for an empty list); the serial ones copy it to last.
    const CString* SendMainGpib();
    void SendMainSerial(CString* last);
    const CString* SendAuxGpib(int which);
    void SendAuxSerial(CString* last);
    // Writes one command to the GPIB device of the settings' port (0 the
    // Mestor); false when the write failed.
    bool WriteGpib(int port, const CString& command);
    // The auxiliary GPIB port (1 to 10) whose name is the device name, in
    // any case; 0 when none is.
    int AuxGpibPort(const CString& deviceName) const;
    void PrepareSerialWrite(SerialPortConfig& port, int* bytesSent, bool purgeReceived = true);
    // False when the port did not take all the bytes in its time-out.
    bool WriteNotified(SerialPortConfig& port, const std::string& bytes, int* bytesSent);
    // One command to the Mestor's serial line; false when the write failed
    // (a closed line, or the write failed: WriteFailed).
    bool WriteMainSerial(const CString& command, bool purgeReceived, int* bytesSent);
    // A text command with its line end, as one write sends it. The text is
    // kept for the next command, so a step's line is put together in place
    // instead of in a new string every time.
    const std::string& SerialLine(const CString& command, int termination, bool auxiliary);
    std::string m_serialLine;
    // False when a stop request ended the sending during the byte delay.
    bool WritePlain(SerialPortConfig& port, const BYTE* bytes, size_t count, int* bytesSent);
    void ByteDelay();
    // Stops the run with a message, which says that the DUT was not recorded.
    void StopRun(UINT id, const char* argument = nullptr);
    // An auxiliary instrument the station cannot reach: the step's item is
    // refused with the text; how says whether a write to it failed.
    void RefuseUnreachable(const CString& text, SendRefusal how = SendRefusal::Unreachable);
    // The message (id) with the device's name, and below it the port where
    // the device is known to be, when it is.
    void RefuseUnreachableDevice(UINT id, const CString& deviceName, const CString& port = CString());
    // The GPIB device whose last write of the step showed in its status
    // word that the device requests service already: a reply there when the
    // write returns. -1 when none did.
    int32_t m_nRequestAtWrite = -1;
    // The receive buffer's leading bytes that may hold a reply since it
    // was last cleared (-1: all of them). Only these are cleared before a
    // step is sent: the whole buffer is 64 KB, a reply mostly a few bytes.
    int32_t m_nReceiveDirty = -1;
    void NoteReceived(int32_t bytes) {
        if (m_nReceiveDirty >= 0 && bytes > m_nReceiveDirty) m_nReceiveDirty = bytes;
    }

    // ---- receiving ----
    int32_t AwaitedGpibDevice() const;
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
    // Arming the receive of a serial channel failed: a closed line loses
    // the reply; a port that was never opened stops the run with the
    // message.
    void ArmFailed(UINT readErrorId);
    // The read of the active channel failed: the reply is lost (on a failed
    // serial line: the line was closed).
    void ReadFailed();
    // What a change of the run status signals: a wait for a reply ends with it.
    platform::WakeEvent& m_wake;
    ServiceRequestWait m_srq;  // of the GPIB device whose reply is awaited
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
    // Replies the step still awaits on the tester's serial line: one per
    // query it sent there, read in order, each within the reply time-out;
    // the last one is the step's reply. (On GPIB the step reads one reply,
    // after its last command.)
    int m_nRepliesAwaited = 0;
    // Scratch state of the exchange, per step.
    char m_cPollStatus = 0;            // status byte of the last GPIB serial poll
    DWORD m_dwEventMask = 0;           // events of the last serial notification
    platform::ComStat m_ComStat;       // queue counts of the last port status query
    DWORD m_dwErrors = 0;              // line errors of that query
    bool m_bReplyRefused = false;      // the reply was refused (too long); nothing is logged

    // ---- a line brought back in step ----
    // The line of a channel whose replies are kept in step (the Mestor's
    // lines, an auxiliary GPIB device once its port is known); null for
    // the auxiliary serial port, whose device has no query of known answer.
    LineSync* LineOf(int channel) const;
    // The line of the step's channel; for an auxiliary GPIB device, the
    // line of the port its name gives, switched on (then the port of its
    // channel), else null.
    LineSync* StepLine();
    // When the step's line is out of step, sends its sync query in place of
    // the step's commands (true); the step follows once the line is back.
    bool SendSyncQuery();
    // The queries of the step whose replies were not read.
    std::vector<CString> UnreadQueries() const;
    // The line whose sync query awaits its answer (null: none), and the
    // query as sent.
    LineSync* m_pSyncLine = nullptr;
    CString m_strSyncQuery;
    // The sync query was asked alone (AskInStep): no step follows its answer.
    bool m_bSyncOnly = false;

    // ---- a reply lost ----
    ReplyLoss m_loss = ReplyLoss::TimedOut;
    // The instrument of a channel by name ("Mestor", an auxiliary device).
    CString DeviceName(int channel) const;
    // The serial port of the active channel (null on GPIB, or not open).
    platform::SerialPort* SerialPortOfStep() const;
    // The device path of a serial port as the program opened it (or would).
    CString PortPath(const SerialPortConfig& port) const;
    // "the serial line of the Mestor (COM5, /dev/ttyS4) was closed".
    CString LineClosedText(int channel) const;
    // The step's command that the reply belonged to.
    CString LostCommand() const;
    // The command list of the active channel (null: a channel without one).
    const CStringArray* ChannelCommands() const;
    // The tester's command whose write failed.
    CString FailedWrite() const;
    // The driver's reason of the last GPIB write that failed, to the device
    // of the settings' port (0 the Mestor).
    CString GpibWriteFailure(int port) const;
    // "writing "<command>" to the <device> failed: <reason>".
    static CString WriteFailedNote(const CString& command, const CString& device, const CString& reason);
    // The refusal of a generator's step (which: its auxiliary channel, 1 or
    // 2) whose write to its port failed: which command, and why.
    CString AuxWriteFailure(int which, int port, const CString& command) const;
    // Why a write failed: the driver's reason on GPIB, the time-out the
    // Mestor's serial line did not take it in.
    CString WriteFailure() const;
    CString SerialWriteFailure() const;
    // The last reply the step read on its channel (empty: none).
    CString LastReplyRead() const;
    // The reason of a walk that ran out: what it waited for, what it got.
    CString WalkNote() const;

    // ---- the bus trace ----
    // The trace is written (not in demo mode, only while its file is open).
    bool Traced() const;
    void TraceSend(const CString& command, const char* prefix);
    void TraceReceive(const std::string& reply, const char* prefix);
    void DebugNote(const char* text);
    // Reads the counter for the receive time stamp of the trace (only while
    // the trace is written).
    void StampReceive();
    // The performance counter in milliseconds; 0 when it cannot be read.
    DWORD GetMillisecondCounter();
    int64_t m_liSendCounter = 0, m_liReceiveCounter = 0, m_liClockCounter = 0;
    int64_t m_liSendFrequency = 0, m_liReceiveFrequency = 0, m_liClockFrequency = 0;
    BYTE m_bPerfCounter = 0;           // the performance counter could be read at the send
    bool m_bReceiveCounterValid = false;  // and at the receive, at the same frequency
    char m_szSendTimeStamp[TIME_STAMP_SIZE] = {};
    char m_szReceiveTimeStamp[TIME_STAMP_SIZE] = {};

    ExchangeRun& m_run;
};
