#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/ChildStatus.h"
#include "tests/settings/SettingsFixture.h"

namespace {

std::string Fixture(const char* name) {
    std::ifstream in(std::string(SETTINGS_FIXTURE_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Every key gets its default, and a save writes each in its section and order.
TEST_F(SettingsTest, NoSettingsFileGivesEveryDefault) {
    app.LoadSettings();
    EXPECT_EQ(S().m_bPasswordProtection, 0);
    EXPECT_EQ(S().m_nInstalledGpibCard, 1);  // the default 0 is read as 1 like every other value
    const GpibDeviceConfig& mestor = S().m_GpibDevice[0];
    EXPECT_STREQ(mestor.m_szName, "Mestor");
    EXPECT_EQ(mestor.m_bEnable, 1);
    EXPECT_EQ(mestor.m_nPrimaryAddress, 20);
    EXPECT_EQ(mestor.m_nSecondaryAddress, 0x60);
    EXPECT_EQ(mestor.m_nEotMode, 1);
    EXPECT_EQ(mestor.m_nTimeout, 60);
    EXPECT_STREQ(S().m_Remote.m_szName, "Mestor");
    EXPECT_EQ(S().m_Remote.m_bEnable, 1);
    EXPECT_EQ(S().m_Remote.m_nBaudrate, 19200u);
    EXPECT_EQ(S().m_AuxSerial.m_bEnable, 0);
    EXPECT_EQ(S().m_GpibDevice[10].m_nPrimaryAddress, 1);
    EXPECT_STREQ(S().m_LEConfig.m_szConfigName[2], "Config 3");
    EXPECT_EQ(S().m_LEConfig.m_nBaudRate[1], 6);
    EXPECT_STREQ(S().m_szShortcutLevelTitle[1], "Level 2");
    EXPECT_EQ(S().m_nAuxSearchDelay, 5000);
    EXPECT_EQ(S().m_bDemo, 0);
    EXPECT_EQ(app.m_TestItemFilter.GetSize(), 0);

    app.SaveSettings();
    EXPECT_EQ(dir.Read("Telvano.ini"), Fixture("defaults.ini"));
}

TEST_F(SettingsTest, SaveThenLoadGivesTheSameValues) {
    dir.Write("Telvano.ini", Fixture("odd_values.ini"));
    app.LoadSettings();
    app.SaveSettings();
    const std::string first = dir.Read("Telvano.ini");
    EXPECT_EQ(first, Fixture("odd_values_saved.ini"));

    // What a save wrote, a load and a save give back unchanged.
    TempDir other;
    other.Write("Telvano.ini", first);
    CTelvanoApp again;
    UseFolder(again, other);
    again.LoadSettings();
    again.SaveSettings();
    EXPECT_EQ(other.Read("Telvano.ini"), first);
    EXPECT_EQ(other.Read("TestHistory.ini"), dir.Read("TestHistory.ini"));
}

TEST_F(SettingsTest, OddValuesLoadAsTheFileRulesSay) {
    dir.Write("Telvano.ini", Fixture("odd_values.ini"));
    app.LoadSettings();
    // Text without a number gives the key's default.
    EXPECT_EQ(S().m_Remote.m_nBaudrate, 19200u);
    EXPECT_EQ(S().m_nLanguage, 0);
    // Numbers are taken as far as they go; 32-bit values wrap as written.
    EXPECT_EQ(S().m_nAuxSearchDelay, 250);
    EXPECT_EQ(S().m_dwOptions, 0xFFFFFFFFu);
    EXPECT_EQ(S().m_dwReportSetting, 0x80000000u);
    // Over-long texts are cut to their fields; a path is not: cut, it would
    // name another folder, so the key takes its default.
    EXPECT_EQ(std::string(S().m_szOperator), std::string(254, 'o'));
    EXPECT_EQ(std::string(S().m_szComment), std::string(254, 'c'));
    EXPECT_STREQ(S().m_szSequenceDirectory, "");
    EXPECT_STREQ(S().m_szSoftkeyPressedText, "PressedCapt");
    EXPECT_STREQ(S().m_szSoftkeyReleasedText, "ReleasedCapt");
    EXPECT_STREQ(S().m_szSiclInterface, "gpib01234");
    EXPECT_STREQ(S().m_szAutosavePassedPrefix, "PASSED_LONG");
    EXPECT_EQ(std::string(S().m_LEConfig.m_szConfigName[0]), std::string(127, 'n'));
    EXPECT_EQ(std::string(app.m_pLink->m_szReportFilter), std::string(39, '1'));
    // Normalised values.
    EXPECT_EQ(S().m_nInstalledGpibCard, 1);  // 7
    EXPECT_EQ(S().m_bYieldIndication, 1);    // 5
    // A flag without a rule of its own keeps its number.
    EXPECT_EQ(S().m_bDebug, 5);
    // Read only, never written.
    EXPECT_EQ(S().m_bDemo, 1);
    // The Mestor's GPIB time-out is its serial time-out.
    EXPECT_EQ(S().m_GpibDevice[0].m_nTimeout, 7);
    EXPECT_EQ(app.m_pLink->m_dwReportOptions, 0x100u);
}

TEST_F(SettingsTest, GpibCardValuesOtherThanOneAndTwoReadAsOne) {
    for (auto [text, card] : {std::pair{"0", 1}, {"1", 1}, {"2", 2}, {"7", 1}, {"-2", 1}, {"x", 1}}) {
        dir.Write("Telvano.ini", std::string("[Remote]\nInstalled GPIB Card=") + text + "\n");
        app.LoadSettings();
        EXPECT_EQ(S().m_nInstalledGpibCard, card) << text;
    }
}

TEST_F(SettingsTest, CommentsAndUnknownKeysStayInPlace) {
    const std::string original =
        "; Line 4, station B\r\n"
        "[Remote]\r\n"
        "; the tester answers on 22\r\n"
        "IEEE488 Address=22\r\n"
        "Tester Location=rack 3\r\n"
        "\r\n"
        "[Serial Port Devices]\r\n"
        "COM3=/dev/ttyUSB0\r\n"
        "\r\n"
        "[Measurement Report]\r\n"
        "Operator=Ann\r\n"
        "; end\r\n";
    dir.Write("Telvano.ini", original);
    app.LoadSettings();
    EXPECT_EQ(S().m_GpibDevice[0].m_nPrimaryAddress, 22);
    std::strcpy(S().m_szOperator, "Bob");
    app.SaveSettings();

    const std::string saved = dir.Read("Telvano.ini");
    std::istringstream lines(saved);
    std::vector<std::string> all;
    for (std::string l; std::getline(lines, l);) {
        EXPECT_TRUE(!l.empty() && l.back() == '\r') << "line end of: " << l;
        all.push_back(l.substr(0, l.size() - 1));
    }
    auto at = [&](const std::string& l) { return std::find(all.begin(), all.end(), l) - all.begin(); };
    ASSERT_GE(all.size(), 12u);
    EXPECT_EQ(all[0], "; Line 4, station B");
    EXPECT_EQ(all[1], "[Remote]");
    EXPECT_EQ(all[2], "; the tester answers on 22");
    EXPECT_EQ(all[3], "IEEE488 Address=22");
    EXPECT_EQ(all[4], "Tester Location=rack 3");
    // Keys the file lacked follow the section's last key, before its blank line.
    EXPECT_EQ(all[5], "Serial Port=1");
    EXPECT_EQ(at("[Serial Port Devices]") + 1, at("COM3=/dev/ttyUSB0"));
    EXPECT_EQ(at("[Measurement Report]") + 1, at("Operator=Bob"));
    EXPECT_LT(at("Operator=Bob"), at("; end"));
    EXPECT_LT(at("[Serial Port Devices]"), at("[Measurement Report]"));
    EXPECT_EQ(app.GetSerialDevicePath(3), "/dev/ttyUSB0");
}

TEST_F(SettingsTest, SerialDevicesDefaultToTheSystemPorts) {
    dir.Write("Telvano.ini", "[serial port devices]\ncom2 = /dev/serial/by-id/usb-tester\n");
    EXPECT_EQ(app.GetSerialDevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(app.GetSerialDevicePath(2), "/dev/serial/by-id/usb-tester");
    EXPECT_EQ(app.GetSerialDevicePath(8), "/dev/ttyS7");
    EXPECT_EQ(app.GetSerialDevicePath(0), "");
}

TEST_F(SettingsTest, TheFilterListDropsRepeatsAndEmptyNames) {
    dir.Write("Telvano.ini",
              "[Available Test Item Filter]\n"
              "Valid Element Count=2000000000\n"
              "Element at Index 0=LinkEstablish\n"
              "Element at Index 1=\n"
              "Element at Index 2=linkestablish\n"
              "Element at Index 3=LinkEstablish\n"
              "Element at Index 03=Wrapup\n"
              "element at index 7=Remarks\n");
    app.LoadSettings();
    ASSERT_EQ(app.m_TestItemFilter.GetSize(), 3);
    EXPECT_EQ(app.m_TestItemFilter[0], "LinkEstablish");
    EXPECT_EQ(app.m_TestItemFilter[1], "linkestablish");
    EXPECT_EQ(app.m_TestItemFilter[2], "Remarks");

    app.SaveSettings();
    const std::string saved = dir.Read("Telvano.ini");
    EXPECT_NE(saved.find("Valid Element Count=3\n"), std::string::npos);
    EXPECT_NE(saved.find("Element at Index 2=Remarks\n"), std::string::npos);
    // Keys past the new count stay and are ignored at the next load.
    EXPECT_NE(saved.find("Element at Index 3=LinkEstablish\n"), std::string::npos);
    CTelvanoApp again;
    UseFolder(again, dir);
    again.LoadSettings();
    EXPECT_EQ(again.m_TestItemFilter.GetSize(), 3);

    dir.Write("Telvano.ini", "[Available Test Item Filter]\nValid Element Count=1\nElement at Index 1=Wrapup\n");
    app.LoadSettings();
    EXPECT_EQ(app.m_TestItemFilter.GetSize(), 0);
}

// A save that fails before its rename (here: the file-size limit stops the
// write of the new file) leaves the old Telvano.ini as it was.
TEST_F(SettingsTest, AnInterruptedSaveLeavesTheOldFile) {
    const std::string original = "; hand-written\n[Measurement Report]\nOperator=Ann\n";
    dir.Write("Telvano.ini", original);
    app.LoadSettings();
    std::strcpy(S().m_szOperator, "Bob");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {256, 256};
        setrlimit(RLIMIT_FSIZE, &limit);
        app.SaveSettings();
        _exit(0);
    }
    const std::optional<int> ended = ChildStatus(child);
    ASSERT_TRUE(ended) << "the saving child did not end";
    const int status = *ended;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(dir.Read("Telvano.ini"), original);
    EXPECT_EQ(dir.Listing(), "Telvano.ini;");
}

// A byte-order mark that an editor put before the first section hides
// nothing, and a save neither drops it nor adds the section a second time.
TEST_F(SettingsTest, AByteOrderMarkHidesNoSection) {
    dir.Write("Telvano.ini", "\xEF\xBB\xBF[Remote]\r\nDemo=1\r\nTimeout=9\r\n[Measurement Report]\r\nSetting=35\r\n");
    app.LoadSettings();
    EXPECT_EQ(S().m_bDemo, 1);
    EXPECT_EQ(S().m_Remote.m_nTimeout, 9);
    EXPECT_EQ(S().m_dwReportSetting, 35u);
    app.SaveSettings();
    const std::string saved = dir.Read("Telvano.ini");
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBF[Remote]\r\n", 0), 0u) << saved;
    EXPECT_EQ(saved.find("[Remote]", 1), saved.rfind("[Remote]")) << saved;
    EXPECT_EQ(saved.find("[Measurement Report]"), saved.rfind("[Measurement Report]")) << saved;
}

// A number beyond what its key holds, or no number at all, takes the key's
// default, and the operator is told once which keys of which file.
// The settings keep a path (a folder, a file, the last sequence's name) in
// at most 259 characters. A longer one in the file is never cut: its key
// takes its default, and one message names each such key with its path
// and says how long a path may be. One of 259 characters is kept whole.
TEST_F(SettingsTest, PathsLongerThanTheSettingsKeepTakeTheirDefaultsAndAreNamed) {
    platform::SetAppInstance(TV_THIS_MODULE());
    platform::RecordingRunHost host;
    platform::ScopedRunHost scoped{&host};
    const std::string fits = "/" + std::string(258, 'a');
    const std::string longer = "/" + std::string(259, 'b');
    const std::string longest = "/" + std::string(279, 'c');
    dir.Write("Telvano.ini", "[Application Settings]\nSequence Default Directory=" + fits +
                                 "\nLast Sequence Directory=" + longer + "\nLast Sequence Loaded=" +
                                 std::string(260, 'n') + "\nTAC Dependent Attentuation Database Directory=" +
                                 std::string(256, 't') + "\nTAC Dependent Attentuation Bitmap Directory=" +
                                 std::string(260, 't') + "\n[Measurement Report]\nAuto Save Path=" + longest +
                                 "\nUserdefined Header Bitmap=" + fits +
                                 "\n[BT Low Energy Device]\nDirectory 2=" + longer + "\n");
    app.LoadSettings();
    EXPECT_EQ(S().m_szSequenceDirectory, fits);
    EXPECT_EQ(S().m_szHeaderBitmap, fits);
    EXPECT_STREQ(S().m_szLastSequenceDirectory, "");
    EXPECT_STREQ(S().m_szLastSequenceLoaded, "");
    EXPECT_EQ(S().m_szAttenuationDbDir, std::string(256, 't'));
    EXPECT_STREQ(S().m_szAttenuationBitmapDir, "KnownTAC");
    EXPECT_STREQ(S().m_szAutoSavePath, "AUTOSAVE");
    EXPECT_STREQ(S().m_LEConfig.m_szDirectory[1], "");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "The settings file " + dir.Path() + "/Telvano.ini" +
                  " holds paths longer than Telvano can keep (259 characters); these keys take their default "
                  "values:\n[Application Settings] TAC Dependent Attentuation Bitmap Directory: " +
                  std::string(260, 't') + "\n[Application Settings] Last Sequence Loaded: " + std::string(260, 'n') +
                  "\n[Application Settings] Last Sequence Directory: " + longer +
                  "\n[Measurement Report] Auto Save Path: " + longest + "\n[BT Low Energy Device] Directory 2: " +
                  longer);
}

TEST_F(SettingsTest, UnusableNumbersTakeTheirDefaultsWithOneMessage) {
    platform::SetAppInstance(TV_THIS_MODULE());
    platform::RecordingRunHost host;
    platform::ScopedRunHost scoped{&host};
    dir.Write("Telvano.ini",
              "[Remote]\nTimeout=-5\nBaudrate=9600\nTermination Character=-4\nYield indication=5\n"
              "[Measurement Report]\nSetting=abc\nView Mode=4294967295\n"
              "[Application Settings]\nFlicker Free Mode=256\nOptions=-1\n"
              "[Auxilary RS232 Port]\nSerial Port=65538\n");
    app.LoadSettings();
    EXPECT_EQ(S().m_Remote.m_nTimeout, 60);
    EXPECT_EQ(S().m_GpibDevice[0].m_nTimeout, 60);
    EXPECT_EQ(S().m_dwReportSetting, 3u);
    EXPECT_EQ(S().m_bFlickerFree, 1);
    EXPECT_EQ(S().m_AuxSerial.m_nPort, 1);
    // What the fields hold stays as it was.
    EXPECT_EQ(S().m_Remote.m_nBaudrate, 9600u);
    EXPECT_EQ(S().m_Remote.m_nTermination, -4);
    EXPECT_EQ(S().m_bYieldIndication, 1);
    EXPECT_EQ(S().m_dwOptions, 0xFFFFFFFFu);
    EXPECT_EQ(app.m_pLink->m_dwReportOptions, 0xFFFFFFFFu);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The settings file " + dir.Path() + "/Telvano.ini" +
                                        " holds values that cannot be used; these keys take their default values:\n"
                                        "[Application Settings] Flicker Free Mode\n[Remote] Timeout\n"
                                        "[Measurement Report] Setting\n[Auxilary RS232 Port] Serial Port");

    // Saved back, the file holds the defaults and says nothing more.
    app.SaveSettings();
    host.Clear();
    app.LoadSettings();
    EXPECT_TRUE(host.Boxes().empty());
}

// What the reading has to say comes before the start sets the language: the
// boxes speak the one the settings name, whatever the language was before;
// a value that names none leaves it.
TEST_F(SettingsTest, TheReadingsBoxesSpeakTheLanguageTheSettingsName) {
    platform::SetAppInstance(TV_THIS_MODULE());
    platform::RecordingRunHost host;
    platform::ScopedRunHost scoped{&host};
    struct LanguageAfterwards {
        ~LanguageAfterwards() { platform::SetUiLanguage(platform::Language::English); }
    } afterwards;
    using platform::Language;
    struct Case {
        const char* setting;
        Language before;
        const char* values;  // how the two boxes begin, after the file
        const char* paths;
    } cases[] = {
        {"2", Language::English, " enthält Werte, die nicht", " enthält Pfade, die länger"},
        {"1", Language::German, " holds values that cannot", " holds paths longer than"},
        {"7", Language::German, " enthält Werte, die nicht", " enthält Pfade, die länger"},
        {"7", Language::English, " holds values that cannot", " holds paths longer than"},
    };
    const std::string file = dir.Path() + "/Telvano.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Language=") + c.setting);
        host.Clear();
        platform::SetUiLanguage(c.before);
        dir.Write("Telvano.ini", std::string("[Application Settings]\nLanguage=") + c.setting +
                                     "\nFlicker Free Mode=256\nLast Sequence Directory=/" + std::string(300, 'd') +
                                     "\n");
        app.LoadSettings();
        ASSERT_EQ(host.Boxes().size(), 2u);
        const std::string start = (c.values[1] == 'e' ? "Die Einstellungsdatei " : "The settings file ") + file;
        for (const auto& [box, expected] : {std::pair{0, start + c.values}, std::pair{1, start + c.paths}})
            EXPECT_EQ(host.Boxes()[box].text.substr(0, expected.size()), expected);
    }
}

