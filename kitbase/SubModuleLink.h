// The link object: the one object through which the program and the test
// items exchange the step protocol, command and reply lists, the LE device
// mailbox, run counters, report context and the parameter store of the XML
// files. The program creates exactly one; all data members are public and
// read and written directly by the program and the items.
//
// Widths: the stored and exchanged "long" values are 32 bits, so the int32_t
// and uint32_t overloads below serve them (the text they write is the same).
#pragma once

#include <cstdint>
#include <memory>

#include "kitbase/ReportDrawContext.h"
#include "kitbase/graphaxis.h"
#include "platform/mfc.h"

class CBitmap;
class ExportData;

// What the sequencer does after a step (m_nStepAction); any other value acts
// like STEP_REPEAT.
enum StepAction : int {
    STEP_CONTINUE = 0,
    STEP_REPEAT = 1,
    STEP_JUMP_FORWARD = 2,
    STEP_JUMP_BACK = 3,
    STEP_GOTO_TEST_END = 4,
    STEP_PAUSE = 5,
};

// How a walk ran out (m_bWalkExpired; 0 while none has).
enum WalkExpiry : BYTE {
    // The item set no next step: the walk's step is the one whose reply is
    // lost, and a pause sends it again.
    WALK_EXPIRED = 1,
    // The item goes on at the closing step it named (m_nClosingStep; m_nStep
    // is the step before it), which puts the tester back. The walk was
    // bounded by time: after a pause it may be tried afresh.
    WALK_EXPIRED_TO_CLOSE = 2,
    // The same after a walk that met a bound of the item's own (its table of
    // readings full): tried again it would only meet the bound again, so
    // after a pause the item goes on at its closing step.
    WALK_SPENT_TO_CLOSE = 3,
};

// Bits of m_dwReportOptions.
enum ReportOption : uint32_t {
    RPT_ONLY_FAILED = 0x1,
    RPT_ONLY_SUMMARY = 0x2,
    RPT_NO_ANNEX = 0x4,
    RPT_COMPRESSED = 0x8,
    RPT_ONLY_PF = 0x10,
    RPT_NO_LIMITS = 0x20,
    RPT_LIVE_UPDATE = 0x40,
    RPT_SHOW_TEST_END = 0x80,
    RPT_SHOW_BASIC_INIT = 0x100,
    RPT_REDUCED_SPACING = 0x200,
    RPT_HEADER_FIRST_PAGE = 0x400,
};

// Requests to the LE device (m_nLeRequest).
enum LeRequest : int {
    LE_REQ_TEST_END = 0,
    LE_REQ_RECEIVER_TEST = 1,
    LE_REQ_TRANSMITTER_TEST = 2,
    LE_REQ_OPEN_DEVICE = 3,
    LE_REQ_CLOSE_DEVICE = 4,
};

// Bits of m_dwAuxSerialMode.
enum AuxSerialMode : uint32_t {
    AUX_SERIAL_NO_REPLY_MODEM = 0x1,   // no reply awaited in modem-like mode
    AUX_SERIAL_HCI = 0x2,              // the command list holds HCI packets as hexadecimal text
    AUX_SERIAL_AWAIT_REPLY = 0x4,      // a reply awaited in any mode
};

constexpr int kAttenuationRecordSize = 960;

class SubModuleLink {
public:
    SubModuleLink();
    virtual ~SubModuleLink();
    SubModuleLink(const SubModuleLink&) = delete;
    SubModuleLink& operator=(const SubModuleLink&) = delete;

    // ---- parameter store (XML files) ----
    void WriteParam(const char* key, char value);
    void WriteParam(const char* key, uint8_t value);
    void WriteParam(const char* key, uint16_t value);
    void WriteParam(const char* key, int32_t value);
    void WriteParam(const char* key, uint32_t value);
    void WriteParam(const char* key, float value);
    void WriteParam(const char* key, double value);
    void WriteParam(const char* key, bool value);
    void WriteParam(const char* key, const uint8_t* values, LONG count);
    void WriteParam(const char* key, const uint16_t* values, LONG count);
    void WriteParam(const char* key, const int32_t* values, LONG count);
    void WriteParam(const char* key, const uint32_t* values, LONG count);
    void WriteParam(const char* key, const float* values, LONG count);
    void WriteParam(const char* key, const double* values, LONG count);
    void WriteParam(const char* key, const bool* values, LONG count);
    void WriteParam(const char* key, const char* text);

