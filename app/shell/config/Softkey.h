// The softkey of the main toolbar: one setting, chosen in the softkey
// dialog, that a press of the button toggles, and the state the button shows.
#pragma once

#include "platform/mfc.h"

struct AppSettings;

namespace softkey {

// AppSettings::m_nSoftkeyOption.
enum Function : int {
    SOFTKEY_NONE = 0,
    SOFTKEY_AUTOSAVE = 1,
    SOFTKEY_AUTOPRINT = 2,
    SOFTKEY_STOP_ON_FAIL = 3,
    SOFTKEY_JUMP_TO_WRAPUP = 4,
    SOFTKEY_ON_THE_FLY_UPDATE = 5,
    SOFTKEY_LIST_SECTION = 6,     // switches between the lists PHONELIST1 and PHONELIST2
};

// The longest caption of either state.
constexpr int kCaptionMax = 11;

// Whether the button shows its pressed state.
bool IsPressed(const AppSettings& settings);
// Whether a press is taken now. While a run goes, the list switch waits
// for its end: the lists name the sequence running, and the plan is fixed.
// Every other function is at hand during a run too.
bool MayPress(const AppSettings& settings, bool runGoes);
// Toggles what the function says; true when the sequence combo box is to be
// filled anew (the list section changed).
bool Press(AppSettings& settings);
// A caption that fits the button.
bool CaptionFits(const CString& caption);

}  // namespace softkey
