// Ids of the program's string-table texts of the short-list settings.
#pragma once

#include "platform/wintypes.h"

namespace shortliststr {

constexpr UINT IDS_SHORTCUT_WRITE_ERROR = 9950;    // Update could not write the file (%s)
constexpr UINT IDS_SHORTCUT_DELETE_ERROR = 9951;   // Delete left the file as it was (%s the file, %s the reason)
// A file picked for an entry that is no sequence file of the list's folder
// (%s the file, %s the folder).
constexpr UINT IDS_SEQUENCE_NOT_IN_FOLDER = 9841;

}  // namespace shortliststr
