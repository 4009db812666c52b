// The frame every test-item plug-in follows. A plug-in's myTestItem derives
// from ItemFrame<Layout>, where Layout names its two block structs and their
// field tables; the frame then answers the block sizes and the four
// Load/Save operations, and offers the pieces the steps are made of:
// instrument state check, refusal, option check, tester commands with the
// "%i;" prefix, reply access, the evaluation rule, demo values, and the
// name and description idioms. A plug-in's own code is what its own
// behaviour is: strings, steps, commands, evaluation specifics, report.
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kitbase/BlockLayout.h"
#include "kitbase/Refusal.h"
#include "kitbase/ReplyValue.h"
#include "kitbase/ReplyWord.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/UnusableReply.h"
#include "kitbase/TestItems.h"
#include "platform/mfc.h"

namespace kitbase {

// How a refusal shows its message: (a) loaded in the thread's language and
// shown in a box owned by the main window; (b) loaded in the link's
// language and shown in the application's own box.
enum class RefusalWay { MainWindow, Application };

// What the evaluation rule made of one judged value. Refused: the part was
// unusable and the item has refused, or it had refused earlier in the step;
// nothing was stored or counted.
enum class Verdict { Invalid, Passed, Failed, Refused };

// A value's limits; a side without a limit is not judged.
struct Limits {
    std::optional<double> low;
    std::optional<double> high;
};

// Copies a text into a fixed-size text field of a block: at most width - 1
// characters, zero bytes after them to the field's end, always terminated.
void CopyToField(char* field, size_t width, const char* text);
// The text of a field that may lack its terminator (a block from a file):
// never read past the field.
CString FieldText(const char* field, size_t width);
// Whether a Description field (read up to its last byte, which ends it)
// holds the item's default text, string defaultId of the module's table cut
// to 39 characters, in the thread's language or in either of the table's:
// no description of the operator's own.
bool IsDefaultDescription(HINSTANCE module, const char* field, size_t width, UINT defaultId);
// The Description as an item's dialog shows it: the operator's own as
// stored; a default text, of whichever language the block was made in, in
// the language the program speaks now.
CString ShownDescription(HINSTANCE module, const char* field, size_t width, UINT defaultId);
// The tester's firmware number: the first three decimal digits of the
// identification text's fourth field, read as one number ("V5.43" 543,
// "V12.34" 123). Zeros that lead the field's digits pad the version and are
// no digits of the number ("V06.00" 600, "V05.40" 540; only zeros give 0).
// None without that field or without a digit in it.
std::optional<int> FirmwareNumber(const CString& identity);

class ItemFrameBase : public TestItems {
protected:
    // Stores the link before anything else, as every operation that gets it
    // must, and gives it back typed.
    SubModuleLink& UseLink(void* pLink) {
        m_pLink = static_cast<SubModuleLink*>(pLink);
        return *m_pLink;
    }

    // ---- strings of the plug-in's own table ----
    // In the thread's language (way (a)).
    CString String(UINT id) const;
    // In the link's language code: German for "ger", English for "eng", the
    // thread's language for any other (way (b)).
    CString StringInLinkLanguage(UINT id) const;
    // GetName: string id into an 80-character buffer, then at most len
    // characters of it into the caller's (a shorter buffer gets no terminator).
    void NameFromString(char* buffer, int length, UINT id = 1) const;
    void NameFromText(char* buffer, int length, const char* name) const;
    // GetDescription: null while the block's Description equals the default
    // text (string defaultId cut to 39 characters) in the thread's language
    // or in either of the table's, else the field. An unterminated field is
    // terminated at its last byte first.
    char* DescriptionOrNull(char* field, size_t width, UINT defaultId) const;
    // A chart's caption: string captionId, followed by " (description)"
    // when the block holds a description of the operator's own.
    CString CaptionWithDescription(UINT captionId, char* field, size_t width, UINT defaultId) const;

