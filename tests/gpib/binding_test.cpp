// The program's binding of the GPIB adapter: the start-up fall-backs, the
// remote-port command, and a table that is complete or empty.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/bus/GpibStrings.h"
#include "app/engine/bus/ServiceRequestWait.h"
#include "app/engine/app/TelvanoApp.h"
#include "platform/profile.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/gpib/Bench.h"

namespace {

using namespace gpibtest;
namespace fs = std::filesystem;

// Each test gets an empty start-up folder and puts into it just the adapter modules it needs, so
// which adapters the program finds is decided by Install and Remove. The message boxes go to a
// recording host, where Messages reads them back. The function table g_Gpib is global and not part
// of the fixture.
class Binding : public ::testing::Test {
protected:
    void SetUp() override {
        Bench::Get();
        // Text loads the expected messages through this instance, so it has to be set before a
        // test compares them.
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
        char dirTemplate[] = "/tmp/telvano-startup-XXXXXX";
        m_folder = mkdtemp(dirTemplate);
        std::snprintf(app.m_pSettings->m_szAppDirectory, sizeof app.m_pSettings->m_szAppDirectory, "%s",
                      m_folder.c_str());
    }
    void TearDown() override {
        // Unloaded before the folder goes, and so that the global table does not carry this test's
        // adapter into the next one.
        app.UnloadGpibAdapter();
        fs::remove_all(m_folder);
    }

    // Puts an adapter module into the start-up folder under the given name.
    void Install(const std::string& name, const std::string& from) {
        // A link and not a copy: the name the program looks for can stand for another module, and
        // removing it leaves the built module in place.
        fs::create_symlink(from, m_folder + "/" + name);
    }
    void InstallBoth() {
        Install("Busadapt1.so", BinDir() + "/Busadapt1.so");
        Install("Busadapt2.so", BinDir() + "/Busadapt2.so");
    }
    void Remove(const std::string& name) { fs::remove(m_folder + "/" + name); }

    // Start-up and exit with the settings file: the card setting read, the
    // adapter bound, the settings saved.
    void StartAndExit(int storedCard) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before LoadSettings reads it.
        std::ofstream(m_folder + "/Telvano.ini")
            << "[Remote]\nInstalled GPIB Card=" << storedCard << "\nIEEE488 Active=1\n";
        app.LoadSettings();
        app.LoadGpibAdapterAtStartup();
        app.SaveSettings();
    }
    int Saved(const char* key) const {
        // The default of -1 tells a key that is missing from one saved as 0.
        return static_cast<int>(
            platform::GetPrivateProfileInt("Remote", key, -1, (m_folder + "/Telvano.ini").c_str()));
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
    static std::string Text(UINT id) { return platform::LoadString(platform::AppInstance(), id).c_str(); }
    std::string Bound() const { return app.m_hGpibAdapter ? fs::path(app.m_hGpibAdapter->Path()).filename() : ""; }

    // Asks the instrument through the table, as the program's GPIB users do.
    std::string AskIdentity() const {
        // The calls' status is not checked; a failed exchange shows as a reply other than the
        // expected identity. One byte of the zeroed buffer is held back from the read, so the text
        // stays terminated.
        int ud = g_Gpib.ibdev(0, kInstrument, 0x60, 1, 1, 0, "hpib");
        g_Gpib.ibwrt(ud, "*IDN?\n", 6);
        char reply[64] = {};
        g_Gpib.ibrd(ud, reply, sizeof reply - 1);
        g_Gpib.ibonl(ud, 0);
        return reply;
    }

    // The order matters: the host is built first and destroyed last, so it is there for as long as
    // the scope and the app are.
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;
    std::string m_folder;
};

TEST_F(Binding, StartupFallsBackFromSiclToNi) {
    Install("Busadapt1.so", BinDir() + "/Busadapt1.so");
    // Card 2 is the SICL adapter and card 1 the NI one. Only the NI module is in the folder, so
    // start-up reports the missing SICL driver once and goes on to card 1, which is also what gets
    // saved.
    StartAndExit(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(gpibstr::IDS_GPIB_NO_SICL_DRIVER)});
    EXPECT_EQ(Saved("Installed GPIB Card"), 1);
    // GPIB stays active, as the fall-back found an adapter.
    EXPECT_EQ(Saved("IEEE488 Active"), 1);
    EXPECT_EQ(Bound(), "Busadapt1.so");
    ASSERT_TRUE(g_Gpib.Usable());
    EXPECT_EQ(AskIdentity(), "Telvano Test,Bench,1,1.0\n");
}

TEST_F(Binding, StartupWithoutAdaptersSwitchesGpibOff) {
    StartAndExit(2);
    // The messages come in the order of the attempts, first SICL and then NI. With both gone, the
    // stored 2 and 1 are saved as 0 and 0.
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(gpibstr::IDS_GPIB_NO_SICL_DRIVER),
                                                    Text(gpibstr::IDS_GPIB_NO_NI_DRIVER)}));
    EXPECT_EQ(Saved("Installed GPIB Card"), 0);
    EXPECT_EQ(Saved("IEEE488 Active"), 0);
    EXPECT_FALSE(g_Gpib.Usable());
    EXPECT_EQ(app.m_hGpibAdapter, nullptr);
}

TEST_F(Binding, StoredCardNoneMakesStartupTryNiAgain) {
    Install("Busadapt1.so", BinDir() + "/Busadapt1.so");
    // A stored 0 does not keep GPIB off for good: start-up tries the NI adapter, binds it without
    // a message and saves card 1.
    StartAndExit(0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Bound(), "Busadapt1.so");
    EXPECT_EQ(Saved("Installed GPIB Card"), 1);
}

