/*
 * Builds the table that ties each stored entry, named by section and key, to a field of the
 * settings or of the link beside them. An entry carries its default text, the read size and
 * functions that work on raw text: load converts it and writes the field, save turns the field
 * back into text, and usable judges the text without touching the field. Number, Flag, Text and
 * Path make the entries for the kinds of field, and BuildKeys lists them. SettingsKeys builds the
 * list on first use and hands out that same list from then on.
 */
#include "app/engine/settings/SettingsKeys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PasswordHash.h"
#include "app/engine/settings/PathField.h"
#include "kitbase/SubModuleLink.h"
#include "platform/numbers.h"

namespace {

// Numbers are read as text of at most 254 characters.
constexpr DWORD kNumberReadSize = 255;

// The number a value starts with, as the C library reads it (blanks, a
// sign, digits; what follows is ignored); false when it starts with none.
bool LeadingNumber(const char* text, int64_t& value) {
    // "12abc" gives 12 and " -5" gives -5. A sign must be followed directly by a digit, so "-" or
    // "- 5" is refused, and value is then left unset by this function.
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    // The cap of 2^40 is applied at each digit, so the multiplication by 10 cannot overflow
    // int64_t however long the text is. A capped number is still outside the 32-bit ranges, so
    // FitsField refuses it for such fields instead of seeing a wrapped value.
    value = 0;
    // Beyond any field's range the digits need not be counted further.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        value = std::min<int64_t>(value * 10 + (*p - '0'), int64_t{1} << 40);
    if (negative) value = -value;
    return true;
}

// What a field of the type can hold. An unsigned 32-bit field (option bits)
// is written back as a signed number, so both spellings are read.
template <typename T>
bool FitsField(int64_t value) {
    using Limits = std::numeric_limits<T>;
    // For an unsigned 32-bit field both "-1" and "4294967295" pass, being two spellings of the
    // same bits. Narrower or signed fields get their plain range: 300 does not fit an 8-bit
    // unsigned field.
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= 4)
        return value >= std::numeric_limits<int32_t>::min() && value <= static_cast<int64_t>(Limits::max());
    else
        return value >= static_cast<int64_t>(Limits::min()) && value <= static_cast<int64_t>(Limits::max());
}

// A value converted as the C library does and stored into a field of any
// integer width, as an assignment would.
template <typename Field>
SettingKey Number(const char* section, std::string key, const char* def, Field field) {
    using Value = std::remove_cvref_t<decltype(field(std::declval<SettingsTarget&>()))>;
    // The accessor is captured by value in load and save, since the entry lives on long after this
    // call. It must return a reference to the field, because load assigns through it.
    return SettingKey{platform::ProfileName(section), platform::ProfileName(key), def, kNumberReadSize,
                      [field](SettingsTarget& t, const char* value) {
                          auto& f = field(t);
                          // The cast takes its type from the field and makes no range check here;
                          // that test is the business of usable, which has to be asked separately.
                          f = static_cast<std::remove_reference_t<decltype(f)>>(platform::ParseInt(value));
                      },
                      [field](SettingsTarget& t, SaveScratch& scratch) {
                          // Written as a 32-bit signed number ("%i", "%li"), so every bit
                          // pattern of an unsigned field comes back as it was.
                          const auto made = std::to_chars(scratch.data(), scratch.data() + scratch.size(),
                                                          static_cast<int32_t>(field(t)));
                          // The view points into the caller's scratch buffer, so the text must be
                          // used before the next save writes there. An unsigned field holding
                          // 0xFFFFFFFF is written as "-1", a spelling that FitsField accepts on
                          // the way back.
                          return std::string_view(scratch.data(), static_cast<size_t>(made.ptr - scratch.data()));
                      },
                      [](const char* value) {
                          int64_t number = 0;
                          return LeadingNumber(value, number) && FitsField<Value>(number);
                      }};
}

// A flag that any non-zero number sets to 1.
template <typename Field>
SettingKey Flag(const char* section, std::string key, const char* def, Field field) {
    // Starts from the Number entry to keep its names, read size and save, then replaces the two
    // functions that differ for a flag.
    SettingKey k = Number(section, std::move(key), def, field);
    // "5" and "-1" both store 1, so save later writes "1" and not the number that was read.
    k.load = [field](SettingsTarget& t, const char* value) { field(t) = platform::ParseInt(value) != 0 ? 1 : 0; };
    // The number is tested against the 32-bit range and not the field's own type, since only 0 or
    // 1 ever reaches the field. A value of 300 is therefore accepted even where the field is one
    // byte wide.
    k.usable = [](const char* value) {
        int64_t number = 0;
        return LeadingNumber(value, number) && FitsField<int32_t>(number);
    };
    return k;
}

