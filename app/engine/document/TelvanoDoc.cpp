#include "app/engine/document/TelvanoDoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/files/Archive.h"
#include "app/engine/document/ReportOpenFault.h"
#include "app/engine/document/ReportStrings.h"
#include "app/engine/document/DocumentHost.h"
#include "app/engine/plugins/PluginRegistry.h"
#include "app/engine/files/XmlLines.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/strtable.h"
#include "platform/wholefile.h"

namespace {

// A zero-filled block; malloc(0) may give null, so an empty block is one byte.
void* AllocZeroed(size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (block) std::memset(block, 0, size ? size : 1);
    return block;
}

// Lines end at a line feed, which is not kept; a last line without one
// still counts.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The folder part of a path ("\" as the program spells paths, "/" as the
// system does); a report in the root folder lies in "/".
CString FolderOf(const CString& path) { return CString(platform::SplitPath(path.str()).folder.c_str()); }

// Frees the blocks the pointers hold when it goes: a record whose reading
// ends before its blocks joined the report (damage, an item's code that
// throws) leaves none behind. A block given away is taken out of its pointer.
class FreedAtEnd {
public:
    FreedAtEnd(std::initializer_list<void**> blocks) : m_blocks(blocks) {}
    ~FreedAtEnd() {
        for (void** block : m_blocks) std::free(*block);
    }
    FreedAtEnd(const FreedAtEnd&) = delete;
    FreedAtEnd& operator=(const FreedAtEnd&) = delete;

private:
    std::vector<void**> m_blocks;
};

// The element of an XML report step that holds its failure note, after the
// step's measured values. Its text is escaped, so a note's "<" or "&" cannot
// end the element or the line.
constexpr char kFailureNoteTag[] = "failure_note";
// Reports of one build held some notes in this element instead; they are
// notes like any other. Every note is written as failure_note, the one
// element earlier releases read (they pass over an element they do not
// know, and would show the report without the note).
constexpr char kFailureReasonTag[] = "failure_reason";

// Reports of that build also set this bit in the step number of the same
// notes in the binary record; the number is the step's without it. The
// record is written as it always was, with the step's number alone:
// earlier releases leave out a note whose number names no step.
constexpr uint32_t kFlaggedStepBit = 0x80000000u;

}  // namespace

CTelvanoDoc::~CTelvanoDoc() { DeleteContents(); }

void CTelvanoDoc::DeleteContents() {
    for (void* block : m_ItemMeasData) std::free(block);
    m_ItemMeasData.RemoveAll();
    m_ItemMeasSizes.RemoveAll();
    for (void* block : m_ItemParams) std::free(block);
    m_ItemParams.RemoveAll();
    m_ItemParamSizes.RemoveAll();
    m_ItemNames.RemoveAll();
    m_failureNotes.clear();
    ++m_namesGeneration;
    ClearUnwritten();
}

void CTelvanoDoc::MarkUnwritten(const CString& reportFile) {
    m_bUnwritten = true;
    m_strUnwrittenFile = reportFile;
}

void CTelvanoDoc::ClearUnwritten() {
    m_bUnwritten = false;
    m_strUnwrittenFile.Empty();
}

const CString& CTelvanoDoc::FailureNote(int step) const {
    static const CString kNone;
    const auto found = m_failureNotes.find(step);
    return found == m_failureNotes.end() ? kNone : found->second;
}

void CTelvanoDoc::SetFailureNote(int step, const CString& note) {
    if (step < 0 || note.IsEmpty() || m_failureNotes.count(step)) return;
    std::string line = note.str();
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    m_failureNotes.emplace(step, CString(line));
}

BOOL CTelvanoDoc::OnNewDocument() {
    DeleteContents();
    m_strTitle.Empty();
    return TRUE;
}

void CTelvanoDoc::AddStep(const CString& name, void* param, size_t paramSize, void* meas, size_t measSize) {
    AddItemName(name);
    AddParamBlock(param, paramSize);
    AddMeasBlock(meas, measSize);
}

void CTelvanoDoc::AddItemName(const CString& name) {
    m_ItemNames.Add(name);
    ++m_namesGeneration;
}