TEST_F(Binding, StartupBindsTheSetCard) {
    InstallBoth();
    for (int card : {1, 2}) {
        host.Clear();
        app.m_pSettings->m_nInstalledGpibCard = card;
        // In the second round the first adapter is still bound, so this also shows that start-up
        // replaces it with the newly set card.
        app.LoadGpibAdapterAtStartup();
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Bound(), "Busadapt" + std::to_string(card) + ".so");
        ASSERT_TRUE(g_Gpib.Usable());
        EXPECT_EQ(AskIdentity(), "Telvano Test,Bench,1,1.0\n") << card;
    }
}

// The notification of a service request is bound where the adapter has it;
// an adapter without it is bound all the same, and its devices are polled.
TEST_F(Binding, TheNotificationIsBoundOnlyWhereTheAdapterHasIt) {
    InstallBoth();
    for (int card : {1, 2}) {
        app.m_pSettings->m_nInstalledGpibCard = card;
        app.LoadGpibAdapterAtStartup();
        EXPECT_NE(g_Gpib.ibnotify, nullptr) << card;
    }
    // The full adapter is let go before its link is replaced by one to the module without the
    // notification, under the same name.
    app.UnloadGpibAdapter();
    Remove("Busadapt1.so");
    Install("Busadapt1.so", SIXTEEN_ADAPTER);
    app.m_pSettings->m_nInstalledGpibCard = 1;
    app.LoadGpibAdapterAtStartup();
    EXPECT_TRUE(Messages().empty());
    // Usable does not depend on ibnotify, which is the one slot that may stay empty.
    EXPECT_TRUE(g_Gpib.Usable());
    EXPECT_EQ(g_Gpib.ibnotify, nullptr);
    platform::WakeEvent wake;
    // Arm reports false when there is no notification to arm, which tells the caller to poll.
    EXPECT_FALSE(ServiceRequestWait(wake).Arm(0));
}

TEST_F(Binding, AdapterLackingOneFunctionCountsAsMissing) {
    Install("Busadapt1.so", INCOMPLETE_ADAPTER);
    app.m_pSettings->m_nInstalledGpibCard = 1;
    // Set to 1 first, so that the 0 expected below is a change made by the failed binding.
    app.m_pSettings->m_bIeee488Active = 1;
    app.LoadGpibAdapterAtStartup();
    // One function short is treated like a missing file, with the same message and with the card
    // and the active flag set to 0.
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(gpibstr::IDS_GPIB_NO_NI_DRIVER)});
    EXPECT_EQ(app.m_pSettings->m_nInstalledGpibCard, 0);
    EXPECT_EQ(app.m_pSettings->m_bIeee488Active, 0);
    EXPECT_FALSE(g_Gpib.Usable());
    EXPECT_EQ(g_Gpib.SendIFC, nullptr) << "no slot of a failed binding is left filled";
}

TEST_F(Binding, RemotePortWithTheSameCardDoesNotReload) {
    InstallBoth();
    app.m_pSettings->m_nInstalledGpibCard = 1;
    app.LoadGpibAdapterAtStartup();
    ASSERT_TRUE(g_Gpib.Usable());
    // A reload would now fail: the module is gone from the folder.
    Remove("Busadapt1.so");
    // False asks for the NI card and true for the SICL card. The NI card is already bound, so
    // nothing is loaded and the missing file goes unnoticed.
    app.ChangeGpibCard(false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.m_pSettings->m_nInstalledGpibCard, 1);
    EXPECT_TRUE(g_Gpib.Usable());
    EXPECT_EQ(AskIdentity(), "Telvano Test,Bench,1,1.0\n");
}

TEST_F(Binding, RemotePortSwitchesCards) {
    InstallBoth();
    app.m_pSettings->m_nInstalledGpibCard = 1;
    app.LoadGpibAdapterAtStartup();
    app.ChangeGpibCard(true);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.m_pSettings->m_nInstalledGpibCard, 2);
    EXPECT_EQ(Bound(), "Busadapt2.so");
    // The answer comes through the new module, so the table was filled again and does not point
    // into the old one.
    EXPECT_EQ(AskIdentity(), "Telvano Test,Bench,1,1.0\n");
}

TEST_F(Binding, RemotePortWithAMissingAdapterSwitchesGpibOffWithoutFallBack) {
    Install("Busadapt1.so", BinDir() + "/Busadapt1.so");
    app.m_pSettings->m_nInstalledGpibCard = 1;
    app.m_pSettings->m_bIeee488Active = 1;
    app.LoadGpibAdapterAtStartup();
    ASSERT_TRUE(g_Gpib.Usable());
    // The NI module is still in the folder, but unlike start-up this command does not try the
    // other card: there is one message, and GPIB is switched off.
    app.ChangeGpibCard(true);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(gpibstr::IDS_GPIB_NOT_AVAILABLE)});
    EXPECT_EQ(app.m_pSettings->m_nInstalledGpibCard, 0);
    EXPECT_EQ(app.m_pSettings->m_bIeee488Active, 0);
    EXPECT_FALSE(g_Gpib.Usable()) << "the old adapter was unloaded first";
    EXPECT_EQ(app.m_hGpibAdapter, nullptr);

    // From no card, choosing the NI card binds it again.
    host.Clear();
    app.ChangeGpibCard(false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.m_pSettings->m_nInstalledGpibCard, 1);
    EXPECT_TRUE(g_Gpib.Usable());
}

}  // namespace
