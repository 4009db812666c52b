// The application model: everything the program keeps for a session
// (settings, plug-in registry, loaded sequence, connections, run state).
// The GUI's application object owns one and forwards to it.
#pragma once

#include <atomic>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/bus/LineSync.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/PathLossRecord.h"
#include "app/engine/plugins/PluginRegistry.h"
#include "app/engine/app/SequenceDamage.h"
#include "app/engine/run/RunDataLock.h"
#include "app/engine/run/RunStatusCell.h"
#include "app/engine/run/RunModel.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/document/TelvanoDoc.h"
#include "platform/mfc.h"

class FailedLoadingPrompt;
class SubModuleLink;
class TestItems;
class PasswordPrompt;
struct SettingKey;
struct WIN32_FIND_DATA;

class CTelvanoApp final : public RunModel {
public:
    CTelvanoApp();
    ~CTelvanoApp() override;
    CTelvanoApp(const CTelvanoApp&) = delete;
    CTelvanoApp& operator=(const CTelvanoApp&) = delete;

    // Each area below keeps its members in its own block, in the order its
    // source file defines them. What the run reads and writes of it is its
    // base (RunModel.h): the link object, the settings, the plug-in
    // registry, the loaded sequence, the document and the run's state.

    // ---- settings (Telvano.ini, TestHistory.ini, path-loss tables) ----
    CStringArray m_TestItemFilter;          // names the sequence editor hides from its list
    BYTE m_bPasswordUnlocked = 0;           // unlocked until the next run start
    PasswordPrompt* m_pPasswordPrompt = nullptr;  // the password prompt (the window's dialog)

    // Telvano.ini, then the report history (at start-up, after the start-up
    // folder is known; missing file or key: the default).
    void LoadSettings();
    // Telvano.ini, then the report history (at exit and after a password change).
    void SaveSettings();
    // Each file alone: Telvano.ini, and the report history in TestHistory.ini.
    void LoadSettingsFile();
    void SaveSettingsFile();
    void LoadReportHistory();
    void SaveReportHistory();
    // The stored form of a password (output of kPasswordFieldSize bytes): the
    // no-password marker when protect is false. False when it cannot be made.
    bool EncodePassword(char* output, const char* password, bool protect);
    // True when a password-protected configuration command may go on.
    bool CheckPassword();
    // The path keys of Telvano.ini whose value was longer than the settings
    // keep: their fields took the default, and the file keeps the text as
    // it was written until a path is set in its place.
    struct RefusedSettingsPath {
        size_t key;        // its place in SettingsKeys()
        std::string text;  // as the file holds it
    };
    std::vector<RefusedSettingsPath> m_RefusedSettingsPaths;
    // Whether the key's field still holds the default that stood in for the
    // path refused: no path was set in its place since.
    bool StandsInForRefusedPath(const SettingKey& key) const;
    // When Telvano.ini's Auto Save Path was refused and no folder was set in
    // its place, the operator reads that no run is started (its reports
    // would go to a folder nobody named) and the result is true.
    bool TellAutoSavePathRefused() const;
    // The device of serial port COM<comNumber> ([Serial Port Devices] of
    // Telvano.ini, default /dev/ttyS<comNumber - 1>); empty for numbers below 1.
    CString GetSerialDevicePath(int comNumber) const override;
    // Maps COM<number> to a device in Telvano.ini at once, so the next
    // opening of the port uses it; false when the file could not be written.
    bool SetSerialDevicePaths(const std::map<int, CString>& devices);
    // A file of the start-up folder ("Telvano.ini" → "<folder>\Telvano.ini").
    CString AppFilePath(const char* name) const;
    // The run's path-loss record: the last data line of DEFAULT.TXT, else zeros.
    PathLossRecord BuildAttenuationTable();

    // ---- GPIB adapter binding ----
    // The loaded GPIB adapter module (its functions are in g_Gpib), or null.
    HINSTANCE m_hGpibAdapter = nullptr;

    // Loads an adapter module (a bare file name is taken from the start-up
    // folder) and binds its sixteen functions; true when all are bound. The
    // adapter loaded before is unloaded first.
    bool LoadGpibAdapter(const char* adapterFile);
    void UnloadGpibAdapter();
    // At start-up: binds the adapter of the card setting; when Busadapt2
    // fails Busadapt1 is tried, when that fails too GPIB is switched off.
    void LoadGpibAdapterAtStartup();
    // After the remote-port dialog's OK: binds the chosen card's adapter
    // unless it is the one set already; on failure GPIB is switched off.
    void ChangeGpibCard(bool siclCard);

    // ---- test-item registry ----
    void ScanTestItems();
    // A bare file name is opened from the start-up folder.
    bool LoadTestItem(const char* fileName, const WIN32_FIND_DATA* found);

