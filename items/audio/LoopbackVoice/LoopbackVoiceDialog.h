// The echo test item's configuration dialog. The profile end delay is a
// setting for those who know of it: hidden until Ctrl+Tab shows it (and
// hides it again); its value passes through the dialog either way.
#pragma once

#include "items/audio/LoopbackVoice/LoopbackVoiceBlocks.h"
#include "platform/dialog.h"

class LoopbackVoiceDialog : public platform::Dialog {
public:
    explicit LoopbackVoiceDialog(HINSTANCE module);

    void From(const LoopbackVoiceParam& p);
    void To(LoopbackVoiceParam& p) const;

    int m_nSubMode = 0;
    UINT m_dwEchoDelay = 0;
    int m_bAutoClose = 0;
    UINT m_dwAutoCloseDelay = 0;
    CString m_strDescription;
    UINT m_dwProfEndDelay = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    bool OnKeyDown(int key, UINT modifiers) override;
};
