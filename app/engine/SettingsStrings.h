// Ids of the program's string-table texts that the settings show.
#pragma once

#include "platform/wintypes.h"

namespace settingsstr {

constexpr UINT IDS_PASSWORD_INVALID = 7;  // "The entered password is invalid!"

}  // namespace settingsstr
