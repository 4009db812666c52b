// The language of the program's texts that the "Language" setting names, as
// the start-up sets it: known once the settings are read, so that what the
// reading itself has to say is said in it too.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/strtable.h"

// 1 English, 2 German, 0 the system's; any other value names none (the
// language stays as it is).
std::optional<platform::Language> SettingsLanguage(int32_t setting);
