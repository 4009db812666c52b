// The demo sequence as the main job runs it until the program's window is
// there: the initialisation, the call release, a remark and "Test End" in
// demo mode, with the report sections printed.
#include <gtest/gtest.h>

#include <iostream>

#include "platform/dialog.h"
#include "platform/messages.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Harness;
using itemharness::LoadedItem;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

TEST(DemoSequence, ReleaseRemarkAndTestEndReportTheirSections) {
    Harness harness;
    const int init = harness.Add(LoadedItem::Get("BasicInit"));
    const int release = harness.Add(LoadedItem::Get("LinkTeardown"));
    const int remark = harness.Add(LoadedItem::Get("Remarks"));
    const int end = harness.Add(LoadedItem::Get("Wrapup"));
    harness.Host().QueueDialog([](platform::Dialog& d) {
        d.Type(7016, "Demo unit, housing scratched");
        d.Click(IDOK);
    });
    itemharness::RunOptions options;
    options.demo = true;
    options.instrumentState = 1;  // the call that a call setup item would have set up
    options.dutSerial = "00:1B:DC:0F:AB:12";
    const itemharness::RunResult run = harness.Run(options);

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_EQ(run.itemsEntered, (std::vector<int>{init, release, remark, end}));
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.failed, 0);

    std::vector<std::string> report;
    for (int entry : {init, release, remark, end}) {
        std::cout << "--- " << harness.NameOf(entry) << "\n";
        for (const std::string& line : harness.ExportReport(entry)) {
            std::cout << "    " << line << "\n";
            report.push_back(line);
        }
    }
    EXPECT_TRUE(Contains(report, "ShowTestName(2,Detach device:,(null),(null))"));
    EXPECT_TRUE(Contains(report, "ShowResult(2,false,false,false,,1,1)"));
    EXPECT_TRUE(Contains(report, "ShowHeaderEntry(0,Remark:,Demo unit, housing scratched)"));
    EXPECT_TRUE(Contains(report, "ShowTestName(1,MS Serial Number: 00:1B:DC:0F:AB:12,(null),(null))"));
    EXPECT_TRUE(Contains(report, "ShowHeaderEntry(2,Result:,1 Tests passed / 0 Tests failed)"));
}

}  // namespace
