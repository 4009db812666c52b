// "Configuration Low Energy Commands (external Application)": the command
// lines that put the DUT into its TX and RX test modes and end the test,
// the program's working folder, and the text its output is searched for at
// test end. The "..." buttons choose a program or the folder and rewrite
// the lines to match.
#pragma once

#include "platform/dialog.h"

class UConfBTLEExtAppDialog : public platform::Dialog {
public:
    UConfBTLEExtAppDialog();

    CString m_strTxCommand;
    CString m_strRxCommand;
    CString m_strTestEndCommand;
    CString m_strDirectory;
    CString m_strSearchPattern;
    int m_bSearchActive = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;

private:
    // A program chosen in the file dialog, starting from initial; false when cancelled.
    bool ChooseProgram(const CString& initial, CString& chosen);
    void ChooseFolder();
};
