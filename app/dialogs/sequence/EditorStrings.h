// Ids of the program's string-table texts that the sequence editor and its
// two small dialogs show.
#pragma once

#include "platform/wintypes.h"

namespace editorstr {

constexpr UINT IDS_SEQUENCE_FILTER = 39;       // "Sequence Files (*.seq)|*.seq||"
constexpr UINT IDS_REMOVE_MULTIPLE = 72;       // "Are you sure to remove multiple test items?"
constexpr UINT IDS_SELECT_ITEMS_FIRST = 73;    // "Please select some test items first?"
constexpr UINT IDS_PROCEED_UNSAVED = 79;       // the window's text: "Proceed without saving ..."
constexpr UINT IDS_REMOVE_ALL = 61446;         // "Do you really want to delete all test items ?"
constexpr UINT IDS_ALLOCATION_FAILED = 61447;  // "Memory Allocation Error - Restart the program please !"
// Escape or the close box while the working copy holds edits that OK has
// not taken over.
constexpr UINT IDS_DROP_EDITS = 9957;

}  // namespace editorstr
