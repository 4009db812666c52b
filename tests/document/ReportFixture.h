// Test items that live in the test executable and an application model
// with them registered, for the report document and the replay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"

// A configurable item. Its parameter block is a Params record followed by
// `m_extraParamBytes` bytes (a newer version of the item that appended
// fields); its measurement block holds `count` doubles, so its size depends
// on the parameter block. Result sections: `sections` of them, section k
// writing k + 1 lines; one graphic section of `graphicLines` lines.
class RecordItem : public TestItems {
public:
    struct Params {
        int32_t count;
        double gain;
        char label[16];
    };

    explicit RecordItem(const char* name, int sections = 1, int graphicLines = 3);

    LONG GetMeasDataSize(void* pParam) override;
    LONG GetInitParamSize() override;
    void GetName(char* buffer, int length) override;
    void LoadDefaults(void* pParam) override;
    void CommonSettings(void* pParam, void* pCommon) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;
    void LoadParameter(void* pLink, void* pParam) override;
    void SaveParameter(void* pLink, void* pParam) override;
    void LoadMeasdata(void* pLink, void* pParam, void* pMeas) override;
    void SaveMeasdata(void* pLink, void* pParam, void* pMeas) override;

    // Defaults that LoadDefaults writes and that ReadParam names, different
    // on purpose so a test can tell them apart.
    static constexpr int32_t kDefaultCount = 2;
    static constexpr double kLoadDefaultsGain = 1.5;
    static constexpr double kReadParamGain = 7.25;
    // The most values a measurement block holds, whatever a file claims.
    static constexpr int32_t kMaxCount = 64;

    std::string m_name;
    // The key of the gain in the files.
    std::string m_gainKey = "Gain";
    int m_sections;
    int m_graphicLines;
    // When set, draws section k's lines in place of its k + 1 blank ones.
    std::function<void(SubModuleLink& link, int section)> m_resultLines;
    LONG m_extraParamBytes = 0;
    // An item whose code fails while a report is read: GetMeasDataSize
    // throws a standard exception, or something else.
    enum class Fault { None, StandardException, OtherThrow };
    Fault m_sizeFault = Fault::None;
    int m_resultCalls = 0;
    // What CommonSettings received: the whole record, byte for byte.
    bool m_commonCalled = false;
    unsigned char m_common[sizeof(CommonSettingsRecord)] = {};
};

// One application model with the items "Basic Initializing", "Alpha",
// "Beta", "Test End", "Extended Test End" and "Offset & Drift" (whose gain
// key "Gain/Loss %" holds characters an XML name cannot) registered, a
// recording run host, and a temporary folder.
class ReportFixture {
public:
    ReportFixture();
    ~ReportFixture();
    ReportFixture(const ReportFixture&) = delete;
    ReportFixture& operator=(const ReportFixture&) = delete;

    // Appends a step to the document with fresh blocks of the item's sizes;
    // the parameter block gets the item's defaults and count, the
    // measurement block the values first, first + 1, ...
    void AddStep(RecordItem& item, int32_t count = RecordItem::kDefaultCount, double first = 0.0);
    std::string Path(const char* name) const { return (m_dir / name).string(); }

    platform::RecordingRunHost host;
    CTelvanoApp app;
    RecordItem basicInit{"Basic Initializing"};
    RecordItem alpha{"Alpha", 2};
    RecordItem beta{"Beta"};
    RecordItem testEnd{"Test End"};
    RecordItem extendedTestEnd{"Extended Test End"};
    RecordItem offsetAndDrift{"Offset & Drift"};

private:
    platform::ScopedRunHost m_scopedHost{&host};
    std::filesystem::path m_dir;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& content);
