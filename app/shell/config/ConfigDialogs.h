// The dialogs of the configuration commands, as the application object
// asks for them: each shows its record and returns true on OK with the
// record as the operator left it. The program installs the window's
// dialogs; tests install a scripted stand-in.
#pragma once

#include "app/engine/settings/ConfigRecords.h"
#include "platform/mfc.h"

class CTelvanoApp;

class ConfigDialogs {
public:
    virtual ~ConfigDialogs() = default;

    virtual bool TextExport(TextExportRecord& record) = 0;
    virtual bool RemotePort(RemotePortRecord& record) = 0;
    virtual bool Password(PasswordRecord& record) = 0;
    virtual bool Barcode(BarcodeRecord& record) = 0;
    // The short list dialog edits Shortcut.ini (shortcutIni) itself.
    virtual bool ShortList(ShortListRecord& record, const CString& shortcutIni, bool barcodeMode) = 0;
    // locked: protection on and not unlocked; the dialog shows itself
    // restricted. A folder chosen below the start-up folder is kept relative.
    virtual bool Report(ReportRecord& record, bool locked, const CString& startupFolder) = 0;
    virtual bool Directories(DirectoriesRecord& record, const CString& startupFolder) = 0;
    // The pictures passed1.png ... failed4.png of the start-up folder.
    virtual bool PFIndication(PFRecord& record, const CString& startupFolder) = 0;
    virtual bool Softkey(SoftkeyRecord& record) = 0;
    virtual bool AuxGpib(AuxGpibRecord& record, int port) = 0;
    virtual bool AuxSerial(AuxSerialRecord& record) = 0;
    virtual bool LeDevice(LeDeviceRecord& record) = 0;
    virtual bool Style(StyleRecord& record) = 0;
    // The sequence editor on the application's sequence, which it replaces
    // on OK and on its save commands; sequenceFile is the name it shows.
    virtual void SequenceEditor(CTelvanoApp& app, const CString& sequenceFile) = 0;
    virtual void InstalledItems(const CStringArray& names, const CStringArray& versions) = 0;
};
