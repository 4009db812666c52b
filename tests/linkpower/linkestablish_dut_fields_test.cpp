// The call setup's device line names only what the run read from the DUT:
// a call that never came up, or one whose version reply the item could not
// use, leaves the fields those steps read empty, on the screen and in the
// text export, as the Inquire source leaves the paging address empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exporters/flatport/ExportFile.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "platform/module.h"
#include "platform/recording_dc.h"
#include "platform/strtable.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/settings/TempDir.h"

namespace {

using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunOptions;
using itemharness::RunResult;

struct DutFieldsCase {
    const char* what;
    // Tester rules ahead of the simulated Mestor's own, and its values.
    const char* rules;
    const char* values;
    const char* pagingLine;
    const char* deviceLine;
    const char* refusal;   // the message of the run's one box, if any
    int passed;
    int failed;
};

const DutFieldsCase kCases[] = {
    {"connected", "", "",
     "Device Page Address: 0012349ABCDE (Inquire), Page Scan Repition Mode: R2",
     "Name: Telvano Sim Headset, LMP Version: 4.0, Company ID: Cambridge Silicon Radio, Version: 0x1F42, "
     "BD Address: 0012349ABCDE",
     nullptr, 1, 0},
    // The tester never reaches "CONN": the page times out.
    {"never connected", "when (?:\\d+;)?PROC:SIGN:ACT (TEST|PAGE)\n  set XST PAG\n", "",
     "Device Page Address:  (Inquire), Page Scan Repition Mode: R2",
     "Name: , LMP Version: , Company ID: , Version: , BD Address: ", nullptr, 0, 1},
    {"inquiry found nothing", "", "value FOUND 0\n",
     "Device Page Address:  (Inquire), Page Scan Repition Mode: R2",
     "Name: , LMP Version: , Company ID: , Version: , BD Address: ", "Inquiry failed, no device found.", 0, 1},
    // The name was read; the version reply lacks its fields, and the item
    // refuses before the address is asked for.
    {"version reply refused", "when (?:\\d+;)?SINF:VERS\\?\n  reply ERR\n", "",
     "Device Page Address:  (Inquire), Page Scan Repition Mode: R2",
     "Name: Telvano Sim Headset, LMP Version: , Company ID: , Version: , BD Address: ",
     "The number of return values was unexpected low !", 1, 1},
};

class LinkEstablishDutFields : public ::testing::Test {
protected:
    LinkEstablishDutFields() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
    }
    const LoadedItem& setup = LoadedItem::Get("LinkEstablish");
    TempDir dir;

    static RunOptions AfterInit() {
        RunOptions o;
        o.instrumentState = 0;
        o.signallingState = 1;
        return o;
    }

    // The lines of the text export's file, as a reader takes them.
    std::vector<std::string> TextExport(Harness& harness, int entry) {
        const std::string path = dir.File("report.TXT");
        ExportFile exporter{FlatportSettings{}};
        exporter.m_strFileName = path.c_str();
        exporter.ExportStart(0);
        const uint32_t titles = static_cast<uint32_t>(exporter.ShowReportHeader("")) + 2;
        exporter.ShowRowHeader(titles);
        harness.ExportReport(entry, exporter, titles + 2);
        exporter.ExportEnd();
        std::vector<std::string> lines;
        std::string text = dir.Read("report.TXT");
        for (size_t from = 0, at; from < text.size(); from = at + 1) {
            at = text.find('\n', from);
            if (at == std::string::npos) at = text.size();
            std::string line = text.substr(from, at - from);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static std::vector<std::string> ScreenTexts(Harness& harness, int entry) {
        platform::RecordingDC dc;
        harness.ScreenReport(entry, dc);
        std::vector<std::string> texts;
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
        return texts;
    }
};

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(LinkEstablishDutFields, FieldsNotReadInTheRunStayEmptyOnTheScreenAndInTheTextExport) {
    for (const DutFieldsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Harness harness;
        harness.UseTester(itemharness::ProfileAround(c.rules, "mestor.profile", c.values, "dutfields"));
        const int entry = harness.Add(setup);
        const RunOptions options = AfterInit();
        const RunResult run = harness.Run(options);
        EXPECT_EQ(harness.MeasAs<LinkEstablishMeas>(entry).bCallExecuted, 1);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, c.failed);
        std::vector<std::string> boxes;
        for (const auto& box : harness.Host().Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.refusal ? std::vector<std::string>{itemharness::RefusalBox(c.refusal, options)}
                                   : std::vector<std::string>{});

        const std::vector<std::string> screen = ScreenTexts(harness, entry);
        EXPECT_TRUE(Holds(screen, c.deviceLine)) << ::testing::PrintToString(screen);
        EXPECT_TRUE(Holds(screen, c.pagingLine)) << ::testing::PrintToString(screen);
        const std::vector<std::string> text = TextExport(harness, entry);
        EXPECT_TRUE(Holds(text, c.deviceLine)) << ::testing::PrintToString(text);
        EXPECT_TRUE(Holds(text, c.pagingLine)) << ::testing::PrintToString(text);
        // The end item records the address only when it was read.
        const bool addressRead = std::string(c.deviceLine).find("BD Address: 0") != std::string::npos;
        EXPECT_EQ(harness.Link().m_strDutSerial.IsEmpty(), !addressRead);
    }
}

}  // namespace
