/*
 * Turns the outcome of one file read into the operator's message: a first text chosen by the kind
 * of damage, then a line on what became of the sequence.
 */
#include "app/engine/app/SequenceDamage.h"

#include "app/engine/files/SequenceFileStrings.h"
#include "platform/strtable.h"

namespace seqfiles {

CString DamageMessage(const std::string& file, const FileRead& read, bool named) {
    const auto text = [](UINT id) { return platform::AppString(id); };
    CString what;
    switch (read.damage) {
        case Damage::None: return CString();
        case Damage::NoSequenceFile:
            what.Format(text(seqstr::IDS_NO_SEQUENCE_FILE).c_str(), file.c_str());
            break;
        case Damage::Folder:
            // Said whole: the German words for what became of it differ
            // for a folder.
            what.Format(text(named ? seqstr::IDS_SEQUENCE_IS_FOLDER : seqstr::IDS_CONFIG_IS_FOLDER).c_str(),
                        file.c_str());
            return what;
        case Damage::NoTestItem:
            what.Format(text(seqstr::IDS_SEQUENCE_NOT_LOADED).c_str(), file.c_str());
            break;
        case Damage::DamagedRecord:
        case Damage::UnknownItem:
            // Both texts take file, record and reason in this order, so their placeholders must
            // agree.
            what.Format(text(read.steps > 0 ? seqstr::IDS_SEQUENCE_STOPPED : seqstr::IDS_SEQUENCE_NOT_LOADED_AT).c_str(),
                        file.c_str(), read.record, read.reason.c_str());
            break;
    }
    // Steps gained outweigh named: a stop at record 5 after 4 steps gives IDS_RECORDS_LISTED,
    // while a named file with 0 steps gives IDS_SEQUENCE_KEPT_BEFORE.
    const UINT after = read.steps > 0 ? seqstr::IDS_RECORDS_LISTED
                       : named        ? seqstr::IDS_SEQUENCE_KEPT_BEFORE
                                      : seqstr::IDS_NOTHING_LOADED_FROM_IT;
    return what + "\n" + text(after);
}

}  // namespace seqfiles
