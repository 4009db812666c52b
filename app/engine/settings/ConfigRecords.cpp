/*
 * Translates between the settings block and the plain records that the configuration dialogs edit.
 * Each From turns stored values into indexes, 0/1 flags and texts, and the matching To turns them
 * back, with the port encodings left to portenc and directories to pathfield. The text export
 * record differs: it loads from and saves to an INI file and passes only its extension on to the
 * settings. Several records write the same settings, such as m_dwOptions, m_nActiveIniSection and
 * m_nSequenceListMode, so where two of them set the same value the later To decides.
 */
#include "app/engine/settings/ConfigRecords.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "app/engine/settings/PathField.h"
#include "app/engine/settings/PortEncodings.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

constexpr const char* kExportSection = "User specific export format";

// Report word bits, one per control.
constexpr DWORD RPT_DEVICE_NAME = 0x2;
constexpr DWORD RPT_BT_ADDRESS = 0x4;
constexpr DWORD RPT_STOP_ON_FAILURE = 0x8;
constexpr DWORD RPT_TEXT_FILE = 0x10;
constexpr DWORD RPT_AUTOSAVE = 0x20;
constexpr DWORD RPT_PRINT = 0x40;
constexpr DWORD RPT_PRINT_SUMMARY = 0x80;
constexpr DWORD RPT_PRINT_FAILED = 0x100;
constexpr DWORD RPT_PRINT_NO_ANNEX = 0x200;
constexpr DWORD RPT_XML_FILE = 0x400;
constexpr DWORD RPT_HTML_FILE = 0x800;
constexpr DWORD RPT_PRINT_ONLY_FAILED = 0x1000;
constexpr DWORD RPT_PRINT_ONLY_PASSED = 0x2000;
constexpr DWORD RPT_ALSO_REPORT_FILE = 0x4000;
constexpr DWORD RPT_HISTORY_ONLY = 0x8000;

// Barcode word bits.
constexpr DWORD BC_WAITS = 0x1;
// Three bits behind one control: any of them reads as "part of barcode", and writing sets all
// three (0x26).
constexpr DWORD BC_PART = 0x2 | 0x4 | 0x20;
constexpr DWORD BC_SHORTCUT_NAME = 0x10;
constexpr DWORD BC_BT_ADDRESS = 0x200;
constexpr DWORD BC_SEQUENCE_NAME = 0x400;

// Reduces a masked bit to 1 or 0, so 0x8000 reaches a record as 1 and not as 32768.
int Flag(DWORD word, DWORD bit) { return (word & bit) ? 1 : 0; }
// Tests before narrowing: a plain cast to BYTE would turn 256 into 0.
BYTE Bool(int value) { return value ? 1 : 0; }
// Changes the given bit alone: word 0x21 with bit 0x20 and on 0 becomes 0x01. That is why several
// records can share one options word.
void SetBit(DWORD& word, DWORD bit, int on) { word = on ? (word | bit) : (word & ~bit); }

// Reads one key of the export section, with def standing in for a missing key. The returned string
// owns its text, but a c_str() taken from the temporary is good only within the calling
// expression, which is how Load uses it.
std::string Read(const char* file, const char* key, const char* def) {
    char buffer[260];
    platform::GetPrivateProfileString(kExportSection, key, def, buffer, sizeof buffer, file);
    return buffer;
}

}  // namespace

// ---- text export ----

bool IsExportExtension(const std::string& text) {
    // The empty check matters because the loop below would accept an empty text.
    if (text.empty() || text.size() > 3) return false;
    // The characters are taken as unsigned because std::isalnum is undefined for negative values,
    // which a plain char above 127 can have.
    for (unsigned char c : text)
        if (!std::isalnum(c)) return false;
    return true;
}