    // ---- sequence and configuration files ----
    FailedLoadingPrompt* m_pFailedLoadingPrompt = nullptr;  // none: answered No
    // False when a named file is there but holds no step: the sequence
    // loaded before stays, and the operator has been told. (A missing file
    // empties the sequence, which run start refuses with its own message.)
    // A file read short of its end is named with what is wrong with it
    // (seqfiles::DamageMessage), path null (Telvano.cfg) included.
    bool LoadSequence(const char* path, BYTE select);
    // Start-up's load of Telvano.cfg, the sequence of the last session. Only
    // where start-up keeps that sequence (tell) is the operator told what
    // is wrong with the file and asked about records left out; otherwise it
    // stands in only for a sequence file that does not load, and a file
    // loaded in part or not at all is kept as it is, unasked.
    void LoadConfiguration(bool tell);
    // True when the file has the XML form of a sequence file (its header
    // was accepted), whatever it then gave.
    bool LoadSequenceXml(std::istream& in, BYTE select);
    // selection: indices of the steps to write (null: all). False when the
    // file was not written (the operator has been told why).
    bool SaveSequence(const char* path, const std::vector<int>* selection);
    bool SaveSequenceXml(const char* path, const std::vector<int>* selection);
    void FreeSequence();
    // Reads a sequence file into a list of its own (emptied first) with the
    // loader's checks and its question on changed items; the application's
    // sequence, its last-sequence record and the file it came from stay as
    // they are.
    void ReadSequenceList(const char* path, CStringArray& names, CPtrArray& params);
    // Writes the listed steps of the sequence (in sequence order) to a file
    // that is not the application's sequence file: the last-sequence name and
    // its modified mark stay as they are.
    void SaveSequenceSelection(const char* path, const std::vector<int>& selection);
    static bool ParseXmlLine(CString& tag, CString& value, const CString& line, BYTE& complete);
    // The operator changed the loaded sequence: from now on it may be saved
    // over the file it came from, also when that file held records that
    // were not loaded.
    void SequenceChanged();
    // Whether the sequence loaded is the whole of the file it was last read
    // from (Telvano.cfg or a file named), as a run asked for at the start
    // requires: false when records were left out (dropped for their size,
    // or reading stopped before the end), whether or not the operator had
    // the file written again without them, or when the file gave no step
    // (an empty file too). why: the message that no run is started, naming
    // the file, and for a file loaded in part the plug-in files left out
    // where the file names an item no plug-in gave; empty for a whole one.
    bool LoadedWhole(CString* why) const;
private:
    // Where and why reading a sequence file stopped before its end, and the
    // records it left out, for the list of deleted items.
    struct LoadStop {
        int record = 0;      // counted from 1; 0: read to its end
        CString reason;
        CString unloaded;    // one entry a line, each ended by CR LF
        int listed = 0;      // the entries in unloaded
        int more = 0;        // records left out beyond those listed
        bool unknownItem = false;   // it stopped at an item no plug-in gave
    };
    LoadStop m_loadStop;
    // A file read into a list of its own, or a selection written: it is not
    // the application's sequence file.
    bool m_bOwnListFile = false;
    // The file (as opened) of the loaded sequence when it held records that
    // were not loaded and the operator did not agree to drop them: no save
    // replaces it until the sequence changes.
    std::string m_strPartlyLoadedFile;
    // What the last read of the application's sequence file found, and the
    // file as opened.
    seqfiles::FileRead m_lastRead;
    std::string m_strLastReadFile;
    bool ReadSequenceFile(const char* path, BYTE select, bool tell);
    void StopLoading(int record, const CString& reason, const CString& entry);
    // Reading stops at an item that no plug-in gave.
    void StopAtUnknownItem(int record, const CString& name);
    // What the message of a load that stopped adds to its reason: the
    // plug-ins left out as built for another version, when it stopped at
    // an unknown item, which may be one of theirs.
    CString StopNote() const;
    void ListUnloaded(const CString& entry);
    CString UnloadedRecords() const;
    void ListFollowingRecords(std::istream& in, std::streamoff fileSize, uint32_t skip, int record);
    void ListUnloadedXmlRecords(const std::vector<std::string>& lines, size_t from);
    CString SequenceFilePath(const char* path) const;
    void ReadBinarySteps(std::istream& in, CString& modified, CString& deleted);
    // refused: why the content could not be made (empty when it was).
    bool FinishSave(const char* path, const CString& refused, const std::string& content);
    bool XmlFilesChosen() const;
public:

