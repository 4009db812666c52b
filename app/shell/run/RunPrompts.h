// The operator prompts of the Start command: the barcode prompt, the
// "No Sequence found" choice for a code that Sequence.ini does not know, and
// the short-list choice. Each prompt exchanges exactly the values of its
// dialog; the window shows its dialogs, tests answer for the operator.
#pragma once

#include "platform/mfc.h"

// The barcode prompt ("Scanner Code").
struct ScannerInputRequest {
    CString m_strTitle;     // caption
    CString m_strText;      // out: what was entered, at most 255 characters
};

// "No Sequence found": the operator picks a sequence file of the folder for a
// code that names none.
struct NonIniSequenceRequest {
    CString m_strFolder;        // the folder whose "*.seq" files are offered
    CString m_strScannedCode;   // shown to the operator
    int m_nSection = 0;         // the list section n of "PHONELIST<n>", shown
    CString m_strSequence;      // out: the chosen sequence name, without ".SEQ"
};

// The short-list choice ("Shortcut Selection").
struct ShortCutInputRequest {
    CString m_strAttenuationDbDir;
    const CStringArray* m_pEntries = nullptr;      // the combo box's entries
    const CStringArray* m_pCompanions = nullptr;   // and their companions (parallel)
    int m_nSelection = -1;                         // current selection, -1 none
    CString m_strTitle;
    int m_nFontSize = 12;                          // 12, 18 or 24
    int m_nSequenceListMode = 1;                   // 1: the entries are short-list names
    CString m_strLevelTitle[3];                    // captions of the three levels
    CString m_strEntry;                            // out: the chosen entry
    CString m_strCompanion;                        // out: and its companion
};

class RunPrompts {
public:
    virtual ~RunPrompts() = default;
    // Each returns IDOK when the operator confirmed (the out values are then
    // filled in); any other result means cancelled.
    virtual int ScannerInput(ScannerInputRequest& request) = 0;
    virtual int NonIniSequence(NonIniSequenceRequest& request) = 0;
    virtual int ShortCutInput(ShortCutInputRequest& request) = 0;
};
