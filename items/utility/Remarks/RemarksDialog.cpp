#include "items/utility/Remarks/RemarksDialog.h"

#include "items/utility/Remarks/RemarksResources.h"
#include "kitbase/ReportText.h"

using namespace remarks;

RemarksDialog::RemarksDialog(HINSTANCE module, const CString& language) : Dialog(module, IDD_OPERATOR) {
    SetTemplateLanguage(language);
}

void RemarksDialog::DoDataExchange(platform::DataExchange& dx) {
    if (!dx.m_bSaveAndValidate) Controls().SetText(IDC_PROMPT, m_strPrompt);
    dx.Text(IDC_REMARK, m_strRemark);
    // The remark is stored in a field of fixed bytes (Remarks.cpp): what
    // would not fit there is refused, not cut.
    dx.MaxStoredChars(IDC_REMARK, m_strRemark, kRemarkChars, kitbase::ReportFieldText(m_strRemark.str()).size());
}
