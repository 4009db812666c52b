// What a run reads and writes of the program that holds it: the link
// object, the settings, the plug-ins, the loaded sequence, the report
// document, the bus trace and the lines' state, the run's status and its
// lock, and the program's connections. The application model
// (app/engine/app/TelvanoApp.h) is one; the sequencer thread knows it only
// as this.
#pragma once

#include <atomic>
#include <fstream>
#include <memory>
#include <string>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/LineSync.h"
#include "app/engine/document/DocumentHost.h"
#include "app/engine/document/TelvanoDoc.h"
#include "app/engine/exchange/BusExchange.h"
#include "app/engine/plugins/PluginRegistry.h"
#include "app/engine/run/RunDataLock.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/run/RunStatusCell.h"
#include "app/engine/settings/AppSettings.h"
#include "platform/mfc.h"

class SubModuleLink;
class TestItems;

class RunModel : public DocumentHost {
public:
    RunModel();
    virtual ~RunModel();
    RunModel(const RunModel&) = delete;
    RunModel& operator=(const RunModel&) = delete;

    // ---- link object, settings, plug-ins ----
    SubModuleLink* m_pLink = nullptr;   // the one link object
    std::unique_ptr<AppSettings> m_pSettings = std::make_unique<AppSettings>();
    // Filled once at start-up by the scan of the start-up folder.
    PluginRegistry m_Registry;
    TestItems* FindTestItem(const char* name) const { return m_Registry.Find(name); }

    // ---- the loaded sequence ----
    CStringArray m_SequenceNames;       // test-item name of each step
    CPtrArray m_SequenceParams;         // malloc'd parameter block of each step

    // ---- the bus trace and the reply of the step ----
    std::ofstream m_DebugLog;           // the bus trace TvoDebug.txt while a run writes it
    // What the run's bus exchange reads a reply into (BusExchange.h).
    int m_nIbsta = 0;                   // status word, count and error of the last GPIB read
    int m_nIbcntl = 0;
    int m_nIberr = 0;
    DWORD m_dwCommError = 0;            // COMM_READ_FAILED after a failed serial read
    int m_nReceived = 0;                // bytes in the receive buffer from a serial port
    std::unique_ptr<BYTE[]> m_pReceiveBuffer{new BYTE[RECEIVE_BUFFER_SIZE]()};  // the reply of the step
    // Whether each line of the exchange is in step (LineSync.h), by the
    // index of app/engine/exchange/BusExchange.h. Kept from run to run: a
    // reply lost at the end of one run may come in the next.
    LineSync m_LineSync[kSyncedLineCount];

    // ---- the report document ----
    CTelvanoDoc m_Document{*this};      // the report being shown

    // ---- run ----
    // Run status and loop state are written by the user interface and the
    // sequencer thread alike.
    RunStatusCell m_nRunStatus{RUN_IDLE};                // RunStatus
    std::atomic<int> m_nEngineState{SEQ_PREPARE_SEND};   // SequencerState
    BYTE m_bAnswerExpected = 0;         // the step awaits a reply (set by the sender)
    DWORD m_dwAnswerTimeout = 0;        // reply timeout of the step, ms
    DWORD m_dwStepStartTick = 0;        // tick count when the current wait began
    DWORD m_dwStepElapsed = 0;          // ms since then
    int m_nActiveChannel = 0;           // ChannelBits of the step, or 0
    // Guards the document's blocks and the link's step data between the
    // sequencer and the report replay.
    RunDataLock m_RunLock;
    // Stands in front of the run host while a run goes on.
    LockReleasingRunHost m_ReleasingHost{m_RunLock};

    // RUN_PAUSE_REQUEST, unless the run is already stopping or over.
    void RequestPause();

    // ---- the program's connections, as the run meets them ----
    // Opens and configures one serial port; true when its handle is open.
    virtual bool OpenSerialPort(SerialPortConfig* port) = 0;
    // Closes whatever is open (twice in a row is harmless).
    virtual void CloseConnections() = 0;
    // Probes the system's serial ports for the auxiliary device; true when
    // found (the port is then open and its number kept).
    virtual bool SearchAuxSerialPort() = 0;
    // The device of serial port COM<comNumber>; empty for numbers below 1.
    virtual CString GetSerialDevicePath(int comNumber) const = 0;
    // The message of the auxiliary serial port that could not be opened.
    virtual std::string AuxSerialOpenMessage() const = 0;
    // A GPIB device of the settings (0 the Mestor, 1 to 10 the auxiliary
    // ports) that failed, with its name, address and the driver's reason
    // (error, and the failed call's status word).
    virtual std::string GpibDeviceFailure(int port, int32_t error, int32_t status) const = 0;
    // An auxiliary GPIB port (1 to 10) switched off, and where it is
    // switched on again.
    virtual std::string AuxGpibPortOff(int port) const = 0;

    // DocumentHost
    AppSettings& Settings() override { return *m_pSettings; }
    const PluginRegistry& Registry() const override { return m_Registry; }
    SubModuleLink* Link() const override { return m_pLink; }
};
