// "Enter Password": the password gate's question (masked entry) with
// "Keep Password Protected", and the prompt the gate asks through.
#pragma once

#include "app/engine/settings/PasswordPrompt.h"
#include "platform/dialog.h"

class UEnterPasswordDialog : public platform::Dialog {
public:
    UEnterPasswordDialog();

    CString m_strPassword;
    int m_bKeepProtected = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

// The gate's prompt as the dialog, run through the installed run host.
class DialogPasswordPrompt : public PasswordPrompt {
public:
    bool Run(CString& entry, int& keepProtected) override;
};
