// Every plug-in file the scan leaves out is named with a reason true of the
// file: a link whose file is not there, a library built for another kind of
// computer (which the loader calls a file it cannot find, though it is
// there), a function no library gives, by the name its code spells, and a
// folder named like a plug-in file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/registry/fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kX86 = 3;
constexpr uint16_t kX86_64 = 62;
constexpr uint16_t kAArch64 = 183;

// The library's bytes with its ELF header saying another class (1: 32-bit,
// 2: 64-bit) and machine, little-endian as the fixtures are built.
std::string WithElfTarget(std::string library, char elfClass, uint16_t machine) {
    library.at(4) = elfClass;
    library.at(18) = static_cast<char>(machine & 0xFF);
    library.at(19) = static_cast<char>(machine >> 8);
    return library;
}

uint16_t MachineOf(const std::string& file) {
    const std::string head = ReadFileBytes(file).substr(0, 20);
    return static_cast<uint16_t>(static_cast<unsigned char>(head.at(18)) | static_cast<unsigned char>(head.at(19)) << 8);
}

class PluginFaults : public StartupFolderTest {};

TEST_F(PluginFaults, EveryPlugInFileLeftOutIsNamedWithATrueReason) {
    const std::string alpha = ReadFileBytes(FixturePath("AlphaItem.so"));
    ASSERT_EQ(MachineOf(FixturePath("AlphaItem.so")), MachineOf("/proc/self/exe"));
    // Another machine than this one, whichever it is.
    const bool onArm = MachineOf("/proc/self/exe") == kAArch64;
    WriteFileBytes(File("Foreign.so"), WithElfTarget(alpha, 2, onArm ? kX86_64 : kAArch64));
    WriteFileBytes(File("Narrow.so"), WithElfTarget(alpha, 1, kX86));
    fs::create_symlink(m_folder + "/build/Gone.so", File("Dangling.so"));
    Install(FixturePath("GoneFunction.so"), "GoneFunction.so");
    Install(FixturePath("AlphaItem.so"), "AlphaItem.so");
    fs::create_directory(File("ProfileModes.so"));
    // A link or folder of one of the program's own names is the program's
    // affair.
    fs::create_symlink(m_folder + "/build/libWebport.so", File("libWebport.so"));
    fs::create_directory(File("libTagport.so"));

    m_app.ScanTestItems();

    ASSERT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 1);
    EXPECT_EQ(m_app.m_Registry.m_TestItemNames[0], "Test Alpha");
    const std::string thisOne = ", not for this one (";
    const std::string replace = "; replace it by one built for this computer";
    struct Left {
        std::string file;
        std::string begins;
        std::string ends;
    };
    const std::vector<Left> expected = {
        {File("Dangling.so"), "it is a link to a file that is not there (" + m_folder + "/build/Gone.so)", ""},
        {File("Foreign.so"),
         std::string("it is a library for another kind of computer (") + (onArm ? "x86-64" : "AArch64") + ", 64-bit)" +
             thisOne,
         replace},
        {File("GoneFunction.so"), "undefined symbol: kitbase::GoneFromKitbase(char const*)", ""},
        {File("Narrow.so"), "it is a library for another kind of computer (x86, 32-bit)" + thisOne, replace},
        {File("ProfileModes.so"), "it is a folder, not a library", ""},
    };
    ASSERT_EQ(m_app.m_Registry.m_SkippedPlugins.size(), expected.size());
    std::string text;
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& skipped = m_app.m_Registry.m_SkippedPlugins[i];
        SCOPED_TRACE(expected[i].file);
        EXPECT_EQ(skipped.file, expected[i].file);
        EXPECT_TRUE(skipped.openError.starts_with(expected[i].begins)) << skipped.openError;
        EXPECT_TRUE(skipped.openError.ends_with(expected[i].ends)) << skipped.openError;
        EXPECT_EQ(skipped.openError.find("No such file"), std::string::npos) << skipped.openError;
        if (expected[i].ends.empty()) {
            EXPECT_EQ(skipped.openError, expected[i].begins);
        }
        text += "\nThe plug-in file " + skipped.file + " could not be loaded: " + skipped.openError + ".";
    }
    // The message of a sequence that names an item none of them gave.
    EXPECT_EQ(m_app.m_Registry.SkippedPluginsText().str(), text);
}

}  // namespace
