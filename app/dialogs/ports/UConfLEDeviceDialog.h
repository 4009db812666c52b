// "Configuration Low Energy Device": the LE device on or off, the current
// one of the three configurations, its name and control mode, and the
// sub-dialogs of the Mestor's DUT line (mode 1) and of the external
// program (mode 3). The dialog works on a copy of all three configurations;
// the opener takes it back only on OK, so Cancel drops every edit, those
// made in the sub-dialogs included.
#pragma once

#include "app/engine/settings/ConfigRecords.h"
#include "platform/dialog.h"

class UConfLEDeviceDialog : public platform::Dialog {
public:
    UConfLEDeviceDialog();

    LeDeviceRecord m_Record;  // the working copy

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnOK() override;

private:
    void ShowConfiguration(int index);
    // The mode, name and "Reset EUT" of the controls into the configuration shown.
    void StoreShown();
    void ConfigureMestorLine();
    void ConfigureExternalProgram();

    int m_nShown = 0;
};
