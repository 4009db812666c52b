// Ids of the program's string-table texts that the sequence files show
// (an allocation failure shows the run's text, runstr::IDS_ALLOCATION_ERROR).
#pragma once

#include "platform/wintypes.h"

namespace seqstr {

constexpr UINT IDS_SEQUENCE_FILTER = 39;       // "Sequence Files (*.seq)|*.seq||"
constexpr UINT IDS_SEQUENCE_READ_ERROR = 71;    // "Error while reading the sequence file !"
constexpr UINT IDS_SEQUENCE_INCOMPLETE = 77;    // "Impossible to load the sequence completly !"
// Loading stopped before the end of a file (%s the file, %i the record, %s
// the reason), the two reasons, the entry of a damaged record in the list
// of deleted items (%i the record), and a save refused over such a file.
constexpr UINT IDS_SEQUENCE_STOPPED = 9940;
constexpr UINT IDS_REASON_UNKNOWN_ITEM = 9941;   // %s the item name
constexpr UINT IDS_REASON_DAMAGED = 9942;
constexpr UINT IDS_DAMAGED_RECORD_ENTRY = 9943;
constexpr UINT IDS_SEQUENCE_KEPT = 9944;         // %s the file
// The entry after the first hundred records left out (%i how many more).
constexpr UINT IDS_MORE_RECORDS_ENTRY = 9945;
// A file that gave no step: %s the file; with the record where reading
// stopped (%i) and why (%s).
constexpr UINT IDS_SEQUENCE_NOT_LOADED = 9946;
constexpr UINT IDS_SEQUENCE_NOT_LOADED_AT = 9947;
// The configuration file of the last exit that is there but holds no
// sequence file's form: nothing of it is loaded (%s the file).
constexpr UINT IDS_CONFIG_NOT_LOADED = 9821;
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
// A plug-in of the start-up folder built for another version of the
// program, named where a file names an item that no plug-in gave (%s the
// plug-in's file).
constexpr UINT IDS_PLUGIN_OTHER_VERSION = 9956;
// A library of the start-up folder the loader could not open, named there
// too (%s the file, %s the loader's reason).
constexpr UINT IDS_PLUGIN_NOT_OPENED = 9810;
// The titles of the file dialogs that load, insert and save sequences.
constexpr UINT IDS_LOAD_SEQUENCE_TITLE = 9962;
constexpr UINT IDS_SAVE_SEQUENCE_TITLE = 9963;
constexpr UINT IDS_INSERT_SEQUENCE_TITLE = 9964;
constexpr UINT IDS_SAVE_SELECTION_TITLE = 9965;
// The title of the file dialog that picks a sequence for a list entry.
constexpr UINT IDS_CHOOSE_SEQUENCE_TITLE = 9840;

}  // namespace seqstr
