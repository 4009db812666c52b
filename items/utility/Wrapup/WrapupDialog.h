// The information dialog at the end of a sequence: the three result counts
// on a background that says pass or fail; it may close itself after a time.
#pragma once

#include "platform/dialog.h"

class WrapupDialog : public platform::Dialog {
public:
    // closeAfter: ms until the dialog closes itself, 0 = never; language: the
    // link's language code, which chooses the template's language.
    WrapupDialog(HINSTANCE module, UINT closeAfter, const CString& language);
    int m_nPassed = 0;
    int m_nFailed = 0;
    int m_nNan = 0;
    bool m_bNanCountsAsFailed = false;

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnTimer(UINT id) override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    UINT m_nCloseAfter;
};
