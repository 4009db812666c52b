// The operator's verdict on the echo: "Yes" ends with IDOK, "No" with
// IDCANCEL; with a closing time the dialog counts down the seconds and ends
// itself with kClosedByItself when they have run out. Shown from the
// sequencer thread; the run waits for it.
#pragma once

#include "platform/dialog.h"

class InteractDialog : public platform::Dialog {
public:
    static constexpr int kClosedByItself = 3;

    // closeSeconds: 0 never closes by itself. language: the link's
    // language code, which chooses the template and the countdown's words.
    InteractDialog(HINSTANCE module, UINT closeSeconds, const CString& language);

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnTimer(UINT id) override;

private:
    CString CountdownText() const;

    UINT m_nCloseSeconds;
    CString m_strLanguage;
    DWORD m_dwOpened = 0;
    int m_nRemaining = 0;
};