void CTelvanoDoc::AddParamBlock(void* block, size_t size) {
    m_ItemParams.Add(block);
    m_ItemParamSizes.Add(static_cast<DWORD>(size));
}

void CTelvanoDoc::AddMeasBlock(void* block, size_t size) {
    m_ItemMeasData.Add(block);
    m_ItemMeasSizes.Add(static_cast<DWORD>(size));
}

BOOL CTelvanoDoc::OnOpenDocument(const char* path) {
    const reportfile::OpenFault fault = reportfile::FaultOf(path);
    if (fault.kind != reportfile::OpenFault::Kind::None) {
        platform::MessageBox(reportfile::Message(path, fault).str());
        return FALSE;
    }
    const std::string native = platform::ResolvePath(path);
    std::string content;
    if (!platform::ReadWholeFile(native, content)) {
        TellAboutFile(docstr::IDS_REPORT_NOT_READ, path, std::strerror(errno));
        return FALSE;
    }
    // The report shown stays aside while the file is read: a file whose
    // first record cannot be read (no report file at all, or one damaged
    // from its start) gives nothing, and the report shown before stays, with
    // the folder the report dialogs open in and the view's layout. So does
    // a file whose reader failed on the way, whatever the failure: it never
    // ends the program.
    AppSettings& settings = m_host.Settings();
    char folder[sizeof settings.m_szLastReportDirectory];
    std::memcpy(folder, settings.m_szLastReportDirectory, sizeof folder);
    const BYTE viewResetPending = settings.m_bViewResetPending;
    CTelvanoDoc shown(m_host);
    SwapContents(shown);
    bool failed = true;
    std::string failure = platform::AppString(docstr::IDS_REPORT_READ_UNKNOWN_ERROR).str();
    try {
        CArchive ar(CArchive::load, path, std::move(content));
        Serialize(ar);
        failed = false;
    } catch (const std::exception& error) {
        if (*error.what()) failure = error.what();
    } catch (...) {
        // An error its reader did not name keeps the words for one.
    }
    if (!failed && m_loadOutcome != LoadOutcome::NotAReport) return TRUE;
    m_loadOutcome = LoadOutcome::NotAReport;
    DeleteContents();
    SwapContents(shown);
    std::memcpy(settings.m_szLastReportDirectory, folder, sizeof folder);
    settings.m_bViewResetPending = viewResetPending;
    if (failed)
        TellAboutFile(docstr::IDS_REPORT_NOT_READ, path, failure.c_str());
    else if (StoppedAtUnknownItem())
        TellAboutFile(docstr::IDS_REPORT_FIRST_ITEM_UNKNOWN, path, m_loadStop.item.c_str(),
                      m_host.Registry().SkippedPluginsText());
    else
        TellAboutFile(docstr::IDS_REPORT_NOT_LOADED, path);
    return FALSE;
}

void CTelvanoDoc::TellAboutFile(UINT text, const char* path, const char* detail, const CString& note) {
    CString said;
    said.Format(platform::AppString(text).c_str(), path, detail);
    platform::MessageBox((said + note).str());
}

void CTelvanoDoc::SwapContents(CTelvanoDoc& other) {
    std::swap(m_ItemNames, other.m_ItemNames);
    std::swap(m_ItemParams, other.m_ItemParams);
    std::swap(m_ItemParamSizes, other.m_ItemParamSizes);
    std::swap(m_ItemMeasData, other.m_ItemMeasData);
    std::swap(m_ItemMeasSizes, other.m_ItemMeasSizes);
    std::swap(m_failureNotes, other.m_failureNotes);
    std::swap(m_bUnwritten, other.m_bUnwritten);
    std::swap(m_strUnwrittenFile, other.m_strUnwrittenFile);
    ++m_namesGeneration;
    ++other.m_namesGeneration;
}

BOOL CTelvanoDoc::OnSaveDocument(const char* path) {
    std::string error;
    if (!SaveDocument(path, error)) {
        TellAboutFile(docstr::IDS_REPORT_NOT_SAVED_AS, path, error.c_str());
        return FALSE;
    }
    return TRUE;
}

