/*
 * Holds the exporter's texts in English and German, keyed by the flatportstr ids through which
 * ExportFile looks them up.
 */
#include "exporters/flatport/FlatportStrings.h"

#include "platform/strtable.h"

namespace {

// Each entry is id, English, German. Both filter texts need their two "%s", which ExportFile
// replaces with the extension.
const platform::StringEntry kStrings[] = {
    {flatportstr::IDS_TITLE, "Measurement Report", "Messbericht"},
    {flatportstr::IDS_COLUMN_TEST, "Test Name and Condition", "Testnamen und Bedingungen"},
    {flatportstr::IDS_COLUMN_LOWER, "Lower Limit", "Untergrenze"},
    {flatportstr::IDS_COLUMN_UPPER, "Upper Limit", "Obergrenze"},
    {flatportstr::IDS_COLUMN_VALUE, "Measured Value", "Gemessen"},
    {flatportstr::IDS_COLUMN_UNIT, "Unit", "Einheit"},
    {flatportstr::IDS_COLUMN_PF, "P/F", "P/F"},
    {flatportstr::IDS_FILTER, "Export Text Files (*.%s)|*.%s||", "Export Textdatei (*.%s)|*.%s||"},
    {flatportstr::IDS_SAVE_TITLE, "Export Text File", "Textdatei exportieren"},
};

}  // namespace

TV_STRING_TABLE(kStrings);
