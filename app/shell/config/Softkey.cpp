/*
 * Maps the chosen softkey function to the setting behind it, which is either a bit of the report
 * settings, a flag or the number of the active list section. IsPressed reads that setting and
 * Press changes it, so the two must agree on where each function is stored. Nothing is kept here:
 * all state lies in the AppSettings passed in. Press does not ask MayPress, so the caller has to
 * do that first.
 */
#include "app/shell/config/Softkey.h"

#include "app/engine/settings/AppSettings.h"
#include "app/engine/output/EndOfRunOutput.h"

namespace softkey {

namespace {

// Gives exactly 0 or 1, whatever nonzero value the flag held.
BYTE Toggled(BYTE flag) { return flag ? 0 : 1; }

}  // namespace

bool IsPressed(const AppSettings& settings) {
    switch (settings.m_nSoftkeyOption) {
        case SOFTKEY_NONE: return false;
        case SOFTKEY_AUTOSAVE: return (settings.m_dwReportSetting & REPORT_AUTOSAVE) != 0;
        case SOFTKEY_AUTOPRINT: return (settings.m_dwReportSetting & REPORT_AUTOPRINT) != 0;
        case SOFTKEY_STOP_ON_FAIL: return (settings.m_dwReportSetting & REPORT_STOP_ON_FAIL) != 0;
        case SOFTKEY_JUMP_TO_WRAPUP: return settings.m_bJumpToWrapup != 0;
        case SOFTKEY_ON_THE_FLY_UPDATE: return settings.m_bOnTheFlyUpdate != 0;
        // Section 1 is the released state; any other section shows the button pressed.
        case SOFTKEY_LIST_SECTION: return settings.m_nActiveIniSection != 1;
        default: return true;
    }
}

bool MayPress(const AppSettings& settings, bool runGoes) {
    if (settings.m_nSoftkeyOption == SOFTKEY_NONE) return false;
    return !runGoes || settings.m_nSoftkeyOption != SOFTKEY_LIST_SECTION;
}

bool Press(AppSettings& settings) {
    switch (settings.m_nSoftkeyOption) {
        case SOFTKEY_AUTOSAVE: settings.m_dwReportSetting ^= REPORT_AUTOSAVE; return false;
        case SOFTKEY_AUTOPRINT: settings.m_dwReportSetting ^= REPORT_AUTOPRINT; return false;
        case SOFTKEY_STOP_ON_FAIL: settings.m_dwReportSetting ^= REPORT_STOP_ON_FAIL; return false;
        case SOFTKEY_JUMP_TO_WRAPUP: settings.m_bJumpToWrapup = Toggled(settings.m_bJumpToWrapup); return false;
        case SOFTKEY_ON_THE_FLY_UPDATE: settings.m_bOnTheFlyUpdate = Toggled(settings.m_bOnTheFlyUpdate); return false;
        case SOFTKEY_LIST_SECTION:
            // Section 1 becomes 2, and any other value, 0 or 3 for example, goes back to 1.
            settings.m_nActiveIniSection = settings.m_nActiveIniSection == 1 ? 2 : 1;
            return true;
        default: return false;
    }
}

bool CaptionFits(const CString& caption) { return caption.GetLength() <= kCaptionMax; }

}  // namespace softkey
