// The EDR C/I item's parameter block: its defaults byte by byte (what
// LoadDefaults leaves alone stays as the host made it), its description,
// and the external-sync flag, which has no key and travels in binary files
// only. Keys and round trips are in the plug-ins' contract table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "tests/edrinterferer/InterfererTesting.h"
#include "tests/itemharness/SequenceFile.h"

namespace interferertest {
namespace {

using itemharness::Block;

template <class T>
void Put(Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

TEST_F(InterfererTest, TheDefaultsAreByteExact) {
    Block expected(272, 0);
    expected[1] = 1;   // whitening
    Put<int32_t>(expected, 4, 2);
    std::strcpy(reinterpret_cast<char*>(expected.data() + 12), "Dorvel");
    Put(expected, 56, 0.1);
    std::strcpy(reinterpret_cast<char*>(expected.data() + 68), "Enter your description here");
    Put<uint32_t>(expected, 108, 295);
    Put(expected, 120, -70.0);
    const uint32_t channels[] = {3, 39, 75, 3, 39, 75};   // RX 1..3, TX 1..3
    for (int i = 0; i < 6; ++i) Put(expected, 128 + 4 * i, channels[i]);
    Put<int32_t>(expected, 264, 1);
    EXPECT_EQ(Defaults(), expected);
    EXPECT_EQ(item.Item().GetInitParamSize(), 272);

    // Padding, the bit count, the run state and the external sync keep their bytes.
    Block filled(272, 0xA5);
    item.Item().LoadDefaults(filled.data());
    for (size_t offset : {2, 52, 64, 152, 160, 168, 176, 184, 187, 200, 248, 253, 256, 268, 271})
        EXPECT_EQ(filled[offset], 0xA5) << offset;
}

TEST_F(InterfererTest, TheDefaultDescriptionIsNoDescription) {
    Block b = Defaults();
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    std::strcpy(P(b).szDescription, "Line 4 receiver");
    EXPECT_STREQ(item.Item().GetDescription(b.data()), "Line 4 receiver");
}

TEST_F(InterfererTest, TheExternalSyncTravelsInBinarySequenceFilesOnly) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    const std::string folder = ::testing::TempDir() + "interferer_sync";
    std::filesystem::create_directories(folder);
    Block synced = Defaults();
    P(synced).bExternalSync = 1;
    P(synced).nImageFrequency = -6;
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        const std::string path = folder + (xml ? "/seq.xml.seq" : "/seq.bin.seq");
        ASSERT_TRUE(itemharness::SaveSequenceFile(path, {{item.Name(), synced}}, xml, {&item}));
        std::vector<itemharness::SequenceStep> loaded = itemharness::LoadSequenceFile(path, {&item});
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(P(loaded[0].param).nImageFrequency, -6);
        EXPECT_EQ(P(loaded[0].param).bExternalSync, xml ? 0 : 1);
    }
}

}  // namespace
}  // namespace interferertest
