// The blocking test item's configuration dialog: every setting of the
// parameter block. The wanted signal level and the bit counts follow the
// reference level, the packet type and the packet counts on every repaint;
// choosing a packet type sets the packet counts that make up about 100 000
// and 1 600 000 bits. OK checks the exceptions and the four ranges first.
#pragma once

#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "platform/dialog.h"

class BlockPerformDialog : public platform::Dialog {
public:
    explicit BlockPerformDialog(HINSTANCE module);

    // The block's settings into the members, and back after OK.
    void From(const JammerResilienceParam& p);
    void To(JammerResilienceParam& p) const;

    int m_nPacketType = 0;
    int m_nPatternType = 0;
    int m_bLoopbackDelay = 0;
    int m_bWhitening = 0;
    double m_dRefSensitivity = 0.0;
    double m_dWantedLevel = 0.0;
    UINT m_dwTxFrequency = 0;
    UINT m_dwRxFrequency = 0;
    UINT m_dwPackets1st = 0;
    UINT m_dwBits1st = 0;
    UINT m_dwPackets2nd = 0;
    UINT m_dwBits2nd = 0;
    double m_dBerLimit = 0.0;
    UINT m_dwExceptions2nd = 0;
    UINT m_dwExceptions3rd = 0;
    int m_bEarlyExit = 0;
    CString m_strDeviceName;
    int m_bExternalSync = 0;
    double m_dLevel3rd = 0.0;
    int m_abRange[kRanges] = {};
    UINT m_adwStart[kRanges] = {};
    UINT m_adwStop[kRanges] = {};
    double m_adLevel1[kRanges] = {};
    double m_adLevel2[kRanges] = {};
    double m_adPathloss[kRanges] = {};
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnKillFocus(int id) override;
    void OnOK() override;

private:
    // The message of a failed check, the focus on the field concerned.
    void Refuse(const CString& message, int focus);
    void OnPacketTypeChosen();
};