    void ReadParam(const char* key, char& value, char def);
    void ReadParam(const char* key, uint8_t& value, uint8_t def);
    void ReadParam(const char* key, uint16_t& value, uint16_t def);
    void ReadParam(const char* key, int32_t& value, int32_t def);
    void ReadParam(const char* key, uint32_t& value, uint32_t def);
    void ReadParam(const char* key, float& value, float def);
    void ReadParam(const char* key, double& value, double def);
    void ReadParam(const char* key, bool& value, bool def);
    void ReadParam(const char* key, uint8_t* values, LONG count, uint8_t def);
    void ReadParam(const char* key, uint16_t* values, LONG count, uint16_t def);
    void ReadParam(const char* key, int32_t* values, LONG count, int32_t def);
    void ReadParam(const char* key, uint32_t* values, LONG count, uint32_t def);
    void ReadParam(const char* key, float* values, LONG count, float def);
    void ReadParam(const char* key, double* values, LONG count, double def);
    void ReadParam(const char* key, bool* values, LONG count, bool def);
    void ReadParam(const char* key, char* buffer, LONG length, char fill);

    bool GetString(CString& value, const char* key);
    void ConvertToTag(CString& tag, const char* key);
    void SeparateParts(CStringArray& parts, const CString& text);

    // ---- LE device mailbox ----
    bool BTLEReceiverTest(int channel);
    bool BTLETransmitterTest(int channel, int pattern, int length);
    bool BTLEWrapup();
    bool BTLEOpenDevice();
    bool BTLECloseDevice();
    bool BTLEPatternToText(int pattern, CString& text);

    // ---- demo values ----
    int32_t Randomize(int32_t a, int32_t b);
    uint32_t Randomize(uint32_t a, uint32_t b);
    double Randomize(double a, double b);

    // ---- report lines, headings and charts ----
    // Each routine draws at the report line index m_Draw.m_nLine on the pass's
    // device context, or, in an export pass, hands the line to the active
    // exporter with the index first; see the .cpp files for the index rules.
    // verdict: 1 passed, 0 failed, other no verdict. state: 0 not performed,
    // 0xFF invalid ("NAN"), other performed. A bool in a limit position means
    // no limit on that side.