bool CTelvanoDoc::SaveDocument(const char* path, std::string& reason) {
    AppSettings& settings = m_host.Settings();
    char folder[sizeof settings.m_szLastReportDirectory];
    std::memcpy(folder, settings.m_szLastReportDirectory, sizeof folder);
    CArchive ar(CArchive::store, path);
    Serialize(ar);
    if (platform::WriteFileAtomic(path, ar.Content(), &reason)) {
        ClearUnwritten();
        return true;
    }
    std::memcpy(settings.m_szLastReportDirectory, folder, sizeof folder);
    return false;
}

void CTelvanoDoc::Serialize(CArchive& ar) {
    AppSettings& settings = m_host.Settings();
    // Stored with "/": the file dialogs open in it. A folder longer than the
    // settings keep leaves the one before (cut, it would be another).
    pathfield::Take(settings.m_szLastReportDirectory, platform::WithSlashes(FolderOf(ar.GetFilePath()).str()));

    if (ar.IsStoring()) {
        if (settings.m_dwOptions & OPT_XML_FILES)
            StoreXml(ar);
        else
            StoreBinary(ar);
        return;
    }

    m_loadOutcome = LoadOutcome::NotAReport;
    m_loadStop = LoadStop{};
    CString first;
    if (!ar.ReadString(first)) return;
    const bool binary = first == kReportFileHeader;
    ar.SeekToBegin();
    const int stepsBefore = GetStepCount();
    if (binary)
        LoadBinary(ar);
    else
        LoadXml(ar);
    // Reading that stopped inside the first record gave nothing to show: a
    // report cut there is no more a report than a file of another form.
    if (m_loadOutcome == LoadOutcome::Incomplete && GetStepCount() == stepsBefore)
        m_loadOutcome = LoadOutcome::NotAReport;
    // Reading that stopped before the end of the file for any reason (a cut,
    // an unknown item, a bad size, a damaged element) leaves the view with
    // less than the file holds: the operator is told, as when the arrays of
    // an XML report differed, and reads which file it was, where reading
    // stopped and why. An unknown item may be one of a plug-in left out:
    // those are named.
    if (m_loadOutcome == LoadOutcome::Incomplete) {
        CString text = platform::AppString(docstr::IDS_REPORT_INCOMPLETE) + "\n" + LoadStopText(ar.GetFilePath());
        if (StoppedAtUnknownItem()) text += m_host.Registry().SkippedPluginsText();
        platform::MessageBox(text.str());
    }
}

CString CTelvanoDoc::LoadStopText(const CString& file) const {
    CString why;
    switch (m_loadStop.reason) {
        case LoadStop::Reason::Damaged: why = platform::AppString(docstr::IDS_REPORT_REASON_DAMAGED); break;
        case LoadStop::Reason::UnknownItem:
            why.Format(platform::AppString(docstr::IDS_REPORT_REASON_UNKNOWN_ITEM).c_str(), m_loadStop.item.c_str());
            break;
        case LoadStop::Reason::NoMemory: why = platform::AppString(docstr::IDS_REPORT_REASON_NO_MEMORY); break;
    }
    CString text;
    text.Format(platform::AppString(docstr::IDS_REPORT_STOPPED_AT).c_str(), file.c_str(), m_loadStop.record,
                why.c_str());
    return text;
}

void CTelvanoDoc::StoreBinary(CArchive& ar) {
    ar.WriteString(kReportFileHeader);
    for (int i = 0; i < GetStepCount(); ++i) {
        const CString& name = m_ItemNames[i];
        const uint32_t paramSize = static_cast<uint32_t>(ParamBlockSize(i));
        const uint32_t measSize = static_cast<uint32_t>(MeasBlockSize(i));
        ar.WriteInt32(static_cast<uint32_t>(name.GetLength()));
        ar.WriteString(name);
        ar.WriteInt32(paramSize);
        ar.Write(m_ItemParams[i], paramSize);
        ar.WriteInt32(measSize);
        ar.Write(m_ItemMeasData[i], measSize);
    }
    StoreFailureNotes(ar);
}

