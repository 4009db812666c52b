// The run-control commands Start, Stop, Pause and Step, and when each may be
// chosen. Stop, Pause and Step only change the run status that the sequencer
// polls; Start and Step begin a run. Start first finds out what to run: it
// may ask for a barcode (a sequence name, a shortcut name or the device
// address of the device under test) or for a choice from the short list of
// the sequence combo box, and has the main frame load the chosen sequence.
// Runs on the user-interface thread; the prompts come from the window.
#pragma once

#include <optional>

#include "app/shell/run/StartPlan.h"
#include "platform/mfc.h"

class CTelvanoApp;
class RunPrompts;

// Bits of AppSettings::m_dwBarcodeOptions ([Barcode Reader] "Options").
constexpr DWORD BARCODE_WAIT = 0x1;                 // ask for a barcode at Start
constexpr DWORD BARCODE_PART_ADDRESS = 0x2;         // "Part of barcode" (set with the two below)
constexpr DWORD BARCODE_PART_SEQUENCE = 0x4;
constexpr DWORD BARCODE_SEQUENCE_INI = 0x8;         // look the code up in Sequence.ini
constexpr DWORD BARCODE_SHORTCUT = 0x10;            // the code is a shortcut name
constexpr DWORD BARCODE_PART_SHORTCUT = 0x20;
constexpr DWORD BARCODE_ADDRESS = 0x200;            // the code is the device's address
constexpr DWORD BARCODE_SEQUENCE_NAME = 0x400;      // the code names the sequence

class RunControl {
public:
    RunControl(CTelvanoApp& app, RunPrompts& prompts) : m_app(app), m_prompts(prompts) {}

    void OnRunStart();
    void OnRunStop();
    void OnRunPause();
    void OnRunStep();

    // Whether the command (ID_RUN_START … ID_RUN_STEP) may be chosen in the
    // run status; other commands are not this class's.
    static bool IsEnabled(UINT command, int runStatus);

    // Whether Start has the sequence to run chosen by its prompt (a barcode
    // that names it or its shortcut, the short list) rather than running
    // the loaded one.
    bool StartChoosesSequence() const;

    // The last run was ended by the operator's Stop before its end item
    // had recorded the DUT; the window says so while the station is idle
    // and shows that run's report, until the next run begins.
    bool StoppedUnrecorded() const;
    // Another report takes the place of the last run's: what is said of
    // that run goes with it.
    void ShownReportReplaced() { m_bStoppedByOperator = false; }

    // Whether the command (ID_RUN_STOP or ID_RUN_PAUSE) given now reaches a
    // run: one is under way, past the prompts of its Start, and the command
    // may be chosen in its status.
    bool ReachesRun(UINT command) const;

    // Whether a sequence may be loaded now: while no run goes, or by the
    // Start that is finding its plan. While a run goes the plan is fixed.
    bool SequenceMayChange() const;

private:
    // The plan of this Start: by its prompts, or the sequence loaded.
    StartPlan FindPlan();
    StartPlan PlanOfBarcode();
    StartPlan PlanOfShortList();
    // The plan a scanned code names: the sequence of the code itself, or the
    // one the barcode list gives it (for a code the list does not know yet,
    // the one the operator assigns, which the list learns).
    StartPlan PlanOfCode(const CString& code);
    // The name of the sequence the code gives, or none after a refusal.
    std::optional<CString> SequenceOfCode(const CString& code);
    StartPlan LoadShortcut(const CString& entry, const CString& companion);

    // A run begins: what is said of the last one no longer holds.
    void BeginRun(const char* dutAddress);

    CTelvanoApp& m_app;
    RunPrompts& m_prompts;
    bool m_bStoppedByOperator = false;  // the operator's Stop ended the last run
    // Start or Step is still finding out what to run (its prompts, the
    // question about the report shown): the status says running, but no
    // run is under way yet.
    bool m_bChoosing = false;
};
