/*
 * Shows the configuration dialogs in windows and carries the values between them and the records
 * of the engine. Most methods follow one path: fill the dialog's members from the record, run it
 * modally, return false on anything but OK, and copy the members back. The record is written only
 * after OK, so a cancelled dialog leaves it as it was. A new field has to be added on both sides
 * of the modal call: if it is not filled in before, the dialog's own default replaces the stored
 * value on OK. Nothing is saved here; the command that asked for the dialog does that.
 */
#include "app/shell/config/WindowConfigDialogs.h"

#include "app/dialogs/report/AboutDLLsDialog.h"
#include "app/dialogs/station/DefineStyleDialog.h"
#include "app/dialogs/operator/ListBoxConfigDialog.h"
#include "app/dialogs/operator/ScannerConfigDialog.h"
#include "app/dialogs/report/UConfDirectoriesDialog.h"
#include "app/dialogs/report/UConfPFIndicatorDialog.h"
#include "app/dialogs/report/UConfReportDialog.h"
#include "app/dialogs/report/UConfTextExportDialog.h"
#include "app/dialogs/sequence/UConfTestItemsDialog.h"
#include "app/dialogs/station/UConfPasswordDialog.h"
#include "app/dialogs/ports/UConfGPIBAux1Dialog.h"
#include "app/dialogs/ports/UConfLEDeviceDialog.h"
#include "app/dialogs/ports/UConfRS232AuxDialog.h"
#include "app/dialogs/ports/UConfRemoteDialog.h"
#include "app/shell/toolkit/SequenceEditorViews.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/config/SoftkeyDefinitionDialog.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "app/engine/app/TelvanoApp.h"
#include "platform/runhost.h"
#include "platform/serialport.h"
#include "platform/strtable.h"

bool WindowConfigDialogs::ShortList(ShortListRecord& record, const CString& shortcutIni, bool barcodeMode) {
    // The path goes in through the constructor because the dialog works on that file itself. Only
    // the members below travel through the record.
    ListBoxConfigDialog dialog(shortcutIni, barcodeMode);
    dialog.m_nSequenceListMode = record.listMode;
    dialog.m_nActiveIniSection = record.section;
    dialog.m_strUserDialogTitle = record.userDialogTitle;
    dialog.m_nUserDialogFontSize = record.fontSize;
    dialog.m_bWaitsForUser = record.waitsForUser;
    // The dialog and the record each hold three level titles; this loop and the one after OK must
    // cover the same range.
    for (int level = 0; level < 3; ++level) dialog.m_strLevelTitle[level] = record.levelTitles[level];
    if (dialog.DoModal() != IDOK) return false;
    record.listMode = dialog.m_nSequenceListMode;
    record.section = dialog.m_nActiveIniSection;
    record.userDialogTitle = dialog.m_strUserDialogTitle;
    record.fontSize = dialog.m_nUserDialogFontSize;
    record.waitsForUser = dialog.m_bWaitsForUser;
    for (int level = 0; level < 3; ++level) record.levelTitles[level] = dialog.m_strLevelTitle[level];
    return true;
}

bool WindowConfigDialogs::Password(PasswordRecord& record) {
    UConfPasswordDialog dialog;
    dialog.m_strPassword = record.entry;
    dialog.m_strRepetition = record.repetition;
    dialog.m_bActivate = record.activate;
    // Equality and length of the entries are not checked here. The command does that and calls
    // again with the same record, which is why the activate choice is copied in as well as out.
    if (dialog.DoModal() != IDOK) return false;
    record.entry = dialog.m_strPassword;
    record.repetition = dialog.m_strRepetition;
    record.activate = dialog.m_bActivate;
    return true;
}

