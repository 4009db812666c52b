// "Configure Text File Export": how the text exporter separates columns
// (a character, or blanks for a monospaced view), the line length, the
// export file extension and the two statistic options. The separator shows
// as decimal code, hex and the character itself.
#pragma once

#include "platform/dialog.h"

class UConfTextExportDialog : public platform::Dialog {
public:
    UConfTextExportDialog();

    int m_nMethod = 0;           // 0 a separator character, 1 blanks
    int m_nDelimiter = 9;        // 0 .. 255
    int m_nCharsPerLine = 92;    // 50 .. 250
    CString m_strExtension;      // 1 to 3 letters or digits
    int m_bAppend = 0;
    int m_bSingleFile = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;
    void OnOK() override;

private:
    void SetDelimiter(int code, const char* extension);
};
