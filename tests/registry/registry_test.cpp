#include <elf.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/plugins/ProgramModules.h"
#include "kitbase/TestItems.h"
#include "platform/module.h"
#include "tests/registry/SharedObjects.h"
#include "tests/registry/fixture.h"

namespace {

class Registry : public StartupFolderTest {
protected:
    void SetUp() override {
        StartupFolderTest::SetUp();
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    void InstallFixture(const std::string& name) { Install(FixturePath(name), name); }
    // The files the scan left out, in its order, and the loader's reason
    // for each ("" where it opened).
    std::vector<std::string> SkippedFiles() const {
        std::vector<std::string> files;
        for (const auto& skipped : m_app.m_Registry.m_SkippedPlugins) files.push_back(skipped.file);
        return files;
    }
    std::vector<std::string> OpenErrors() const {
        std::vector<std::string> errors;
        for (const auto& skipped : m_app.m_Registry.m_SkippedPlugins) errors.push_back(skipped.openError);
        return errors;
    }
    void SetFileTime(const std::string& name, time_t when) {
        utimbuf times{when, when};
        ASSERT_EQ(utime(File(name).c_str(), &times), 0);
    }
    std::string ModuleFile(int index) {
        auto* item = static_cast<TestItems*>(m_app.m_Registry.m_TestItems[index]);
        return item->m_hInstance ? item->m_hInstance->Path() : std::string();
    }
};

TEST_F(Registry, ScanRegistersExactlyThePlugInsOfTheStartupFolder) {
    for (const char* name : {"AlphaItem.so", "AlphaTwin.so", "BetaItem.so", "OffByOne.so", "NoInit.so", "NullInit.so",
                             "OtherLayout.so", "NoLayout.so"})
        InstallFixture(name);
    Install(FixturePath("libNotAPlugin.so"), "NotAPlugin.so");
    WriteFileBytes(File("Broken.so"), "not a library at all");
    InstallFixture("GoneFunction.so");
    // The program's own libraries are no plug-ins, opened or not.
    Install(FixturePath("GoneFunction.so"), "Busadapt2.so");
    WriteFileBytes(File("libWebport.so"), "not a library at all");
    WriteFileBytes(File("notes.txt"), "ignored");
    std::filesystem::create_directory(File("folder.so"));
    SetFileTime("AlphaItem.so", 1609556645);  // 2021-01-02 03:04:05 UTC

    m_app.ScanTestItems();

    ASSERT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 3);
    ASSERT_EQ(m_app.m_Registry.m_TestItemNames.GetSize(), 3);
    ASSERT_EQ(m_app.m_Registry.m_TestItemVersions.GetSize(), 3);
    // In file-name order; each object carries the module it came from.
    EXPECT_EQ(m_app.m_Registry.m_TestItemNames[0], "Test Alpha");
    EXPECT_EQ(ModuleFile(0), File("AlphaItem.so"));
    EXPECT_EQ(m_app.m_Registry.m_TestItemNames[1], "Test Alpha");
    EXPECT_EQ(ModuleFile(1), File("AlphaTwin.so"));
    EXPECT_EQ(m_app.m_Registry.m_TestItemNames[2], "Test Beta");
    EXPECT_EQ(ModuleFile(2), File("BetaItem.so"));

    EXPECT_EQ(m_app.m_Registry.m_TestItemVersions[0], "3.0.0 Build 007 - Sat Jan  2 03:04:05 2021");
    EXPECT_EQ(m_app.m_Registry.m_TestItemVersions[1], "-.-.-.-");
    EXPECT_EQ(m_app.m_Registry.m_TestItemVersions[2], "3.0.0");

    // The first of two plug-ins with one name wins; names match exactly.
    EXPECT_EQ(m_app.FindTestItem("Test Alpha"), m_app.m_Registry.m_TestItems[0]);
    EXPECT_EQ(m_app.FindTestItem("Test Beta"), m_app.m_Registry.m_TestItems[2]);
    EXPECT_EQ(m_app.FindTestItem("test alpha"), nullptr);
    EXPECT_EQ(m_app.FindTestItem("Test Alph"), nullptr);
    EXPECT_EQ(m_app.FindTestItem("Test Off By One"), nullptr);
    // Built against another layout of the link object and the item class,
    // or before plug-ins told theirs: skipped like another release.
    EXPECT_EQ(m_app.FindTestItem("Test Other Layout"), nullptr);
    EXPECT_EQ(m_app.FindTestItem("Test No Layout"), nullptr);
    EXPECT_EQ(m_app.FindTestItem(nullptr), nullptr);
    EXPECT_TRUE(m_host.Boxes().empty());
    // Those built for another version, the files the loader could not
    // open and a folder named like a plug-in file are kept by their files,
    // in file-name order, for a file that names their items; libraries that
    // opened without being plug-ins, and the program's own, are not.
    EXPECT_EQ(SkippedFiles(), (std::vector<std::string>{File("Broken.so"), File("GoneFunction.so"),
                                                         File("NoLayout.so"), File("OffByOne.so"),
                                                         File("OtherLayout.so"), File("folder.so")}));
    // The loader's reason, without the path the message gives already.
    const std::vector<std::string> errors = OpenErrors();
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_EQ(errors[0].find(File("Broken.so")), std::string::npos) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("undefined symbol: ")) << errors[1];
    EXPECT_NE(errors[1].find("GoneFromKitbase"), std::string::npos) << errors[1];
    EXPECT_EQ(std::vector<std::string>(errors.begin() + 2, errors.end()),
              (std::vector<std::string>{"", "", "", "it is a folder, not a library"}));

