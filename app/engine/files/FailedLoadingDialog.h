// The question after a sequence file held items that no longer fit their
// installed test items: which were enlarged with defaults ("modified"),
// which were dropped ("deleted"), and whether the corrected sequence is to
// be saved back. Yes ends it with IDYES, No with IDNO, Escape with IDCANCEL.
#pragma once

#include "app/engine/files/FailedLoadingPrompt.h"
#include "platform/dialog.h"

constexpr UINT IDD_FAILED_LOADING = 9007;
constexpr int IDC_FAILED_LOADING_MESSAGE = 1076;
constexpr int IDC_MODIFIED_ITEMS = 1357;
constexpr int IDC_DELETED_ITEMS = 1358;

class FailedLoadingDialog : public platform::Dialog {
public:
    // On the program's own template.
    FailedLoadingDialog();
    CString m_strMessage;
    CString m_strModified;   // one name a line, each ended by CR LF
    CString m_strDeleted;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnCommand(int id) override;
};

// The sequence loader's question, put to the operator in this dialog.
class FailedLoadingDialogPrompt : public FailedLoadingPrompt {
public:
    int Ask(const CString& heading, const CString& modifiedItems, const CString& deletedItems) override;
};
