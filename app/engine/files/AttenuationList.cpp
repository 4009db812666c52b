#include "app/engine/files/AttenuationList.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/debugout.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

namespace {

// Lines are read as a text-mode read of at most 2047 characters each gives them.
constexpr size_t kMaxLineLength = 2047;
constexpr size_t kMigratedTabs = 78;

bool IsOldHandlingField(const std::string& field) {
    static const char* const kForms[] = {"yes", "YES", "no", "NO", "REQUIRED", "required"};
    return std::any_of(std::begin(kForms), std::end(kForms), [&](const char* f) { return field == f; });
}

bool SaysHandlingRequired(const std::string& field) {
    static const char* const kForms[] = {"1", "YES", "yes", "REQUIRED", "required"};
    return std::any_of(std::begin(kForms), std::end(kForms),
                       [&](const char* f) { return field.find(f) != std::string::npos; });
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        size_t tab = line.find('\t', pos);
        std::string field = line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos);
        std::replace(field.begin(), field.end(), ',', '.');  // decimal commas
        fields.push_back(std::move(field));
        if (tab == std::string::npos) return fields;
        pos = tab + 1;
    }
}

// The file's lines as a text-mode read gives them: CR LF taken as a line
// end, each line without its line feed, long lines in pieces.
std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line += c;
        if (line.size() == kMaxLineLength) {
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

bool AttenuationList::MigrateLine(std::string& line) {
    size_t lastTab = line.rfind('\t');
    std::string last = lastTab == std::string::npos ? line : line.substr(lastTab + 1);
    if (last == "RequiresHandling") line += "\tSelectedBands";
    else if (IsOldHandlingField(last)) line += "\t60";

    size_t tabs = static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
    if (tabs < 4) return false;
    if (tabs >= kMigratedTabs) return true;
    size_t cut = line.size();
    for (int i = 0; i < 4; ++i) cut = line.rfind('\t', cut - 1);
    std::string filler;
    for (size_t i = tabs; i < kMigratedTabs; ++i) filler += "\t0.0";
    line = line.substr(0, cut) + filler + line.substr(cut);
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
    std::vector<std::string> fields = SplitFields(line);
    CString upper(line);
    upper.MakeUpper();
    if (upper.Find("MOBILETYPE") >= 0) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const char* f = fields[i].c_str();
            int column = static_cast<int>(i);
            if (strcasecmp(f, "MobileType") == 0) m_nMobileTypeColumn = column;
            else if (strcasecmp(f, "Position") == 0) m_nPositionColumn = column;
            else if (strcasecmp(f, "Picturefile") == 0) m_nPictureFileColumn = column;
            else if (strcasecmp(f, "RequiresHandling") == 0) m_nHandlingColumn = column;
        }
        return;
    }
    if (!keepRecord) return;
    auto field = [&](int column) {
        return column >= 0 && static_cast<size_t>(column) < fields.size() ? fields[column] : std::string();
    };
    PathLossRecord record;
    std::memset(&record, 0, sizeof record);
    std::string name = field(m_nMobileTypeColumn);
    std::memcpy(record.m_szMobileType, name.data(), std::min(name.size(), sizeof record.m_szMobileType - 1));
    record.m_bHandlingRequired = SaysHandlingRequired(field(m_nHandlingColumn)) ? 1 : 0;
    m_Records.push_back(record);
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
            for (std::string& line : ReadLines(text))
                if (MigrateLine(line)) ParseLine(line, true);
        }
        platform::OutputDebugString((std::string("End reading ") + name + "\n").c_str());
    }
    return found;
}