// A report without failure notes is stored as it always was.
void CTelvanoDoc::StoreFailureNotes(CArchive& ar) const {
    CArchive notes(CArchive::store, CString());
    for (const auto& [step, note] : m_failureNotes) {
        if (step >= GetStepCount()) continue;
        notes.WriteInt32(static_cast<uint32_t>(step));
        notes.WriteString(note);
    }
    if (notes.Content().empty()) return;
    const CString name(kFailureNotesRecord);
    ar.WriteInt32(static_cast<uint32_t>(name.GetLength()));
    ar.WriteString(name);
    ar.WriteInt32(static_cast<uint32_t>(notes.Content().size()));
    ar.Write(notes.Content().data(), notes.Content().size());
    ar.WriteInt32(0);
}

void CTelvanoDoc::LoadFailureNotes(const void* block, size_t size, const std::vector<int>& loaded) {
    CArchive notes(CArchive::load, CString(), std::string(static_cast<const char*>(block), size));
    uint32_t step = 0;
    CString note;
    while (notes.Remaining() > 0 && notes.ReadInt32(step) && notes.ReadString(note)) {
        step &= ~kFlaggedStepBit;
        if (step < loaded.size() && loaded[step] >= 0) SetFailureNote(loaded[step], note);
    }
}

void CTelvanoDoc::StoreXml(CArchive& ar) {
    SubModuleLink* link = m_host.Link();
    XmlLineWriter xml;
    auto writeStore = [&]() {
        for (int k = 0; k < link->m_saParamKeys.GetSize() && k < link->m_saParamValues.GetSize(); ++k)
            xml.Element(link->m_saParamKeys[k].str(), link->m_saParamValues[k].str());
    };

    xml.Line(kXmlDeclaration);
    xml.Line("<root>");
    xml.Element("header", kXmlReportHeaderText);
    xml.Line("<data>");
    for (int i = 0; i < GetStepCount(); ++i) {
        // A step of an item that is no longer registered keeps its place and
        // name; its values cannot be written without the item.
        TestItems* item = m_host.FindItem(m_ItemNames[i]);
        link->m_saParamKeys.RemoveAll();
        link->m_saParamValues.RemoveAll();
        if (item) item->SaveParameter(link, m_ItemParams[i]);
        xml.Line("<test_item>");
        xml.Element("number", std::to_string(i));
        xml.TextElement("ident", m_ItemNames[i].str());
        xml.Line("<parameter>");
        writeStore();
        xml.Line("</parameter>");
        link->m_saParamKeys.RemoveAll();
        link->m_saParamValues.RemoveAll();
        if (item) item->SaveMeasdata(link, m_ItemParams[i], m_ItemMeasData[i]);
        xml.Line("<measvalues>");
        writeStore();
        xml.Line("</measvalues>");
        const CString& note = FailureNote(i);
        if (!note.IsEmpty()) xml.TextElement(kFailureNoteTag, note.str());
        xml.Line("</test_item>");
    }
    xml.Line("</data>");
    xml.Line("</root>");
    ar.Write(xml.Text().data(), xml.Text().size());
}

void* CTelvanoDoc::AdaptBlock(void* block, uint32_t stored, int64_t current, size_t& size, bool& allocFailed) {
    size = stored;
    if (current == static_cast<int64_t>(stored)) return block;
    if (current < static_cast<int64_t>(stored)) {
        std::free(block);
        return nullptr;
    }
    void* grown = AllocZeroed(static_cast<size_t>(current));
    if (!grown) {
        std::free(block);
        allocFailed = true;
        return nullptr;
    }
    std::memcpy(grown, block, stored);
    std::free(block);
    size = static_cast<size_t>(current);
    return grown;
}

