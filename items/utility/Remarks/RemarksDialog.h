// The operator dialog of the remark item, shown during the run: a prompt and
// the remark to type; "Skip" cancels.
#pragma once

#include "platform/dialog.h"

class RemarksDialog : public platform::Dialog {
public:
    // language: the link's language code, which chooses the template's language.
    RemarksDialog(HINSTANCE module, const CString& language);
    CString m_strPrompt;
    CString m_strRemark;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
