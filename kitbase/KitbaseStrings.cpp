// Kitbase's own string table. At run time the report routines read these ids
// from the program's table, which carries the same texts; the refusals for
// an unusable reply are read from this table.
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
    {IDS_UNUSABLE_PART, "The %s answered \"%s\" where %s was expected, in part %d of %d of its reply to \"%s\".",
     "Der %s hat \"%s\" geantwortet, wo %s erwartet wurde, in Teil %d von %d seiner Antwort auf \"%s\"."},
    {IDS_UNUSABLE_ANSWER, "The %s answered \"%s\" to \"%s\" where %s was expected.",
     "Der %s hat \"%s\" auf \"%s\" geantwortet, wo %s erwartet wurde."},
    {IDS_UNUSABLE_PART_BARE, "A reply held \"%s\" where %s was expected.",
     "Eine Antwort enthielt \"%s\", wo %s erwartet wurde."},
    {IDS_EXPECTED_NUMBER, "a number", "eine Zahl"},
    {IDS_EXPECTED_HEX, "a hexadecimal address field", "ein hexadezimales Adressfeld"},
    {IDS_RUN_ENDED_UNRECORDED, "The run was ended and the DUT not recorded.",
     "Der Lauf wurde beendet und der Prüfling nicht erfasst."},
};

TV_STRING_TABLE(kKitbaseStrings);

}  // namespace
