// The name of the loaded sequence file as the sequence editor shows it: the
// last sequence name with ".SEQ", led by its folder, whole, and "\" when a
// sequence folder is set and the file lies in another folder (the start-up
// folder too); a file whose folder the settings cannot keep, whole; empty
// when no sequence was loaded. The save dialogs of the sequence offer this
// name, so a sequence is saved where it was loaded.
#pragma once

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"

CString SequenceFileText(const AppSettings& settings);
