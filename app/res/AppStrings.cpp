#include "app/res/AppStrings.h"

#include "kitbase/StringIds.h"

namespace appres {

// One table for the whole program, in blocks by the area that uses them.
const platform::StringEntry kAppStrings[] = {
    // ---- Kitbase: report status texts and the chart annex ----
    {kitbase::IDS_NOT_PERFORMED, "not performed", "nicht durchgeführt"},
    {kitbase::IDS_PASSED, "passed", "bestanden"},
    {kitbase::IDS_FAILED, "failed", "nicht bestanden"},
    {kitbase::IDS_INVALID, "invalid", "ungültig"},
    {kitbase::IDS_ANNEX, "Annex:", "Anhang:"},
    {kitbase::IDS_NAN, "NAN", "NAN"},

    // ---- Kitbase: LE payload pattern names ----
    {kitbase::IDS_PATTERN_11110000, "11110000", "11110000"},
    {kitbase::IDS_PATTERN_10101010, "10101010", "10101010"},
    {kitbase::IDS_PATTERN_PRBS15, "PRBS 15", "PRBS 15"},
    {kitbase::IDS_PATTERN_ALL1, "All 1", "Alle 1"},
    {kitbase::IDS_PATTERN_ALL0, "All 0", "Alle 0"},
    {kitbase::IDS_PATTERN_00001111, "00001111", "00001111"},
    {kitbase::IDS_PATTERN_01010101, "01010101", "01010101"},
    {kitbase::IDS_PATTERN_UNKNOWN, "Unknown", "Unbekannt"},
    {kitbase::IDS_PATTERN_PRBS9, "PRBS 9", "PRBS 9"},
};

const size_t kAppStringCount = sizeof(kAppStrings) / sizeof(kAppStrings[0]);

TV_STRING_TABLE(kAppStrings);

}  // namespace appres