    // ---- instrument connections and the reply of the step ----
    // Opens the trace file and every connection the settings enable; a
    // failure sets RUN_CONNECTION_ERROR and shows its message.
    void OpenConnections();
    // Closes whatever is open (twice in a row is harmless).
    void CloseConnections() override;
    // Opens and configures one serial port; true when its handle is open.
    // A failure leaves its port and reason in m_strSerialOpenError.
    bool OpenSerialPort(SerialPortConfig* port) override;
    // Why the last serial port could not be opened: "COM5 (/dev/ttyUSB0):
    // No such file or directory"; empty after a success.
    std::string m_strSerialOpenError;
    // The message of a serial port that could not be opened (string id),
    // followed by the port and the reason when one is known.
    std::string SerialOpenMessage(UINT id) const;
    // The same for the auxiliary serial port, at the start of a run or at
    // its first use, with where a station without its instrument switches
    // the port off.
    std::string AuxSerialOpenMessage() const override;
    // Probes the system's serial ports for the auxiliary device; true when
    // found (the port is then open and its number kept).
    bool SearchAuxSerialPort() override;
    // The index-th serial port of the system: "COM<n>" when the port map
    // gives it a number, else its device path. False past the last port or
    // when the name does not fit (size counts the closing zero).
    bool GetSerialPortName(char* name, int size, int index);
    // A GPIB device of the settings (0 the Mestor, 1 to 10 the auxiliary
    // ports) that failed, with its name (the Mestor's: "Mestor"), address and
    // the driver's reason: "Dorvel at GPIB address 28: ENOL, no listener at
    // the address". status: the failed call's status word.
    std::string GpibDeviceFailure(int port, int32_t error, int32_t status) const override;
    // An auxiliary GPIB port (1 to 10) switched off: its number, the address
    // of its instrument and where it is switched on again.
    std::string AuxGpibPortOff(int port) const override;
    // Moves the Mestor's GPIB device to another primary address.
    bool ReopenInstrument(int primaryAddress);
    WORD GetInstrumentAddress();

    // ---- document and report replay ----
    // Replays section `section` of step `step`'s results (or of its charts
    // in the annex); lines receives the number of report lines it produced.
    // True when the step has no further section.
    bool DisplayItemResult(int step, int section, int& lines);
    // After a step's last section: its failure note
    // (CTelvanoDoc::FailureNote), if it has one, as a failed line, or as
    // the reason of the item's own failed row where the item's lines were
    // shown (itemShown) and end with a row that reads Failed on its verdict
    // alone (FailedRowAtEnd.h).
    void ShowFailureNote(int step, TestItems& item, const char* itemName, bool itemShown);
    bool DisplayItemGraphic(int step, int section, int& lines);
    // Whether step `step` (from 0) passes the report's step filter.
    bool IsItemShown(int step);
    // The entry and its own section number of a global report section.
    void MapReportLine(int globalSection, int& entry, int& section);
    // Hands the two attenuations to the item of the document's step.
    void ApplyCommonSettings(int step, double inputAttenuation, double outputAttenuation);

    // ---- the session: its start-up load and what it leaves ----
    BYTE m_bStartupPending = 1;         // the start-up load (the main frame's timer's work) is still to come
    // The sequence file named at the start (-o=: its path without ".SEQ",
    // as given), which the start-up load loads in place of the last one.
    // The settings name it only once it has given steps.
    std::string m_strStartupSequence;

    // Whether the start-up load reads a sequence file: the one named at
    // the start, or the last one the settings name unless it was changed
    // since (Telvano.cfg holds the changes then, and the start keeps them).
    bool StartupLoadsFile() const;
    // The start-up load, done once: the file it reads (empty: none, the
    // sequence of Telvano.cfg stays) and whether it gave steps. A file that
    // gives none leaves the sequence loaded before, and the settings keep
    // naming it, with its changed flag, as they did.
    struct StartupLoad {
        std::string file;
        bool loaded = true;
    };
    StartupLoad LoadStartupSequence();
    // What the session leaves for the next one: Telvano.ini with the report
    // history, and the loaded sequence as Telvano.cfg. The last sequence
    // the settings name, its changed flag and the sequence loaded change
    // together, only from a load that gave steps (or a change of the
    // sequence): a session that ends before its start-up load leaves the
    // settings naming what Telvano.cfg held, and the file holding it.
    void SaveSession();

    // ---- exports and end-of-run output ----
    CString m_strExportFile;            // target of the next automatic export; the export dispatch empties it

    // ---- run ----
    std::unique_ptr<SequencerThread> m_pSequencerThread;

    // Starts a run of the loaded sequence (user-interface thread), with the
    // device address a barcode gave, if any. The caller has set the run
    // status (running or single step).
    void StartRun(const char* dutAddress = nullptr);
    // Waits until the sequencer thread of the last run has ended.
    void WaitForRunEnd();
};
