// "No Sequence found": a scanned code that the barcode list does not know
// yet gets a sequence of the folder, chosen by the operator. The code and
// the list section are shown; the folder's sequence files are offered by
// name, none chosen at first. Accept without a choice does not close.
#pragma once

#include "platform/dialog.h"

class NonIniSequenceDialog : public platform::Dialog {
public:
    // folder: whose "*.seq" files are offered, taken whole.
    explicit NonIniSequenceDialog(const char* folder);

    CString m_strScannedCode;   // set by the caller, shown
    int m_nSection = 0;         // the n of "PHONELIST<n>", set by the caller, shown
    CString m_strSequence;      // the chosen sequence name, without ".SEQ"

    bool OnInitDialog() override;
    void OnCommand(int id) override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnAccept();
    CString m_strFolder;
};
