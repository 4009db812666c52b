// The remote port's bus search end to end: the dialog from its command,
// through Busadapt1 over the simulated GPIB driver. The bus holds a
// generator at 5 on its primary address and, unless built without it, the
// Mestor at 20 listening on its secondary address 0x60 only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/PortDialogStrings.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "tests/config/PortDialogsFixture.h"
#include "tests/connections/Station.h"

namespace {

using namespace portids;

class BusSearchOnTheBus : public PortDialogsFixture {
protected:
    BusSearchOnTheBus() {
        std::string bus = "5=" + std::string(SIM_PROFILES) + "/generator.profile";
#ifndef BUS_WITHOUT_MESTOR
        bus += ":20=" + std::string(CONFIG_PROFILES) + "/mestor-secondary.profile";
#endif
        bound = station::BindSimulatedGpib(app, bus);
        S().m_nInstalledGpibCard = 1;
        S().m_bIeee488Active = 1;
        S().m_GpibDevice[0].m_nTimeout = 5;
        S().m_GpibDevice[0].m_nPrimaryAddress = 7;
    }

    // The search from the command's dialog; then OK or Cancel.
    std::string SearchAndClose(int board, int close) {
        S().m_nNIBoardIndex = board;
        std::string shown;
        host.QueueDialog([&](platform::Dialog& d) {
            d.Click(IDC_SEARCHING);
            shown = d.Controls().GetText(IDC_PRIMARY_ADDRESS).str();
            d.Click(close);
        });
        commands.Execute(ID_CONFIG_REMOTE);
        return shown;
    }

    bool bound = false;
};

#ifndef BUS_WITHOUT_MESTOR

TEST_F(BusSearchOnTheBus, FindsTheMestorOnItsSecondaryAddressAndStoresItOnlyWithOk) {
    ASSERT_TRUE(bound);
    EXPECT_EQ(SearchAndClose(0, IDCANCEL), "20");
    EXPECT_EQ(S().m_GpibDevice[0].m_nPrimaryAddress, 7);
    EXPECT_EQ(SearchAndClose(0, IDOK), "20");
    EXPECT_EQ(S().m_GpibDevice[0].m_nPrimaryAddress, 20);
    EXPECT_TRUE(host.Boxes().empty());
    // Only the Mestor was asked who it is, with the search time-out.
    const std::string traffic = station::GpibTraffic();
    EXPECT_NE(traffic.find("gpib,20 > *IDN?"), std::string::npos) << traffic;
    EXPECT_EQ(traffic.find("gpib,5 > *IDN?"), std::string::npos) << traffic;
    EXPECT_NE(traffic.find("open 20,96 timeout 12"), std::string::npos) << traffic;  // 3 s
}

TEST_F(BusSearchOnTheBus, ABoardThatIsNotThereIsAnInterfaceError) {
    ASSERT_TRUE(bound);
    EXPECT_EQ(SearchAndClose(1, IDOK), "7");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text(portstr::IDS_IEEE488_INIT_ERROR)});
    EXPECT_EQ(S().m_GpibDevice[0].m_nPrimaryAddress, 7);
}

#else

TEST_F(BusSearchOnTheBus, WithoutTheMestorTheSearchSaysTheDeviceIsNotConnected) {
    ASSERT_TRUE(bound);
    EXPECT_EQ(SearchAndClose(0, IDOK), "7");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text(portstr::IDS_DEVICE_NOT_CONNECTED)});
}

#endif

}  // namespace
