// "Configure Remote Port": how the program reaches the Mestor, over GPIB
// through one of the two adapters (primary address, NI board or SICL
// interface) or over a serial port COM 1 to COM 8, with the reply time-out;
// the device the chosen COM number opens shows beside it and may be chosen
// anew from the system's serial devices. "Searching" finds the Mestor's address on the bus through the adapter
// loaded when the dialog opened; the address found is kept only with OK.
#pragma once

#include <memory>

#include "app/dialogs/ports/ComDeviceChoice.h"
#include "app/dialogs/ports/UConfRS232Dialog.h"
#include "app/engine/bus/GpibFunctions.h"
#include "platform/dialog.h"

class UConfRemoteDialog : public platform::Dialog {
public:
    UConfRemoteDialog();

    HINSTANCE m_hInstance;  // module whose string table has the search's texts
    // The serial line's dialog ("Configure ..."); its members are the line's values.
    std::unique_ptr<UConfRS232Dialog> m_pRS232Dialog;
    // The adapter functions the search calls: the loaded adapter's.
    const GpibFunctions* m_pGpib = &g_Gpib;

    int m_nTimeout = 0;         // seconds, 1 to 120
    int m_nPrimaryAddress = 0;  // 0 to 31
    int m_bGpibActive = 0;
    int m_nComChoice = -1;      // 0 to 7: COM 1 to COM 8
    int m_nCardChoice = -1;     // 0 NI, 1 SICL
    CString m_strSiclInterface; // at most 9 characters
    int m_nBoardIndex = -1;     // 0 to 3
    // The device of each COM number, as it stands and as chosen here.
    ComDeviceChoice m_comDevices;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;

private:
    void Search();
    void RestoreAfterSearch();
    void Warn(UINT id);
    int CheckedComNumber();  // 1 to 8, 0 none
    void ShowComDevice(int comNumber);

    int m_nCardAtOpen = -1;  // the card whose adapter is loaded
    int m_nDeviceCom = 0;    // the COM number whose device the box shows
};