bool WindowConfigDialogs::Barcode(BarcodeRecord& record) {
    ScannerConfigDialog dialog;
    dialog.m_bWaitsForBarcode = record.waits;
    dialog.m_bPartOfBarcode = record.partOfBarcode;
    dialog.m_nBarcodeContent = record.content;
    dialog.m_nStartPosition = record.start;
    dialog.m_nLength = record.length;
    dialog.m_strTitle = record.title;
    if (dialog.DoModal() != IDOK) return false;
    record.waits = dialog.m_bWaitsForBarcode;
    record.partOfBarcode = dialog.m_bPartOfBarcode;
    // No choice in the group counts as the Bluetooth address.
    record.content = dialog.m_nBarcodeContent < 0 ? BarcodeRecord::kBluetoothAddress : dialog.m_nBarcodeContent;
    record.start = dialog.m_nStartPosition;
    record.length = dialog.m_nLength;
    record.title = dialog.m_strTitle;
    return true;
}

bool WindowConfigDialogs::Style(StyleRecord& record) {
    DefineStyleDialog dialog;
    // The colour parts are copied whether or not the user colour is switched on, so a colour once
    // chosen survives switching it off.
    dialog.m_nStyle = record.style;
    dialog.m_bUserColor = record.userColour;
    dialog.m_nRed = record.red;
    dialog.m_nGreen = record.green;
    dialog.m_nBlue = record.blue;
    if (dialog.DoModal() != IDOK) return false;
    record.style = dialog.m_nStyle;
    record.userColour = dialog.m_bUserColor;
    record.red = dialog.m_nRed;
    record.green = dialog.m_nGreen;
    record.blue = dialog.m_nBlue;
    return true;
}

bool WindowConfigDialogs::Softkey(SoftkeyRecord& record) {
    // This dialog is a wxDialog of its own, not one built from a template: it needs a parent
    // window, runs through ShowModal and ends with wxID_OK instead of IDOK.
    SoftkeyDefinitionDialog dialog(wxdialoghost::InnermostWindow(m_parent));
    dialog.m_strPressedText = record.pressedText;
    dialog.m_strReleasedText = record.releasedText;
    dialog.m_nFunction = record.option;
    if (dialog.ShowModal() != wxID_OK) return false;
    record.pressedText = dialog.m_strPressedText;
    record.releasedText = dialog.m_strReleasedText;
    // No choice, -1, is stored as 0, which is SOFTKEY_NONE; the numbers 0 to 6 pass unchanged.
    record.option = dialog.m_nFunction < 0 ? 0 : dialog.m_nFunction;
    return true;
}

bool WindowConfigDialogs::TextExport(TextExportRecord& record) {
    UConfTextExportDialog dialog;
    dialog.m_nMethod = record.monospaced;
    dialog.m_nDelimiter = record.delimiter;
    dialog.m_nCharsPerLine = record.charsPerLine;
    dialog.m_strExtension = record.extension;
    dialog.m_bAppend = record.append;
    dialog.m_bSingleFile = record.singleFile;
    if (dialog.DoModal() != IDOK) return false;
    // The record holds only 0 or 1 here: a group without a choice, -1, becomes 0 like the first
    // entry.
    record.monospaced = dialog.m_nMethod == 1 ? 1 : 0;
    record.delimiter = dialog.m_nDelimiter;
    record.charsPerLine = dialog.m_nCharsPerLine;
    record.extension = dialog.m_strExtension;
    record.append = dialog.m_bAppend;
    record.singleFile = dialog.m_bSingleFile;
    return true;
}

