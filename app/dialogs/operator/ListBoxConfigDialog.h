// "Sequence Listbox / Shortcut Configuration": what the toolbar's sequence
// list and the operator's keypad offer, the keypad's caption, font and
// level titles, and the short list of Shortcut.ini itself. Update and
// Delete write the file at once, whether the dialog ends with OK or not.
#pragma once

#include "platform/dialog.h"

class ListBoxConfigDialog : public platform::Dialog {
public:
    // shortcutIni: the full name of Shortcut.ini; barcodePrompt: Start asks
    // for a barcode, so it cannot wait for the keypad as well.
    ListBoxConfigDialog(const CString& shortcutIni, bool barcodePrompt);

    int m_nSequenceListMode = -1;    // 0 file names, 1 the short list
    int m_nActiveIniSection = 0;     // n of "PHONELIST<n>"
    CString m_strUserDialogTitle;
    int m_nUserDialogFontSize = -1;  // 0 normal, 1 medium, 2 big
    int m_bWaitsForUser = 0;
    CString m_strLevelTitle[3];

    static constexpr int kTitleMax = 79;
    static constexpr int kShortcutNameMax = 39;

    bool OnInitDialog() override;
    void OnPaint() override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;

private:
    void FillList(int list);
    void UpdateEntry();
    void DeleteEntry();
    void PickSequence();
    CString SequenceFolder() const;

    CString m_strShortcutIni;
    bool m_bBarcodePrompt;
};
