// The program's command line: switches after "-", or after "/" when the
// switch's name follows it at once ("o=" a sequence, "p=" the autosave
// folder, "autostart", the restart and COM registration switches), and a
// file argument (a report to open at start), any other absolute path too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/mfc.h"

struct AppSettings;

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
    // A switch "p=" refused, as given without its "-" or "/": its folder is
    // longer than the settings keep.
    CString m_strRefusedAutoSaveSwitch;
    BYTE m_bAutostart = 0;
    // What the standard handling keeps: the report file to open, and whether
    // a COM registration switch ("RegServer", "UnregServer") was given.
    CString m_strFileName;
    BYTE m_bRegistrationSwitch = 0;

    // One argument; bFlag when it is a switch (its "-" or "/" removed).
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);
    // Every argument after the program's name.
    void ParseCommandLine(const std::vector<std::string>& args);
    // The parsed values into the settings: o= replaces the last sequence
    // (directory and name), p= the autosave folder, autostart asks for a run.
    void Apply(AppSettings& settings);
    // The sequence o= named did not load: the settings name the last
    // sequence as they did before (directory, name and dirty flag), so
    // that later starts do not try the file again.
    void KeepReplacedSequence(AppSettings& settings) const;

private:
    void ParseStandard(const char* pszParam, BOOL bFlag);
    // The switch text with "o=" or "p=" at the position; see the .cpp.
    bool TakeSequenceSwitch(const std::string& text, size_t at);
    void TakeAutoSaveSwitch(const std::string& text, size_t at);

    // The last sequence as the settings named it before o= replaced it.
    struct LastSequence {
        std::string directory;
        std::string name;
        BYTE dirty = 0;
    };
    std::optional<LastSequence> m_replaced;
};
