// The settings block: all configuration of the program (kept in Telvano.ini,
// the report history in TestHistory.ini) and a few run-time fields without a
// key. One block, owned by the application object; loaded at start-up and
// written back at exit and after a password change (TelvanoApp_Settings.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "platform/serialport.h"
#include "platform/wintypes.h"

// Bits of AppSettings::m_dwOptions ([Application Settings] "Options").
constexpr DWORD OPT_LOCAL_LOCKOUT = 0x1;          // interface clear and remote with lockout on opening
constexpr DWORD OPT_ATTENUATION_SOURCE_A = 0x2;   // where the test items take their attenuation from
constexpr DWORD OPT_ALTERNATIVE_MENU = 0x4;
constexpr DWORD OPT_KEEP_PASSWORD = 0x8;          // a correct password opens one command only
constexpr DWORD OPT_ATTENUATION_SOURCE_B = 0x10;
constexpr DWORD OPT_XML_FILES = 0x20;             // sequences and reports written as XML
constexpr DWORD OPT_WAIT_USER_INPUT = 0x40;
constexpr DWORD OPT_DAILY_AUTOSAVE_FOLDER = 0x80;
constexpr DWORD OPT_AUX_SEARCH = 0x200;           // probe every serial port for the auxiliary device
constexpr DWORD OPT_AUX_OPEN_ON_USE = 0x400;
constexpr DWORD OPT_AUX_BYTE_DELAY = 0x800;       // delayed byte transmission
constexpr DWORD OPT_HISTORY_TOOLBAR = 0x10000;

// Bits of AppSettings::m_dwReportSetting ([Measurement Report] "Setting").
enum ReportSetting : DWORD {
    REPORT_USE_DUT_NAME = 0x2,
    REPORT_USE_DUT_ADDRESS = 0x4,
    REPORT_STOP_ON_FAIL = 0x8,
    REPORT_SAVE_AS_TEXT = 0x10,
    REPORT_AUTOSAVE = 0x20,
    REPORT_AUTOPRINT = 0x40,
    REPORT_PRINT_SUMMARY = 0x80,
    REPORT_PRINT_FAILED_TESTS = 0x100,
    REPORT_PRINT_NO_ANNEX = 0x200,
    REPORT_SAVE_AS_XML = 0x400,
    REPORT_SAVE_AS_HTML = 0x800,
    REPORT_PRINT_IF_FAILED = 0x1000,
    REPORT_PRINT_IF_PASSED = 0x2000,
    REPORT_ALSO_SAVE_REPORT = 0x4000,
    REPORT_HISTORY_WITHOUT_FILE = 0x8000,
};

constexpr int kGpibDeviceCount = 11;    // the Mestor and ten auxiliary GPIB ports
constexpr int kLEConfigCount = 3;
constexpr int kReportHistorySize = 20;
// The stored password form: a salted slow hash in its self-describing text
// form (algorithm, parameters, salt, hash), or the no-password marker.
constexpr int kPasswordFieldSize = 128;

// One serial port: its configuration, then the state of the open port.
struct SerialPortConfig {
    char m_szName[40] = {};      // display name
    BYTE m_bEnable = 0;
    WORD m_nPort = 0;            // COM number (device path: CTelvanoApp::GetSerialDevicePath)
    int16_t m_nTermination = 0;  // reply end character 0 to 255; -1 modem-like replies; -4 HCI packets
    DWORD m_nBaudrate = 0;
    WORD m_nDataBits = 0;
    WORD m_nStopBits = 0;        // one: 1 or 10, one and a half: 15, two: 2 or 20
    WORD m_nParity = 0;          // 0 none, 1 even, 2 odd, 3 mark
    WORD m_nProtocol = 0;        // handshake: 0 none, 1 XON/XOFF, 2 hardware
    WORD m_nTimeout = 0;         // seconds

    platform::SerialPort* m_hPort = nullptr;  // null while the port is closed
    platform::SerialMode m_Dcb;
    platform::CommTimeouts m_SavedTimeouts;
    platform::CommTimeouts m_Timeouts;
};

// One GPIB device.
struct GpibDeviceConfig {
    char m_szName[40] = {};
    BYTE m_bEnable = 0;
    WORD m_nPrimaryAddress = 0;
    WORD m_nSecondaryAddress = 0;  // 0 none, 0x60 and up for secondary addresses 0 and up
    WORD m_nEotMode = 0;
    WORD m_nEosChar = 0;
    WORD m_nTimeout = 0;           // seconds
    int32_t m_nDevice = -1;        // descriptor of the open device, negative when not open
};

// The three LE device configurations, as parallel arrays (index = configuration).
struct LEDeviceConfigs {
    char m_szConfigName[kLEConfigCount][128] = {};
    int32_t m_nControlMode[kLEConfigCount] = {};  // 0 operator prompt, 1 Mestor serial, 2 Mestor USB option, 3 external program
    int32_t m_nProtocol[kLEConfigCount] = {};
    int32_t m_nBaudRate[kLEConfigCount] = {};
    int32_t m_nBits[kLEConfigCount] = {};
    int32_t m_nStopBits[kLEConfigCount] = {};
    int32_t m_nParity[kLEConfigCount] = {};
    int32_t m_nFlowControl[kLEConfigCount] = {};
    char m_szDirectory[kLEConfigCount][260] = {};
    char m_szTxTestCommand[kLEConfigCount][256] = {};
    char m_szRxTestCommand[kLEConfigCount][256] = {};
    char m_szTestEndCommand[kLEConfigCount][256] = {};
    char m_szPacketsSearch[kLEConfigCount][256] = {};
    BYTE m_bSpActivate[kLEConfigCount] = {};
    BYTE m_bResetEut[kLEConfigCount] = {};
    BYTE m_bResetEutKuvo[kLEConfigCount] = {};
};

