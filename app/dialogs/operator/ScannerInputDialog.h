// "Scanner Code": the barcode prompt of the Start command. One edit for
// the scanned text and OK; Escape cancels. A caption given to it replaces
// the template's.
#pragma once

#include "platform/dialog.h"

class ScannerInputDialog : public platform::Dialog {
public:
    // caption: the window's caption; empty keeps the template's.
    explicit ScannerInputDialog(const char* caption);

    CString m_strCode;   // what was scanned, at most 255 characters

    bool OnInitDialog() override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    CString m_strCaption;
};
