#include "app/engine/files/AttenuationList.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/debugout.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

namespace {

// Lines are read as a text-mode read of at most 2047 characters each gives them.
constexpr size_t kMaxLineLength = 2047;
constexpr size_t kMigratedTabs = 78;

bool IsOldHandlingField(std::string_view field) {
    static constexpr std::string_view kForms[] = {"yes", "YES", "no", "NO", "REQUIRED", "required"};
    return std::any_of(std::begin(kForms), std::end(kForms), [&](std::string_view f) { return field == f; });
}

bool SaysHandlingRequired(std::string_view field) {
    static constexpr std::string_view kForms[] = {"1", "YES", "yes", "REQUIRED", "required"};
    return std::any_of(std::begin(kForms), std::end(kForms),
                       [&](std::string_view f) { return field.find(f) != std::string_view::npos; });
}

// A field as a C string sees it (up to a zero byte) equals name without
// regard to case.
bool IsColumnName(std::string_view field, std::string_view name) {
    field = field.substr(0, field.find('\0'));
    return field.size() == name.size() && strncasecmp(field.data(), name.data(), name.size()) == 0;
}

// Whether word (letters) stands in text without regard to case. Most lines
// of a table are data lines some 300 characters long: only the places of
// the word's first letter are compared.
bool ContainsNoCase(std::string_view text, std::string_view word) {
    const char* end = text.data() + text.size();
    for (const char first : {static_cast<char>(std::tolower(word[0])), static_cast<char>(std::toupper(word[0]))}) {
        for (const char* at = text.data(); at != end; ++at) {
            at = static_cast<const char*>(std::memchr(at, first, static_cast<size_t>(end - at)));
            if (!at) break;
            if (static_cast<size_t>(end - at) >= word.size() && strncasecmp(at, word.data(), word.size()) == 0)
                return true;
        }
    }
    return false;
}

// Every line is counted when read and again when migrated: a search, not a
// look at every character.
size_t CountTabs(std::string_view line) {
    size_t tabs = 0;
    for (size_t at = line.find('\t'); at != std::string_view::npos; at = line.find('\t', at + 1)) ++tabs;
    return tabs;
}

// Calls take(column, field) for each tab-separated field of line, where it
// stands in the line, until take gives false: every line has some 79
// fields, of which a data line keeps two.
template <typename Take>
void ForEachField(std::string_view line, Take take) {
    int column = 0;
    for (size_t pos = 0;; ++column) {
        const size_t tab = line.find('\t', pos);
        // pos stands within the line: the field needs no checked substr.
        const size_t end = tab == std::string_view::npos ? line.size() : tab;
        if (!take(column, std::string_view(line.data() + pos, end - pos))) return;
        if (tab == std::string_view::npos) return;
        pos = tab + 1;
    }
}

// The file's lines as a text-mode read gives them: CR LF taken as a line
// end, each line without its line feed, long lines in pieces.
std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < text.size();) {
        const void* found = std::memchr(text.data() + pos, '\n', text.size() - pos);
        const size_t newline = found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
        size_t end = newline;
        if (found && end > pos && text[end - 1] == '\r') --end;
        size_t at = pos;
        for (; end - at >= kMaxLineLength; at += kMaxLineLength) lines.emplace_back(text, at, kMaxLineLength);
        // A line feed ends the line even when nothing is left of it.
        if (found || at < end) lines.emplace_back(text, at, end - at);
        pos = newline + 1;
    }
    return lines;
}

}  // namespace

bool AttenuationList::MigrateLine(std::string& line) {
    const size_t lastTab = line.rfind('\t');
    const std::string_view last = lastTab == std::string::npos ? std::string_view(line)
                                                                : std::string_view(line).substr(lastTab + 1);
    if (last == "RequiresHandling") line += "\tSelectedBands";
    else if (IsOldHandlingField(last)) line += "\t60";

    const size_t tabs = CountTabs(line);
    if (tabs < 4) return false;
    if (tabs >= kMigratedTabs) return true;
    size_t cut = line.size();
    for (int i = 0; i < 4; ++i) cut = line.rfind('\t', cut - 1);
    static const std::string kFiller = [] {
        std::string filler;
        for (size_t i = 0; i < kMigratedTabs; ++i) filler += "\t0.0";
        return filler;
    }();
    line.insert(cut, kFiller, 0, 4 * (kMigratedTabs - tabs));
    return true;
}