// Fills the record from the file, with a default for each key. Numbers that cannot be parsed
// become 0, and the switches are reduced to 0 or 1. The extension is only cut to three characters
// here; Save is where its characters are checked.
TextExportRecord TextExportRecord::Load(const char* file) {
    TextExportRecord r;
    // The key holds the character code in hexadecimal: "09" gives 9 (tab) and "2C" gives 44
    // (comma).
    r.delimiter = static_cast<int>(std::strtol(Read(file, "Delimiter Character Hex", "09").c_str(), nullptr, 16));
    r.monospaced = std::atoi(Read(file, "Monospaced Printout Active", "0").c_str()) != 0 ? 1 : 0;
    r.charsPerLine = std::atoi(Read(file, "Monospaced Printout Chars Per Line", "92").c_str());
    r.extension = Read(file, "Export File Extension", "TXT").substr(0, 3).c_str();
    r.append = std::atoi(Read(file, "Append Mode", "0").c_str()) != 0 ? 1 : 0;
    r.singleFile = std::atoi(Read(file, "Single File Statistic", "0").c_str()) != 0 ? 1 : 0;
    return r;
}

void TextExportRecord::Save(const char* file, AppSettings& s) const {
    // Cut first, then checked: "html" becomes "htm" and passes, while "t.x" fails and falls back
    // to the file's extension.
    std::string ext = extension.str().substr(0, 3);
    if (!IsExportExtension(ext)) {
        // This must read the file before the writes below replace the key. The old value is
        // checked as well, since the file can be edited by hand, and "TXT" is the last resort.
        ext = Read(file, "Export File Extension", "TXT").substr(0, 3);
        if (!IsExportExtension(ext)) ext = "TXT";
    }
    auto write = [file](const char* key, const std::string& value) {
        platform::WritePrivateProfileString(kExportSection, key, value.c_str(), file);
    };
    // The mask keeps the code to two hex digits, the form Load parses: 9 is written as "09", and
    // 300 (0x12C) as "2C".
    write("Delimiter Character Hex", platform::FormatCString("%02X", delimiter & 0xFF));
    write("Monospaced Printout Active", std::to_string(monospaced));
    write("Monospaced Printout Chars Per Line", std::to_string(charsPerLine));
    write("Export File Extension", ext);
    write("Append Mode", std::to_string(append));
    write("Single File Statistic", std::to_string(singleFile));
    // The settings get the checked extension, the same one the file got; the record's own member
    // keeps what was entered.
    CopyToField(s.m_szExportFileExtension, CString(ext.c_str()));
}

// ---- remote port ----

RemotePortRecord RemotePortRecord::From(const AppSettings& s) {
    RemotePortRecord r;
    r.boardIndex = s.m_nNIBoardIndex;
    // Entry 0 of m_GpibDevice is the remote instrument; AuxGpibRecord reaches the entries of the
    // same array by port number.
    r.primaryAddress = s.m_GpibDevice[0].m_nPrimaryAddress;
    r.timeout = s.m_GpibDevice[0].m_nTimeout;
    r.gpibActive = s.m_bIeee488Active;
    // The settings hold real port parameters and the dialog holds positions in its lists, so each
    // value passes through its portenc pair here and back again in To.
    r.comIndex = portenc::ComPortToIndex(s.m_Remote.m_nPort);
    r.serial.baud = portenc::InstrumentBaudToIndex(s.m_Remote.m_nBaudrate);
    r.serial.dataBits = portenc::DataBitsToIndex(s.m_Remote.m_nDataBits);
    r.serial.stopBits = portenc::StopBitsToIndex(s.m_Remote.m_nStopBits);
    r.serial.parity = portenc::ParityToIndex(s.m_Remote.m_nParity);
    r.serial.protocol = portenc::ProtocolToIndex(s.m_Remote.m_nProtocol);
    // Card 2 is the second adapter; any other number, including none installed, shows as the
    // first.
    r.siclCard = s.m_nInstalledGpibCard == 2 ? 1 : 0;
    r.siclInterface = BoundedText(s.m_szSiclInterface);
    return r;
}

