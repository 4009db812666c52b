// The settings' stored encodings against the dialogs' choices, both ways,
// and the records that carry them: what a dialog shows for a stored value,
// and what OK stores for what it showed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/engine/settings/ConfigRecords.h"
#include "app/engine/settings/PortEncodings.h"
#include "tests/settings/TempDir.h"

namespace {

// One row drives both directions. The stored value goes through toIndex and must give index; then
// index, not stored, goes through toStored and must give storedBack. storedBack differs from
// stored where the stored value has no choice of its own: 14400 on the instrument shows as choice
// 7, and choice 7 is stored as 19200.
struct Encoding {
    const char* what;
    int (*toIndex)(int);
    int (*toStored)(int);
    int stored;
    int index;
    int storedBack;
};

// The table holds plain int(int) pointers, while the baud conversions work on unsigned rates.
// These four wrappers only cast, so baud rows fit beside the other encodings, which go into the
// table directly.
int InstrumentBaud(int baud) { return portenc::InstrumentBaudToIndex(static_cast<uint32_t>(baud)); }
int InstrumentBaudBack(int index) { return static_cast<int>(portenc::IndexToInstrumentBaud(index)); }
int AuxBaud(int baud) { return portenc::AuxBaudToIndex(static_cast<uint32_t>(baud)); }
int AuxBaudBack(int index) { return static_cast<int>(portenc::IndexToAuxBaud(index)); }

TEST(PortEncodings, StoredValuesShowAsChoicesAndComeBackInTheStoredForm) {
    using namespace portenc;
    // The same stored value may land differently per port: 14400 becomes choice 7 on the
    // instrument and choice 10, hence 115200, on the auxiliary port. Several stored forms may also
    // share a choice: stop bits 1, 10 and the unknown 7 all show as 0 and return as 1, while 15
    // has its own choice and returns unchanged.
    const Encoding cases[] = {
        {"baud 14400 on the instrument", InstrumentBaud, InstrumentBaudBack, 14400, 7, 19200},
        {"baud 14400 on the auxiliary port", AuxBaud, AuxBaudBack, 14400, 10, 115200},
        {"baud 38400 on the instrument", InstrumentBaud, InstrumentBaudBack, 38400, 8, 38400},
        {"baud 110 on the auxiliary port", AuxBaud, AuxBaudBack, 110, 0, 110},
        {"COM 9", ComPortToIndex, IndexToComPort, 9, 0, 1},
        {"COM 0", ComPortToIndex, IndexToComPort, 0, 0, 1},
        {"COM 5", ComPortToIndex, IndexToComPort, 5, 4, 5},
        {"stop bits 1", StopBitsToIndex, IndexToStopBits, 1, 0, 1},
        {"stop bits 10", StopBitsToIndex, IndexToStopBits, 10, 0, 1},
        {"stop bits 15", StopBitsToIndex, IndexToStopBits, 15, 1, 15},
        {"stop bits 2", StopBitsToIndex, IndexToStopBits, 2, 2, 2},
        {"stop bits 20", StopBitsToIndex, IndexToStopBits, 20, 2, 2},
        {"stop bits 7", StopBitsToIndex, IndexToStopBits, 7, 0, 1},
        {"protocol none", ProtocolToIndex, IndexToProtocol, 0, 2, 0},
        {"protocol Xon/Xoff", ProtocolToIndex, IndexToProtocol, 1, 0, 1},
        {"protocol 5", ProtocolToIndex, IndexToProtocol, 5, 1, 2},
        {"termination 27", TerminationToIndex, IndexToTermination, 27, 5, -4},
        {"termination CR+LF", TerminationToIndex, IndexToTermination, -3, 2, -3},
        {"termination NULL", TerminationToIndex, IndexToTermination, 0, 3, 0},
        {"data bits 9", DataBitsToIndex, IndexToDataBits, 9, 3, 8},
        {"data bits 7", DataBitsToIndex, IndexToDataBits, 7, 2, 7},
        {"parity 4", ParityToIndex, IndexToParity, 4, 0, 0},
        {"parity mark", ParityToIndex, IndexToParity, 3, 3, 3},
    };
    for (const Encoding& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.toIndex(c.stored), c.index);
        // Starts from the expected index rather than from the result above, so a failure in one
        // direction does not carry over into the other.
        EXPECT_EQ(c.toStored(c.index), c.storedBack);
    }
}

