// A run of the EDR test set kept in report files of both forms and read
// back through the program's own document: the blocks come back byte for
// byte (through XML the modulation array keeps its first 2500 values).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/engine/settings/AppSettings.h"
#include "tests/document/ReportFixture.h"
#include "tests/highrate/HighrateTesting.h"

namespace highratetest {
namespace {

using itemharness::Block;

void* Copy(const Block& b) {
    void* copy = std::calloc(1, b.size());
    std::memcpy(copy, b.data(), b.size());
    return copy;
}

Block BlockOf(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    return Block(bytes, bytes + size);
}

TEST_F(HighrateTest, ReportFilesOfBothFormsKeepBothBlocks) {
    // DEVM values whose percentages the stored form's six decimals keep.
    const std::string devm = MpeReply({{28, "0.0625"}, {29, "0.0625"}, {30, "0.046875"}, {31, "0.078125"},
                                       {32, "0.125"}, {33, "0.125"}, {34, "0.09375"}, {35, "0.15625"}});
    harness.UseTester(Tester("", "value MPE \"" + devm + "\"\n"));
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    P(param).nPacketType = 2;
    P(param).nSpanPower = 6;
    P(param).nSpanModulation = 6;
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 10;
    P(param).dwStopChannel = 12;
    P(param).bGuardTimeEnabled = 1;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    const Block runParam = harness.Param(entry);
    Block runMeas = harness.Meas(entry);
    ASSERT_EQ(runMeas.size(), 112480u + 9u * 3u * 24u);
    // Scan curves and their extremes as the charts will leave them.
    for (size_t at = 67480; at < 67480 + 9 * 3 * 24; at += 8) PutAt(runMeas, at, static_cast<double>(at % 613) / 8);
    PutAt(runMeas, 19216, -0.5);
    PutAt<uint32_t>(runMeas, 19224, 11);
    runMeas[19024] = 1;

    ReportFixture f;
    f.app.m_Registry.m_TestItems.Add(&item.Item());
    f.app.m_Registry.m_TestItemNames.Add(item.Name().c_str());
    CTelvanoDoc& doc = f.app.m_Document;
    doc.AddStep(item.Name().c_str(), Copy(runParam), runParam.size(), Copy(runMeas), runMeas.size());

    for (bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        if (xml)
            f.app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
        else
            f.app.m_pSettings->m_dwOptions &= ~OPT_XML_FILES;
        const std::string path = f.Path(xml ? "edr.xml.mrp" : "edr.mrp");
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
        f.app.m_pSettings->m_bViewResetPending = 0;
        ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
        ASSERT_EQ(doc.GetStepCount(), 1);
        EXPECT_EQ(BlockOf(doc.m_ItemParams[0], doc.ParamBlockSize(0)), runParam);
        Block expected = runMeas;
        if (xml)
            for (int i = 2500; i < 3125; ++i) PutAt(expected, 42480 + 8 * i, 0.0);
        const Block loaded = BlockOf(doc.m_ItemMeasData[0], doc.MeasBlockSize(0));
        ASSERT_EQ(loaded.size(), expected.size());
        const auto differ = std::mismatch(loaded.begin(), loaded.end(), expected.begin());
        EXPECT_EQ(differ.first - loaded.begin(), loaded.end() - loaded.begin()) << "the first difference";
        // The next form starts from the run's blocks again.
        std::memcpy(doc.m_ItemMeasData[0], runMeas.data(), runMeas.size());
    }
}

}  // namespace
}  // namespace highratetest