    // ---- step protocol ----
    // Step 0: equal state numbers clear the finished flag and return true;
    // otherwise the item refuses with its state message and returns false.
    bool CheckInstrumentState(int stateNumber, UINT messageId, RefusalWay way = RefusalWay::MainWindow);
    // Ends the run's course for this item: finished, on to Test End (or the
    // run stops), nothing queued, one failed result counted; the message is
    // shown and blocks until closed. Once per step: a second refusal in the
    // same step shows and counts nothing.
    void Refuse(UINT messageId, RefusalWay way = RefusalWay::MainWindow);
    // The same with a message the item has composed.
    void RefuseWithText(const CString& text);
    // A refusal for which the item has marked a row of its own report
    // failed: the same course and count, and the message is that row's
    // reason in the report, not a second failed line (kitbase::RefuseMarkedRow).
    void RefuseMarkedRow(const CString& text);
    // The item has refused in this step: the rest of the step's judging
    // counts nothing and stores nothing.
    bool Refused() const { return m_pLink->m_bRefused != 0; }
    // The option code must occur in the tester's option text; a missing
    // option text fails the check. Refuses and returns false otherwise.
    bool CheckOption(const char* code, UINT messageId, RefusalWay way = RefusalWay::MainWindow);
    // Appends "<instrument state>;<command>" to the tester command list.
    void QueueTester(const char* command);
    // The same with a printf form for the command text (C locale numbers).
    void QueueTesterF(const char* format, ...) TV_PRINTF(2, 3);
    // With another state number as the prefix (the audio items).
    void QueueTesterWithState(int stateNumber, const char* command);
    void QueueTesterWithStateF(int stateNumber, const char* format, ...) TV_PRINTF(3, 4);
    // The tester's hopping scheme ("Hopping Scheme" 0 Europe/USA, 1 RX/TX on
    // a single frequency), awaiting completion; nothing for any other value.
    void QueueHoppingScheme(int32_t scheme);
    // The DUT's test mode ("Scenario" 0 TX test, 1 loopback without
    // whitening) with the test pattern, awaiting completion; nothing for any
    // other value.
    void QueueDutTestMode(int32_t scenario, const char* pattern = "SPRS");

    // ---- the auxiliary generator ----
    // Appends a command for the generator on auxiliary channel 1, named as
    // the block's Device Name field names it. The program clears the name
    // after every step, so every command names the device again.
    void QueueGeneratorTo(const CString& device, const char* command);
    template <class P>
    void QueueGenerator(const P& p, const char* command) {
        QueueGeneratorTo(FieldText(p.szDeviceName, sizeof p.szDeviceName), command);
    }
    // The name is read from the block once for all the commands of one call.
    template <class P>
    void QueueGenerator(const P& p, const std::vector<std::string>& commands) {
        const CString device = FieldText(p.szDeviceName, sizeof p.szDeviceName);
        for (const std::string& command : commands) QueueGeneratorTo(device, command.c_str());
    }
    // The same with a printf form for the command text (C locale numbers).
    template <class P>
    void QueueGeneratorF(const P& p, const char* format, ...) TV_PRINTF(3, 4);
    // The generator's reply to the step's last query, or null when its reply
    // list has none.
    const char* LastGeneratorReply() const;
    // The status byte the generator answered must read 0 (one that is no
    // number is no better than one that is not 0); otherwise the item
    // refuses with the message and the answer is false.
    bool CheckGeneratorStatus(UINT messageId, RefusalWay way = RefusalWay::MainWindow);

    // ---- replies ----
    // The reply to the step's last query, or null when the reply list has
    // none (a short or empty list is never read past).
    const char* LastReply() const;
    // The last reply read for a word, each by the way its name says
    // (ReplyWord.h; false without a reply): the reply is the word whole; it
    // begins with the word; its part index, cut as every reply is cut, is
    // the word whole.
    bool LastReplyIsWholeWord(const char* word) const;
    bool LastReplyBeginsWithWord(const char* word) const;
    bool LastReplyPartIsWholeWord(int index, const char* word) const;
    // The earlier name of LastReplyIsWholeWord, which plug-ins built against
    // the Kitbase of the release before call: kept, as they still run with
    // this one. New code names the way it reads.
    bool LastReplyIs(const char* word) const;
    // Splits the last reply into the link's scratch parts; the part count
    // (0 without a reply).
    int SplitLastReply();
    // Part index of the split reply, or null when there is no such part.
    const char* ReplyPart(int index) const;
    // The call-state check: the reply must be "CONN" whole ("CONN,1" or
    // "CONN " is another state); otherwise the item refuses with the message.
    void RefuseUnlessConnected(UINT messageId);