TEST(ConfigRecords, PortRecordsCarryTheEncodingsAndTheSearchDelayInSeconds) {
    AppSettings s;
    // None of these three values returns as it was: port 9 falls to choice 0 and is stored as 1,
    // baud 14400 becomes 19200, and stop bits 20 becomes the short form 2.
    s.m_Remote.m_nPort = 9;
    s.m_Remote.m_nBaudrate = 14400;
    s.m_Remote.m_nStopBits = 20;
    s.m_nInstalledGpibCard = 2;
    RemotePortRecord remote = RemotePortRecord::From(s);
    EXPECT_EQ(remote.comIndex, 0);
    EXPECT_EQ(remote.serial.baud, 7);
    // The stored card number 2 appears in the record as 1, one lower.
    EXPECT_EQ(remote.siclCard, 1);
    remote.timeout = 7;
    // The text is longer than the settings field; To keeps its first nine characters and still
    // ends the string.
    remote.siclInterface = "gpib0-and-much-more";
    remote.To(s);
    EXPECT_EQ(s.m_Remote.m_nPort, 1);
    EXPECT_EQ(s.m_Remote.m_nBaudrate, 19200u);
    EXPECT_EQ(s.m_Remote.m_nStopBits, 2);
    EXPECT_EQ(s.m_Remote.m_nTimeout, 7);
    // The one timeout of the record is written to two places, the remote port and the first GPIB
    // device.
    EXPECT_EQ(s.m_GpibDevice[0].m_nTimeout, 7);
    EXPECT_STREQ(s.m_szSiclInterface, "gpib0-and");  // cut to its field

    s.m_AuxSerial.m_nBaudrate = 14400;
    s.m_AuxSerial.m_nTermination = 27;
    // The record holds whole seconds: 2500 shows as 2 and is written back as 2 * 1000 = 2000, so
    // an OK without any edit already drops the half second.
    s.m_nAuxSearchDelay = 2500;
    // OPT_XML_FILES does not belong to this record. It is set here to prove that To changes its
    // own bits only: clearing search removes OPT_AUX_SEARCH, byteDelayed adds OPT_AUX_BYTE_DELAY,
    // and the foreign bit stays.
    s.m_dwOptions = OPT_AUX_SEARCH | OPT_XML_FILES;
    AuxSerialRecord aux = AuxSerialRecord::From(s);
    EXPECT_EQ(aux.searchDelay, 2);
    EXPECT_EQ(aux.search, 1);
    EXPECT_EQ(aux.termination, 5);
    aux.search = 0;
    aux.byteDelayed = 1;
    aux.To(s);
    EXPECT_EQ(s.m_nAuxSearchDelay, 2000);
    EXPECT_EQ(s.m_AuxSerial.m_nBaudrate, 115200u);
    EXPECT_EQ(s.m_AuxSerial.m_nTermination, -4);
    EXPECT_EQ(s.m_dwOptions, OPT_AUX_BYTE_DELAY | OPT_XML_FILES);
}

