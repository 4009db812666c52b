// The application model: everything the program keeps for a session
// (settings, plug-in registry, loaded sequence, connections, run state).
// The GUI's application object owns one and forwards to it.
#pragma once

#include <atomic>
#include <memory>

#include "app/engine/RunDataLock.h"
#include "app/engine/RunStatus.h"
#include "app/engine/SequencerThread.h"
#include "app/engine/TelvanoDoc.h"
#include "platform/mfc.h"

class SubModuleLink;
class TestItems;

class CTelvanoApp {
public:
    CTelvanoApp();
    ~CTelvanoApp();
    CTelvanoApp(const CTelvanoApp&) = delete;
    CTelvanoApp& operator=(const CTelvanoApp&) = delete;

    // Each area below keeps its members in its own block, in the order its
    // source file defines them.

    // ---- start-up folder and link object ----
    CString m_strAppDirectory;          // start-up folder, with a trailing '/'
    SubModuleLink* m_pLink = nullptr;   // the one link object

    // ---- settings (Telvano.ini, TestHistory.ini, path-loss tables) ----

    // ---- GPIB adapter binding ----

    // ---- test-item registry ----

    // ---- sequence and configuration files ----

    // ---- instrument connections and bus exchange ----

    // ---- document ----
    CTelvanoDoc m_Document;             // the report being shown

    // ---- run ----
    // Run status and loop state are written by the user interface and the
    // sequencer thread alike.
    std::atomic<int> m_nRunStatus{RUN_IDLE};             // RunStatus
    std::atomic<int> m_nEngineState{SEQ_PREPARE_SEND};   // SequencerState
    BYTE m_bAnswerExpected = 0;         // the step awaits a reply (set by the sender)
    DWORD m_dwAnswerTimeout = 0;        // reply timeout of the step, ms
    DWORD m_dwStepStartTick = 0;        // tick count when the current wait began
    DWORD m_dwStepElapsed = 0;          // ms since then
    int m_nActiveChannel = 0;           // ChannelBits of the step, or 0
    // Guards the document's blocks and the link's step data between the
    // sequencer and the report replay.
    RunDataLock m_RunLock;
    std::unique_ptr<SequencerThread> m_pSequencerThread;

    // Starts a run of the loaded sequence (user-interface thread), with the
    // device address a barcode gave, if any. The caller has set the run
    // status (running or single step).
    void StartRun(const char* dutAddress = nullptr);
    // Waits until the sequencer thread of the last run has ended.
    void WaitForRunEnd();
};