    // A second scan starts from empty arrays.
    m_app.ScanTestItems();
    EXPECT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 3);
    EXPECT_EQ(m_app.m_Registry.m_SkippedPlugins.size(), 6u);
}

TEST_F(Registry, AFolderWithoutPlugInsGivesAnEmptyRegistry) {
    Install(FixturePath("libNotAPlugin.so"), "NotAPlugin.so");
    m_app.ScanTestItems();
    EXPECT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 0);
    EXPECT_EQ(m_app.m_Registry.m_TestItemNames.GetSize(), 0);
    EXPECT_EQ(m_app.m_Registry.m_TestItemVersions.GetSize(), 0);
    EXPECT_EQ(m_app.FindTestItem("Test Alpha"), nullptr);

    strcpy(m_app.m_pSettings->m_szAppDirectory, (m_folder + "/missing").c_str());
    m_app.ScanTestItems();
    EXPECT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 0);
}

// The names the scan knows the program's own libraries by are those the
// build gives them, and every library the build puts into its start-up
// folder, whatever its name, is a plug-in or among them: an exporter or a
// GPIB adapter the loader could not open is not named to the operator as a
// plug-in left out.
TEST_F(Registry, TheProgramsOwnLibrariesAreKnownByTheNamesTheBuildGivesThem) {
    for (const char* file : programmodules::kFiles) {
        EXPECT_TRUE(sharedobjects::IsLibrary(BinPath(file))) << file << " is not built";
        EXPECT_TRUE(programmodules::IsProgramModule(file)) << file;
    }
    EXPECT_EQ(sharedobjects::UnknownLibraries(BinPath("")), std::vector<std::string>{});
    EXPECT_FALSE(programmodules::IsProgramModule("BasicInit.so"));
    EXPECT_FALSE(programmodules::IsProgramModule("libkitbase.so"));
    EXPECT_FALSE(programmodules::IsProgramModule(nullptr));
}

// The comparison itself: a library of any name that is no plug-in and not
// the program's own is found; plug-ins, the program's own libraries, a
// program and files that are no library are not.
TEST_F(Registry, ALibraryOfAnyNameThatIsNeitherAPlugInNorTheProgramsOwnIsFound) {
    InstallFixture("AlphaItem.so");
    Install(FixturePath("AlphaItem.so"), "plugin-without-ending");
    Install(FixturePath("libNotAPlugin.so"), "Busadapt1.so");
    Install(FixturePath("libNotAPlugin.so"), "gpibdriver.so.2");
    Install(FixturePath("libNotAPlugin.so"), "libExtra.so");
    Install(BinPath("telvano"), "telvano");
    WriteFileBytes(File("Broken.so"), "not a library at all");
    WriteFileBytes(File("Short.so"), std::string(ELFMAG) + "\2");
    std::filesystem::create_directory(File("folder.so"));
    EXPECT_TRUE(sharedobjects::Defines(File("plugin-without-ending"), "TestItemLayout"));
    EXPECT_FALSE(sharedobjects::IsLibrary(File("telvano")));
    EXPECT_EQ(sharedobjects::UnknownLibraries(m_folder), (std::vector<std::string>{"gpibdriver.so.2", "libExtra.so"}));
}

TEST_F(Registry, ABareNameIsOpenedFromTheStartupFolderOnly) {
    // BasicInit.so lies beside the program's libraries, where a library
    // search would find it; the registry looks in the start-up folder only.
    EXPECT_FALSE(m_app.LoadTestItem("BasicInit.so", nullptr));
    EXPECT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 0);

    Install(BinPath("BasicInit.so"), "BasicInit.so");
    EXPECT_TRUE(m_app.LoadTestItem("BasicInit.so", nullptr));
    ASSERT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 1);
    EXPECT_EQ(m_app.m_Registry.m_TestItemNames[0], "Basic Initializing");
    EXPECT_EQ(ModuleFile(0), File("BasicInit.so"));
    // Without a search record the version text carries no file time.
    EXPECT_EQ(m_app.m_Registry.m_TestItemVersions[0], "3.0.0 Build 001 - ");
}

}  // namespace
