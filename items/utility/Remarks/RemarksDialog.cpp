#include "items/utility/Remarks/RemarksDialog.h"

#include "items/utility/Remarks/RemarksResources.h"

using namespace remarks;

RemarksDialog::RemarksDialog(HINSTANCE module, const CString& language) : Dialog(module, IDD_OPERATOR) {
    SetTemplateLanguage(language);
}

void RemarksDialog::DoDataExchange(platform::DataExchange& dx) {
    if (!dx.m_bSaveAndValidate) Controls().SetText(IDC_PROMPT, m_strPrompt);
    dx.Text(IDC_REMARK, m_strRemark);
    dx.MaxChars(IDC_REMARK, m_strRemark, kRemarkChars);
}
