/*
 * Runs each Start prompt as a modal dialog. The request's values are copied in before DoModal, and
 * the results come back only on IDOK, so a cancel leaves the out fields as the caller set them.
 * DoModal's result is passed on unchanged and has to be tested before an out field is read.
 */
#include "app/shell/run/RunPromptDialogs.h"

#include "app/dialogs/sequence/NonIniSequenceDialog.h"
#include "app/dialogs/operator/ScannerInputDialog.h"
#include "app/dialogs/operator/ShortCutInputDialog.h"

int WindowRunPrompts::ScannerInput(ScannerInputRequest& request) {
    ScannerInputDialog dialog(request.m_strTitle.c_str());
    const int result = dialog.DoModal();
    if (result == IDOK) request.m_strText = dialog.m_strCode;
    return result;
}

int WindowRunPrompts::NonIniSequence(NonIniSequenceRequest& request) {
    NonIniSequenceDialog dialog(request.m_strFolder.c_str());
    dialog.m_strScannedCode = request.m_strScannedCode;
    dialog.m_nSection = request.m_nSection;
    const int result = dialog.DoModal();
    if (result == IDOK) request.m_strSequence = dialog.m_strSequence;
    return result;
}

int WindowRunPrompts::ShortCutInput(ShortCutInputRequest& request) {
    // The request holds only pointers to the two lists, so the caller has to keep both arrays
    // alive until the dialog returns.
    ShortCutInputDialog dialog(request.m_pEntries, request.m_pCompanions, request.m_nSelection);
    dialog.m_strCaption = request.m_strTitle;
    dialog.m_nFontHeight = request.m_nFontSize;
    dialog.m_nSequenceListMode = request.m_nSequenceListMode;
    for (int level = 0; level < 3; ++level) dialog.m_strLevelTitle[level] = request.m_strLevelTitle[level];
    const int result = dialog.DoModal();
    if (result == IDOK) {
        request.m_strEntry = dialog.m_strResultName;
        request.m_strCompanion = dialog.m_strResultCompanion;
    }
    return result;
}