    // ---- the one rule of reply values (ReplyValue.h) ----
    // A part the item reads as a number: a number or "NAN" is given back;
    // an unusable part (a word, empty, missing) makes the item refuse
    // (RefuseUnusablePart), and is given back unusable, as is every part
    // once the item has refused in this step.
    ReplyValue ReadPart(const char* part);
    // The same on part index of the split reply.
    ReplyValue ReadReplyPart(int index) { return ReadPart(ReplyPart(index)); }
    // Reads the split reply's parts by the rule before the evaluation stores
    // any of them: false when one of them has made the item refuse.
    bool PartsUsable(std::initializer_list<int> indices);
    bool PartRangeUsable(int first, int count);
    // The last reply as a state word whose rule covers every reply
    // (ReplyWord.h): the value of the word the reply is whole, or otherwise
    // for any other reply, "ERR" and no reply included. Never refuses: a
    // word the item has a rule for is an answer.
    template <class T>
    T LastReplyWholeWordOr(std::initializer_list<WordValue<T>> words, T otherwise) const {
        return WholeWordOr(LastReply(), words, otherwise);
    }
    // A chart's points from the first count parts: a number divided by
    // divisor (a unit), "NAN" the gap given. A part the item cannot use (one
    // the parts lack included) refuses before any point is stored, and the
    // answer is false.
    bool ReadTracePoints(const CStringArray& parts, int count, double* points, double gap, double divisor = 1.0);
    // A number the item needs to go on (a setting the tester reads back),
    // which has no invalid path: anything else, "NAN" included, refuses.
    std::optional<double> RequireNumber(const char* part);
    // Splits the last reply; a reply of fewer than count parts is one the
    // item cannot use: it refuses, and the answer is false.
    bool SplitReplyOfAtLeast(int count);
    // Refuses with the item's message for a reply that lacks parts it
    // reads: the one its constructor named (UseUnusableReplyMessage), else
    // Kitbase's "The number of return values was unexpected low !".
    void RefuseUnusableReply();
    // Refuses for a part the item cannot use: one the reply lacks (null) as
    // RefuseUnusableReply; one it holds by what the device answered where,
    // to which query (UnusableReply.h).
    void RefuseUnusablePart(const char* part, ExpectedPart expected = ExpectedPart::Number);
    // In the item's constructor: its own message (string id of its table)
    // for a reply that lacks parts it reads.
    void UseUnusableReplyMessage(UINT messageId) { m_unusableReplyId = messageId; }

    // ---- walks ----
    // A walk repeats a step, or a round of steps, until a reply says it is
    // done: the tester ready, the DUT at its power limit, an inquiry over.
    // A tester that answers every query keeps the host's reply time-out from
    // firing, so a walk is bounded as a reply is: one not done more than the
    // tester port's time-out after its first round (on the run's clock) ends
    // as a lost reply, and the host goes on to Test End (one failed result)
    // or pauses, as for a reply that never came. Its message and failed line
    // say what the walk waited for and what the device last answered.
    // A status poll (PollUntilReady) is a walk of one step.
    //
    // An item that has named its closing step (ClosingStepFrom) goes on
    // there once its walk has run out, instead of setting no next step: it
    // has failed, with the walk's failed line, and the host lets its closing
    // step run before it goes on at the end item. Without "Jump To Wrapup"
    // the run pauses as at any walk that ran out; resuming tries a walk
    // bounded by time afresh (nothing counted), and goes on at the closing
    // step after a walk that met the item's own bound, which could only meet
    // it again (the item has failed). The walk tells the host which of the
    // two it was (WALK_EXPIRED_TO_CLOSE, WALK_SPENT_TO_CLOSE): the closing
    // step itself is the one the item named, never one of the walk's.
    //
    // A round that did not end the walk: the first one starts it. awaitedId
    // is the string of the item's table that names what the walk waits for
    // ("the DUT at its highest power (RMAX)"). False once the walk has run
    // out of time; the item then sets no next step.
    bool WalkOn(UINT awaitedId);
    // The walk is done (or given up by the item itself).
    void WalkDone();
    // A walk bounded by the item itself (a table of readings, a count of
    // rounds) that has reached its bound without what it waits for ends as a
    // walk that ran out of time does: a lost reply whose failed line names
    // what the walk waited for (awaited), what it took (spent: "100
    // readings") and what the device last answered. The item then sets no
    // next step. A walk that can only end on the DUT's word must not end
    // quietly at a bound of its own.
    void WalkRanOut(const CString& awaited, const CString& spent);
    // A status poll of the tester is ready when the step's reply begins with
    // "RDY" (ReplyWord.h): its first three characters, whatever follows
    // ("RDY,0", "RDY 1", "RDYX" too). Any other reply ("RD", " RDY", "rdy",
    // none) asks the step again after delayMs: a walk of one step.
    enum class PollOutcome { Ready, Again, TimedOut };
    PollOutcome PollUntilReady(DWORD delayMs);
    // The release before's forms, which gave the closing step with the walk
    // as well: kept, as plug-ins built against that Kitbase still call them
    // (the layout stamp is the same). The step the item named goes first;
    // closingStep is taken only by an item that named none. New code names
    // its closing step once, with ClosingStepFrom, and walks with the forms
    // above.
    bool WalkOn(UINT awaitedId, int closingStep);
    void WalkRanOut(const CString& awaited, const CString& spent, int closingStep);
    PollOutcome PollUntilReady(DWORD delayMs, int closingStep);

