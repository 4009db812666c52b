// The program's command line: switches after "-" (or "--"), or after "/"
// when the switch's name follows it at once ("o=" a sequence, "p=" the
// autosave folder, "autostart", the restart and COM registration switches),
// and a file argument (a report to open at start), any other absolute path
// too. A "-" word that is none of the switches, a report after the first,
// and a switch that takes a value given again, are kept to be named to the
// operator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/mfc.h"

struct AppSettings;

namespace cmdline {

enum class Switch { Sequence, AutoSavePath, Autostart, Restart, RegServer, UnregServer };

// One switch of the program: its name in lower case (one ending in "="
// takes the value that follows it), and whether the operator is told of
// it where a word is no switch (the restart and registration switches are
// the program's own business).
struct SwitchName {
    const char* name;
    Switch which;
    bool forOperator;
};

// The switch a word names once its "-", "--" or "/" is removed: the name
// it begins with for a switch that takes a value, the whole word for any
// other, in any case; null for none.
const SwitchName* FindSwitch(std::string_view text);

// The operator's switches as the message about a word that is none lists
// them: "-o=, -p=, -autostart".
std::string OperatorSwitches();

}  // namespace cmdline

class CTelvanoCommandLineInfo {
public:
    CString m_strSequenceFile;   // o=: the sequence path without ".seq"
    // A switch "o=" whose text names no sequence file, as it was given
    // without its "-" or "/", and why it names none: nothing follows "o=",
    // the name does not end in ".seq", nothing stands before the ending, or
    // its folder or name is longer than the settings keep.
    enum class NoSequenceName { NoEnding, NothingBeforeEnding, NothingAfterSwitch, PathTooLong };
    CString m_strNoSequenceSwitch;
    NoSequenceName m_noSequenceName = NoSequenceName::NoEnding;
    CString m_strAutoSavePath;   // p=
    // A switch "p=" refused, as given without its "-" or "/", and why: no
    // folder follows it, its folder is longer than the settings keep, or
    // (found by Apply) the reports saved there could have paths longer than
    // the report history names, so that every run would be refused.
    enum class NoAutoSaveFolder { NothingAfterSwitch, PathTooLong, NoRoomForReports };
    CString m_strRefusedAutoSaveSwitch;
    NoAutoSaveFolder m_noAutoSaveFolder = NoAutoSaveFolder::PathTooLong;
    BYTE m_bAutostart = 0;
    // The report file to open, and whether a COM registration switch
    // ("RegServer", "UnregServer") was given.
    CString m_strFileName;
    BYTE m_bRegistrationSwitch = 0;
    // Words that begin with "-" but are no switch of the program, and file
    // arguments after the first report, each as given: none is taken.
    std::vector<std::string> m_unknownSwitches;
    std::vector<std::string> m_otherReports;

    // The words of a switch that takes a value ("o=", "p=") given more than
    // once, each as given, in their order; empty for one given once or not
    // at all. The start line does not say which one it means: none is taken.
    std::vector<std::string> Repeated(cmdline::Switch which) const;

    // One argument as given.
    void ParseParam(const std::string& arg);
    // Every argument after the program's name.
    void ParseCommandLine(const std::vector<std::string>& args);
    // The parsed values into the settings: p= the autosave folder,
    // autostart asks for a run. A p= folder whose reports the runs of these
    // settings would be refused for is refused here, and the folder set
    // before stays. The sequence o= names is not the settings' until the
    // start-up load has taken it (CTelvanoApp::LoadStartupSequence): a
    // file that gives no steps, or a session that ends before that load,
    // leaves the last sequence they name as it was.
    void Apply(AppSettings& settings);

private:
    void TakeFile(const std::string& arg);
    // The text of an "o=" or "p=" switch, its name included; see the .cpp.
    void TakeSequenceSwitch(const std::string& text);
    void TakeAutoSaveSwitch(const std::string& text);
    void RefuseAutoSaveSwitch(const std::string& text, NoAutoSaveFolder why);

    // Every "o=" and "p=" word as given.
    std::vector<std::string> m_sequenceWords;
    std::vector<std::string> m_autoSaveWords;
    // The "p=" switch taken, as given without its "-" or "/".
    std::string m_autoSaveSwitch;
};
