// The sub mode item's configuration dialog: the sub mode from a list, its
// settings on the page of that sub mode, which slides into the settings
// frame when the sub mode changes. The profile end delay is a setting for
// those who know of it: Ctrl+Tab shows it and hides it again.
#pragma once

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "items/link/ProfileModes/ProfileModesPages.h"
#include "platform/dialog.h"
#include "platform/slideholder.h"

class ProfileModesDialog : public platform::Dialog {
public:
    explicit ProfileModesDialog(HINSTANCE module);

    // The block's values in; out only the keyed ones, so the item's run
    // state (offsets 48 to 63) is left as it is.
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;

    int m_nSubMode = 0;
    UINT m_dwProfEndDelay = 0;
    CString m_strDescription;
    ProfileModesParam m_values{};  // the pages' values, taken from the pages on OK

    profilemodes::Dlg1_Ha m_handsfree;
    profilemodes::Dlg2_He m_headset;
    profilemodes::Dlg3_A2 m_a2dp;
    profilemodes::Dlg4_Au m_audio;
    profilemodes::Dlg5_Te m_test;
    profilemodes::Dlg6_Sn m_sniff;
    profilemodes::Dlg7_Pa m_park;
    profilemodes::Dlg8_Ho m_hold;
    platform::SlideHolder m_holder;

    // The page of each sub mode.
    profilemodes::ProfilePage& PageOf(int subMode);
    void OnTimer(UINT id) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnSelChange(int id) override;
    bool OnKeyDown(int key, UINT modifiers) override;
    void OnOK() override;

private:
    void SetCallActiveBoxes();
};