// Writes neither siclCard nor comDevices to the settings, so a caller that acts on them has to
// take them from the record.
void RemotePortRecord::To(AppSettings& s) const {
    s.m_nNIBoardIndex = boardIndex;
    // The cast to WORD keeps the low 16 bits, so a value must lie in 0 to 65535 to come back
    // unchanged; -1 would be stored as 65535.
    s.m_GpibDevice[0].m_nPrimaryAddress = static_cast<WORD>(primaryAddress);
    s.m_GpibDevice[0].m_nTimeout = static_cast<WORD>(timeout);
    // One timeout in the dialog serves both connections. From reads it back from the GPIB entry,
    // so a different serial timeout is replaced here.
    s.m_Remote.m_nTimeout = static_cast<WORD>(timeout);
    s.m_bIeee488Active = Bool(gpibActive);
    s.m_Remote.m_nPort = static_cast<WORD>(portenc::IndexToComPort(comIndex));
    s.m_Remote.m_nBaudrate = portenc::IndexToInstrumentBaud(serial.baud);
    s.m_Remote.m_nDataBits = static_cast<WORD>(portenc::IndexToDataBits(serial.dataBits));
    s.m_Remote.m_nStopBits = static_cast<WORD>(portenc::IndexToStopBits(serial.stopBits));
    s.m_Remote.m_nParity = static_cast<WORD>(portenc::IndexToParity(serial.parity));
    s.m_Remote.m_nProtocol = static_cast<WORD>(portenc::IndexToProtocol(serial.protocol));
    CopyToField(s.m_szSiclInterface, siclInterface);
}

// ---- auxiliary GPIB ports ----

AuxGpibRecord AuxGpibRecord::From(const AppSettings& s, int port) {
    // The port is used as the index just as it stands, so the caller must pass one that exists in
    // m_GpibDevice. To needs the same port, or the values land in another entry.
    const GpibDeviceConfig& d = s.m_GpibDevice[port];
    AuxGpibRecord r;
    r.name = BoundedText(d.m_szName);
    r.enable = d.m_bEnable;
    r.primaryAddress = d.m_nPrimaryAddress;
    r.secondaryAddress = d.m_nSecondaryAddress;
    r.eotMode = d.m_nEotMode;
    r.eosChar = d.m_nEosChar;
    r.timeout = d.m_nTimeout;
    return r;
}

void AuxGpibRecord::To(AppSettings& s, int port) const {
    GpibDeviceConfig& d = s.m_GpibDevice[port];
    CopyToField(d.m_szName, name);
    d.m_bEnable = Bool(enable);
    d.m_nPrimaryAddress = static_cast<WORD>(primaryAddress);
    d.m_nSecondaryAddress = static_cast<WORD>(secondaryAddress);
    d.m_nEotMode = static_cast<WORD>(eotMode);
    d.m_nEosChar = static_cast<WORD>(eosChar);
    d.m_nTimeout = static_cast<WORD>(timeout);
}

// ---- auxiliary serial port ----

AuxSerialRecord AuxSerialRecord::From(const AppSettings& s) {
    const SerialPortConfig& p = s.m_AuxSerial;
    AuxSerialRecord r;
    r.name = BoundedText(p.m_szName);
    r.enable = p.m_bEnable;
    // The COM number goes through as it is, unlike in RemotePortRecord, where the port becomes a
    // list index.
    r.comPort = p.m_nPort;
    r.timeout = p.m_nTimeout;
    // The auxiliary port has its own baud conversion, so this index must go back through
    // IndexToAuxBaud and not through the instrument's pair.
    r.baud = portenc::AuxBaudToIndex(p.m_nBaudrate);
    r.termination = portenc::TerminationToIndex(p.m_nTermination);
    r.dataBits = portenc::DataBitsToIndex(p.m_nDataBits);
    r.stopBits = portenc::StopBitsToIndex(p.m_nStopBits);
    r.parity = portenc::ParityToIndex(p.m_nParity);
    r.protocol = portenc::ProtocolToIndex(p.m_nProtocol);
    r.byteDelayed = Flag(s.m_dwOptions, OPT_AUX_BYTE_DELAY);
    r.openOnUse = Flag(s.m_dwOptions, OPT_AUX_OPEN_ON_USE);
    r.search = Flag(s.m_dwOptions, OPT_AUX_SEARCH);
    r.byteDelay = s.m_nAuxTransmitByteDelay;
    // Stored in thousandths, edited in whole seconds: 2500 shows as 2, and To then stores 2000.
    r.searchDelay = s.m_nAuxSearchDelay / 1000;
    return r;
}