void CTelvanoDoc::LoadBinary(CArchive& ar) {
    CString header;
    if (!ar.ReadString(header) || header != kReportFileHeader) return;
    m_loadOutcome = LoadOutcome::Complete;
    int record = 0;   // the file's record being read, from 1
    auto stoppedShort = [&](LoadStop::Reason reason) {
        m_loadOutcome = LoadOutcome::Incomplete;
        m_loadStop.reason = reason;
        m_loadStop.record = record;
        m_host.Settings().m_bViewResetPending = 1;
    };

    // Reads one stored block; sizes are checked against what is left of the
    // file before anything is allocated, so a damaged size ends the loading
    // like the end of the file.
    auto readBlock = [&](uint32_t& size, void*& block, bool& allocFailed) {
        if (!ar.ReadInt32(size) || size > ar.Remaining()) return false;
        block = std::malloc(size ? size : 1);
        if (!block) {
            allocFailed = true;
            return false;
        }
        ar.Read(block, size);
        return true;
    };

    // The step each of the file's steps became (-1: left out), for the
    // failure notes, which name the file's steps.
    std::vector<int> loaded;
    for (;;) {
        uint32_t storedNameLength = 0;
        CString name;
        if (ar.Remaining() == 0) break;  // the end of the file
        ++record;
        if (!ar.ReadInt32(storedNameLength) || !ar.ReadString(name)) {
            stoppedShort(LoadStop::Reason::Damaged);
            return;
        }

        bool allocFailed = false;
        uint32_t paramStored = 0;
        uint32_t measStored = 0;
        void* param = nullptr;
        void* meas = nullptr;
        const FreedAtEnd held{&param, &meas};
        if (!readBlock(paramStored, param, allocFailed) || !readBlock(measStored, meas, allocFailed)) {
            if (allocFailed) {
                platform::AppMessageBox(docstr::IDS_ALLOCATION_ERROR);
                return;
            }
            stoppedShort(LoadStop::Reason::Damaged);
            return;
        }

        if (name == kFailureNotesRecord) {
            LoadFailureNotes(param, paramStored, loaded);
            continue;
        }
        TestItems* item = m_host.FindItem(name);
        if (!item) {
            stoppedShort(LoadStop::Reason::UnknownItem);
            m_loadStop.item = name;
            return;
        }

        loaded.push_back(-1);
        size_t paramSize = 0;
        param = AdaptBlock(param, paramStored, item->GetInitParamSize(), paramSize, allocFailed);
        if (!param) {
            if (allocFailed) {
                platform::AppMessageBox(docstr::IDS_ALLOCATION_ERROR);
                return;
            }
            continue;
        }
        size_t measSize = 0;
        meas = AdaptBlock(meas, measStored, item->GetMeasDataSize(param), measSize, allocFailed);
        if (!meas) {
            if (allocFailed) {
                platform::AppMessageBox(docstr::IDS_ALLOCATION_ERROR);
                return;
            }
            continue;
        }
        AddStep(name, std::exchange(param, nullptr), paramSize, std::exchange(meas, nullptr), measSize);
        loaded.back() = GetStepCount() - 1;
    }
    m_host.Settings().m_bViewResetPending = 1;
}

