// What each configuration dialog edits, as a record of plain values: filled
// from the settings block when the dialog opens (stored encodings turned
// into the dialog's choices) and written back only after OK (choices turned
// into stored values, texts cut to their fields). The dialogs themselves
// know nothing of the settings block.
#pragma once

#include <array>
#include <map>
#include <string>

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"

// Serial parameters as radio-group indexes.
struct SerialIndexes {
    int baud = 0;
    int dataBits = 0;
    int stopBits = 0;
    int parity = 0;
    int protocol = 0;
};

// File > Configure Text File Export (Flatport.INI in the start-up folder).
struct TextExportRecord {
    int delimiter = 9;          // the column separator's character code
    int charsPerLine = 92;
    int monospaced = 0;
    CString extension = "TXT";
    int append = 0;
    int singleFile = 0;

    static TextExportRecord Load(const char* flatportIni);
    // Writes all six keys. An extension that is not 1 to 3 letters or
    // digits (after cutting to 3) keeps the one the file had: it becomes part
    // of export file names. Copies the extension into the settings.
    void Save(const char* flatportIni, AppSettings& s) const;
};

// An export file extension as the program takes it: 1 to 3 letters or
// digits, as it becomes part of export file names.
bool IsExportExtension(const std::string& text);

// Configuration > Remote Port: the instrument's GPIB and serial connection.
struct RemotePortRecord {
    int boardIndex = 0;
    int primaryAddress = 0;
    int timeout = 0;            // seconds
    int gpibActive = 0;
    int comIndex = 0;
    SerialIndexes serial;
    int siclCard = 0;           // 1: the second adapter, 0: the first
    CString siclInterface;
    // COM numbers the dialog mapped to a device anew ([Serial Port Devices]).
    std::map<int, CString> comDevices;

    static RemotePortRecord From(const AppSettings& s);
    void To(AppSettings& s) const;  // the adapter switch is the caller's
};

// Configuration > Auxiliary GPIB Port n.
struct AuxGpibRecord {
    CString name;
    int enable = 0;
    int primaryAddress = 0;
    int secondaryAddress = 0;
    int eotMode = 0;
    int eosChar = 0;
    int timeout = 0;

    static AuxGpibRecord From(const AppSettings& s, int port);
    void To(AppSettings& s, int port) const;
};

// Configuration > Auxiliary RS232 Port.
struct AuxSerialRecord {
    CString name;
    int enable = 0;
    int comPort = 0;            // the number itself
    int timeout = 0;
    int baud = 0;               // indexes
    int termination = 0;
    int dataBits = 0;
    int stopBits = 0;
    int parity = 0;
    int protocol = 0;
    int byteDelayed = 0;        // "Delayed Byte Transmission"
    int openOnUse = 0;          // "Open with the first access only"
    int search = 0;             // "Search automatically"
    int byteDelay = 0;          // ms
    int searchDelay = 0;        // s
    // COM numbers the dialog mapped to a device anew ([Serial Port Devices]).
    std::map<int, CString> comDevices;

    static AuxSerialRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Configuration > Measurement Report, with its additional autosave options.
struct ReportRecord {
    enum FileKind { kReportFile, kTextFile, kXmlFile, kHtmlFile };
    enum PrintKind { kComplete, kSummary, kFailedOnly, kWithoutAnnex };

    CString operatorName, comment, autosavePath, headerBitmap;
    int deviceNameInFileName = 0, addressInFileName = 0, stopOnFailure = 0, autosave = 0, print = 0;
    int fileKind = kReportFile;
    int printKind = kComplete;
    int printOnlyFailed = 0, printOnlyPassed = 0, alsoReportFile = 0, historyOnly = 0;
    int onTheFly = 0, autoscroll = 0, highUpdateRate = 0, jumpToWrapup = 0;
    CString passedPrefix, failedPrefix;
    int serialNoFormat = 0, suffixType = 0, dailyFolder = 0;

    static ReportRecord From(const AppSettings& s);
    // Rebuilds the report word from nothing: bits without a control go.
    void To(AppSettings& s) const;
};

// Configuration > Barcode Reader Setting.
struct BarcodeRecord {
    enum Content { kBluetoothAddress, kSequenceName, kShortcutName };
    int waits = 0;
    int partOfBarcode = 0;
    int content = kBluetoothAddress;
    int start = 0;
    int length = 0;
    CString title;

    static BarcodeRecord From(const AppSettings& s);
    // Rebuilds the barcode word from nothing; the shortcut name also turns
    // the sequence list to the short list (the caller refreshes it).
    void To(AppSettings& s) const;
};

// Configuration > Sequence Listbox / Shortcuts.
struct ShortListRecord {
    int section = 0;
    int listMode = 0;
    CString userDialogTitle;
    int fontSize = 0;
    int waitsForUser = 0;
    std::array<CString, 3> levelTitles;

    static ShortListRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Configuration > P/F Indication: symbol numbers 1 to 4 as indexes 0 to 3.
struct PFRecord {
    int passed = 0;
    int failed = 0;

    static PFRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Configuration > Softkey...
struct SoftkeyRecord {
    CString pressedText, releasedText;
    int option = 0;

    static SoftkeyRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Configuration > BT Low Energy device: the three configurations.
struct LeDeviceRecord {
    struct Config {
        CString name;
        int controlMode = 0, protocol = 0, baudRate = 0, bits = 0, stopBits = 0, parity = 0, flowControl = 0;
        CString directory, txCommand, rxCommand, testEndCommand, packetsSearch;
        int spActivate = 0, resetEut = 0, resetEutKuvo = 0;
    };
    int enable = 0;
    int current = 0;
    std::array<Config, kLEConfigCount> configs;

    static LeDeviceRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Configuration > Windows Style.
struct StyleRecord {
    int style = 0;              // 0 classical, 1 XP
    int userColour = 0;
    int red = 0, green = 0, blue = 0;

    static StyleRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Configuration > Password Setting: what the dialog shows and returns.
struct PasswordRecord {
    CString entry, repetition;
    int activate = 0;
};

// Configuration > Directories....
struct DirectoriesRecord {
    CString sequenceDirectory;

    static DirectoriesRecord From(const AppSettings& s);
    void To(AppSettings& s) const;
};

// Copies text into a fixed field, cut to the field and terminated.
template <size_t N>
void CopyToField(char (&field)[N], const CString& text) {
    const std::string& value = text.str();
    const size_t n = value.size() < N - 1 ? value.size() : N - 1;
    value.copy(field, n);
    field[n] = '\0';
}
// Cut to at most limit characters (and to the field).
template <size_t N>
void CopyToField(char (&field)[N], const CString& text, size_t limit) {
    CopyToField(field, CString(text.str().substr(0, limit).c_str()));
}
