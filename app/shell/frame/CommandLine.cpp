#include "app/shell/frame/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "app/engine/files/SequenceFiles.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/AutoSaveNames.h"
#include "app/engine/settings/PathField.h"
#include "platform/paths.h"

namespace {

std::string Lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

constexpr cmdline::SwitchName kSwitches[] = {
    {"o=", cmdline::Switch::Sequence, true},
    {"p=", cmdline::Switch::AutoSavePath, true},
    {"autostart", cmdline::Switch::Autostart, true},
    {"telvanorestart", cmdline::Switch::Restart, false},
    {"regserver", cmdline::Switch::RegServer, false},
    {"unregserver", cmdline::Switch::UnregServer, false},
};

// The text after the "-", "--" or "/" of a switch; none for a file
// argument. A word that begins with "/" is a switch only when one of the
// program's switches follows at once; any other such word is a path, a
// report to open, wherever "o=", "p=" or "autostart" may stand in it.
std::optional<std::string_view> SwitchText(std::string_view arg) {
    if (StartsWith(arg, "--")) return arg.substr(2);  // "--TelvanoRestart"
    if (StartsWith(arg, "-")) return arg.substr(1);
    if (StartsWith(arg, "/") && cmdline::FindSwitch(arg.substr(1))) return arg.substr(1);
    return std::nullopt;
}

// What the settings keep of "p=": the folder without one separator at its end.
std::string KeptAutoSavePath(std::string path) {
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

}  // namespace

namespace cmdline {

const SwitchName* FindSwitch(std::string_view text) {
    const std::string name = Lower(text);
    for (const SwitchName& known : kSwitches) {
        const std::string_view switchName = known.name;
        const bool takesValue = switchName.back() == '=';
        if (takesValue ? StartsWith(name, switchName) : name == switchName) return &known;
    }
    return nullptr;
}

std::string OperatorSwitches() {
    std::string list;
    for (const SwitchName& known : kSwitches)
        if (known.forOperator) list += (list.empty() ? "-" : ", -") + std::string(known.name);
    return list;
}

}  // namespace cmdline

// Switch names are matched without regard to case; the values keep their
// case, since file names on this system are case-sensitive. A switch is
// known by the name it begins with, and by that alone: the folder after
// "p=" may hold "o=" or "autostart" in its path and is still the folder,
// and a word that only holds a name ("-xautostart", "-seq=Line.SEQ") is
// none of the switches and is named, never read as one.
void CTelvanoCommandLineInfo::ParseParam(const std::string& arg) {
    const std::optional<std::string_view> text = SwitchText(arg);
    if (!text) {
        TakeFile(arg);
        return;
    }
    const cmdline::SwitchName* known = cmdline::FindSwitch(*text);
    if (!known) {
        m_unknownSwitches.push_back(arg);
        return;
    }
    switch (known->which) {
        case cmdline::Switch::Sequence:
            m_sequenceWords.push_back(arg);
            TakeSequenceSwitch(std::string(*text));
            break;
        case cmdline::Switch::AutoSavePath:
            m_autoSaveWords.push_back(arg);
            TakeAutoSaveSwitch(std::string(*text));
            break;
        case cmdline::Switch::Autostart: m_bAutostart = 1; break;
        // The restart switch has done its work before the command line is
        // read (the new instance waited for the old one).
        case cmdline::Switch::Restart: break;
        case cmdline::Switch::RegServer:
        case cmdline::Switch::UnregServer: m_bRegistrationSwitch = 1; break;
    }
}

// The program opens one report at its start: the first file argument.
// Another is kept to be named, not dropped unsaid.
void CTelvanoCommandLineInfo::TakeFile(const std::string& arg) {
    if (arg.empty()) return;
    if (m_strFileName.IsEmpty())
        m_strFileName = arg.c_str();
    else
        m_otherReports.push_back(arg);
}

// The sequence is the file the switch ends with: its path without the
// ".SEQ" that ends it, so that "Demo2.SEQ.SEQ" stays that file. A file
// name that is only the ending (a start script's empty name) names no
// sequence file, nor does a path whose folder or name the settings cannot
// keep whole (cut, it would name another file).
void CTelvanoCommandLineInfo::TakeSequenceSwitch(const std::string& text) {
    const std::string path = text.substr(2);
    const std::string fileName = platform::SplitPath(path).name;
    if (seqfiles::IsSequenceFileName(fileName)) {
        const std::string sequence = path.substr(0, path.size() - fileName.size()) + seqfiles::SequenceNameOfFile(fileName);
        const platform::FolderAndName file = platform::SplitPath(sequence);
        if (pathfield::Keeps(file.folder) && pathfield::Keeps(file.name)) {
            m_strSequenceFile = sequence.c_str();
            return;
        }
        m_strNoSequenceSwitch = text;
        m_noSequenceName = NoSequenceName::PathTooLong;
        return;
    }
    // "o=" with a name that is no sequence file ("-o=BoardX", "-o=.SEQ"):
    // no other sequence may stand in for it.
    m_strNoSequenceSwitch = text;
    if (path.empty())
        m_noSequenceName = NoSequenceName::NothingAfterSwitch;
    else if (!fileName.empty() && seqfiles::SequenceNameOfFile(fileName).empty())
        m_noSequenceName = NoSequenceName::NothingBeforeEnding;
    else
        m_noSequenceName = NoSequenceName::NoEnding;
}

// No folder after the switch, or one the settings cannot keep whole, is
// refused: the one kept before stays, and the switch is named to the
// operator.
void CTelvanoCommandLineInfo::TakeAutoSaveSwitch(const std::string& text) {
    const std::string path = text.substr(2);
    if (path.empty()) {
        RefuseAutoSaveSwitch(text, NoAutoSaveFolder::NothingAfterSwitch);
    } else if (!pathfield::Keeps(KeptAutoSavePath(path))) {
        RefuseAutoSaveSwitch(text, NoAutoSaveFolder::PathTooLong);
    } else {
        m_strAutoSavePath = path.c_str();
        m_autoSaveSwitch = text;
        m_strRefusedAutoSaveSwitch.Empty();
    }
}

void CTelvanoCommandLineInfo::RefuseAutoSaveSwitch(const std::string& text, NoAutoSaveFolder why) {
    m_strAutoSavePath.Empty();
    m_strRefusedAutoSaveSwitch = text;
    m_noAutoSaveFolder = why;
}

// A switch that takes a value given twice ("-o=Audio.SEQ -o=Demo.SEQ")
// leaves it open which one the start script meant: neither is taken, nor
// refused on its own, and the words are named together.
void CTelvanoCommandLineInfo::ParseCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) ParseParam(arg);
    if (m_sequenceWords.size() > 1) {
        m_strSequenceFile.Empty();
        m_strNoSequenceSwitch.Empty();
    }
    if (m_autoSaveWords.size() > 1) {
        m_strAutoSavePath.Empty();
        m_strRefusedAutoSaveSwitch.Empty();
    }
}

std::vector<std::string> CTelvanoCommandLineInfo::Repeated(cmdline::Switch which) const {
    if (which == cmdline::Switch::Sequence && m_sequenceWords.size() > 1) return m_sequenceWords;
    if (which == cmdline::Switch::AutoSavePath && m_autoSaveWords.size() > 1) return m_autoSaveWords;
    return {};
}

void CTelvanoCommandLineInfo::Apply(AppSettings& settings) {
    // The sequence named (o=) is the start-up load's to take: the settings
    // name it once it has given steps (CTelvanoApp::m_strStartupSequence).
    if (!m_strAutoSavePath.IsEmpty()) {
        // Kept, a folder whose reports the report history could not name
        // would refuse every run of every later start.
        const std::string folder = KeptAutoSavePath(m_strAutoSavePath.str());
        if (autosave::RunsRefused(settings, folder))
            RefuseAutoSaveSwitch(m_autoSaveSwitch, NoAutoSaveFolder::NoRoomForReports);
        else
            pathfield::Take(settings.m_szAutoSavePath, folder);
    }
    if (m_bAutostart == 1) settings.m_nAutostartState = 1;
}