void CTelvanoDoc::LoadXml(CArchive& ar) {
    SubModuleLink* link = m_host.Link();
    link->m_bUseDefaults = 1;
    const std::vector<std::string> lines = SplitLines(ar.Rest());
    if (lines.empty() || lines[0].find("<?xml") == std::string::npos) return;

    auto emptyStore = [&]() {
        link->m_saParamKeys.RemoveAll();
        link->m_saParamValues.RemoveAll();
    };

    // The step being read. Name and blocks join the arrays together when its
    // parameter group is complete, so the three arrays never differ in length
    // and a name never pairs with another step's blocks.
    struct PendingStep {
        CString name;
        TestItems* item = nullptr;
        void* param = nullptr;
        size_t paramSize = 0;
    } pending;
    // The step of the current test_item element once it joined the arrays:
    // its measured values are read into its measurement block.
    int currentStep = -1;
    TestItems* currentItem = nullptr;
    const FreedAtEnd held{&pending.param};
    auto dropPending = [&]() {
        const bool had = pending.param != nullptr;
        std::free(pending.param);
        pending = PendingStep();
        return had;
    };

    std::vector<CString> open;
    bool accepted = false;
    bool mismatched = false;
    bool stopped = false;   // an unknown item or a failed allocation
    bool rootClosed = false;
    int itemsClosed = 0;    // test_item elements read to their end
    for (size_t i = 1; i < lines.size() && !rootClosed; ++i) {
        CString tag;
        CString value;
        BYTE complete = 0;
        if (!SplitXmlLine(tag, value, lines[i], complete)) continue;
        bool stop = false;
        if (!complete) {
            if (!tag.IsEmpty() && tag[0] == '/') {
                if (open.empty() || tag.Find(open.back()) < 0) {
                    mismatched = true;
                    break;
                }
                if (open.size() == 4 && open[3] == "parameter" && pending.param) {
                    pending.item->LoadParameter(link, pending.param);
                    const LONG measSize = pending.item->GetMeasDataSize(pending.param);
                    void* meas = measSize >= 0 ? AllocZeroed(static_cast<size_t>(measSize)) : nullptr;
                    if (!meas) {
                        platform::AppMessageBox(docstr::IDS_ALLOCATION_ERROR);
                        m_loadStop.reason = LoadStop::Reason::NoMemory;
                        stop = true;
                    } else {
                        AddStep(pending.name, pending.param, pending.paramSize, meas, static_cast<size_t>(measSize));
                        currentStep = GetStepCount() - 1;
                        currentItem = pending.item;
                        pending = PendingStep();
                        emptyStore();
                    }
                } else if (open.size() == 4 && open[3] == "measvalues" && currentStep >= 0) {
                    currentItem->LoadMeasdata(link, m_ItemParams[currentStep], m_ItemMeasData[currentStep]);
                }
                if (stop) {
                    stopped = true;
                    break;
                }
                if (open.size() == 3 && open[2] == "test_item") ++itemsClosed;
                open.pop_back();
                rootClosed = open.empty();
            } else {
                open.push_back(tag);
            }
        }

        if (open.size() == 1 && open[0] == "root" && tag == "header") {
            if (value == kXmlReportHeaderText) {
                accepted = true;
                m_loadOutcome = LoadOutcome::Complete;
            }
        } else if (open.size() == 3 && open[2] == "test_item" && tag == "ident" && accepted) {
            dropPending();
            currentStep = -1;
            currentItem = nullptr;
            const CString name = XmlText(value);
            TestItems* item = m_host.FindItem(name);
            if (!item) {
                stopped = true;
                m_loadStop.reason = LoadStop::Reason::UnknownItem;
                m_loadStop.item = name;
                break;
            }
            const LONG size = item->GetInitParamSize();
            void* block = size >= 0 ? AllocZeroed(static_cast<size_t>(size)) : nullptr;
            if (!block) {
                platform::AppMessageBox(docstr::IDS_ALLOCATION_ERROR);
                m_loadStop.reason = LoadStop::Reason::NoMemory;
                stopped = true;
                break;
            }
            pending.param = block;
            item->LoadDefaults(block);
            pending.name = name;
            pending.item = item;
            pending.paramSize = static_cast<size_t>(size);
            emptyStore();
        } else if (open.size() == 3 && open[2] == "test_item" && (tag == kFailureNoteTag || tag == kFailureReasonTag) &&
                   currentStep >= 0) {
            SetFailureNote(currentStep, XmlText(value));
        } else if (open.size() == 4 && (open[3] == "parameter" || open[3] == "measvalues") && accepted &&
                   !value.IsEmpty()) {
            link->m_saParamKeys.Add(XmlStoreTag(tag));
            link->m_saParamValues.Add(value);
        }
    }

    // A step whose parameter group never ended is a step the arrays could not
    // hold completely: the report stays without it.
    const bool incomplete = dropPending();
    // A report that stopped short of its closing root element holds less
    // than the file, or the file itself was cut: at the first test item not
    // read to its end (damaged or cut, unless it stopped for another reason).
    if (accepted && (mismatched || stopped || incomplete || !rootClosed)) {
        m_loadOutcome = LoadOutcome::Incomplete;
        m_loadStop.record = itemsClosed + 1;
    }
    if (mismatched) return;
    m_host.Settings().m_bViewResetPending = 1;
}
