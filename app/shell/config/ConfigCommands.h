// The Configuration and Options menus, the text-export entry of the File
// menu, the yield entries and Installed TestItems: each configuration
// command passes the password gate where it has one, fills its dialog's
// record from the settings, and writes it back only after OK; the option
// commands flip single bits. Changes stay in the settings block until the
// program ends, except the password (saved at once) and Flatport.INI
// (written at once). No toolkit here: the dialogs come through ConfigDialogs.
#pragma once

#include <map>

#include "platform/cstring.h"

class ConfigDialogs;
class CTelvanoApp;

class ConfigCommands {
public:
    // dialogs: the dialogs to show; none: every dialog counts as cancelled.
    ConfigCommands(CTelvanoApp& app, ConfigDialogs* dialogs) : m_app(app), m_dialogs(dialogs) {}

    // Carries out a command of these menus; false for any other id.
    bool Execute(int id);

    // What a command's menu entry shows now.
    struct State {
        bool enabled = true;
        bool checkable = false;  // the entry carries a check mark
        bool checked = false;
        CString text;  // empty: the entry keeps its text
    };
    // False for a command these menus do not have.
    bool GetState(int id, State& state) const;

    // The menu text of an auxiliary port (0 the serial port, 1 to 10 the
    // GPIB ports): ": name" appended, and checked, when it is enabled and
    // named; within 80 characters.
    CString AuxPortMenuText(int port, bool& checked) const;
    // The sequence file the sequence editor shows as the current one.
    CString SequenceEditorFileName() const;

    void OnConfigTextExport();
    void OnConfigRemote();
    void OnConfigPassword();
    void OnConfigBarcode();
    void OnConfigSequenceList();
    void OnConfigReport();
    void OnConfigDirectories();
    void OnConfigPFIndication();
    void OnConfigSoftkey();
    void OnConfigAuxGpib(int port);
    void OnConfigAuxRs232();
    void OnConfigLeDevice();
    void OnConfigureTests();
    void OnInstalledTestItems();
    void OnConfigWindowStyle();
    void OnOptionLocalLockout();
    void OnOptionWaitBarcode();
    void OnOptionWaitUser();
    void OnOptionXmlFiles();
    void OnResetYield();
    void OnShowYield();

private:
    // Writes the COM numbers a port dialog mapped anew; the operator hears
    // when the file could not take them.
    void MapComDevices(const std::map<int, CString>& devices);

    CTelvanoApp& m_app;
    ConfigDialogs* m_dialogs;
};

// The auxiliary GPIB port (1 to 10) of a menu command, or 0.
int AuxGpibPortOf(int id);