void AuxSerialRecord::To(AppSettings& s) const {
    SerialPortConfig& p = s.m_AuxSerial;
    CopyToField(p.m_szName, name);
    p.m_bEnable = Bool(enable);
    p.m_nPort = static_cast<WORD>(comPort);
    p.m_nTimeout = static_cast<WORD>(timeout);
    p.m_nBaudrate = portenc::IndexToAuxBaud(baud);
    p.m_nTermination = static_cast<int16_t>(portenc::IndexToTermination(termination));
    p.m_nDataBits = static_cast<WORD>(portenc::IndexToDataBits(dataBits));
    p.m_nStopBits = static_cast<WORD>(portenc::IndexToStopBits(stopBits));
    p.m_nParity = static_cast<WORD>(portenc::IndexToParity(parity));
    p.m_nProtocol = static_cast<WORD>(portenc::IndexToProtocol(protocol));
    // These three switches live among unrelated options, so they are set bit by bit and the rest
    // of the word stays.
    SetBit(s.m_dwOptions, OPT_AUX_BYTE_DELAY, byteDelayed);
    SetBit(s.m_dwOptions, OPT_AUX_OPEN_ON_USE, openOnUse);
    SetBit(s.m_dwOptions, OPT_AUX_SEARCH, search);
    s.m_nAuxTransmitByteDelay = byteDelay;
    s.m_nAuxSearchDelay = searchDelay * 1000;
}

// ---- measurement report ----

ReportRecord ReportRecord::From(const AppSettings& s) {
    // The same word that autosave::NamingOf tests under the REPORT_ names, so the bits in both
    // sets have to agree.
    const DWORD w = s.m_dwReportSetting;
    ReportRecord r;
    r.operatorName = BoundedText(s.m_szOperator);
    r.comment = BoundedText(s.m_szComment);
    r.autosavePath = BoundedText(s.m_szAutoSavePath);
    r.headerBitmap = BoundedText(s.m_szHeaderBitmap);
    r.deviceNameInFileName = Flag(w, RPT_DEVICE_NAME);
    r.addressInFileName = Flag(w, RPT_BT_ADDRESS);
    r.stopOnFailure = Flag(w, RPT_STOP_ON_FAILURE);
    r.autosave = Flag(w, RPT_AUTOSAVE);
    r.print = Flag(w, RPT_PRINT);
    // Several bits of one kind: the first in this order wins.
    r.fileKind = (w & RPT_TEXT_FILE)  ? kTextFile
                 : (w & RPT_XML_FILE) ? kXmlFile
                 : (w & RPT_HTML_FILE) ? kHtmlFile
                                       : kReportFile;
    // The test order decides here too: a word with 0x100 and 0x80 reads as kFailedOnly, and after
    // To only 0x100 is left of the two.
    r.printKind = (w & RPT_PRINT_NO_ANNEX) ? kWithoutAnnex
                  : (w & RPT_PRINT_FAILED) ? kFailedOnly
                  : (w & RPT_PRINT_SUMMARY) ? kSummary
                                            : kComplete;
    r.printOnlyFailed = Flag(w, RPT_PRINT_ONLY_FAILED);
    r.printOnlyPassed = Flag(w, RPT_PRINT_ONLY_PASSED);
    r.alsoReportFile = Flag(w, RPT_ALSO_REPORT_FILE);
    r.historyOnly = Flag(w, RPT_HISTORY_ONLY);
    r.onTheFly = s.m_bOnTheFlyUpdate;
    r.autoscroll = s.m_bAutoscroll;
    r.highUpdateRate = s.m_bHighUpdateRate;
    r.jumpToWrapup = s.m_bJumpToWrapup;
    r.passedPrefix = BoundedText(s.m_szAutosavePassedPrefix);
    r.failedPrefix = BoundedText(s.m_szAutosaveFailedPrefix);
    r.serialNoFormat = s.m_nSerialNoFormat ? 1 : 0;
    r.suffixType = s.m_nAutosaveSuffixType ? 1 : 0;
    r.dailyFolder = Flag(s.m_dwOptions, OPT_DAILY_AUTOSAVE_FOLDER);
    return r;
}

