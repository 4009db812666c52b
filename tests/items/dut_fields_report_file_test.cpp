// What the call setup read from the DUT survives the report file: a call
// that never came up, saved as a binary or an XML report and opened again,
// still names no version and no maker; and an XML report of a release
// before the item kept what it read (no "DUT Unread" key) shows its fields
// as stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "tests/document/ReportFixture.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;

constexpr char kNothingRead[] = "ShowTestSetHeader(6,Name: , LMP Version: , Company ID: , Version: , BD Address: )";
constexpr char kConnected[] =
    "ShowTestSetHeader(6,Name: Telvano Sim Headset, LMP Version: 4.0, Company ID: Cambridge Silicon Radio, Version: "
    "0x1F42, BD Address: 0012349ABCDE)";

itemharness::RunOptions AfterInit() {
    itemharness::RunOptions o;
    o.instrumentState = 0;
    o.signallingState = 1;
    return o;
}

// The blocks of one call setup run against the simulated Mestor with the
// rules given ahead of its own.
struct SetupRun {
    Block param;
    Block meas;
};
SetupRun RunSetup(const std::string& rules) {
    Harness h;
    h.UseTester(itemharness::ProfileAround(rules, "mestor.profile", "", "dutfields"));
    const int entry = h.Add(LoadedItem::Get("LinkEstablish"));
    h.Run(AfterInit());
    return {h.Param(entry), h.Meas(entry)};
}

// The report file written in the form the option says, changed by edit,
// opened again: the device line of its one step.
std::string DeviceLineAfterFile(const SetupRun& run, bool xml, void (*edit)(std::string& text) = nullptr) {
    const LoadedItem& setup = LoadedItem::Get("LinkEstablish");
    ReportFixture f;
    f.app.m_Registry.m_TestItems.Add(&setup.Item());
    f.app.m_Registry.m_TestItemNames.Add(setup.Name().c_str());
    if (xml) f.app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    CTelvanoDoc& doc = f.app.m_Document;
    // The document owns what it is given.
    const auto owned = [](const Block& b) { return std::memcpy(std::malloc(b.size()), b.data(), b.size()); };
    doc.AddStep(setup.Name().c_str(), owned(run.param), run.param.size(), owned(run.meas), run.meas.size());
    const std::string path = f.Path("setup.mrp");
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    if (edit) {
        std::string text = ReadWholeFile(path);
        edit(text);
        WriteWholeFile(path, text);
    }
    f.app.m_pSettings->m_bViewResetPending = 0;
    EXPECT_TRUE(doc.OnOpenDocument(path.c_str()));
    if (doc.GetStepCount() != 1) return "no step";

    Harness replay;
    const int entry = replay.Add(setup);
    replay.Param(entry).assign(static_cast<const uint8_t*>(doc.m_ItemParams[0]),
                               static_cast<const uint8_t*>(doc.m_ItemParams[0]) + run.param.size());
    replay.Meas(entry).assign(static_cast<const uint8_t*>(doc.m_ItemMeasData[0]),
                              static_cast<const uint8_t*>(doc.m_ItemMeasData[0]) + run.meas.size());
    for (const std::string& line : replay.ExportReport(entry))
        if (line.find("Name: ") != std::string::npos) return line;
    return "no device line";
}

void DropTheReadKey(std::string& text) {
    const size_t at = text.find("<DUT_Unread>");
    ASSERT_NE(at, std::string::npos) << text;
    text.erase(at, text.find('\n', at) + 1 - at);
}

TEST(DutFieldsReportFile, ACallNeverConnectedStaysUnreadThroughEitherForm) {
    const SetupRun never = RunSetup("when (?:\\d+;)?PROC:SIGN:ACT (TEST|PAGE)\n  set XST PAG\n");
    const SetupRun connected = RunSetup("");
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        EXPECT_EQ(DeviceLineAfterFile(never, xml), kNothingRead);
        EXPECT_EQ(DeviceLineAfterFile(connected, xml), kConnected);
    }
    // Without the key, as a release before it wrote the file: all shown.
    EXPECT_EQ(DeviceLineAfterFile(connected, true, DropTheReadKey), kConnected);
}

}  // namespace
