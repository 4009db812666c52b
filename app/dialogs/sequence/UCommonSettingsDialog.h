// The common settings that the sequence editor hands to several items at
// once: channel, input and output attenuation and the tester connector,
// each with a Skip box that leaves it out (and disables its fields).
#pragma once

#include "kitbase/TestItems.h"
#include "platform/dialog.h"

class UCommonSettingsDialog : public platform::Dialog {
public:
    UCommonSettingsDialog();

    double m_dInputAttenuation = 0.0;
    double m_dOutputAttenuation = 0.0;
    int m_nConnector = -1;      // 0 RF1, 1 RF2, -1 none checked
    int m_bSkipAttenuation = 0;
    int m_bSkipConnector = 0;
    int m_bSkipChannel = 0;
    int m_nChannel = 0;

    // The record into the dialog: a part whose apply bit is clear is skipped.
    void FromRecord(const CommonSettingsRecord& record);
    // The dialog into the record, the apply mask rebuilt from the Skip boxes.
    void ToRecord(CommonSettingsRecord& record) const;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnCommand(int id) override;
    void OnPaint() override;
};