void ReportRecord::To(AppSettings& s) const {
    // The prefixes become part of the report's file name, and LongestReportPath counts the longer
    // one; the limit of 11 bounds that share.
    CopyToField(s.m_szAutosavePassedPrefix, passedPrefix, 11);
    CopyToField(s.m_szAutosaveFailedPrefix, failedPrefix, 11);
    s.m_nSerialNoFormat = serialNoFormat ? 1 : 0;
    s.m_nAutosaveSuffixType = suffixType ? 1 : 0;
    // The day folder switch sits in the general options, not in the report word, so it is set in
    // place and not rebuilt.
    SetBit(s.m_dwOptions, OPT_DAILY_AUTOSAVE_FOLDER, dailyFolder);
    // Paths are kept whole; the dialog refused one longer than its field.
    pathfield::Take(s.m_szAutoSavePath, autosavePath.str());
    CopyToField(s.m_szComment, comment, 254);
    CopyToField(s.m_szOperator, operatorName, 254);
    pathfield::Take(s.m_szHeaderBitmap, headerBitmap.str());
    // Built up in a local word and stored once complete, so old bits cannot linger beside a newly
    // chosen kind.
    DWORD w = 0;
    SetBit(w, RPT_DEVICE_NAME, deviceNameInFileName);
    SetBit(w, RPT_BT_ADDRESS, addressInFileName);
    SetBit(w, RPT_STOP_ON_FAILURE, stopOnFailure);
    SetBit(w, RPT_AUTOSAVE, autosave);
    SetBit(w, RPT_PRINT, print);
    // Indexed by FileKind, so the order must follow the enum: kXmlFile is 2 and picks
    // RPT_XML_FILE. The plain report has no bit, which is why From falls back to it.
    constexpr DWORD kFileBits[] = {0, RPT_TEXT_FILE, RPT_XML_FILE, RPT_HTML_FILE};
    // Indexed by PrintKind in the same way: kFailedOnly is 2 and picks RPT_PRINT_FAILED.
    constexpr DWORD kPrintBits[] = {0, RPT_PRINT_SUMMARY, RPT_PRINT_FAILED, RPT_PRINT_NO_ANNEX};
    // A kind outside 0 to 3 would read past the table; it adds no bit instead and comes back as
    // kReportFile.
    if (fileKind >= 0 && fileKind <= 3) w |= kFileBits[fileKind];
    if (printKind >= 0 && printKind <= 3) w |= kPrintBits[printKind];
    SetBit(w, RPT_PRINT_ONLY_FAILED, printOnlyFailed);
    SetBit(w, RPT_PRINT_ONLY_PASSED, printOnlyPassed);
    SetBit(w, RPT_ALSO_REPORT_FILE, alsoReportFile);
    SetBit(w, RPT_HISTORY_ONLY, historyOnly);
    s.m_dwReportSetting = w;
    s.m_bOnTheFlyUpdate = Bool(onTheFly);
    s.m_bAutoscroll = Bool(autoscroll);
    s.m_bHighUpdateRate = Bool(highUpdateRate);
    s.m_bJumpToWrapup = Bool(jumpToWrapup);
}

// ---- barcode reader ----

BarcodeRecord BarcodeRecord::From(const AppSettings& s) {
    const DWORD w = s.m_dwBarcodeOptions;
    BarcodeRecord r;
    r.waits = Flag(w, BC_WAITS);
    r.partOfBarcode = (w & BC_PART) ? 1 : 0;
    // The shortcut name wins over the sequence name, so 0x410 reads as kShortcutName. With neither
    // bit set the address is chosen, whether or not BC_BT_ADDRESS is there.
    r.content = (w & BC_SHORTCUT_NAME) ? kShortcutName : (w & BC_SEQUENCE_NAME) ? kSequenceName : kBluetoothAddress;
    r.start = s.m_nBarcodeSeqStart;
    r.length = s.m_nBarcodeSeqLength;
    r.title = BoundedText(s.m_szBarcodeDialogTitle);
    return r;
}