    // Result lines (SubModuleLink_Report.cpp).
    void ShowResult(const char* text, BYTE verdict, BYTE state);
    void ShowResult(const char* lower, const char* upper, double value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(bool lower, bool upper, bool value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(bool lower, bool upper, int value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(bool lower, bool upper, double value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(int lower, bool upper, int value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(double lower, bool upper, double value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(bool lower, int upper, int value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(bool lower, double upper, double value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(int lower, int upper, int value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(double lower, double upper, double value, const char* unit, BYTE verdict, BYTE state);
    void ShowResult(double lower, double upper, double value, const char* unit, BYTE verdict, BYTE state,
                    int decimals);
    // The same with a bool verdict (true 1, false 0).
    void ShowResult(double lower, double upper, double value, const char* unit, bool verdict, BYTE state);
    void ShowResult(double lower, double upper, double value, const char* unit, bool verdict, BYTE state,
                    int decimals);
    void ShowResult(int lower, int upper, int value, const char* unit, bool verdict, BYTE state);
    void ShowResult(bool lower, int upper, int value, const char* unit, bool verdict, BYTE state);
    void ShowResult(int lower, bool upper, int value, const char* unit, bool verdict, BYTE state);
    void ShowResult(bool lower, double upper, double value, const char* unit, bool verdict, BYTE state);
    void ShowResult(double lower, bool upper, double value, const char* unit, bool verdict, BYTE state);
    void ShowResult(bool lower, bool upper, int value, const char* unit, bool verdict, BYTE state);
    void ShowResult(bool lower, bool upper, double value, const char* unit, bool verdict, BYTE state);
    void ShowResult(bool lower, bool upper, bool value, const char* unit, bool verdict, BYTE state);
    void ShowResult(const char* lower, const char* upper, double value, const char* unit, bool verdict, BYTE state);
    void ShowInvalid();
    void ShowSingleLine();
    // A failed line that says why (SubModuleLink_FailedLine.cpp): the
    // caption, the reason and the verdict "failed". On the screen and on
    // paper the reason runs across the limit columns up to the value column
    // and goes on in further lines where it is longer; an export gets it
    // whole on one line.
    void ShowFailedLine(const char* caption, const char* reason);
    // The reason of a row the item's own report shows failed: the failed
    // line's caption and reason, in the same rows, without a verdict of its
    // own (the row it explains holds the failure). An export gets it on one
    // line whose verdict cell stays empty.
    void ShowFailureReason(const char* caption, const char* reason);
    // Judges one reply value of an instrument and counts it in the run's counters.
    void ConvertToResult(const char* reply, double lower, double upper, double* value, BYTE* verdict, BYTE* state);
    void ConvertToResult(const char* reply, double lower, bool upper, double* value, BYTE* verdict, BYTE* state);
    void ConvertToResult(const char* reply, bool lower, double upper, double* value, BYTE* verdict, BYTE* state);
    void ConvertToResult(const char* reply, bool lower, bool upper, double* value, BYTE* verdict, BYTE* state);
    // The PNG picture at path, or null when it cannot be loaded.
    std::unique_ptr<CBitmap> LoadPFPicture(CString path);

    // Headings and texts (SubModuleLink_Headings.cpp). The second and third
    // texts of a test name may be null; the third is only exported.
    void ShowTestSetHeader(const char* text, bool optional);
    void ShowTestName(const char* first, const char* second, const char* third);
    void ShowTestName(HINSTANCE module, int id, const char* second, const char* third);
    void ShowHeaderEntry(const char* caption, const char* text);
    void ShowHeaderEntry(HINSTANCE module, int id, const char* text);
    // A text of the module's table in the language "eng" or "ger" (compared
    // exactly); any other code gives the user-interface language.
    CString LoadStringLang(HINSTANCE module, UINT id, CString language);

    // Charts (SubModuleLink_Charts.cpp).
    bool ShowGraphicGrid(CRect& plot, int lines, graphaxis* x, graphaxis* y, const char* caption1,
                         const char* caption2);
    void ShowGraphicCurve(CRect& plot, double* values, int count, graphaxis* y, DWORD colour);
    void ShowGraphicCurve(CRect& plot, double* values, int count, graphaxis* y);
    bool ShowBarGraphic(CRect& plot, int lines, graphaxis* y, double* values, int count, CStringArray* names,
                        const char* caption1, const char* caption2);
    void GetCoordinate(CRect& plot, double x, double y, int& px, int& py, graphaxis* xAxis, graphaxis* yAxis);

    // ---- data members, in this order ----

    // Instrument state numbers, left by the initialisation item; -1 = not available.
    int m_nAudioState = 0;
    int m_nSignallingState = 0;
    int m_nLeState = 0;

    // Step protocol and tester channel.
    DWORD m_dwAuxSerialMode = 0;        // AuxSerialMode bits
    int m_nInstrumentState = 0;         // the "%i;" prefix of every tester command
    CString m_strJumpTarget;            // item name for STEP_JUMP_FORWARD / STEP_JUMP_BACK
    int m_nStepAction = 0;              // StepAction
    DWORD m_dwStepDelay = 0;            // ms to wait after the step
    CStringArray m_saTesterCommands;
    int m_nTesterSendIndex = 0;
    int m_nTesterBytesSent = 0;
    CStringArray m_saTesterReplies;
    int m_nTesterReplyCount = 0;
    int m_nTesterReplyLength = 0;

    // Auxiliary channels.
    CString m_strAux1Device;
    CStringArray m_saAux1Commands;
    int m_nAux1SendIndex = 0;
    int m_nAux1BytesSent = 0;
    CStringArray m_saAux1Replies;
    int m_nAux1ReplyCount = 0;
    CString m_strAux2Device;
    CStringArray m_saAux2Commands;
    int m_nAux2SendIndex = 0;
    int m_nAux2BytesSent = 0;
    CStringArray m_saAux2Replies;
    int m_nAux2ReplyCount = 0;
    CStringArray m_saAuxSerialCommands;
    int m_nAuxSerialSendIndex = 0;
    int m_nAuxSerialBytesSent = 0;
    CStringArray m_saAuxSerialReplies;
    int m_nAuxSerialReplyCount = 0;

    // LE device mailbox.
    CStringArray m_saLeReplies;         // packet counts as hexadecimal text
    int m_nLeReplyCount = 0;
    BYTE m_bLeRequestPending = 0;
    int m_nLeRequest = 0;               // LeRequest
    int m_nLeChannel = 0;
    int m_nLeLength = 0;
    int m_nLePattern = 0;

    // Run position and results.
    int m_nItem = 0;
    int m_nStep = 0;
    int m_nItemCount = 0;
    BYTE m_bFinished = 0;
    int m_nPassedCount = 0;
    int m_nFailedCount = 0;
    int m_nInvalidCount = 0;
    BYTE m_bRandomSeeded = 0;           // 1: Randomize does not seed the generator

    // Report drawing context.
    ReportDrawContext m_Draw;

    // Report header, export targets and item flags.
    char m_szOperator[255] = {};
    char m_szComment[255] = {};
    char m_szHeaderBitmap[260] = {};
    BYTE m_bExportText = 0;
    BYTE m_bExportWord = 0;
    BYTE m_bExportExcel = 0;
    BYTE m_bExportHtml = 0;
    BYTE m_bExportXml = 0;
    BYTE m_bNanCountsAsFailed = 0;
    BYTE m_bLevelModeAuto = 0;
    BYTE m_bLeEnabled = 0;
    BYTE m_bPrinting = 0;
    uint8_t m_Attenuation[kAttenuationRecordSize] = {};   // the run's path-loss record

    // Export, parts, run facts and options.
    ExportData* m_pExporter = nullptr;  // the exporter of the current export pass only
    CStringArray m_saParts;             // scratch array for split replies
    CString m_strDutName;
    CString m_strDutSerial;
    BYTE m_bUpdateRequest = 0;
    CString m_strInstrumentId;
    CString m_strLanguage;              // "sys", "eng" or "ger"
    const char* m_pszInstrumentOptions = nullptr;   // owned by its writer
    DWORD m_dwReportOptions = 0;        // ReportOption bits
    char m_szReportFilter[40] = {};
    DWORD m_dwRunStartTick = 0;
    DWORD m_dwRunEndTick = 0;
    BYTE m_bUseDefaults = 0;            // ReadParam stores defaults for missing keys
    CStringArray m_saParamKeys;         // tags, parallel to m_saParamValues
    CStringArray m_saParamValues;
    BYTE m_bDutAddressGiven = 0;
    CString m_strDutAddress;

    // Walks (ItemFrameBase::WalkOn, PollUntilReady). The host sets the
    // tester port's reply time-out before every step; a walk not done that
    // long after its first round is given up, and the host then handles the
    // step as a lost reply that names what the walk waited for.
    DWORD m_dwTesterTimeout = 0;        // ms; 0: a walk is not bounded
    BYTE m_bWalking = 0;                // a walk is under way since m_dwWalkStart
    DWORD m_dwWalkStart = 0;            // tick of its first round
    BYTE m_bWalkExpired = 0;            // WalkExpiry: set by the item, taken by the host
    CString m_strWalkAwaited;           // what the expired walk waited for, in the item's words
    // What a walk bounded by the item itself (its table full) took when it
    // ran out, in the item's words ("100 readings"); empty for a walk that
    // ran out of time.
    CString m_strWalkSpent;

    // The reason of the item's failed line: a refusal's message
    // (kitbase::RefuseRun) or why a result the item counted failed
    // (kitbase::NoteFailure). Taken by the host after the item's call: the
    // report shows it as the item's failed line.
    CString m_strFailureNote;

    // The current item has refused in this step (kitbase::RefuseRun): the
    // rest of the step's judging counts nothing. Cleared by the host as
    // every step begins.
    BYTE m_bRefused = 0;

    // A refusal ends the run without recording the DUT (the host's "Jump To
    // Wrapup" is off), so the refusal's box says so. Set by the host before
    // it calls the item.
    BYTE m_bRefusalEndsRun = 0;

    // The current item's closing step: the step that puts back what the
    // item changed on the tester and the generators, named by the item once
    // it has changed something (ItemFrameBase::ClosingStepFrom). From then
    // on, whatever ends the item early (a refusal, a lost reply, a walk that
    // ran out, a stop) goes on at this step first. 0: none. Cleared by the
    // host as every item begins (its first step) and ends.
    int m_nClosingStep = 0;
    // The current item runs its closing step because something ended it
    // early (set by the host, cleared as the item ends): the first cause is
    // the one reported, so a refusal then only ends the closing, with no
    // box, no failed count and no failure note of its own.
    BYTE m_bClosingAfterFault = 0;

    // The failure note (m_strFailureNote) says why a row of the item's own
    // report reads Failed (kitbase::NoteFailure, kitbase::RefuseMarkedRow).
    // Set with the note, cleared by the host as it takes the note. The
    // report file keeps the note alone, as it always did: the report shows
    // the note as that row's reason, not as a second failed row for the one
    // failure, because the item's lines end with that row, which reads
    // Failed on its verdict alone (worked out whenever the report is drawn).
    BYTE m_bNoteOfFailedRow = 0;
};
