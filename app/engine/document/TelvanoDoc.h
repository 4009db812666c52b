// The document: the measurement report being shown. For every step of a run
// (or of a report read from a file) the test-item name, a copy of the step's
// parameter block and its measurement block, in three parallel arrays of
// equal length. The document owns every block (allocated with malloc, as the
// plug-ins expect) and keeps the allocated size of each beside it: the report
// files store it, and a backward jump zeroes a measurement block over its
// whole size.
//
// The report file (.MRP) comes in two forms: the binary archive form and the
// line-per-element XML form. Loading recognises the form by the first string
// of the file; storing chooses it by the application options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/mfc.h"

class CArchive;
class DocumentHost;
class SubModuleLink;
class TestItems;

// The first string of a binary report file.
inline constexpr char kReportFileHeader[] = "HVT Varex Meas___Report File";
// The name of the record that follows the steps of a binary report whose
// steps have failure notes. It is shaped like a step (name, a block of the
// notes, an empty block), so a reader that does not know it meets an item
// it cannot find after the last step, and every step before it is read.
inline constexpr char kFailureNotesRecord[] = "Telvano Failure Notes";

class CTelvanoDoc {
public:
    explicit CTelvanoDoc(DocumentHost& host) : m_host(host) {}
    ~CTelvanoDoc();
    CTelvanoDoc(const CTelvanoDoc&) = delete;
    CTelvanoDoc& operator=(const CTelvanoDoc&) = delete;

    // Writes the report into a storing archive, or reads it from a loading
    // one into the emptied document.
    void Serialize(CArchive& ar);
    // Frees every block and empties the arrays.
    void DeleteContents();
    // A new, empty document.
    BOOL OnNewDocument();

    // The framework's file commands: open empties the document and reads the
    // file; save writes the report and replaces the file as a whole, so a
    // failed save leaves the old file intact. Both say why they failed with
    // a message box and return FALSE. A file that cannot be opened (a
    // folder among them), whose first record cannot be read (no report at
    // all), or whose reading fails on the way in any other manner, fails to
    // open: the report shown before stays as it was.
    BOOL OnOpenDocument(const char* path);
    BOOL OnSaveDocument(const char* path);
    // The save without a message box: false with the reason (the system's
    // words) for the caller to tell. A failed save leaves the folder the
    // report dialogs open in as it was.
    bool SaveDocument(const char* path, std::string& reason);

    // What the last loading found: nothing to show (its open failed): a
    // file that is no report at all, one cut or damaged inside its first
    // record, or one whose first item no plug-in gave; a report read to its
    // end; or one whose reading stopped before the end (the view holds less
    // than the file; the operator has been told).
    enum class LoadOutcome { NotAReport, Complete, Incomplete };
    LoadOutcome LastLoadOutcome() const { return m_loadOutcome; }

    // A report that the end of its run left unwritten: nothing of it was
    // saved where the run's output meant to keep it (reportFile, the report
    // file it was to be). It stays marked until it is saved, replaced by
    // another, or given up by the operator (ClearUnwritten).
    void MarkUnwritten(const CString& reportFile);
    void ClearUnwritten();
    bool IsUnwritten() const { return m_bUnwritten; }
    const CString& UnwrittenFile() const { return m_strUnwrittenFile; }

    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }

    int GetStepCount() const { return m_ItemNames.GetSize(); }
    // The test-item name of each step. They change only through the
    // document's own functions, and every change is counted.
    const CStringArray& ItemNames() const { return m_ItemNames; }
    // The count of changes of the names so far: whoever keeps what it made
    // of a name (the sequencer, the item it looked up) sees by it, without
    // comparing the name again, whether the name may have changed since.
    uint64_t NamesGeneration() const { return m_namesGeneration; }
    // Appends one step; the document takes both blocks.
    void AddStep(const CString& name, void* param, size_t paramSize, void* meas, size_t measSize);
    // Appends the name of a step alone; run start adds its blocks after.
    void AddItemName(const CString& name);
    // Appends a block to m_ItemParams / m_ItemMeasData with its size.
    void AddParamBlock(void* block, size_t size);
    void AddMeasBlock(void* block, size_t size);
    size_t ParamBlockSize(int index) const { return m_ItemParamSizes.GetAt(index); }
    size_t MeasBlockSize(int index) const { return m_ItemMeasSizes.GetAt(index); }

    // The failure note of a step: why the step failed where the item's own
    // lines cannot say so (its refusal's message, a reply that never came,
    // the reason of a verdict without a value). The report shows it after
    // the item's own lines (as a failed line, or as the reason of the row
    // it stands under: CTelvanoApp::ShowFailureNote), and the report file
    // keeps it. Empty for a step without one.
    const CString& FailureNote(int step) const;
    // A step keeps the first note it is given (the cause); line ends and
    // other control characters become blanks, so the note is one line.
    void SetFailureNote(int step, const CString& note);
    void ClearFailureNote(int step) { m_failureNotes.erase(step); }

    CPtrArray m_ItemParams;     // parameter block of each step
    CPtrArray m_ItemMeasData;   // measurement block of each step

private:
    // Shows the table's text for a file: %s the path, then detail's %s;
    // note follows the text.
    static void TellAboutFile(UINT text, const char* path, const char* detail = "", const CString& note = CString());
    // Exchanges the report (steps, blocks, notes, unwritten mark) with
    // another document's.
    void SwapContents(CTelvanoDoc& other);
    void StoreBinary(CArchive& ar);
    void StoreFailureNotes(CArchive& ar) const;
    // Takes the notes of the record's block; loaded[i] is the step that the
    // file's step i became (-1: left out).
    void LoadFailureNotes(const void* block, size_t size, const std::vector<int>& loaded);
    void StoreXml(CArchive& ar);
    void LoadBinary(CArchive& ar);
    void LoadXml(CArchive& ar);
    // The stored block of size stored adapted to the item's current size:
    // grown with zero bytes at its end, or null (and freed) when the current
    // size is smaller. Sets allocFailed when the grown block cannot be made.
    static void* AdaptBlock(void* block, uint32_t stored, int64_t current, size_t& size, bool& allocFailed);

    DocumentHost& m_host;
    CStringArray m_ItemNames;
    uint64_t m_namesGeneration = 0;
    CDWordArray m_ItemParamSizes;
    CDWordArray m_ItemMeasSizes;
    CString m_strTitle;
    std::map<int, CString> m_failureNotes;
    LoadOutcome m_loadOutcome = LoadOutcome::NotAReport;
    bool m_bUnwritten = false;
    CString m_strUnwrittenFile;
    // Where the last loading stopped before the end of the file and why:
    // the record (from 1) it could not take, for an item no plug-in gave
    // with the item's name.
    struct LoadStop {
        enum class Reason { Damaged, UnknownItem, NoMemory };
        Reason reason = Reason::Damaged;
        int record = 0;
        CString item;
    };
    LoadStop m_loadStop;
    bool StoppedAtUnknownItem() const { return m_loadStop.reason == LoadStop::Reason::UnknownItem; }
    // The words on it that follow the message that the report could not be
    // loaded completely (file: the report file as opened).
    CString LoadStopText(const CString& file) const;
};