// One report of the history; entry 0 of AppSettings::m_ReportHistory is the newest.
struct ReportHistoryEntry {
    char m_szReportPath[260] = {};  // empty in an entry that holds no report
    BYTE m_bPassed = 0;
    BYTE m_bExecuted = 0;           // the entry holds a report
    BYTE m_bFileNotFound = 0;       // the file was missing when the history menu last looked
};

struct AppSettings {
    SerialPortConfig m_Remote;                      // the Mestor's serial port
    SerialPortConfig m_AuxSerial;                   // the auxiliary serial port
    GpibDeviceConfig m_GpibDevice[kGpibDeviceCount];  // 0 the Mestor, 1 to 10 the auxiliary ports
    int32_t m_nAux1Device = 0;                      // run time: targets of the auxiliary command lists
    int32_t m_nAux2Device = 0;
    BYTE m_bIeee488Active = 0;
    BYTE m_bIeee488UsePolling = 0;
    BYTE m_bLEEnable = 0;
    int32_t m_nLECurrentConfig = 0;
    LEDeviceConfigs m_LEConfig;
    DWORD m_dwOptions = 0;                          // OPT_ bits
    int32_t m_nAuxTransmitByteDelay = 0;            // ms
    int32_t m_nAuxSearchDelay = 0;                  // ms
    char m_szAppDirectory[260] = {};                // run time: the start-up folder, no trailing separator
    char m_szLastSequenceLoaded[260] = {};
    char m_szLastSequenceDirectory[260] = {};
    char m_szLastReportDirectory[260] = {};
    BYTE m_bLastSequenceDirty = 0;
    char m_szPassword[kPasswordFieldSize] = {};     // stored password form (CTelvanoApp::EncodePassword)
    BYTE m_bPasswordProtection = 0;                 // run time: the stored form is not the no-password marker
    char m_szAutoSavePath[260] = {};
    int32_t m_nCurrentAutoSaveFile = 0;
    BYTE m_bDebug = 0;                              // write the bus trace
    BYTE m_bDemo = 0;
    char m_szOperator[255] = {};
    char m_szComment[257] = {};
    DWORD m_dwReportSetting = 0;
    char m_szHeaderBitmap[260] = {};
    int32_t m_nLanguage = 0;                        // 0 system, 1 English, 2 German
    int32_t m_nInstalledGpibCard = 0;               // 1 Busadapt1, 2 Busadapt2, 0 none
    int32_t m_nPassedSymbol = 0;
    int32_t m_nFailedSymbol = 0;
    char m_szSequenceDirectory[260] = {};           // empty: the start-up folder
    DWORD m_dwBarcodeOptions = 0;
    int32_t m_nBarcodeSeqStart = 0;
    int32_t m_nBarcodeSeqLength = 0;
    int32_t m_nActiveIniSection = 0;                // n of [PHONELIST<n>]
    BYTE m_bHintPictureFlag = 0;                    // run time
    char m_szHintPicturePath[260] = {};             // run time
    char m_szSiclInterface[10] = {};
    char m_szAttenuationDbDir[260] = {};
    char m_szAttenuationBitmapDir[260] = {};
    BYTE m_bFlickerFree = 0;
    BYTE m_bOnTheFlyUpdate = 0;
    BYTE m_bAutoscroll = 0;
    BYTE m_bAutoscrollActive = 0;                   // run time
    BYTE m_bHighUpdateRate = 0;
    BYTE m_bViewResetPending = 0;                   // run time
    int32_t m_nNIBoardIndex = 0;
    int32_t m_nYieldPassed = 0;                     // run time
    int32_t m_nYieldFailed = 0;                     // run time
    BYTE m_bYieldIndication = 0;                    // 1 hides the yield in the status bar
    BYTE m_bJumpToWrapup = 0;
    char m_szSoftkeyPressedText[12] = {};
    char m_szSoftkeyReleasedText[14] = {};
    int32_t m_nSoftkeyOption = 0;
    char m_szBarcodeText[256] = {};                 // run time
    char m_szAutosavePassedPrefix[12] = {};
    char m_szAutosaveFailedPrefix[12] = {};
    int32_t m_nSerialNoFormat = 0;
    int32_t m_nAutosaveSuffixType = 0;
    char m_szBarcodeDialogTitle[80] = {};
    char m_szBarcodeDialogTitle2[80] = {};
    char m_szShortcutLevelTitle[3][80] = {};
    int32_t m_nUserDialogFontSize = 0;
    int32_t m_nSequenceListMode = 0;
    char m_szExportFileExtension[4] = {};           // run time: read from Flatport.INI at start-up
    BYTE m_bRemotePortPasswordException = 0;
    ReportHistoryEntry m_ReportHistory[kReportHistorySize];
    int32_t m_nMainFrameStyle = 0;
    int32_t m_nMenuColorRed = 0;
    int32_t m_nMenuColorGreen = 0;
    int32_t m_nMenuColorBlue = 0;
    BYTE m_bUserMenuColor = 0;
    int32_t m_nAutostartState = 0;                  // run time: 0 none, 1 asked for, 2 output done
    // Run time: the file of the sequence loaded or saved last when the two
    // fields of the last sequence cannot keep its folder or name (they then
    // name none, so no start loads another file); empty when they name it.
    std::string m_strUnkeptSequenceFile;
};