// A text copied into a fixed field, cut to its width less one character.
template <typename Field>
SettingKey Text(const char* section, std::string key, const char* def, DWORD readSize, Field field) {
    return SettingKey{platform::ProfileName(section), platform::ProfileName(key), def, readSize,
                      [field](SettingsTarget& t, const char* value) {
                          auto& f = field(t);
                          // The accessor must yield a real array, not a pointer, or sizeof would
                          // give the pointer's size. The limit leaves a byte for the terminator:
                          // an 8-byte field takes at most 7 characters of a longer value.
                          size_t n = strnlen(value, sizeof f - 1);
                          std::memcpy(f, value, n);
                          f[n] = '\0';
                      },
                      [field](SettingsTarget& t, SaveScratch&) {
                          auto& f = field(t);
                          // The search stops at the field's end, so a field without a terminator
                          // is not read past. Unlike a number's text, this view points into the
                          // field itself, so it changes when the field does.
                          return std::string_view(f, strnlen(f, sizeof f));
                      },
                      nullptr};
}

// A text read with its field's width.
template <typename Field>
SettingKey Text(const char* section, std::string key, const char* def, Field field) {
    using Array = std::remove_reference_t<decltype(field(std::declval<SettingsTarget&>()))>;
    // The read size counts the terminator, so a value read with it already fits the field and load
    // has nothing left to cut.
    return Text(section, std::move(key), def, static_cast<DWORD>(sizeof(Array)), field);
}

// A path kept whole in its field: read with room for a character more than
// the field keeps, so that a longer value shows; such a value is not used
// (a path cut to its field names another folder or file).
template <typename Field>
SettingKey Path(const char* section, std::string key, const char* def, Field field) {
    using Array = std::remove_reference_t<decltype(field(std::declval<SettingsTarget&>()))>;
    // For a 260-byte field the read size is 261, so 260 characters can arrive and be seen as too
    // long. With a size of 260 the value would arrive cut to 259 and pass as a valid path.
    SettingKey k = Text(section, std::move(key), def, static_cast<DWORD>(sizeof(Array) + 1), field);
    // Text's load is kept and would still cut a long value, so this test has to come before it.
    k.usable = [](const char* value) { return pathfield::Keeps(value); };
    static_assert(sizeof(Array) == pathfield::kMaxChars + 1);
    k.path = true;
    return k;
}

// Names a field of t.settings as an accessor. The auto& return type matters: it keeps an array's
// size for Text and Path, and gives load the field itself instead of a copy.
#define FIELD(expr) [](SettingsTarget & t) -> auto& { return t.settings.expr; }

// Adds the eight entries common to both serial ports; the member pointer chooses the port and
// section keeps their values apart.
void SerialPortKeys(std::vector<SettingKey>& keys, const char* section, SerialPortConfig AppSettings::*port) {
    // Holds only the member pointer and is copied into each accessor below, so nothing refers to
    // this call's locals once it returns.
    auto p = [port](SettingsTarget& t) -> SerialPortConfig& { return t.settings.*port; };
    keys.push_back(Number(section, "Serial Port", "1", [p](SettingsTarget& t) -> auto& { return p(t).m_nPort; }));
    keys.push_back(Number(section, "Baudrate", "19200", [p](SettingsTarget& t) -> auto& { return p(t).m_nBaudrate; }));
    keys.push_back(Number(section, "Databits", "8", [p](SettingsTarget& t) -> auto& { return p(t).m_nDataBits; }));
    keys.push_back(Number(section, "Stopbits", "1", [p](SettingsTarget& t) -> auto& { return p(t).m_nStopBits; }));
    keys.push_back(Number(section, "Parity", "0", [p](SettingsTarget& t) -> auto& { return p(t).m_nParity; }));
    // The defaults here are stored values, not dialog indexes: in PortEncodings, protocol 1 is the
    // first button and termination 10 the second.
    keys.push_back(Number(section, "Protocol", "1", [p](SettingsTarget& t) -> auto& { return p(t).m_nProtocol; }));
    keys.push_back(Number(section, "Termination Character", "10",
                          [p](SettingsTarget& t) -> auto& { return p(t).m_nTermination; }));
    keys.push_back(Number(section, "Timeout", "60", [p](SettingsTarget& t) -> auto& { return p(t).m_nTimeout; }));
}

