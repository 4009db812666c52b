// The loaded sequence and its files: sequence files (.SEQ) and the
// configuration Telvano.cfg, each in the binary form (a fixed header and one
// record per step) or in the line-per-element XML form. Reading recognises
// the form by the header; writing chooses it by the application options.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/engine/run/RunStrings.h"
#include "app/engine/app/SequenceDamage.h"
#include "app/engine/files/SequenceFileStrings.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/engine/files/FailedLoadingPrompt.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/files/XmlLines.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/strtable.h"
#include "platform/wholefile.h"

namespace {

// The 28 header characters and their terminating zero.
constexpr char kBinaryHeader[] = "HVT Varex Configuration File";
constexpr size_t kBinaryHeaderSize = sizeof(kBinaryHeader);
static_assert(kBinaryHeaderSize == 29);
constexpr uint32_t kMaxStoredNameLength = 160;
// Records left out that the list of deleted items names one by one; the
// rest are counted.
constexpr int kMaxListedRecords = 100;

constexpr char kXmlHeaderText[] = "Halvertusk Telvano Configuration XML File";
constexpr int kMaxXmlNameLength = 159;

constexpr char kChangedItemsHeading[] = "Deleted and modified items in sequence!";
constexpr char kConfigFileName[] = "Telvano.cfg";

CString Text(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// The number and the bytes of it that were there: 4 when it was read whole.
int ReadInt32(std::istream& in, uint32_t& value) {
    unsigned char bytes[4];
    in.read(reinterpret_cast<char*>(bytes), 4);
    if (in.gcount() != 4) return static_cast<int>(in.gcount());
    value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return 4;
}

CString UnknownItem(const CString& name) {
    CString reason;
    reason.Format(Text(seqstr::IDS_REASON_UNKNOWN_ITEM).c_str(), name.c_str());
    return reason;
}

CString DamagedEntry(int record) {
    CString entry;
    entry.Format(Text(seqstr::IDS_DAMAGED_RECORD_ENTRY).c_str(), record);
    return entry;
}

// A stored name that no test item can have: empty, or holding a control
// character (a zero byte included). Reading stops at such a record as at any
// other damage, so a tail of zeros or of other bytes is never taken for a
// long row of records.
bool CanBeItemName(const char* name, uint32_t length) {
    if (length == 0) return false;
    for (uint32_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(name[i]) < 0x20) return false;
    return true;
}

void AppendInt32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A name that several files fit, differing from it in case only: the
// message names them.
CString AmbiguousName(const platform::NamedFile& named) {
    CString files;
    for (const std::string& one : named.several) files += CString("\n") + one.c_str();
    CString text;
    text.Format(Text(seqstr::IDS_SEQUENCE_NAME_AMBIGUOUS).c_str(), named.path.c_str(), files.c_str());
    return text;
}

// What a save that wrote nothing leaves: the sequence as it was, said to be
// marked as changed only where it is (a part saved as a list of its own
// leaves the mark as it was, and is not the sequence it speaks of).
CString NotSavedNote(bool ownList, const AppSettings& settings) {
    return Text(!ownList && settings.m_bLastSequenceDirty == 1 ? seqstr::IDS_SEQUENCE_STAYS_CHANGED
                                                               : seqstr::IDS_SEQUENCE_STAYS);
}

bool IsSelected(const std::vector<int>* selection, int step) {
    if (!selection) return true;
    for (int index : *selection)
        if (index == step) return true;
    return false;
}

}  // namespace

CString CTelvanoApp::SequenceFilePath(const char* path) const {
    return path ? CString(path) : AppFilePath(kConfigFileName);
}

bool CTelvanoApp::XmlFilesChosen() const { return (m_pSettings->m_dwOptions & OPT_XML_FILES) != 0; }

void CTelvanoApp::FreeSequence() {
    for (void* block : m_SequenceParams) free(block);
    m_SequenceParams.RemoveAll();
    m_SequenceNames.RemoveAll();
}

void CTelvanoApp::SequenceChanged() { m_strPartlyLoadedFile.clear(); }

void CTelvanoApp::StopLoading(int record, const CString& reason, const CString& entry) {
    m_loadStop.record = record;
    m_loadStop.reason = reason;
    ListUnloaded(entry);
}

void CTelvanoApp::StopAtUnknownItem(int record, const CString& name) {
    StopLoading(record, UnknownItem(name), name);
    m_loadStop.unknownItem = true;
}

CString CTelvanoApp::StopNote() const { return m_loadStop.unknownItem ? m_Registry.SkippedPluginsText() : CString(); }

void CTelvanoApp::ListUnloaded(const CString& entry) {
    if (m_loadStop.listed < kMaxListedRecords) {
        m_loadStop.unloaded += entry + "\r\n";
        ++m_loadStop.listed;
    } else {
        ++m_loadStop.more;
    }
}

// The list of deleted items: the records dropped for their size, then those
// left out where reading stopped, the latter at most a hundred by name.
CString CTelvanoApp::UnloadedRecords() const {
    CString list = m_loadStop.unloaded;
    if (m_loadStop.more > 0) {
        CString more;
        more.Format(Text(seqstr::IDS_MORE_RECORDS_ENTRY).c_str(), m_loadStop.more);
        list += more + "\r\n";
    }
    return list;
}

bool CTelvanoApp::LoadSequence(const char* path, BYTE select) { return ReadSequenceFile(path, select, true); }

void CTelvanoApp::LoadConfiguration(bool tell) { ReadSequenceFile(nullptr, 0, tell); }

bool CTelvanoApp::ReadSequenceFile(const char* path, BYTE select, bool tell) {
    const CString file = SequenceFilePath(path);
    // A file named is the file of that name; several that differ from it
    // in case only, none of that name, are no choice the program makes: the
    // operator names the one meant, and the sequence loaded before stays.
    const platform::NamedFile named = path ? seqfiles::FindSequenceFile(file.str()) : platform::NamedFile{};
    if (!named.several.empty()) {
        platform::MessageBox((AmbiguousName(named) + "\n" + Text(seqstr::IDS_SEQUENCE_KEPT_BEFORE)).str());
        return false;
    }
    const std::string opened = path ? named.path : platform::ResolvePath(file.str());
    // The sequence loaded so far stays aside until the file has given steps:
    // a file that holds none leaves it loaded.
    CStringArray previousNames;
    CPtrArray previousParams;
    std::swap(m_SequenceNames, previousNames);
    std::swap(m_SequenceParams, previousParams);
    const std::string previousPartlyLoaded = m_strPartlyLoadedFile;
    if (!m_bOwnListFile) m_strPartlyLoadedFile.clear();
    m_loadStop = LoadStop{};

    // A folder named like a sequence file opens for reading as a file does:
    // it is not opened, and is named as what it is.
    const bool folder = platform::IsFolder(opened);
    std::ifstream in;
    if (!folder) in.open(opened, std::ios::binary);
    CString modified;
    CString deleted;
    char header[kBinaryHeaderSize];
    in.read(header, kBinaryHeaderSize);
    const std::streamsize headerBytes = in.gcount();
    // The file has the form of a sequence file: the binary header, or the
    // XML one. A file too short for any header has neither.
    bool sequenceForm = false;
    if (!in.is_open() || static_cast<size_t>(headerBytes) < kBinaryHeaderSize) {
    } else if (std::memcmp(header, kBinaryHeader, kBinaryHeaderSize) != 0) {
        in.clear();
        in.seekg(0);
        sequenceForm = LoadSequenceXml(in, select);
    } else {
        sequenceForm = true;
        ReadBinarySteps(in, modified, deleted);
    }
    seqfiles::FileRead read;
    read.steps = m_SequenceNames.GetSize();
    read.record = m_loadStop.record;
    read.reason = m_loadStop.reason;
    read.dropped = !deleted.IsEmpty();
    if (folder)
        read.damage = seqfiles::Damage::Folder;
    else if (!sequenceForm)
        // An empty file (or none) holds nothing: no test item.
        read.damage = headerBytes > 0 ? seqfiles::Damage::NoSequenceFile : seqfiles::Damage::NoTestItem;
    else if (read.record > 0)
        read.damage = m_loadStop.unknownItem ? seqfiles::Damage::UnknownItem : seqfiles::Damage::DamagedRecord;
    else if (read.steps == 0)
        read.damage = seqfiles::Damage::NoTestItem;
    const CString told = seqfiles::DamageMessage(opened, read, path != nullptr) + StopNote();

    // A named file that gave no step is no sequence to run: one that is not
    // there (a mistyped name) or cannot be opened, or one that holds none or
    // is damaged from its first record on. The one loaded before stays,
    // with its name in the settings, and so does Telvano.cfg at exit; the
    // main window is not told of the file.
    if (path && read.steps == 0) {
        FreeSequence();
        std::swap(m_SequenceNames, previousNames);
        std::swap(m_SequenceParams, previousParams);
        m_strPartlyLoadedFile = previousPartlyLoaded;
        if (!in.is_open() && !folder) {
            std::error_code error;
            const bool there = std::filesystem::exists(opened, error);
            CString text;
            text.Format(Text(there ? seqstr::IDS_SEQUENCE_NOT_OPENED : seqstr::IDS_SEQUENCE_MISSING).c_str(),
                        opened.c_str());
            platform::MessageBox(text.str());
        } else {
            platform::MessageBox(told.str());
        }
        return false;
    }
    for (void* block : previousParams) free(block);

    // Telvano.cfg that is missing or empty (a fresh start-up folder), or
    // holds the empty sequence of the last session, has nothing to tell.
    // One that holds something but gave no step (random bytes, another
    // program's file, a first record damaged, a folder) is named with what
    // is wrong, as any file read is; records left out are never dropped
    // without a word: the operator learns where reading stopped, and sees
    // them with the deleted items before saying whether the file is to be
    // written without them. A file that gave nothing offers no such write:
    // it would leave the file empty.
    const bool configUnread = !path && read.GaveNothing();
    if (tell && read.damage != seqfiles::Damage::None && (path || read.damage != seqfiles::Damage::NoTestItem))
        platform::MessageBox(told.str());
    deleted += UnloadedRecords();

    int answer = IDNO;
    if (tell && read.steps > 0 && (!modified.IsEmpty() || !deleted.IsEmpty()))
        answer = m_pFailedLoadingPrompt ? m_pFailedLoadingPrompt->Ask(kChangedItemsHeading, modified, deleted) : IDNO;
    // The save at exit leaves a file that was loaded in part, or gave
    // nothing, as it is until the sequence is changed.
    if (answer != IDYES && (!deleted.IsEmpty() || read.record > 0 || configUnread) && !m_bOwnListFile)
        m_strPartlyLoadedFile = opened;
    if (!m_bOwnListFile) {
        m_lastRead = read;
        m_strLastReadFile = opened;
    }

    // The file that gave steps is the last sequence now, by the name it
    // has: the settings name it as the sequence Telvano.cfg keeps at exit,
    // and the main window follows.
    if (path && !m_bOwnListFile) {
        lastseq::Record(*m_pSettings, opened);
        platform::SendToMainWindow(WM_TV_SEQUENCE_FILE_CHANGED, reinterpret_cast<WPARAM>(opened.c_str()), select);
    }
    in.close();

    if (answer == IDYES) SaveSequence(path ? opened.c_str() : nullptr, nullptr);
    return true;
}

bool CTelvanoApp::LoadedWhole(CString* why) const {
    if (why) *why = CString();
    // A file that gave no step at all (an empty one too) has said what is
    // wrong with it, or had nothing to say; what it means for the run is
    // said here, the same words for every such file.
    if (m_lastRead.steps == 0) {
        if (why) why->Format(Text(seqstr::IDS_AUTOSTART_NOTHING_LOADED).c_str(), m_strLastReadFile.c_str());
        return false;
    }
    if (!m_lastRead.InPart()) return true;
    // A sequence that stopped at an item no plug-in gave while plug-in
    // files were left out most likely misses one of theirs: the plug-in is
    // what is to be mended, not the file.
    const bool pluginLeftOut =
        m_lastRead.damage == seqfiles::Damage::UnknownItem && !m_Registry.m_SkippedPlugins.empty();
    if (why) {
        why->Format(Text(pluginLeftOut ? seqstr::IDS_AUTOSTART_PLUGIN_LEFT_OUT : seqstr::IDS_AUTOSTART_IN_PART).c_str(),
                    m_strLastReadFile.c_str());
        if (pluginLeftOut) *why += m_Registry.SkippedPluginsText();
    }
    return false;
}

namespace {

// The application's sequence and a list of its own change places for as
// long as the list is read or written through the sequence's functions.
class SwappedSequence {
public:
    SwappedSequence(CTelvanoApp& app, bool& ownList, CStringArray& names, CPtrArray& params)
        : m_app(app), m_ownList(ownList), m_names(names), m_params(params) {
        Swap();
        m_ownList = true;
    }
    ~SwappedSequence() {
        m_ownList = false;
        Swap();
    }
    SwappedSequence(const SwappedSequence&) = delete;
    SwappedSequence& operator=(const SwappedSequence&) = delete;

private:
    void Swap() {
        std::swap(m_app.m_SequenceNames, m_names);
        std::swap(m_app.m_SequenceParams, m_params);
    }
    CTelvanoApp& m_app;
    bool& m_ownList;
    CStringArray& m_names;
    CPtrArray& m_params;
};

}  // namespace

void CTelvanoApp::ReadSequenceList(const char* path, CStringArray& names, CPtrArray& params) {
    SwappedSequence swapped(*this, m_bOwnListFile, names, params);
    LoadSequence(path, 0);
}

void CTelvanoApp::SaveSequenceSelection(const char* path, const std::vector<int>& selection) {
    m_bOwnListFile = true;
    SaveSequence(path, &selection);
    m_bOwnListFile = false;
}

void CTelvanoApp::ReadBinarySteps(std::istream& in, CString& modified, CString& deleted) {
    const std::streamoff start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(start);

    const CString damaged = Text(seqstr::IDS_REASON_DAMAGED);
    for (int record = 1;; ++record) {
        uint32_t nameLength = 0;
        const int lengthBytes = ReadInt32(in, nameLength);
        if (lengthBytes == 0) break;  // the end of the file
        if (lengthBytes < 4 || nameLength > kMaxStoredNameLength) {
            StopLoading(record, damaged, DamagedEntry(record));
            break;
        }
        char name[kMaxStoredNameLength + 1] = {};
        in.read(name, nameLength);
        uint32_t storedSize = 0;
        // A size beyond the rest of the file cannot be read in full: the
        // record is truncated, whatever the size field claims.
        if (static_cast<uint32_t>(in.gcount()) != nameLength || !CanBeItemName(name, nameLength) ||
            ReadInt32(in, storedSize) != 4 ||
            static_cast<int64_t>(storedSize) > fileSize - static_cast<int64_t>(in.tellg())) {
            StopLoading(record, damaged, DamagedEntry(record));
            break;
        }

        TestItems* item = FindTestItem(name);
        if (!item) {
            StopAtUnknownItem(record, name);
            ListFollowingRecords(in, fileSize, storedSize, record);
            break;
        }
        const LONG currentSize = item->GetInitParamSize();
        const bool changed = static_cast<int64_t>(currentSize) != static_cast<int64_t>(storedSize);

        void* block = malloc(storedSize ? storedSize : 1);
        if (!block) {
            platform::AppMessageBox(runstr::IDS_ALLOCATION_ERROR);
            break;
        }
        in.read(static_cast<char*>(block), storedSize);
        if (static_cast<uint32_t>(in.gcount()) != storedSize) {
            free(block);
            StopLoading(record, damaged, DamagedEntry(record));
            break;
        }

        if (changed && static_cast<int64_t>(currentSize) < static_cast<int64_t>(storedSize)) {
            free(block);
            deleted += name;
            deleted += "\r\n";
            continue;
        }
        if (changed) {
            // Fields appended to a newer block get their defaults; the stored
            // ones keep their values.
            void* grown = malloc(static_cast<size_t>(currentSize));
            if (!grown) {
                free(block);
                platform::AppMessageBox(runstr::IDS_ALLOCATION_ERROR);
                break;
            }
            std::memset(grown, 0, static_cast<size_t>(currentSize));
            item->LoadDefaults(grown);
            std::memcpy(grown, block, storedSize);
            free(block);
            block = grown;
            modified += name;
            modified += "\r\n";
        }
        m_SequenceNames.Add(name);
        m_SequenceParams.Add(block);
    }
}

// The records after the given one (whose block of skip bytes comes next),
// up to the end of the file or the first record that cannot be an item,
// which is listed as damaged.
void CTelvanoApp::ListFollowingRecords(std::istream& in, std::streamoff fileSize, uint32_t skip, int record) {
    for (;;) {
        in.seekg(static_cast<std::streamoff>(skip), std::ios::cur);
        ++record;
        uint32_t nameLength = 0;
        const int lengthBytes = ReadInt32(in, nameLength);
        if (lengthBytes == 0) return;
        char name[kMaxStoredNameLength + 1] = {};
        if (lengthBytes == 4 && nameLength <= kMaxStoredNameLength) in.read(name, nameLength);
        if (lengthBytes < 4 || nameLength > kMaxStoredNameLength || static_cast<uint32_t>(in.gcount()) != nameLength ||
            !CanBeItemName(name, nameLength) || ReadInt32(in, skip) != 4 ||
            static_cast<int64_t>(skip) > fileSize - static_cast<int64_t>(in.tellg())) {
            ListUnloaded(DamagedEntry(record));
            return;
        }
        ListUnloaded(name);
    }
}

bool CTelvanoApp::LoadSequenceXml(std::istream& in, BYTE /*select*/) {
    m_pLink->m_bUseDefaults = 0;
    const std::vector<std::string> lines = ReadXmlLines(in);
    if (lines.empty() || lines[0].find("<?xml") == std::string::npos) return false;

    // The step being read joins the sequence only when its test_item element
    // closes, with the file's values in its block: a record cut short or
    // damaged is listed as not loaded and never loaded with defaults.
    struct PendingStep {
        CString name;
        TestItems* item = nullptr;
        void* block = nullptr;
    } pending;
    auto dropPending = [&pending]() {
        free(pending.block);
        pending = PendingStep();
    };

    std::vector<CString> open;
    bool accepted = false;
    bool rootClosed = false;
    int record = 0;  // the test items begun so far
    // The record that damage at this point cuts: the one open, else the next.
    auto damagedRecord = [&]() {
        const bool inItem = open.size() >= 3 && open[2] == "test_item";
        return inItem ? std::max(record, 1) : record + 1;
    };
    for (size_t i = 1; i < lines.size(); ++i) {
        CString tag;
        CString value;
        BYTE complete = 0;
        if (!ParseXmlLine(tag, value, lines[i], complete)) continue;
        if (!complete) {
            if (!tag.IsEmpty() && tag[0] == '/') {
                if (open.empty() || tag.Find(open.back()) < 0) {
                    // In a sequence file this is a damaged record; before the
                    // header the file is no sequence at all.
                    if (accepted) {
                        const int damaged = damagedRecord();
                        StopLoading(damaged, Text(seqstr::IDS_REASON_DAMAGED), DamagedEntry(damaged));
                        ListUnloadedXmlRecords(lines, i + 1);
                    }
                    break;
                }
                if (open.size() == 4 && open[3] == "parameter" && pending.item)
                    pending.item->LoadParameter(m_pLink, pending.block);
                if (open.size() == 3 && open[2] == "test_item" && accepted) {
                    if (!pending.block) {
                        // A record without an item: damaged, like a cut one.
                        StopLoading(std::max(record, 1), Text(seqstr::IDS_REASON_DAMAGED),
                                    DamagedEntry(std::max(record, 1)));
                        ListUnloadedXmlRecords(lines, i + 1);
                        break;
                    }
                    m_SequenceNames.Add(pending.name);
                    m_SequenceParams.Add(pending.block);
                    pending = PendingStep();
                }
                open.pop_back();
                if (open.empty()) rootClosed = true;
            } else {
                open.push_back(tag);
                if (open.size() == 3 && tag == "test_item") {
                    dropPending();
                    ++record;
                }
            }
        }

        if (open.size() == 1 && open[0] == "root" && tag == "header") {
            // Another program's file: no sequence file at all.
            if (value != kXmlHeaderText && value != kXmlReportHeaderText) break;
            accepted = true;
        } else if (open.size() == 3 && open[2] == "test_item" && tag == "ident" && accepted) {
            dropPending();
            const CString name = XmlText(value).Left(kMaxXmlNameLength);
            TestItems* item = FindTestItem(name);
            if (!item) {
                StopAtUnknownItem(std::max(record, 1), name);
                ListUnloadedXmlRecords(lines, i + 1);
                break;
            }
            const LONG size = item->GetInitParamSize();
            void* block = size >= 0 ? malloc(size ? static_cast<size_t>(size) : 1) : nullptr;
            if (!block) {
                platform::AppMessageBox(runstr::IDS_ALLOCATION_ERROR);
                break;
            }
            std::memset(block, 0, static_cast<size_t>(size));
            item->LoadDefaults(block);
            m_pLink->m_saParamKeys.RemoveAll();
            m_pLink->m_saParamValues.RemoveAll();
            pending.name = name;
            pending.item = item;
            pending.block = block;
        } else if (open.size() == 4 && open[3] == "parameter" && accepted && !value.IsEmpty()) {
            m_pLink->m_saParamKeys.Add(XmlStoreTag(tag));
            m_pLink->m_saParamValues.Add(value);
        }
        if (rootClosed) break;
    }
    // A file that ends before its root element does was cut short: what
    // followed is unknown, so the record it ends in (or the next) is listed.
    // One cut before its first record simply holds none.
    if (accepted && !rootClosed && record > 0 && m_loadStop.record == 0) {
        const int damaged = damagedRecord();
        StopLoading(damaged, Text(seqstr::IDS_REASON_DAMAGED), DamagedEntry(damaged));
    }
    dropPending();

    if (m_SequenceNames.GetSize() != m_SequenceParams.GetSize()) {
        platform::AppMessageBox(seqstr::IDS_SEQUENCE_INCOMPLETE);
        const int keep = std::min(m_SequenceNames.GetSize(), m_SequenceParams.GetSize());
        for (int i = keep; i < m_SequenceParams.GetSize(); ++i) free(m_SequenceParams[i]);
        m_SequenceParams.SetSize(keep);
        m_SequenceNames.SetSize(keep);
    }
    return accepted;
}

// The test-item names of the lines from the given one on.
void CTelvanoApp::ListUnloadedXmlRecords(const std::vector<std::string>& lines, size_t from) {
    for (size_t i = from; i < lines.size(); ++i) {
        CString tag;
        CString value;
        BYTE complete = 0;
        if (ParseXmlLine(tag, value, lines[i], complete) && complete && tag == "ident")
            ListUnloaded(XmlText(value).Left(kMaxXmlNameLength));
    }
}

bool CTelvanoApp::SaveSequence(const char* path, const std::vector<int>* selection) {
    if (XmlFilesChosen()) return SaveSequenceXml(path, selection);
    std::string content(kBinaryHeader, kBinaryHeaderSize);
    CString refused;
    for (int step = 0; refused.IsEmpty() && step < m_SequenceNames.GetSize(); ++step) {
        if (!IsSelected(selection, step)) continue;
        const CString& name = m_SequenceNames[step];
        // Every block of the sequence has its item's current size.
        TestItems* item = FindTestItem(name);
        const LONG size = item ? item->GetInitParamSize() : -1;
        if (size < 0) {
            refused = UnknownItem(name);
            break;
        }
        AppendInt32(content, static_cast<uint32_t>(name.GetLength()));
        content += name.str();
        AppendInt32(content, static_cast<uint32_t>(size));
        content.append(static_cast<const char*>(m_SequenceParams[step]), static_cast<size_t>(size));
    }
    return FinishSave(path, refused, content);
}

bool CTelvanoApp::SaveSequenceXml(const char* path, const std::vector<int>* selection) {
    XmlLineWriter xml;
    xml.Line(kXmlDeclaration);
    xml.Line("<root>");
    xml.Element("header", kXmlHeaderText);
    xml.Line("<data>");
    CString refused;
    for (int step = 0; step < m_SequenceNames.GetSize(); ++step) {
        if (!IsSelected(selection, step)) continue;
        TestItems* item = FindTestItem(m_SequenceNames[step]);
        if (!item) {
            refused = UnknownItem(m_SequenceNames[step]);
            break;
        }
        m_pLink->m_saParamKeys.RemoveAll();
        m_pLink->m_saParamValues.RemoveAll();
        item->SaveParameter(m_pLink, m_SequenceParams[step]);
        xml.Line("<test_item>");
        xml.Element("number", std::to_string(step));
        xml.TextElement("ident", m_SequenceNames[step].str());
        xml.Line("<parameter>");
        for (int k = 0; k < m_pLink->m_saParamKeys.GetSize(); ++k)
            xml.Element(m_pLink->m_saParamKeys[k].str(), m_pLink->m_saParamValues[k].str());
        xml.Line("</parameter>");
        xml.Line("</test_item>");
    }
    xml.Line("</data>");
    xml.Line("</root>");
    return FinishSave(path, refused, xml.Text());
}

// Replaces the file as a whole, so a failed save leaves the old one intact.
// A file whose records were not all loaded keeps them: the sequence is
// written over it only once the operator has agreed to drop them or has
// changed the sequence. At exit (Telvano.cfg) this passes without a word.
// The file named is found as a load finds it, so the file written is the
// one the name loads again; among files whose names differ in case only,
// the save's question (platform::AskFileName) has already named the one
// that is replaced, and that one comes here by its own name. Only a file written is recorded as the last
// sequence: after a failed save the sequence stays changed and the settings
// keep naming the file it came from.
bool CTelvanoApp::FinishSave(const char* path, const CString& refused, const std::string& content) {
    const CString file = SequenceFilePath(path);
    const platform::NamedFile named = path ? seqfiles::FindSequenceFile(file.str()) : platform::NamedFile{};
    const std::string target = named.found ? named.path : platform::ResolvePath(file.str());
    platform::AtomicFile out;
    bool written = false;
    if (!m_bOwnListFile && !m_strPartlyLoadedFile.empty() && target == m_strPartlyLoadedFile) {
        if (path) {
            CString text;
            text.Format(Text(seqstr::IDS_SEQUENCE_KEPT).c_str(), target.c_str());
            platform::MessageBox(text.str());
        }
    } else if (!refused.IsEmpty() || !out.Open(named.found ? named.path : file.str()) || !out.Write(content) ||
               !out.Commit()) {
        CString text;
        text.Format(Text(seqstr::IDS_SEQUENCE_NOT_WRITTEN).c_str(),
                    (out.Target().empty() ? platform::ResolvePath(file.str()) : out.Target()).c_str(),
                    refused.IsEmpty() ? out.Error().c_str() : refused.c_str());
        if (path) text += "\n" + NotSavedNote(m_bOwnListFile, *m_pSettings);
        platform::MessageBox(text.str());
    } else {
        written = true;
    }
    if (path) {
        platform::SendToMainWindow(WM_TV_REFRESH_SEQUENCE_LIST, 0, 0);
        if (written && !m_bOwnListFile) {
            lastseq::Record(*m_pSettings, out.Target());
            platform::SendToMainWindow(WM_TV_SEQUENCE_FILE_CHANGED, reinterpret_cast<WPARAM>(out.Target().c_str()),
                                       SEQUENCE_FILE_SAVED);
        }
    }
    return written;
}

bool CTelvanoApp::ParseXmlLine(CString& tag, CString& value, const CString& line, BYTE& complete) {
    return SplitXmlLine(tag, value, line, complete);
}
