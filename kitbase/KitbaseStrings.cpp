// Kitbase's own string table. At run time the report routines read these ids
// from the program's table, which carries the same texts; the refusal for an
// unusable reply is read from this table.
#include "kitbase/StringIds.h"
#include "platform/strtable.h"

namespace {

using namespace kitbase;

const platform::StringEntry kKitbaseStrings[] = {
    {IDS_NOT_PERFORMED, "not performed", "nicht durchgeführt"},
    {IDS_PASSED, "passed", "bestanden"},
    {IDS_FAILED, "failed", "nicht bestanden"},
    {IDS_INVALID, "invalid", "ungültig"},
    {IDS_ANNEX, "Annex:", "Anhang:"},
    {IDS_NAN, "NAN", "NAN"},
    {IDS_UNUSABLE_REPLY, "The number of return values was unexpected low !", "Anzahl der Rückgabewerte zu gering !"},
    {IDS_DECLINED, "The operator answered No: the DUT was not tested.",
     "Der Bediener hat mit Nein geantwortet: der Prüfling wurde nicht getestet."},
    {IDS_WALK_READY, "the tester to report ready (RDY)", "die Bereitschaftsmeldung des Testers (RDY)"},
};

TV_STRING_TABLE(kKitbaseStrings);

}  // namespace
