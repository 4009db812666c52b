// The EDR receiver sensitivity item's configuration dialog. The measurement
// mode's radio buttons set the level, the bit targets and the impaired
// transmitter's mode; the packet and bit counts follow the targets and the
// packet type; the limits and counts are shown, not edited. The two editors
// of the impaired transmitter's values are the library's, on this item's
// templates.
#pragma once

#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"
#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"
#include "platform/dialog.h"

class HighrateThresholdDialog : public platform::Dialog {
public:
    explicit HighrateThresholdDialog(HINSTANCE module);

    // The block into the members and editors, and back after OK (the
    // "Limit 2" values, the run state and element 0 of the tables never
    // pass through the dialog).
    void From(const HighrateThresholdParam& p);
    void To(HighrateThresholdParam& p) const;

    int m_bBerSelected = 0;
    int m_bPerSelected = 0;
    int m_bLoopbackDelay = 0;
    int m_bWhitening = 0;
    int m_nDirtyTransmitter = 0;
    int m_nHoppingScheme = 0;
    int m_nPacketType = 0;
    int m_nPatternType = 0;
    int m_nMeasurementMode = 0;
    double m_dTxLevel = 0.0;
    double m_dSensitivityEarlyLimit = 0.0;
    double m_dSensitivityLimit = 0.0;
    double m_dFloorEarlyLimit = 0.0;
    double m_dFloorLimit = 0.0;
    double m_dMaxInputLimit = 0.0;
    double m_dEarlyExitTarget = 0.0;
    double m_dTotalTarget = 0.0;
    UINT m_adwTxFrequency[highratethreshold::kPairs] = {};
    UINT m_adwRxFrequency[highratethreshold::kPairs] = {};
    UINT m_dwPackets = 0;
    UINT m_dwEarlyExitPackets = 0;
    UINT m_dwNumberOfBits = 0;
    UINT m_dwEarlyExitBits = 0;
    CString m_strDescription;

    dirtytx::SingleValuesDialog m_singleValues;
    dirtytx::UserTableDialog m_userTable;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;

private:
    // The mode's level, targets and impaired-transmitter mode into the controls.
    void OnModeChosen(int mode);
    // Writes a control's text only when it would change, so that writing
    // back raises no further change.
    void Show(int id, const CString& text);
};
