// The prompts of the Start command as the window shows them: the barcode
// prompt, "No Sequence found" and the operator's keypad are the program's
// template dialogs; each exchanges the values of its request.
#pragma once

#include "app/shell/run/RunPrompts.h"
#include "platform/mfc.h"

class wxWindow;

// The prompts on the window's template dialogs, over the innermost open
// window.
class WindowRunPrompts : public RunPrompts {
public:
    explicit WindowRunPrompts(wxWindow* parent) : m_pParent(parent) {}
    int ScannerInput(ScannerInputRequest& request) override;
    int NonIniSequence(NonIniSequenceRequest& request) override;
    int ShortCutInput(ShortCutInputRequest& request) override;

private:
    wxWindow* m_pParent;
};
