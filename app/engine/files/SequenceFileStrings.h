// Ids of the program's string-table texts that the sequence files show
// (an allocation failure shows the run's text, runstr::IDS_ALLOCATION_ERROR).
#pragma once

#include "platform/wintypes.h"

namespace seqstr {

constexpr UINT IDS_SEQUENCE_FILTER = 39;       // "Sequence Files (*.seq)|*.seq||"
constexpr UINT IDS_SEQUENCE_INCOMPLETE = 77;    // "Impossible to load the sequence completly !"
// What is wrong with a sequence file read (seqfiles::DamageMessage). Loading
// stopped before the end of a file (%s the file, %i the record, %s the
// reason), the two reasons, the entry of a damaged record in the list of
// deleted items (%i the record), and a save refused over such a file.
constexpr UINT IDS_SEQUENCE_STOPPED = 9940;
constexpr UINT IDS_REASON_UNKNOWN_ITEM = 9941;   // %s the item name
constexpr UINT IDS_REASON_DAMAGED = 9942;
constexpr UINT IDS_DAMAGED_RECORD_ENTRY = 9943;
constexpr UINT IDS_SEQUENCE_KEPT = 9944;         // %s the file
// The entry after the first hundred records left out (%i how many more).
constexpr UINT IDS_MORE_RECORDS_ENTRY = 9945;
// A file that gave no step as it holds none: %s the file; one that gave
// none as reading stopped at its first record (%i) and why (%s).
constexpr UINT IDS_SEQUENCE_NOT_LOADED = 9946;
constexpr UINT IDS_SEQUENCE_NOT_LOADED_AT = 9947;
// A file that has neither form of a sequence file (%s the file).
constexpr UINT IDS_NO_SEQUENCE_FILE = 9821;
// What became of it: the records from where reading stopped are listed
// among the deleted items; nothing was loaded from Telvano.cfg (a file
// named that gave nothing leaves the sequence loaded before:
// IDS_SEQUENCE_KEPT_BEFORE).
constexpr UINT IDS_RECORDS_LISTED = 9888;
constexpr UINT IDS_NOTHING_LOADED_FROM_IT = 9889;
// A run asked for at the start with a sequence file loaded only in part is
// not started (%s the file): the file is to be repaired, or, where it names
// an item of a plug-in file left out, that plug-in file (the plug-in files
// left out follow, as after pluginstr::IDS_PLUGIN_NOT_OPENED).
constexpr UINT IDS_AUTOSTART_IN_PART = 9967;
constexpr UINT IDS_AUTOSTART_PLUGIN_LEFT_OUT = 9887;
// ... nor with a file that gave no sequence at all (%s the file).
constexpr UINT IDS_AUTOSTART_NOTHING_LOADED = 9866;
// A file named that is not there, or that cannot be opened (%s the file).
constexpr UINT IDS_SEQUENCE_MISSING = 9948;
constexpr UINT IDS_SEQUENCE_NOT_OPENED = 9949;
// A folder in the place of a sequence file named, or of Telvano.cfg (%s).
constexpr UINT IDS_SEQUENCE_IS_FOLDER = 9838;
constexpr UINT IDS_CONFIG_IS_FOLDER = 9839;
// A sequence file named to be loaded that is not there while several
// files whose names differ from it in case only are (%s the file, %s the
// files, each on a line of its own): the one loaded before is kept.
constexpr UINT IDS_SEQUENCE_NAME_AMBIGUOUS = 9952;
constexpr UINT IDS_SEQUENCE_KEPT_BEFORE = 9953;
// A save that wrote nothing: the sequence, changed or not, is still to be
// saved.
constexpr UINT IDS_SEQUENCE_STAYS_CHANGED = 9954;
constexpr UINT IDS_SEQUENCE_STAYS = 9896;
// A sequence file that could not be written (%s the file, %s why).
constexpr UINT IDS_SEQUENCE_NOT_WRITTEN = 9955;
// The titles of the file dialogs that load, insert and save sequences.
constexpr UINT IDS_LOAD_SEQUENCE_TITLE = 9962;
constexpr UINT IDS_SAVE_SEQUENCE_TITLE = 9963;
constexpr UINT IDS_INSERT_SEQUENCE_TITLE = 9964;
constexpr UINT IDS_SAVE_SELECTION_TITLE = 9965;
// The title of the file dialog that picks a sequence for a list entry.
constexpr UINT IDS_CHOOSE_SEQUENCE_TITLE = 9840;

}  // namespace seqstr