TEST(ConfigRecords, TheReportWordShowsOneChoicePerKindAndIsRebuiltFromTheControls) {
    struct Case {
        DWORD stored;
        int deviceName, fileKind, printKind;
        DWORD back;
    };
    // Where a word holds two bits of one kind, one wins and the other is gone after To. 0x2 wins
    // over 0x1, 0x10 over 0x400, 0x400 over 0x800, and both 0x200 and 0x100 over 0x80. The last
    // word has no such clash and must return bit for bit.
    const Case cases[] = {
        {0x3, 1, ReportRecord::kReportFile, ReportRecord::kComplete, 0x2},
        {0x10 | 0x400, 0, ReportRecord::kTextFile, ReportRecord::kComplete, 0x10},
        {0x400 | 0x800, 0, ReportRecord::kXmlFile, ReportRecord::kComplete, 0x400},
        {0x280, 0, ReportRecord::kReportFile, ReportRecord::kWithoutAnnex, 0x200},
        {0x180, 0, ReportRecord::kReportFile, ReportRecord::kFailedOnly, 0x100},
        {0xF86C, 0, ReportRecord::kHtmlFile, ReportRecord::kComplete, 0xF86C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AppSettings s;
        s.m_dwReportSetting = c.stored;
        const ReportRecord r = ReportRecord::From(s);
        EXPECT_EQ(r.deviceNameInFileName, c.deviceName);
        EXPECT_EQ(r.fileKind, c.fileKind);
        EXPECT_EQ(r.printKind, c.printKind);
        // The settings still hold the stored word at this point, so To has to clear the losing
        // bits and not just add the chosen ones.
        r.To(s);
        EXPECT_EQ(s.m_dwReportSetting, c.back);
    }
}

TEST(ConfigRecords, BarcodeOptionsAreRebuiltAndWaitingForABarcodeEndsWaitingForTheUser) {
    AppSettings s;
    // 0x8 is read as the Bluetooth address but written as 0x200, so this word changes even though
    // the record is not edited.
    s.m_dwBarcodeOptions = 0x8;
    s.m_dwOptions = OPT_WAIT_USER_INPUT | OPT_XML_FILES;
    BarcodeRecord r = BarcodeRecord::From(s);
    EXPECT_EQ(r.content, BarcodeRecord::kBluetoothAddress);
    EXPECT_EQ(r.waits, 0);
    r.To(s);
    EXPECT_EQ(s.m_dwBarcodeOptions, 0x200u);
    EXPECT_EQ(s.m_nActiveIniSection, 1);
    // With waits at 0, To must leave OPT_WAIT_USER_INPUT as it was; only a set waits takes it
    // away, as the second half checks.
    EXPECT_EQ(s.m_dwOptions, OPT_WAIT_USER_INPUT | OPT_XML_FILES);

    s.m_dwBarcodeOptions = 0x10 | 0x4;
    r = BarcodeRecord::From(s);
    EXPECT_EQ(r.content, BarcodeRecord::kShortcutName);
    EXPECT_EQ(r.partOfBarcode, 1);
    r.waits = 1;
    r.To(s);
    // The stored 0x14 grows to 0x37: 0x10 and 0x4 stay, and 0x1, 0x2 and 0x20 join them once waits
    // is set.
    EXPECT_EQ(s.m_dwBarcodeOptions, 0x1u | 0x2 | 0x4 | 0x20 | 0x10);
    EXPECT_EQ(s.m_nSequenceListMode, 1);
    EXPECT_EQ(s.m_dwOptions, OPT_XML_FILES);
}

TEST(ConfigRecords, SymbolsSoftkeyAndLeTextsFitTheirFields) {
    AppSettings s;
    // The settings count symbols from 1, the record from 0, so 4 reads as 3. Values out of range
    // fall to the first symbol both ways: 9 reads as 0, and 7 in the record is written as 1.
    s.m_nPassedSymbol = 9;
    s.m_nFailedSymbol = 4;
    PFRecord pf = PFRecord::From(s);
    EXPECT_EQ(pf.passed, 0);
    EXPECT_EQ(pf.failed, 3);
    pf.passed = 7;
    pf.To(s);
    EXPECT_EQ(s.m_nPassedSymbol, 1);
    EXPECT_EQ(s.m_nFailedSymbol, 4);

    // The pressed text is cut to its first eleven characters.
    SoftkeyRecord key{"A very long pressed text", "released", 3};
    key.To(s);
    EXPECT_STREQ(s.m_szSoftkeyPressedText, "A very long");
    EXPECT_EQ(s.m_nSoftkeyOption, 3);

    LeDeviceRecord le = LeDeviceRecord::From(s);
    // Any value other than zero should be stored as a plain 1; 5 stands for such a value.
    le.enable = 5;
    // Three different configurations each get one change, so a value written to the wrong slot
    // would show. The 200 characters of this name are cut to 127.
    le.configs[2].name = std::string(200, 'n').c_str();
    le.configs[1].txCommand = "TX <ch> <pattern> <length>";
    le.configs[0].spActivate = 1;
    le.To(s);
    EXPECT_EQ(s.m_bLEEnable, 1);
    EXPECT_EQ(std::string(s.m_LEConfig.m_szConfigName[2]), std::string(127, 'n'));
    EXPECT_STREQ(s.m_LEConfig.m_szTxTestCommand[1], "TX <ch> <pattern> <length>");
    EXPECT_EQ(s.m_LEConfig.m_bSpActivate[0], 1);
}

TEST(ConfigRecords, TheTextExportFileIsWrittenWholeAndTakesOnlyAFileNameExtension) {
    TempDir dir;
    const std::string ini = dir.Path() + "/Flatport.INI";
    // No file has been written at this path yet, so Load has to supply the defaults: code 9 (tab),
    // 92 characters per line and the extension TXT.
    TextExportRecord r = TextExportRecord::Load(ini.c_str());
    EXPECT_EQ(r.delimiter, 9);
    EXPECT_EQ(r.charsPerLine, 92);
    EXPECT_EQ(r.extension, "TXT");
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The order of the rows matters. HTML is cut to HTM, and the three unusable entries after it
    // are expected to end as HTM too, which is what the row before left in the shared file. The
    // last row shows that a digit is accepted.
    const Case cases[] = {{"csv", "csv"}, {"HTML", "HTM"}, {"../x", "HTM"}, {"", "HTM"}, {"a b", "HTM"}, {"d1", "d1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AppSettings s;
        r.extension = c.typed;
        r.delimiter = 0x3B;
        r.monospaced = 1;
        r.Save(ini.c_str(), s);
        EXPECT_STREQ(s.m_szExportFileExtension, c.stored);
        const TextExportRecord back = TextExportRecord::Load(ini.c_str());
        EXPECT_EQ(back.extension, c.stored);
        EXPECT_EQ(back.delimiter, 0x3B);
        EXPECT_EQ(back.monospaced, 1);
    }
    // Reads the raw text, because Save and Load could agree with each other on a wrong key or
    // number format. The code is written as hex digits without prefix: 59 is 3B.
    std::ifstream in(ini);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Delimiter Character Hex=3B"), std::string::npos) << text;
}

}  // namespace
