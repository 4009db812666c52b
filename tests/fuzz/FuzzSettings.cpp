// The settings block loaded from an arbitrary Telvano.ini or
// TestHistory.ini and saved. What is saved must read back to the same
// values: loading and saving the saved files again changes nothing.
#include <cstring>
#include <string>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "platform/runhost.h"
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

struct Station {
    Station() { std::strcpy(app.m_pSettings->m_szAppDirectory, FuzzFolder().c_str()); }
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    CTelvanoApp app;
};

Station& TheStation() {
    static Station station;
    return station;
}

// The file of the input goes through its own load and save: Telvano.ini
// through the settings block, TestHistory.ini through the report history.
// The two share nothing, so the other file (empty) would only give the same
// defaults on every input, at the cost of a third of the time or more.
void LoadAndSave(CTelvanoApp& app, bool history) {
    if (history) {
        app.LoadReportHistory();
        app.SaveReportHistory();
    } else {
        app.LoadSettingsFile();
        app.SaveSettingsFile();
    }
}

#ifdef TELVANO_FUZZ_PLANTED
// Faults planted on purpose, to show that this target's checks still catch
// them (tests/fuzz/planted): a Telvano.ini whose first line names one gets
// it between the first save and the read-back.
void Plant(const std::string& content) {
    if (content.rfind(";planted read-back\n", 0) == 0)
        FuzzWriteFile("Telvano.ini", FuzzReadFile("Telvano.ini") + "[Planted]\nKey=1\n");
    if (content.rfind(";planted leak\n", 0) == 0) new AppSettings(*TheStation().app.m_pSettings);
    if (content.rfind(";planted overflow\n", 0) == 0) {
        std::vector<char> copy(content.begin(), content.end());
        FuzzCheck(copy.data()[copy.size()] != '\x7f', "never");
    }
}
#else
void Plant(const std::string&) {}
#endif

}  // namespace

// Input: one byte choosing the file (even: Telvano.ini, odd:
// TestHistory.ini; the other one is empty), then the file.
void FuzzFeed(const uint8_t* data, size_t size) {
    if (size < 1) return;
    Station& station = TheStation();
    station.host.Clear();
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool history = data[0] & 1;
    FuzzWriteFile("Telvano.ini", history ? std::string() : content);
    FuzzWriteFile("TestHistory.ini", history ? content : std::string());

    LoadAndSave(station.app, history);
    // Read into buffers kept from input to input.
    static std::string settings, reports, readBack;
    FuzzReadFile("Telvano.ini", settings);
    FuzzReadFile("TestHistory.ini", reports);
    Plant(content);
    LoadAndSave(station.app, history);
    FuzzReadFile("Telvano.ini", readBack);
    FuzzCheck(readBack == settings, "saved settings read back changed");
    FuzzReadFile("TestHistory.ini", readBack);
    FuzzCheck(readBack == reports, "saved report history read back changed");
    // What the input left in the station (the filter names, the messages
    // shown) goes with it: libFuzzer runs an input again, and then looks
    // for leaks, whenever it allocated more than it freed, so an input that
    // frees all it allocated is run once, and one that leaks is still caught.
    station.app.m_TestItemFilter.RemoveAll();
    station.host.Clear();
}

std::vector<std::string> FuzzSeeds() {
    // The files a station writes from its defaults, and a few hand edits.
    Station& station = TheStation();
    FuzzWriteFile("Telvano.ini", "");
    FuzzWriteFile("TestHistory.ini", "");
    station.app.LoadSettings();
    station.app.SaveSettings();
    // The first byte of a seed picks the file its text goes to.
    const auto seed = [](char file, std::string text) {
        text.insert(text.begin(), file);
        return text;
    };
    std::vector<std::string> seeds = {
        seed('\0', FuzzReadFile("Telvano.ini")),
        seed('\1', FuzzReadFile("TestHistory.ini")),
        seed('\0', "[Available Test Item Filter]\nValid Element Count=3\nElement at Index 0=Alpha\nElement at Index 2=Alpha\nElement at Index 7=Beta\n"),
        seed('\1', "[Test Report History]\nEntry No.0 Filename=\"  C:\\Reports\\a.mrp \"\nNo.0 Passed=1\nNo.0 Executed=x\n"),
    };
    return seeds;
}