void BarcodeRecord::To(AppSettings& s) const {
    DWORD w = 0;
    // Only switching the barcode wait on touches the user input option; switching it off leaves
    // that option as it was.
    if (waits) {
        w |= BC_WAITS;
        s.m_dwOptions &= ~OPT_WAIT_USER_INPUT;  // barcode input and user input exclude each other
    }
    if (partOfBarcode) w |= BC_PART;
    switch (content) {
        case kSequenceName: w |= BC_SEQUENCE_NAME; break;
        case kShortcutName:
            w |= BC_SHORTCUT_NAME;
            // The other contents leave the list mode alone, so choosing one of them later does not
            // bring back the earlier mode.
            s.m_nSequenceListMode = 1;
            break;
        // A content outside the enum is stored as the address too, matching the fallback in From.
        default: w |= BC_BT_ADDRESS; break;
    }
    s.m_dwBarcodeOptions = w;
    s.m_nBarcodeSeqStart = start;
    s.m_nBarcodeSeqLength = length;
    // Set for each content and even when waits is 0. ShortListRecord edits the same field as its
    // section, so applying this record replaces a section chosen there.
    s.m_nActiveIniSection = 1;
    CopyToField(s.m_szBarcodeDialogTitle, title, 79);
}

// ---- short list ----

ShortListRecord ShortListRecord::From(const AppSettings& s) {
    ShortListRecord r;
    r.section = s.m_nActiveIniSection;
    r.listMode = s.m_nSequenceListMode;
    r.userDialogTitle = BoundedText(s.m_szBarcodeDialogTitle2);
    r.fontSize = s.m_nUserDialogFontSize;
    r.waitsForUser = Flag(s.m_dwOptions, OPT_WAIT_USER_INPUT);
    // The record's array sets the count, so m_szShortcutLevelTitle must have at least as many rows
    // as levelTitles; To relies on this as well.
    for (size_t i = 0; i < r.levelTitles.size(); ++i) r.levelTitles[i] = BoundedText(s.m_szShortcutLevelTitle[i]);
    return r;
}

void ShortListRecord::To(AppSettings& s) const {
    s.m_nActiveIniSection = section;
    s.m_nSequenceListMode = listMode;
    CopyToField(s.m_szBarcodeDialogTitle2, userDialogTitle, 79);
    s.m_nUserDialogFontSize = fontSize;
    // The same option bit that BarcodeRecord::To clears when the barcode wait is on.
    SetBit(s.m_dwOptions, OPT_WAIT_USER_INPUT, waitsForUser);
    for (size_t i = 0; i < levelTitles.size(); ++i) CopyToField(s.m_szShortcutLevelTitle[i], levelTitles[i], 79);
}

// ---- pass/fail symbols ----

PFRecord PFRecord::From(const AppSettings& s) {
    // Symbol 3 becomes index 2. A number outside 1 to 4, such as 0 in unset settings, shows as the
    // first symbol.
    auto index = [](int symbol) { return symbol >= 1 && symbol <= 4 ? symbol - 1 : 0; };
    return PFRecord{index(s.m_nPassedSymbol), index(s.m_nFailedSymbol)};
}

void PFRecord::To(AppSettings& s) const {
    // The reverse, with the same fallback: index 2 gives symbol 3, and -1 (no choice made) gives
    // symbol 1.
    auto symbol = [](int index) { return index >= 0 && index <= 3 ? index + 1 : 1; };
    s.m_nPassedSymbol = symbol(passed);
    s.m_nFailedSymbol = symbol(failed);
}

// ---- softkey ----

SoftkeyRecord SoftkeyRecord::From(const AppSettings& s) {
    // Filled by position: pressedText and releasedText have the same type, so swapping them in the
    // struct would exchange the texts without a compile error.
    return SoftkeyRecord{BoundedText(s.m_szSoftkeyPressedText), BoundedText(s.m_szSoftkeyReleasedText), s.m_nSoftkeyOption};
}

void SoftkeyRecord::To(AppSettings& s) const {
    CopyToField(s.m_szSoftkeyPressedText, pressedText, 11);
    CopyToField(s.m_szSoftkeyReleasedText, releasedText, 12);
    s.m_nSoftkeyOption = option;
}

// ---- LE device ----