bool WindowConfigDialogs::Report(ReportRecord& record, bool locked, const CString& startupFolder) {
    // The lock is handed over at construction, so it is known before any member is filled. It does
    // not change what is copied back after OK.
    UConfReportDialog dialog(locked);
    // The start-up folder goes in only; it is not part of the record and is not read back.
    dialog.m_strAppDirectory = startupFolder;
    dialog.m_strOperator = record.operatorName;
    dialog.m_strComment = record.comment;
    dialog.m_strAutoSavePath = record.autosavePath;
    dialog.m_strHeaderBitmap = record.headerBitmap;
    dialog.m_bDeviceNameInName = record.deviceNameInFileName;
    dialog.m_bAddressInName = record.addressInFileName;
    dialog.m_bStopOnFailure = record.stopOnFailure;
    dialog.m_bAutosave = record.autosave;
    dialog.m_bPrint = record.print;
    dialog.m_nSaveFormat = record.fileKind;
    dialog.m_nPrintForm = record.printKind;
    dialog.m_bPrintOnlyFailed = record.printOnlyFailed;
    dialog.m_bPrintOnlyPassed = record.printOnlyPassed;
    dialog.m_bAlsoReportFile = record.alsoReportFile;
    dialog.m_bHistoryOnly = record.historyOnly;
    dialog.m_bOnTheFly = record.onTheFly;
    dialog.m_bAutoscroll = record.autoscroll;
    dialog.m_bHighUpdateRate = record.highUpdateRate;
    dialog.m_bJumpToWrapup = record.jumpToWrapup;
    // The autosave options belong to a second dialog owned by the first. The reference is taken
    // once, used on both sides of the modal call, and is valid as long as dialog exists.
    AutosaveOptionsDialog& options = dialog.Options();
    options.m_strPassedPrefix = record.passedPrefix;
    options.m_strFailedPrefix = record.failedPrefix;
    options.m_nSerialNoFormat = record.serialNoFormat;
    options.m_nSuffixType = record.suffixType;
    options.m_bDailyFolders = record.dailyFolder;
    // A single OK here decides about both sets of values: on cancel, changes to the autosave
    // options are dropped too.
    if (dialog.DoModal() != IDOK) return false;
    record.operatorName = dialog.m_strOperator;
    record.comment = dialog.m_strComment;
    record.autosavePath = dialog.m_strAutoSavePath;
    record.headerBitmap = dialog.m_strHeaderBitmap;
    record.deviceNameInFileName = dialog.m_bDeviceNameInName;
    record.addressInFileName = dialog.m_bAddressInName;
    record.stopOnFailure = dialog.m_bStopOnFailure;
    record.autosave = dialog.m_bAutosave;
    record.print = dialog.m_bPrint;
    record.fileKind = dialog.m_nSaveFormat;
    record.printKind = dialog.m_nPrintForm;
    record.printOnlyFailed = dialog.m_bPrintOnlyFailed;
    record.printOnlyPassed = dialog.m_bPrintOnlyPassed;
    record.alsoReportFile = dialog.m_bAlsoReportFile;
    record.historyOnly = dialog.m_bHistoryOnly;
    record.onTheFly = dialog.m_bOnTheFly;
    record.autoscroll = dialog.m_bAutoscroll;
    record.highUpdateRate = dialog.m_bHighUpdateRate;
    record.jumpToWrapup = dialog.m_bJumpToWrapup;
    record.passedPrefix = options.m_strPassedPrefix;
    record.failedPrefix = options.m_strFailedPrefix;
    // Anything but 1 becomes 0, so a group without a choice stores the first entry. The suffix
    // type below is handled alike.
    record.serialNoFormat = options.m_nSerialNoFormat == 1 ? 1 : 0;
    record.suffixType = options.m_nSuffixType == 1 ? 1 : 0;
    record.dailyFolder = options.m_bDailyFolders;
    return true;
}

bool WindowConfigDialogs::Directories(DirectoriesRecord& record, const CString& startupFolder) {
    UConfDirectoriesDialog dialog;
    dialog.m_strAppDirectory = startupFolder;
    // The start-up folder above only gives the dialog its reference point; the sequence folder is
    // the one value that comes back.
    dialog.m_strSequenceDirectory = record.sequenceDirectory;
    if (dialog.DoModal() != IDOK) return false;
    record.sequenceDirectory = dialog.m_strSequenceDirectory;
    return true;
}

