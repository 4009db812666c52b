// The part of the configuration dialog that the carrier drift item and its
// twin share: the DUT's test mode and hopping scheme, its three channel
// pairs, the tester's level and the description. The receive channels are
// used in loopback only, so their edits are enabled only then.
#pragma once

#include "items/br/CarrierWander/ModDeviationDialogIds.h"
#include "platform/dialog.h"

class ModDeviationDialog : public platform::Dialog {
public:
    ModDeviationDialog(HINSTANCE module, UINT templateId);

    int m_nScenario = 0;          // list index: 0 TX test, 1 loopback
    int m_nHoppingScheme = 0;     // list index: 0 Europe/USA, 1 RX/TX on a single frequency
    UINT m_adwTxFrequency[3] = {};
    UINT m_adwRxFrequency[3] = {};
    double m_dTxLevel = 0.0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnSelChange(int id) override;
};
