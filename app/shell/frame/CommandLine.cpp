#include "app/shell/frame/CommandLine.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/engine/files/SequenceFiles.h"
#include "app/engine/settings/AppSettings.h"
#include "platform/paths.h"

namespace {

std::string Lower(const char* text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void CopyField(char* field, size_t size, const std::string& value) {
    const size_t n = std::min(value.size(), size - 1);
    std::memcpy(field, value.data(), n);
    field[n] = '\0';
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// Switch names are matched without regard to case; the values keep their
// case, since file names on this system are case-sensitive.
void CTelvanoCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL /*bLast*/) {
    if (!bFlag) {
        ParseStandard(pszParam, bFlag);
        return;
    }
    const std::string original(pszParam);
    const std::string lower = Lower(pszParam);
    const size_t o = lower.find("o=");
    // The sequence is the file the switch ends with: its path without the
    // ".SEQ" that ends it, so that "Demo2.SEQ.SEQ" stays that file. A file
    // name that is only the ending (a start script's empty name) names no
    // sequence file.
    const std::string path = o == std::string::npos ? std::string() : original.substr(o + 2);
    const std::string fileName = platform::SplitPath(path).name;
    if (o != std::string::npos && seqfiles::IsSequenceFileName(fileName)) {
        m_strSequenceFile = (path.substr(0, path.size() - fileName.size()) + seqfiles::SequenceNameOfFile(fileName)).c_str();
    } else if (o == 0) {
        // "o=" with a name that is no sequence file ("-o=BoardX", "-o=.SEQ"):
        // no other sequence may stand in for it.
        m_strNoSequenceSwitch = original;
        if (path.empty())
            m_noSequenceName = NoSequenceName::NothingAfterSwitch;
        else if (!fileName.empty() && seqfiles::SequenceNameOfFile(fileName).empty())
            m_noSequenceName = NoSequenceName::NothingBeforeEnding;
        else
            m_noSequenceName = NoSequenceName::NoEnding;
    } else if (const size_t p = lower.find("p="); p != std::string::npos) {
        m_strAutoSavePath = original.substr(p + 2);
    } else if (lower.find("autostart") != std::string::npos) {
        m_bAutostart = 1;
    } else {
        ParseStandard(pszParam, bFlag);
    }
}

void CTelvanoCommandLineInfo::ParseStandard(const char* pszParam, BOOL bFlag) {
    if (bFlag) {
        const std::string lower = Lower(pszParam);
        if (lower == "regserver" || lower == "unregserver") m_bRegistrationSwitch = 1;
        return;
    }
    if (m_strFileName.IsEmpty()) m_strFileName = pszParam;
}

void CTelvanoCommandLineInfo::ParseCommandLine(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const BOOL last = i + 1 == args.size();
        // A switch begins with "-" or "/"; an absolute path of an existing
        // file begins with "/" too and stays a file argument.
        const bool flag = !arg.empty() && (arg[0] == '-' || (arg[0] == '/' && !IsFile(arg)));
        if (flag) {
            size_t skip = 1;
            if (arg.size() > 1 && arg[1] == '-') skip = 2;  // "--TelvanoRestart"
            ParseParam(arg.c_str() + skip, TRUE, last);
        } else {
            ParseParam(arg.c_str(), FALSE, last);
        }
    }
}

void CTelvanoCommandLineInfo::Apply(AppSettings& settings) {
    if (!m_strSequenceFile.IsEmpty()) {
        m_replaced = LastSequence{settings.m_szLastSequenceDirectory, settings.m_szLastSequenceLoaded,
                                  settings.m_bLastSequenceDirty};
        settings.m_bLastSequenceDirty = 0;
        // "/BOARD" lies in the root folder: an empty folder would be the
        // start-up folder, and another file of that name there would run.
        const platform::FolderAndName file = platform::SplitPath(m_strSequenceFile.str());
        CopyField(settings.m_szLastSequenceDirectory, sizeof(settings.m_szLastSequenceDirectory), file.folder);
        CopyField(settings.m_szLastSequenceLoaded, sizeof(settings.m_szLastSequenceLoaded), file.name);
    }
    if (!m_strAutoSavePath.IsEmpty()) {
        std::string path = m_strAutoSavePath.str();
        if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
        CopyField(settings.m_szAutoSavePath, sizeof(settings.m_szAutoSavePath), path);
    }
    if (m_bAutostart == 1) settings.m_nAutostartState = 1;
}

void CTelvanoCommandLineInfo::KeepReplacedSequence(AppSettings& settings) const {
    if (!m_replaced) return;
    CopyField(settings.m_szLastSequenceDirectory, sizeof(settings.m_szLastSequenceDirectory), m_replaced->directory);
    CopyField(settings.m_szLastSequenceLoaded, sizeof(settings.m_szLastSequenceLoaded), m_replaced->name);
    settings.m_bLastSequenceDirty = m_replaced->dirty;
}