    // ---- the closing step ----
    // An item that changes something on the tester or a generator (a
    // setting it read first, a measurement it starts, an output it switches
    // on) puts it back in its closing step: the step, or the first of the
    // steps up to the item's end, that aborts the measurement, restores the
    // settings and switches the outputs off. The item names it once, in
    // ExecuteTest of the step that makes its first change (before that step
    // is sent): from this step on, whatever ends the item early goes on at
    // closingStep. With "Jump To Wrapup" a refusal (Refuse, a reply the item
    // cannot use, an instrument the station cannot reach), a lost reply (no
    // reply, a closed line, a failed read or write: the line is brought back
    // in step first), a walk that ran out, and a Stop given during the item
    // send it there; once the item has ended, the run goes on at the end
    // item (after a Stop, it ends). The item has failed with the first
    // cause's line and count; a refusal, a lost reply or a walk that runs
    // out inside the closing ends it (on to the end item, nothing counted or
    // noted again). Without "Jump To Wrapup" a refusal ends the run and a
    // lost reply pauses it, as the station chose.
    //
    // The rules of a closing step:
    // - It puts back only what this run read or changed: what it restores is
    //   reset at the item's first step and set where the item reads it, so a
    //   value left from an earlier run (or a stored block) is never
    //   "restored".
    // - It sends its commands whatever the steps before it got to do. After
    //   a fault its evaluation judges, stores and counts nothing: the host
    //   holds that around every evaluation of such a closing
    //   (ClosingAfterFault.h), so the item needs no test of its own for it.
    // - The generators are switched off before the Mestor is spoken to: each
    //   step talks to one device, and a Mestor whose serial line has closed
    //   for good loses the first step sent to it at once, which ends the
    //   closing; the generators on their own bus are still reached before.
    // - Where the item names it, a short comment lists what the item changes
    //   on the Mestor and the generators, and where it puts each back.
    // - An item that ends itself early by its own course (a verdict that
    //   makes the rest pointless, EndUntested) goes to its closing step
    //   itself: the host sends only the ends it sees there.
    // The host clears the name as every item begins and ends. closingStep 0
    // names none.
    void ClosingStepFrom(int closingStep);
    // The item runs its closing step because something ended it early (or
    // the run was stopped): the steps between the fault and the closing step
    // did not run. For what the closing sends (a measurement is aborted only
    // when the pass left it running); what it judges and counts, Kitbase
    // takes back (ClosingAfterFault.h).
    bool ClosingAfterFault() const;