void AttenuationList::ResetColumns() {
    m_nMobileTypeColumn = 0;
    m_nPositionColumn = 1;
    m_nPictureFileColumn = 2;
    m_nHandlingColumn = 3;
}

std::string AttenuationList::FindFile(const char* name) const {
    std::string inAppDir = platform::ResolvePath((m_strAppDir + "\\" + name).str());
    if (platform::CanOpenForReading(inAppDir)) return inAppDir;
    CString folder = m_strDatabaseDir;
    // A folder with a drive or from the root stands as it is; any other lies
    // under the start-up folder.
    if (folder.Find(':') < 0 && !platform::IsAbsolutePath(folder.str())) folder = m_strAppDir + "\\" + folder;
    std::string inDatabase = platform::ResolvePath((folder + "\\" + name).str());
    if (platform::CanOpenForReading(inDatabase)) return inDatabase;
    return std::string();
}

void AttenuationList::ParseLine(const std::string& line, bool keepRecord) {
    if (ContainsNoCase(line, "MobileType")) {
        ForEachField(line, [&](int column, std::string_view f) {
            if (IsColumnName(f, "MobileType")) m_nMobileTypeColumn = column;
            else if (IsColumnName(f, "Position")) m_nPositionColumn = column;
            else if (IsColumnName(f, "Picturefile")) m_nPictureFileColumn = column;
            else if (IsColumnName(f, "RequiresHandling")) m_nHandlingColumn = column;
            return true;
        });
        return;
    }
    if (!keepRecord) return;
    std::string_view name, handling;
    const int lastKept = std::max(m_nMobileTypeColumn, m_nHandlingColumn);
    ForEachField(line, [&](int column, std::string_view f) {
        if (column == m_nMobileTypeColumn) name = f;
        if (column == m_nHandlingColumn) handling = f;
        return column < lastKept;
    });
    // Made where it stays, zeroed by its value-initialisation, instead of
    // made aside and copied in: a record is 960 bytes.
    PathLossRecord& record = m_Records.emplace_back();
    const size_t length = std::min(name.size(), sizeof record.m_szMobileType - 1);
    if (length > 0) std::memcpy(record.m_szMobileType, name.data(), length);
    std::replace(record.m_szMobileType, record.m_szMobileType + length, ',', '.');  // decimal commas
    record.m_bHandlingRequired = SaysHandlingRequired(handling) ? 1 : 0;
}

bool AttenuationList::Load() {
    m_Records.clear();
    bool found = false;
    for (const char* name : {"DEFAULT.TXT", "DEFAULT._XT"}) {
        bool isTable = std::strcmp(name, "DEFAULT.TXT") == 0;
        platform::OutputDebugString((std::string("Check for Application Path containing ") + name + "\n").c_str());
        std::string path = FindFile(name);
        if (path.empty()) continue;
        if (!platform::CanOpenForReading(path)) continue;
        found = true;
        platform::OutputDebugString(("Start reading: " + path + "\n").c_str());
        // The companion file's records are not kept, so its lines are not read.
        if (isTable) {
            // What cannot be read (a folder of the name) is a table without lines.
            std::string text;
            platform::ReadWholeFile(path, text);
            ResetColumns();
            std::vector<std::string> lines = ReadLines(text);
            // The lines migrated first, so the records (large ones) have
            // their room before the first is added.
            std::vector<bool> migrated(lines.size());
            size_t count = 0;
            for (size_t i = 0; i < lines.size(); ++i) count += (migrated[i] = MigrateLine(lines[i])) ? 1 : 0;
            m_Records.reserve(count);
            for (size_t i = 0; i < lines.size(); ++i)
                if (migrated[i]) ParseLine(lines[i], true);
        }
        platform::OutputDebugString((std::string("End reading ") + name + "\n").c_str());
    }
    return found;
}
