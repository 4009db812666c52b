// The configuration dialogs in the program's window: the template dialogs
// run through the installed run host (headless in tests); the softkey
// dialog is the toolkit's.
#pragma once

#include "app/shell/config/ConfigDialogs.h"

class ComDeviceChoice;
class CTelvanoApp;
class wxWindow;

class WindowConfigDialogs : public ConfigDialogs {
public:
    // app: the serial ports the auxiliary port's probe lists and the device
    // each COM number opens.
    WindowConfigDialogs(wxWindow* parent, CTelvanoApp& app) : m_parent(parent), m_app(app) {}

    bool TextExport(TextExportRecord& record) override;
    bool RemotePort(RemotePortRecord& record) override;
    bool Password(PasswordRecord& record) override;
    bool Barcode(BarcodeRecord& record) override;
    bool ShortList(ShortListRecord& record, const CString& shortcutIni, bool barcodeMode) override;
    bool Report(ReportRecord& record, bool locked, const CString& startupFolder) override;
    bool Directories(DirectoriesRecord& record, const CString& startupFolder) override;
    bool PFIndication(PFRecord& record, const CString& startupFolder) override;
    bool Softkey(SoftkeyRecord& record) override;
    bool AuxGpib(AuxGpibRecord& record, int port) override;
    bool AuxSerial(AuxSerialRecord& record) override;
    bool LeDevice(LeDeviceRecord& record) override;
    bool Style(StyleRecord& record) override;
    void SequenceEditor(CTelvanoApp& app, const CString& sequenceFile) override;
    void InstalledItems(const CStringArray& names, const CStringArray& versions) override;

private:
    // The serial port dialogs' device box: the settings' mapping and the
    // system's serial devices.
    void OfferComDevices(ComDeviceChoice& choice) const;

    wxWindow* m_parent;
    CTelvanoApp& m_app;
};
