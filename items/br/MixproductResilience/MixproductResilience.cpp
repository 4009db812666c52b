/*
 * Supplies the item's name and description, the defaults of its parameter block and the dialog
 * that edits it. All but the name work on the host's raw block through ParamOf. ConfigureTest
 * loads the dialog from the block and writes back only after OK.
 */
#include "items/br/MixproductResilience/MixproductResilience.h"

#include "items/br/MixproductResilience/MixproductResilienceDialog.h"
#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "kitbase/PluginExports.h"

using namespace mixproductresilience;

namespace {
constexpr char kDefaultDeviceName[] = "Dorvel";
}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// "Enable Device 2" and the bit count stay as the host gave them (zero).
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    kitbase::CopyToField(p.szDeviceName1, sizeof p.szDeviceName1, kDefaultDeviceName);
    kitbase::CopyToField(p.szDeviceName2, sizeof p.szDeviceName2, kDefaultDeviceName);
    p.bLoopbackDelay = 0;
    p.bWhitening = 0;
    // An index, not MHz: 0 means n = 3, which puts the interferers 6 and 3 MHz from the RX
    // channel.
    p.nDistance = 0;
    p.nPacketType = 0;
    p.nPatternType = 0;
    p.dBerLimit = 0.1;
    p.dwPackets = 7408;
    p.dPathloss1 = 0.0;
    p.dPathloss2 = 0.0;
    // The wanted signal is set 6 dB above this, so at -64 dBm.
    p.dRefSensitivity = -70.0;
    // The lowest, middle and highest of the 79 Bluetooth BR channels; RX and TX share one in each
    // pair.
    constexpr uint32_t kChannels[kMixproductPairs] = {0, 39, 78};
    for (int k = 0; k < kMixproductPairs; ++k) {
        p.adwRxFrequency[k] = kChannels[k];
        p.adwTxFrequency[k] = kChannels[k];
    }
    p.dGeneratorLevel1 = -39.0;
    p.dGeneratorLevel2 = -39.0;
    p.bExternalSync = 0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    IntermodPerformDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

TV_TEST_ITEM_EXPORTS(myTestItem)
