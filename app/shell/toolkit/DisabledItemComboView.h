// Drop-down lists whose entries the dialog greys out, on screen: the
// toolkit's owner-drawn combo box, its disabled entries drawn grey, and the
// mouse and keys kept from choosing them in the closed control and in the
// open list. Which entries are disabled and where a key leads is the
// dialog's rule (platform/disableditemcombo.h); a choice goes to the dialog
// as the operator's.
#pragma once

#include <memory>

#include "app/shell/toolkit/WxDialogHost.h"

namespace wxdialoghost {

// The views of the dialog's greying lists; null when the dialog has none
// (it is no platform::DisabledItemCombos).
std::unique_ptr<CustomViews> DisabledItemComboViews(platform::Dialog& dialog);

}  // namespace wxdialoghost
