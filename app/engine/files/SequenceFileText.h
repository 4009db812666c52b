// The name of the loaded sequence file as the sequence editor shows it:
// the last sequence name with ".SEQ", led by its folder when that folder is
// neither the sequence folder nor the sequence folder inside the start-up
// folder (and a sequence folder is set); empty when no sequence was loaded.
#pragma once

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"

CString SequenceFileText(const AppSettings& settings);
