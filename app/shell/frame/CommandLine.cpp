#include "app/shell/frame/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "app/engine/files/SequenceFiles.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PathField.h"
#include "platform/paths.h"

namespace {

std::string Lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A word that begins with "/" is a switch only when one of the program's
// switches begins right after it (a name in any case, "autostart" and the
// others whole); any other such word is a path, a report to open, wherever
// "o=", "p=" or "autostart" may stand in it.
bool IsSlashSwitch(std::string_view word) {
    const std::string name = Lower(word.substr(1));
    return StartsWith(name, "o=") || StartsWith(name, "p=") || name == "autostart" || name == "telvanorestart" ||
           name == "regserver" || name == "unregserver";
}

// What the settings keep of "p=": the folder without one separator at its end.
std::string KeptAutoSavePath(std::string path) {
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

}  // namespace

// Switch names are matched without regard to case; the values keep their
// case, since file names on this system are case-sensitive. A switch is
// known by the name it begins with first: the folder after "p=" may hold
// "o=" or "autostart" in its path and is still the folder. A "-" switch
// that begins with neither is searched for them as before.
void CTelvanoCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL /*bLast*/) {
    if (!bFlag) {
        ParseStandard(pszParam, bFlag);
        return;
    }
    const std::string original(pszParam);
    const std::string lower = Lower(original);
    if (StartsWith(lower, "p=")) {
        TakeAutoSaveSwitch(original, 0);
        return;
    }
    const size_t o = lower.find("o=");
    if (o != std::string::npos && TakeSequenceSwitch(original, o)) return;
    if (const size_t p = lower.find("p="); p != std::string::npos) {
        TakeAutoSaveSwitch(original, p);
    } else if (lower.find("autostart") != std::string::npos) {
        m_bAutostart = 1;
    } else {
        ParseStandard(pszParam, bFlag);
    }
}

// The sequence is the file the switch ends with: its path without the
// ".SEQ" that ends it, so that "Demo2.SEQ.SEQ" stays that file. A file
// name that is only the ending (a start script's empty name) names no
// sequence file, nor does a path whose folder or name the settings cannot
// keep whole (cut, it would name another file). False for an "o=" inside a
// switch that names no sequence file: the switch is read for the others
// then.
bool CTelvanoCommandLineInfo::TakeSequenceSwitch(const std::string& text, size_t at) {
    const std::string path = text.substr(at + 2);
    const std::string fileName = platform::SplitPath(path).name;
    if (seqfiles::IsSequenceFileName(fileName)) {
        const std::string sequence = path.substr(0, path.size() - fileName.size()) + seqfiles::SequenceNameOfFile(fileName);
        const platform::FolderAndName file = platform::SplitPath(sequence);
        if (pathfield::Keeps(file.folder) && pathfield::Keeps(file.name)) {
            m_strSequenceFile = sequence.c_str();
            return true;
        }
        m_strNoSequenceSwitch = text;
        m_noSequenceName = NoSequenceName::PathTooLong;
        return true;
    }
    if (at != 0) return false;
    // "o=" with a name that is no sequence file ("-o=BoardX", "-o=.SEQ"):
    // no other sequence may stand in for it.
    m_strNoSequenceSwitch = text;
    if (path.empty())
        m_noSequenceName = NoSequenceName::NothingAfterSwitch;
    else if (!fileName.empty() && seqfiles::SequenceNameOfFile(fileName).empty())
        m_noSequenceName = NoSequenceName::NothingBeforeEnding;
    else
        m_noSequenceName = NoSequenceName::NoEnding;
    return true;
}

// A folder the settings cannot keep whole is refused: the one kept before
// stays, and the switch is named to the operator.
void CTelvanoCommandLineInfo::TakeAutoSaveSwitch(const std::string& text, size_t at) {
    const std::string path = text.substr(at + 2);
    if (pathfield::Keeps(KeptAutoSavePath(path))) {
        m_strAutoSavePath = path.c_str();
        m_strRefusedAutoSaveSwitch.Empty();
    } else {
        m_strAutoSavePath.Empty();
        m_strRefusedAutoSaveSwitch = text;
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
        // A switch begins with "-", or with "/" when a switch's name follows
        // (any other absolute path is a file argument).
        const bool flag = !arg.empty() && (arg[0] == '-' || (arg[0] == '/' && IsSlashSwitch(arg)));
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
    // The parse took only paths the fields keep whole.
    if (!m_strSequenceFile.IsEmpty()) {
        m_replaced = LastSequence{settings.m_szLastSequenceDirectory, settings.m_szLastSequenceLoaded,
                                  settings.m_bLastSequenceDirty};
        settings.m_bLastSequenceDirty = 0;
        // "/BOARD" lies in the root folder: an empty folder would be the
        // start-up folder, and another file of that name there would run.
        const platform::FolderAndName file = platform::SplitPath(m_strSequenceFile.str());
        pathfield::Take(settings.m_szLastSequenceDirectory, file.folder);
        pathfield::Take(settings.m_szLastSequenceLoaded, file.name);
    }
    if (!m_strAutoSavePath.IsEmpty()) pathfield::Take(settings.m_szAutoSavePath, KeptAutoSavePath(m_strAutoSavePath.str()));
    if (m_bAutostart == 1) settings.m_nAutostartState = 1;
}

void CTelvanoCommandLineInfo::KeepReplacedSequence(AppSettings& settings) const {
    if (!m_replaced) return;
    pathfield::Take(settings.m_szLastSequenceDirectory, m_replaced->directory);
    pathfield::Take(settings.m_szLastSequenceLoaded, m_replaced->name);
    settings.m_bLastSequenceDirty = m_replaced->dirty;
}
