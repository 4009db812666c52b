// How much of a sequence file a read gave, in one classification for every
// way a sequence file is read (Telvano.cfg at start-up, -o=, Load Sequence,
// Insert Sequence, the toolbar's list, the barcode, the short lists), and
// the one message for each kind: the same damage reads the same whichever
// way the file came.
#pragma once

#include <string>

#include "platform/cstring.h"

namespace seqfiles {

enum class Damage {
    None,            // read to its end
    NoSequenceFile,  // neither form of a sequence file (random bytes, a cut
                     // header, another program's file): nothing was read
    Folder,          // a folder in the place of the file
    NoTestItem,      // a sequence file that holds no record, or an empty file
    DamagedRecord,   // reading stopped at a damaged record
    UnknownItem,     // reading stopped at an item no plug-in gave
};

// What one read of a sequence file found.
struct FileRead {
    Damage damage = Damage::None;
    int record = 0;        // DamagedRecord, UnknownItem: where reading stopped, from 1
    CString reason;        // ... and why, as the message says it
    int steps = 0;         // the steps the file gave
    bool dropped = false;  // records left out as they no longer fit their items
    // Records of the file were left out of the steps it gave.
    bool InPart() const { return steps > 0 && (record > 0 || dropped); }
    // It gave no step where it holds some, or is no sequence file.
    bool GaveNothing() const { return steps == 0 && damage != Damage::None && damage != Damage::NoTestItem; }
};

// The message of a read that stopped short (every kind but None): what is
// wrong with the file, then what became of it: for a file named that gave
// no step, that the sequence loaded before is kept; for Telvano.cfg, that
// no sequence was loaded from it; for a file that gave steps, that the
// records from where reading stopped are listed among the deleted items.
CString DamageMessage(const std::string& file, const FileRead& read, bool named);

}  // namespace seqfiles