bool WindowConfigDialogs::PFIndication(PFRecord& record, const CString& startupFolder) {
    UConfPFIndicatorDialog dialog;
    dialog.m_strAppDirectory = startupFolder;
    // Passed and failed each have their own picture number, and both are replaced together on OK.
    dialog.m_nPassed = record.passed;
    dialog.m_nFailed = record.failed;
    if (dialog.DoModal() != IDOK) return false;
    record.passed = dialog.m_nPassed;
    record.failed = dialog.m_nFailed;
    return true;
}

void WindowConfigDialogs::InstalledItems(const CStringArray& names, const CStringArray& versions) {
    AboutDLLsDialog dialog;
    // The dialog gets pointers to the caller's arrays, not copies. They need to last only until
    // DoModal returns, and the result is ignored because there is nothing to store.
    dialog.m_pNames = &names;
    dialog.m_pVersions = &versions;
    dialog.DoModal();
}

void WindowConfigDialogs::SequenceEditor(CTelvanoApp& app, const CString& sequenceFile) {
    // The dialog works on the application object itself, so no values are copied back and there is
    // no result to report.
    UConfTestItemsDialog dialog(app);
    dialog.m_strSequenceFile = sequenceFile;
    // Declared after the dialog it refers to, so it is destroyed first. It must exist before the
    // dialog runs, since it is passed to the host.
    SequenceEditorViews views(dialog);
    wxdialoghost::RunDialog(dialog, m_parent, &views);
}

// Prepares the choice of devices for the two port dialogs and must run before DoModal. Neither
// dialog needs to know the application object for this: it looks up paths through the function
// stored here.
void WindowConfigDialogs::OfferComDevices(ComDeviceChoice& choice) const {
    CTelvanoApp& app = m_app;
    // The function keeps a reference to the application object, which therefore has to outlive the
    // choice. The current path is looked up when the dialog asks, not now.
    choice.m_deviceOf = [&app](int comNumber) { return app.GetSerialDevicePath(comNumber); };
    // Emptied first, so that a second call on the same choice does not list the devices twice.
    choice.m_devicesFound.clear();
    for (const std::string& device : platform::ListSerialDevicesByStableName())
        choice.m_devicesFound.emplace_back(device.c_str());
}

bool WindowConfigDialogs::RemotePort(RemotePortRecord& record) {
    UConfRemoteDialog dialog;
    dialog.m_nBoardIndex = record.boardIndex;
    dialog.m_nPrimaryAddress = record.primaryAddress;
    dialog.m_nTimeout = record.timeout;
    dialog.m_bGpibActive = record.gpibActive;
    dialog.m_nComChoice = record.comIndex;
    dialog.m_nCardChoice = record.siclCard;
    dialog.m_strSiclInterface = record.siclInterface;
    // The line settings sit in a dialog of their own inside this one. The reference stays good
    // after DoModal, and the values are read back through it.
    UConfRS232Dialog& line = *dialog.m_pRS232Dialog;
    line.m_nBaudrate = record.serial.baud;
    line.m_nDataBits = record.serial.dataBits;
    line.m_nStopBits = record.serial.stopBits;
    line.m_nParity = record.serial.parity;
    line.m_nProtocol = record.serial.protocol;
    OfferComDevices(dialog.m_comDevices);
    if (dialog.DoModal() != IDOK) return false;
    // Taken only after OK, so a cancelled dialog maps no COM number. The command writes this map
    // to the file after the settings.
    record.comDevices = dialog.m_comDevices.Changes();
    record.boardIndex = dialog.m_nBoardIndex;
    record.primaryAddress = dialog.m_nPrimaryAddress;
    record.timeout = dialog.m_nTimeout;
    record.gpibActive = dialog.m_bGpibActive;
    record.comIndex = dialog.m_nComChoice;
    // Only 1 selects the second card kind; -1 for no choice is stored as 0, and the command turns
    // the number into a yes or no for the card change.
    record.siclCard = dialog.m_nCardChoice == 1 ? 1 : 0;
    record.siclInterface = dialog.m_strSiclInterface;
    // The values are assigned by position: their order here must match the order of the members in
    // SerialIndexes.
    record.serial = SerialIndexes{line.m_nBaudrate, line.m_nDataBits, line.m_nStopBits, line.m_nParity, line.m_nProtocol};
    return true;
}

