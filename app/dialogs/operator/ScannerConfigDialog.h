// "Barcode Reader Settings": what a scanned barcode holds (the device's
// Bluetooth address, a sequence name or a short-list entry), whether only a
// part of it counts, the caption of the barcode prompt and whether Start
// asks for a barcode. The command turns its values into the barcode word.
#pragma once

#include "platform/dialog.h"

class ScannerConfigDialog : public platform::Dialog {
public:
    ScannerConfigDialog();

    int m_nBarcodeContent = -1;   // 0 Bluetooth address, 1 sequence name, 2 short-list entry; -1 none
    int m_bPartOfBarcode = 0;
    int m_nStartPosition = 0;     // of the part, counted from 0
    int m_nLength = 0;            // characters of the part
    CString m_strTitle;           // caption of the barcode prompt, at most 79 characters
    int m_bWaitsForBarcode = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
