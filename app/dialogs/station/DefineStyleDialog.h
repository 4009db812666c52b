// "Style Options": the main window's menu style and, with the XP style, a
// menu colour of the operator's own, typed as red, green and blue or chosen
// in the colour dialog, and shown in the frame beside them.
#pragma once

#include "platform/dialog.h"

class DefineStyleDialog : public platform::Dialog {
public:
    DefineStyleDialog();

    int m_nStyle = -1;      // 0 classical, 1 XP
    int m_nRed = 0;         // 0 to 255 each
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_bUserColor = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;
};
