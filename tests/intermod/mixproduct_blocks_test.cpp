// The intermodulation test item's blocks: the defaults byte for byte, the
// description, and device names too long for their 10-byte fields, from a
// sequence file and from the parameter store.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/intermod/MixproductTesting.h"
#include "tests/itemharness/SequenceFile.h"

namespace intermodtest {
namespace {

using itemharness::Block;

TEST_F(MixproductTest, DefaultsAreByteExact) {
    // Starting from zeros and comparing whole blocks also covers padding, reserved bytes and the
    // fields not set here. The first of the three frequency pairs is one of them: it stays at
    // channel 0, beside 39 and 78.
    Block expected(sizeof(MixproductResilienceParam), 0);
    MixproductResilienceParam& p = P(expected);
    std::strcpy(p.szDeviceName1, "Dorvel");
    std::strcpy(p.szDeviceName2, "Dorvel");
    std::strcpy(p.szDescription, "Enter your description here");
    p.dBerLimit = 0.1;
    p.dwPackets = 7408;
    p.dRefSensitivity = -70.0;
    p.adwRxFrequency[1] = p.adwTxFrequency[1] = 39;
    p.adwRxFrequency[2] = p.adwTxFrequency[2] = 78;
    p.dGeneratorLevel1 = -39.0;
    p.dGeneratorLevel2 = -39.0;
    Block defaults = Defaults();
    EXPECT_EQ(defaults, expected);
    EXPECT_EQ(P(defaults).bEnableDevice2, 0);
    EXPECT_EQ(P(defaults).dwBits, 0u);

    // The placeholder text counts as no description and gives null; any other text here comes back
    // as it is.
    EXPECT_EQ(item.Item().GetDescription(defaults.data()), nullptr);
    std::strcpy(P(defaults).szDescription, "Antenna B");
    EXPECT_STREQ(item.Item().GetDescription(defaults.data()), "Antenna B");
}

// A name of 10 characters or more keeps its first 9 and the terminator; the
// field beside it and the description stay as they are.
TEST_F(MixproductTest, ALongDeviceNameInAnXmlFileLoadsAsItsFirstNineCharacters) {
    Block b = Defaults();
    std::strcpy(P(b).szDeviceName1, "GenOne");
    std::strcpy(P(b).szDeviceName2, "GenTwo");
    // Clears the rest of the longer placeholder, which strcpy would leave behind the new
    // terminator and the byte comparison would then see.
    std::memset(P(b).szDescription, 0, sizeof P(b).szDescription);
    std::strcpy(P(b).szDescription, "Line 4 <intermod>");
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "intermod_long_name.xml").string();
    ASSERT_TRUE(itemharness::SaveSequenceFile(path, {{item.Name(), b}}, true, {&item}));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string xml = text.str();
    const size_t at = xml.find("GenOne");
    ASSERT_NE(at, std::string::npos);
    // The long name is put into the file's text, because the 10-byte field could not hold its 12
    // characters for saving.
    xml.replace(at, 6, "LongName1234");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::trunc) << xml;

    const std::vector<itemharness::SequenceStep> loaded = itemharness::LoadSequenceFile(path, {&item});
    ASSERT_EQ(loaded.size(), 1u);
    Block expected = b;
    // Nine characters and the terminator fill the field exactly, so nothing of the old name
    // remains.
    std::strcpy(P(expected).szDeviceName1, "LongName1");
    Block param = loaded[0].param;
    EXPECT_STREQ(P(param).szDeviceName1, "LongName1");
    EXPECT_STREQ(P(param).szDeviceName2, "GenTwo");
    EXPECT_STREQ(P(param).szDescription, "Line 4 <intermod>");
    EXPECT_EQ(param, expected);
}

TEST_F(MixproductTest, LongNamesFromTheStoreStayInTheirFields) {
    SubModuleLink link;
    link.WriteParam("Device Name 1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc");
    // Ten characters are the boundary: they would fit the field but leave no room for the
    // terminator, so the last one is dropped.
    link.WriteParam("Device Name 2", "0123456789");
    Block b = Defaults();
    item.Item().LoadParameter(&link, b.data());
    EXPECT_STREQ(P(b).szDeviceName1, "ABCDEFGHI");
    EXPECT_STREQ(P(b).szDeviceName2, "012345678");
    EXPECT_STREQ(P(b).szDescription, "Enter your description here");
    // The link was given the two names alone, so this field must keep its default.
    EXPECT_EQ(P(b).dBerLimit, 0.1);
}

}  // namespace
}  // namespace intermodtest