bool WindowConfigDialogs::AuxGpib(AuxGpibRecord& record, int port) {
    // The port number goes only to the dialog's constructor. The record already belongs to that
    // port, as the command chose it with the same number, and the range was checked there.
    UConfGPIBAux1Dialog dialog(port);
    dialog.m_bEnable = record.enable;
    dialog.m_strName = record.name;
    dialog.m_nEosChar = record.eosChar;
    dialog.m_nEotMode = record.eotMode;
    dialog.m_nPrimaryAddress = record.primaryAddress;
    dialog.m_nSecondaryAddress = record.secondaryAddress;
    dialog.m_nTimeout = record.timeout;
    if (dialog.DoModal() != IDOK) return false;
    record.enable = dialog.m_bEnable;
    record.name = dialog.m_strName;
    record.eosChar = dialog.m_nEosChar;
    record.eotMode = dialog.m_nEotMode;
    record.primaryAddress = dialog.m_nPrimaryAddress;
    record.secondaryAddress = dialog.m_nSecondaryAddress;
    record.timeout = dialog.m_nTimeout;
    return true;
}

bool WindowConfigDialogs::AuxSerial(AuxSerialRecord& record) {
    UConfRS232AuxDialog dialog;
    // Gives the dialog its source of ports for probing, built from the application object. It is
    // set before the dialog runs and is not part of the record.
    dialog.m_probeSource = AppPortSource(m_app);
    dialog.m_strName = record.name;
    dialog.m_bEnable = record.enable;
    dialog.m_nTimeout = record.timeout;
    dialog.m_nComPort = record.comPort;
    dialog.m_nBaudrate = record.baud;
    dialog.m_nTermination = record.termination;
    dialog.m_nDataBits = record.dataBits;
    dialog.m_nStopBits = record.stopBits;
    dialog.m_nParity = record.parity;
    dialog.m_nProtocol = record.protocol;
    dialog.m_bDelayedBytes = record.byteDelayed;
    dialog.m_bOpenOnUse = record.openOnUse;
    dialog.m_bSearch = record.search;
    // Both delays are carried even when their options, delayed bytes and search, are off, so the
    // numbers are still there when an option is switched on again.
    dialog.m_nByteDelay = record.byteDelay;
    dialog.m_nSearchDelay = record.searchDelay;
    OfferComDevices(dialog.m_comDevices);
    if (dialog.DoModal() != IDOK) return false;
    // As with the remote port, the mapped devices leave the dialog only on OK; they travel in the
    // record beside the port settings but are stored separately.
    record.comDevices = dialog.m_comDevices.Changes();
    record.name = dialog.m_strName;
    record.enable = dialog.m_bEnable;
    record.timeout = dialog.m_nTimeout;
    record.comPort = dialog.m_nComPort;
    record.baud = dialog.m_nBaudrate;
    record.termination = dialog.m_nTermination;
    record.dataBits = dialog.m_nDataBits;
    record.stopBits = dialog.m_nStopBits;
    record.parity = dialog.m_nParity;
    record.protocol = dialog.m_nProtocol;
    record.byteDelayed = dialog.m_bDelayedBytes;
    record.openOnUse = dialog.m_bOpenOnUse;
    record.search = dialog.m_bSearch;
    record.byteDelay = dialog.m_nByteDelay;
    record.searchDelay = dialog.m_nSearchDelay;
    return true;
}

bool WindowConfigDialogs::LeDevice(LeDeviceRecord& record) {
    UConfLEDeviceDialog dialog;
    // The dialog works on a copy of the whole record, so a new field of LeDeviceRecord needs no
    // line here. The caller's record is replaced in one step after OK.
    dialog.m_Record = record;
    if (dialog.DoModal() != IDOK) return false;
    record = dialog.m_Record;
    return true;
}