LeDeviceRecord LeDeviceRecord::From(const AppSettings& s) {
    const LEDeviceConfigs& c = s.m_LEConfig;
    LeDeviceRecord r;
    r.enable = s.m_bLEEnable;
    r.current = s.m_nLECurrentConfig;
    // The settings keep one array per property and the record one Config per slot; index i ties
    // them together, and To must use the same i.
    for (int i = 0; i < kLEConfigCount; ++i) {
        Config& k = r.configs[static_cast<size_t>(i)];
        k.name = BoundedText(c.m_szConfigName[i]);
        k.controlMode = c.m_nControlMode[i];
        k.protocol = c.m_nProtocol[i];
        k.baudRate = c.m_nBaudRate[i];
        k.bits = c.m_nBits[i];
        k.stopBits = c.m_nStopBits[i];
        k.parity = c.m_nParity[i];
        k.flowControl = c.m_nFlowControl[i];
        k.directory = BoundedText(c.m_szDirectory[i]);
        k.txCommand = BoundedText(c.m_szTxTestCommand[i]);
        k.rxCommand = BoundedText(c.m_szRxTestCommand[i]);
        k.testEndCommand = BoundedText(c.m_szTestEndCommand[i]);
        k.packetsSearch = BoundedText(c.m_szPacketsSearch[i]);
        k.spActivate = c.m_bSpActivate[i];
        k.resetEut = c.m_bResetEut[i];
        k.resetEutKuvo = c.m_bResetEutKuvo[i];
    }
    return r;
}

void LeDeviceRecord::To(AppSettings& s) const {
    LEDeviceConfigs& c = s.m_LEConfig;
    s.m_bLEEnable = Bool(enable);
    s.m_nLECurrentConfig = current;
    for (int i = 0; i < kLEConfigCount; ++i) {
        const Config& k = configs[static_cast<size_t>(i)];
        CopyToField(c.m_szConfigName[i], k.name);
        c.m_nControlMode[i] = k.controlMode;
        c.m_nProtocol[i] = k.protocol;
        c.m_nBaudRate[i] = k.baudRate;
        c.m_nBits[i] = k.bits;
        c.m_nStopBits[i] = k.stopBits;
        c.m_nParity[i] = k.parity;
        c.m_nFlowControl[i] = k.flowControl;
        // The directory goes through pathfield like the other paths, while the commands around it
        // are simply cut to their fields.
        pathfield::Take(c.m_szDirectory[i], k.directory.str());
        CopyToField(c.m_szTxTestCommand[i], k.txCommand);
        CopyToField(c.m_szRxTestCommand[i], k.rxCommand);
        CopyToField(c.m_szTestEndCommand[i], k.testEndCommand);
        CopyToField(c.m_szPacketsSearch[i], k.packetsSearch);
        // The three switches are stored as 0 or 1 whatever non-zero value the record holds.
        c.m_bSpActivate[i] = k.spActivate ? 1 : 0;
        c.m_bResetEut[i] = k.resetEut ? 1 : 0;
        c.m_bResetEutKuvo[i] = k.resetEutKuvo ? 1 : 0;
    }
}

// ---- menu style ----

StyleRecord StyleRecord::From(const AppSettings& s) {
    // Filled by position as well; the three colour parts are all int, so their order here must
    // follow the struct.
    return StyleRecord{s.m_nMainFrameStyle, s.m_bUserMenuColor, s.m_nMenuColorRed, s.m_nMenuColorGreen,
                       s.m_nMenuColorBlue};
}

void StyleRecord::To(AppSettings& s) const {
    s.m_nMainFrameStyle = style;
    s.m_bUserMenuColor = Bool(userColour);
    // The colour is stored even when userColour is 0, so it is still there when the user colour is
    // switched on again.
    s.m_nMenuColorRed = red;
    s.m_nMenuColorGreen = green;
    s.m_nMenuColorBlue = blue;
}

// ---- directories ----

DirectoriesRecord DirectoriesRecord::From(const AppSettings& s) { return DirectoriesRecord{BoundedText(s.m_szSequenceDirectory)}; }

// Uses pathfield and not CopyToField, because a path cut at the field's end would name a different
// folder.
void DirectoriesRecord::To(AppSettings& s) const { pathfield::Take(s.m_szSequenceDirectory, sequenceDirectory.str()); }