std::vector<SettingKey> BuildKeys() {
    std::vector<SettingKey> keys;
    // Section and key names are the address of a stored value and must stay letter for letter as
    // they are. A changed spelling would no longer find what was saved under the old one.
    const char* app = "Application Settings";
    // The default is the no-password marker, so protection is off until a hash has been stored.
    keys.push_back(Text(app, "Password", kNoPasswordForm, FIELD(m_szPassword)));
    keys.push_back(Number(app, "Options", "0", FIELD(m_dwOptions)));
    keys.push_back(Number(app, "Language", "0", FIELD(m_nLanguage)));
    keys.push_back(Path(app, "Sequence Default Directory", "", FIELD(m_szSequenceDirectory)));
    keys.push_back(Path(app, "TAC Dependent Attentuation Database Directory", "KnownTAC",
                        FIELD(m_szAttenuationDbDir)));
    keys.push_back(Number(app, "Flicker Free Mode", "1", FIELD(m_bFlickerFree)));
    keys.push_back(Number(app, "OntheFly Update of Reports", "1", FIELD(m_bOnTheFlyUpdate)));
    keys.push_back(Number(app, "Jump To Wrapup", "1", FIELD(m_bJumpToWrapup)));
    // Both captions are taken with at most 12 characters.
    keys.push_back(Text(app, "Text Pressed Softkey", "Analyze", 13, FIELD(m_szSoftkeyPressedText)));
    keys.push_back(Text(app, "Text Released Softkey", "Endtest", 13, FIELD(m_szSoftkeyReleasedText)));
    keys.push_back(Number(app, "Softkey Option", "0", FIELD(m_nSoftkeyOption)));
    keys.push_back(Path(app, "TAC Dependent Attentuation Bitmap Directory", "KnownTAC",
                        FIELD(m_szAttenuationBitmapDir)));
    keys.push_back(Number(app, "AUX RS232 Transmit Byte Delay", "0", FIELD(m_nAuxTransmitByteDelay)));
    keys.push_back(Number(app, "AUX RS232 Search Delay", "5000", FIELD(m_nAuxSearchDelay)));
    keys.push_back(Number(app, "Autoscroll the Report", "0", FIELD(m_bAutoscroll)));
    keys.push_back(Number(app, "High Update Rate", "1", FIELD(m_bHighUpdateRate)));
    keys.push_back(Path(app, "Last Sequence Loaded", "", FIELD(m_szLastSequenceLoaded)));
    keys.push_back(Number(app, "Last Sequence Dirty Flag", "", FIELD(m_bLastSequenceDirty)));
    keys.push_back(Path(app, "Last Sequence Directory", "", FIELD(m_szLastSequenceDirectory)));
    keys.push_back(Path(app, "Last Report Directory", "", FIELD(m_szLastReportDirectory)));
    keys.push_back(Number(app, "Exeption for Remote Port Password Protection", "0",
                          FIELD(m_bRemotePortPasswordException)));
    keys.push_back(Number(app, "Main Frame Window Style", "0", FIELD(m_nMainFrameStyle)));
    keys.push_back(Number(app, "Menu Color Component Red", "163", FIELD(m_nMenuColorRed)));
    keys.push_back(Number(app, "Menu Color Component Green", "194", FIELD(m_nMenuColorGreen)));
    keys.push_back(Number(app, "Menu Color Component Blue", "245", FIELD(m_nMenuColorBlue)));
    keys.push_back(Number(app, "User defined Menu Color", "0", FIELD(m_bUserMenuColor)));

    const char* remote = "Remote";
    SerialPortKeys(keys, remote, &AppSettings::m_Remote);
    // Device 0 of the GPIB array has its address here, in the Remote section; the loop further
    // down gives the other devices sections of their own.
    keys.push_back(Number(remote, "IEEE488 Address", "20", FIELD(m_GpibDevice[0].m_nPrimaryAddress)));
    keys.push_back(Number(remote, "IEEE488 Active", "1", FIELD(m_bIeee488Active)));
    keys.push_back(Number(remote, "IEEE488 UsePolling", "1", FIELD(m_bIeee488UsePolling)));
    keys.push_back(Number(remote, "Debug", "1", FIELD(m_bDebug)));
    SettingKey demo = Number(remote, "Demo", "0", FIELD(m_bDemo));
    // Without a save function the entry can be read but has no text to write, so the demo state
    // held in memory does not reach the stored settings through this table.
    demo.save = nullptr;
    keys.push_back(std::move(demo));
    SettingKey card = Number(remote, "Installed GPIB Card", "0", FIELD(m_nInstalledGpibCard));
    // Only 1 and 2 are taken as they are; any other number, the default "0" included, becomes 1.
    // The usable test from Number stays, so 7 passes it and is then turned into 1 here.
    card.load = [](SettingsTarget& t, const char* value) {
        int32_t v = platform::ParseInt(value);
        t.settings.m_nInstalledGpibCard = v == 1 || v == 2 ? v : 1;
    };
    keys.push_back(std::move(card));
    keys.push_back(Text(remote, "SICL Interface Name", "hpib", FIELD(m_szSiclInterface)));
    keys.push_back(Number(remote, "NI Board Index", "0", FIELD(m_nNIBoardIndex)));
    keys.push_back(Flag(remote, "Yield indication", "0", FIELD(m_bYieldIndication)));

    const char* report = "Measurement Report";
    keys.push_back(Text(report, "Operator", "noname", FIELD(m_szOperator)));
    keys.push_back(Text(report, "Comment", "", 255, FIELD(m_szComment)));
    keys.push_back(Number(report, "Setting", "3", FIELD(m_dwReportSetting)));
    keys.push_back(Path(report, "Auto Save Path", "AUTOSAVE", FIELD(m_szAutoSavePath)));
    // The zeros of the default are not kept: the field is a number, so 0 is saved as "0" and 42 as
    // "42".
    keys.push_back(Number(report, "Current Auto Save File", "00000000", FIELD(m_nCurrentAutoSaveFile)));
    keys.push_back(Path(report, "Userdefined Header Bitmap", "", FIELD(m_szHeaderBitmap)));
    keys.push_back(Number(report, "Passed Symbol Select", "1", FIELD(m_nPassedSymbol)));
    keys.push_back(Number(report, "Failed Symbol Select", "1", FIELD(m_nFailedSymbol)));
    // This field and the view filter below belong to t.link, which FIELD does not reach, so their
    // accessors are written out.
    keys.push_back(Number(report, "View Mode", "0",
                          [](SettingsTarget& t) -> auto& { return t.link.m_dwReportOptions; }));
    keys.push_back(Text(report, "Autosave Passed Prefix", "P_", FIELD(m_szAutosavePassedPrefix)));
    keys.push_back(Text(report, "Autosave Failed Prefix", "F_", FIELD(m_szAutosaveFailedPrefix)));
    keys.push_back(Number(report, "MS Serial No Format", "0", FIELD(m_nSerialNoFormat)));
    keys.push_back(Number(report, "Autosave Suffix Type", "0", FIELD(m_nAutosaveSuffixType)));
    keys.push_back(Text(report, "View Filter", "",
                        [](SettingsTarget& t) -> auto& { return t.link.m_szReportFilter; }));

    const char* aux = "Auxilary RS232 Port";
    SerialPortKeys(keys, aux, &AppSettings::m_AuxSerial);
    // Name and Enable are added here and not in SerialPortKeys, so the Remote section gets no such
    // entries.
    keys.push_back(Text(aux, "Name", "", FIELD(m_AuxSerial.m_szName)));
    keys.push_back(Number(aux, "Enable", "0", FIELD(m_AuxSerial.m_bEnable)));

    // Starts at 1 because device 0 is covered by the Remote section. The number in the section
    // name equals the array index: "Auxilary GPIB Port 1" fills m_GpibDevice[1].
    for (int n = 1; n < kGpibDeviceCount; ++n) {
        std::string section = "Auxilary GPIB Port " + std::to_string(n);
        // n is captured by value; a reference would dangle, as the accessors run after the loop
        // has ended.
        auto d = [n](SettingsTarget& t) -> GpibDeviceConfig& { return t.settings.m_GpibDevice[n]; };
        const char* s = section.c_str();
        keys.push_back(Number(s, "Primary Address", "1", [d](SettingsTarget& t) -> auto& { return d(t).m_nPrimaryAddress; }));
        keys.push_back(Number(s, "Secondary Address", "0", [d](SettingsTarget& t) -> auto& { return d(t).m_nSecondaryAddress; }));
        keys.push_back(Number(s, "EOT Mode", "1", [d](SettingsTarget& t) -> auto& { return d(t).m_nEotMode; }));
        keys.push_back(Number(s, "EOS Character", "0", [d](SettingsTarget& t) -> auto& { return d(t).m_nEosChar; }));
        keys.push_back(Number(s, "Timeout", "60", [d](SettingsTarget& t) -> auto& { return d(t).m_nTimeout; }));
        keys.push_back(Text(s, "Name", "", [d](SettingsTarget& t) -> auto& { return d(t).m_szName; }));
        keys.push_back(Number(s, "Enable", "0", [d](SettingsTarget& t) -> auto& { return d(t).m_bEnable; }));
    }

    const char* le = "BT Low Energy Device";
    keys.push_back(Number(le, "Enable", "0", FIELD(m_bLEEnable)));
    keys.push_back(Number(le, "Current Config", "0", FIELD(m_nLECurrentConfig)));
    for (int i = 0; i < kLEConfigCount; ++i) {
        // Stored names count from 1 while the arrays count from 0: for i = 0 the suffix is " 1",
        // so "Protocol 1" fills element 0 and the default name is "Config 1".
        std::string n = " " + std::to_string(i + 1);
        std::string name = "Config" + n;
// The configurations are kept as one array per member, so the index follows the member's name. i
// is captured by value for the same reason as the GPIB device number.
#define LE(member) [i](SettingsTarget & t) -> auto& { return t.settings.m_LEConfig.member[i]; }
        keys.push_back(Text(le, "Config Name" + n, name.c_str(), LE(m_szConfigName)));
        keys.push_back(Number(le, "ControlMode" + n, "1", LE(m_nControlMode)));
        keys.push_back(Text(le, "TX Test Command" + n, "", LE(m_szTxTestCommand)));
        keys.push_back(Text(le, "RX Test Command" + n, "", LE(m_szRxTestCommand)));
        keys.push_back(Text(le, "Test End Command" + n, "", LE(m_szTestEndCommand)));
        keys.push_back(Path(le, "Directory" + n, "", LE(m_szDirectory)));
        keys.push_back(Number(le, "Protocol" + n, "0", LE(m_nProtocol)));
        keys.push_back(Number(le, "BaudRate" + n, "6", LE(m_nBaudRate)));
        keys.push_back(Number(le, "Bits" + n, "1", LE(m_nBits)));
        keys.push_back(Number(le, "StopBits" + n, "0", LE(m_nStopBits)));
        keys.push_back(Number(le, "Parity" + n, "0", LE(m_nParity)));
        keys.push_back(Number(le, "FlowControl" + n, "2", LE(m_nFlowControl)));
        keys.push_back(Number(le, "ResetEUT" + n, "1", LE(m_bResetEut)));
        keys.push_back(Number(le, "SP activate" + n, "0", LE(m_bSpActivate)));
        keys.push_back(Text(le, "TE PacketsSearch" + n, "", LE(m_szPacketsSearch)));
        keys.push_back(Number(le, "ResetEUT_Kuvo" + n, "1", LE(m_bResetEutKuvo)));
#undef LE
    }

    const char* barcode = "Barcode Reader";
    keys.push_back(Number(barcode, "Options", "0", FIELD(m_dwBarcodeOptions)));
    keys.push_back(Number(barcode, "Sequencestring Startpos", "0", FIELD(m_nBarcodeSeqStart)));
    keys.push_back(Number(barcode, "Sequencestring Length", "15", FIELD(m_nBarcodeSeqLength)));
    keys.push_back(Number(barcode, "Active INI File Section", "1", FIELD(m_nActiveIniSection)));
    keys.push_back(Text(barcode, "Dialog Title", "", FIELD(m_szBarcodeDialogTitle)));
    keys.push_back(Text(barcode, "Dialog Title 2", "", FIELD(m_szBarcodeDialogTitle2)));
    keys.push_back(Number(barcode, "User Dialog Font Size", "0", FIELD(m_nUserDialogFontSize)));
    for (int i = 0; i < 3; ++i) {
        // The same text serves as part of the key and as the default title: i = 0 gives the key
        // "Shortcut Level 1 Title" with the default "Level 1".
        std::string level = "Level " + std::to_string(i + 1);
        keys.push_back(Text(barcode, "Shortcut " + level + " Title", level.c_str(),
                            [i](SettingsTarget& t) -> auto& { return t.settings.m_szShortcutLevelTitle[i]; }));
    }

    keys.push_back(Number("Sequence Dropdown Listbox", "Mode", "0", FIELD(m_nSequenceListMode)));
    return keys;
}

#undef FIELD

}  // namespace

const std::vector<SettingKey>& SettingsKeys() {
    // Built on the first call, which C++ makes safe even when threads race for it. The list is
    // const and never rebuilt, so callers may hold references to its entries while the program
    // runs.
    static const std::vector<SettingKey> keys = BuildKeys();
    return keys;
}