// A path longer than the settings keep is not written over at exit with the
// default that stood in for it: the file keeps the text as it was written
// until a path is set in its place. An unattended start with such an Auto
// Save Path is told that no run starts.
TEST_F(SettingsTest, APathTheSettingsCannotKeepStaysInTheFileUntilOneIsSetInItsPlace) {
    platform::SetAppInstance(TV_THIS_MODULE());
    platform::RecordingRunHost host;
    platform::ScopedRunHost scoped{&host};
    const std::string autosave = "/" + std::string(279, 'c');
    const std::string sequences = "/" + std::string(300, 's');
    const std::string file = dir.Path() + "/Telvano.ini";
    dir.Write("Telvano.ini", "[Application Settings]\nSequence Default Directory=" + sequences +
                                 "\n[Measurement Report]\nAuto Save Path=" + autosave + "\n");
    app.LoadSettings();
    EXPECT_STREQ(S().m_szAutoSavePath, "AUTOSAVE");
    host.Clear();
    EXPECT_TRUE(app.TellAutoSavePathRefused());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The Auto Save Path of the settings file " + file +
                                        " is longer than Telvano can keep (259 characters):\n" + autosave +
                                        "\nThe reports would go to a folder nobody named; no run is started.");
    app.SaveSettings();
    std::string saved = dir.Read("Telvano.ini");
    EXPECT_NE(saved.find("\nAuto Save Path=" + autosave + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nSequence Default Directory=" + sequences + "\n"), std::string::npos) << saved;

    // A folder set in the Auto Save Path's place is written; the other key
    // keeps its text.
    CTelvanoApp again;
    UseFolder(again, dir);
    again.LoadSettings();
    std::strcpy(again.m_pSettings->m_szAutoSavePath, "/srv/reports");
    again.SaveSettings();
    saved = dir.Read("Telvano.ini");
    EXPECT_NE(saved.find("\nAuto Save Path=/srv/reports\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nSequence Default Directory=" + sequences + "\n"), std::string::npos) << saved;
    host.Clear();
    EXPECT_FALSE(again.TellAutoSavePathRefused());
    CTelvanoApp third;
    UseFolder(third, dir);
    third.LoadSettings();
    EXPECT_STREQ(third.m_pSettings->m_szAutoSavePath, "/srv/reports");
    EXPECT_FALSE(third.TellAutoSavePathRefused());
    ASSERT_EQ(host.Boxes().size(), 1u);  // the reading's, of the sequence folder alone
    EXPECT_EQ(host.Boxes()[0].text.find("Auto Save Path"), std::string::npos) << host.Boxes()[0].text;
}