    // ---- evaluation ----
    // After a refusal in the step, none of these stores or counts anything
    // (Verdict::Refused).
    // The evaluation rule on one part (ReadPart): "NAN" is invalid (execution
    // state 0xFF, value and verdict kept, invalid count + 1); an unusable
    // part refuses; a number times scale is the value, judged against the
    // limits (both inclusive), counted as passed or failed.
    Verdict Judge(const char* part, const Limits& limits, double& value, uint8_t& passed, uint8_t& executed,
                  double scale = 1.0);
    // The same, with the value stored as read before the "NAN" test (a "NAN"
    // part as 0, times scale), as the items that keep every reading do.
    Verdict JudgeStoringNan(const char* part, const Limits& limits, double& value, uint8_t& passed,
                            uint8_t& executed, double scale = 1.0);
    // The rule of the drift readings: the larger in magnitude of two parts,
    // sign kept (the first on a tie), is the value. It is stored even when a
    // part is "NAN" (that part compares as 0); the result is then invalid as
    // in Judge, its verdict kept. An unusable part refuses, storing nothing.
    // Otherwise it is judged as Judge does.
    Verdict JudgeLargerOf(const char* first, const char* second, const Limits& limits, double& value,
                          uint8_t& passed, uint8_t& executed);
    // The same rule on a value the item has computed itself (measured, so
    // never invalid).
    Verdict JudgeValue(double measured, const Limits& limits, double& value, uint8_t& passed, uint8_t& executed);
    // An invalid result of the item's own making (its "NAN" path): execution
    // state 0xFF, invalid count + 1.
    void CountInvalid(uint8_t& executed);
    // A verdict of the item's own making that judges no value of its own (a
    // report line that only says passed or failed): counted as such.
    void CountVerdict(bool passed);
    // Demo value: a random value between the limits, passed, counted.
    void DemoValue(double low, double high, double& value, uint8_t& passed, uint8_t& executed);

private:
    static CString FormatGeneratorCommand(const char* format, va_list args);
    // WalkOn with the text of what the walk waits for in a module's table.
    bool WalkRound(HINSTANCE module, UINT awaitedId);
    // A walk has run out: on at the closing step the item named, with
    // expiryToClose (WalkExpiry: bounded by time or by the item itself), or,
    // where it named none, with no next step.
    void RunOut(BYTE expiryToClose);
    // A walk that has run out goes on at the item's closing step; expiry
    // says whether it was bounded by time or by the item itself (WalkExpiry).
    void CloseAfterWalk(int closingStep, BYTE expiry);
    // The same for a walk of the release before's forms, at the step it
    // gave, unless the item has named its closing step.
    void CloseUnnamedAfterWalk(int closingStep, BYTE expiry);
    // The form of the release before, for a walk bounded by time; kept as
    // Kitbase exports it.
    void CloseAfterWalk(int closingStep);

    UINT m_unusableReplyId = 0;   // 0: Kitbase's message
};

template <class P>
void ItemFrameBase::QueueGeneratorF(const P& p, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const CString command = FormatGeneratorCommand(format, args);
    va_end(args);
    QueueGenerator(p, command.c_str());
}

// The block layout a plug-in gives: its two structs and their field tables.
//   struct Layout {
//       using Param = …; using Meas = …;
//       static constexpr BlockField kParamFields[] = {…};
//       static constexpr BlockField kMeasFields[] = {…};
//   };
// Base: ItemFrameBase, or a family's own frame derived from it that adds the
// conventions its plug-ins share.
template <class Layout, class Base = ItemFrameBase>
class ItemFrame : public Base {
public:
    using Param = typename Layout::Param;
    using Meas = typename Layout::Meas;

    LONG GetMeasDataSize(void*) override { return static_cast<LONG>(sizeof(Meas)); }
    LONG GetInitParamSize() override { return static_cast<LONG>(sizeof(Param)); }

    void LoadParameter(void* pLink, void* pParam) override {
        LoadFields(this->UseLink(pLink), pParam, Layout::kParamFields);
    }
    void SaveParameter(void* pLink, void* pParam) override {
        SaveFields(this->UseLink(pLink), pParam, Layout::kParamFields);
    }
    void LoadMeasdata(void* pLink, void*, void* pMeas) override {
        LoadFields(this->UseLink(pLink), pMeas, Layout::kMeasFields);
    }
    void SaveMeasdata(void* pLink, void*, void* pMeas) override {
        SaveFields(this->UseLink(pLink), pMeas, Layout::kMeasFields);
    }
    // No graphics unless the plug-in draws some.
    bool DisplayGraphic(void* pLink, void*, void*, int) override {
        this->UseLink(pLink);
        return true;
    }

protected:
    static Param& ParamOf(void* pParam) { return *static_cast<Param*>(pParam); }
    static Meas& MeasOf(void* pMeas) { return *static_cast<Meas*>(pMeas); }
};

}  // namespace kitbase
