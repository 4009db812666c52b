// The audio test item's configuration dialog: audio channel, connector
// configuration, generator, analyser filters, the results to judge with
// their limits, and the description. The connector and band-pass lists grey
// out the entries that do not fit the other settings; the six voltage limit
// edits show the volt or the full-scale limits by the connector
// configuration, and the set not shown keeps its values.
#pragma once

#include "items/audio/SoundCheck/SoundCheckBlocks.h"
#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "platform/dialog.h"
#include "platform/disableditemcombo.h"

class SoundCheckDialog : public platform::Dialog, public platform::DisabledItemCombos {
public:
    explicit SoundCheckDialog(HINSTANCE module);

    // The block into the members, and back after OK (the active limits are
    // run state and stay as they are).
    void From(const SoundCheckParam& p);
    void To(SoundCheckParam& p) const;

    platform::DisabledItemComboBox* DisabledItemCombo(int id) override;

    int m_nAudioChannel = 0;
    int m_nConnector = 0;      // the connector list's index, kept apart from the list
    int m_bGeneratorActive = 0;
    int m_bLeaveGenerator = 0;
    double m_dGeneratorLevelV = 0.0;
    double m_dGeneratorLevelFs = 0.0;
    double m_dGeneratorFrequency = 0.0;
    double m_dAnalyzerFrequency = 0.0;
    int m_nDelayCompensation = 0;
    int m_abSelected[kSoundCheckResults] = {};
    int m_nCoupling = 0;       // 0 AC, 1 DC
    int m_nFixedFilter = 0;    // the band-pass list's index, kept apart from the list
    int m_nWeighting = 0;
    int m_bVariableFilter = 0;
    double m_dFilterCenter = 0.0;
    double m_dFilterBandwidth = 0.0;
    double m_adLimitsV[6] = {};
    double m_adLimitsFs[6] = {};
    double m_dFrequencyCountLow = 0.0;
    double m_dFrequencyCountHigh = 0.0;
    double m_dDistortionHigh = 0.0;
    double m_dSinadLow = 0.0;
    CString m_strDescription;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnKillFocus(int id) override;
    void OnOK() override;

private:
    // The generator level and the voltage limits the edits show become
    // those of connector; the values in the edits go back to the set they
    // belonged to when they are numbers of its range.
    void ShowSetsFor(int connector);
    void ApplyEnablingRules();
    void CountAroundDistortionFrequency();
    bool AnyTestSelected() const;

    platform::DisabledItemComboBox m_connectorBox{soundcheck::IDC_CONNECTOR};
    platform::DisabledItemComboBox m_filterBox{soundcheck::IDC_FIXED_FILTER};
    // The connector configuration whose level and limit sets the edits
    // show now: what the operator typed there belongs to that set.
    int m_nShownConnector = 0;
};
