// Ids of the program's string-table texts of the exports, the end-of-run
// output, the report history and view-option commands and the chart copy.
#pragma once

#include "platform/wintypes.h"

namespace outputstr {

constexpr UINT IDS_FILTER_REPORT = 46;        // "Measurement Report Files (*.mrp)||"
constexpr UINT IDS_FILTER_XML_EXPORT = 68;    // "Export XML Files (*.xml)||", the XML exporter's dialog
constexpr UINT IDS_FILTER_BITMAP = 78;        // "Bitmap Files (*.bmp)||"
constexpr UINT IDS_FILTER_TEXT = 82;          // "Export Text Files (*.%s)||"
constexpr UINT IDS_FILTER_XML = 83;           // "Export XML Files (*.xml)||"
constexpr UINT IDS_FILTER_HTML = 84;          // "Export HTML Files (*.html)||"
constexpr UINT IDS_CLIPBOARD_OPEN = 136;      // "Cannot open the clipboard !"
constexpr UINT IDS_CLIPBOARD_EMPTY = 137;     // "Cannot empty the clipboard !"
constexpr UINT IDS_CLIPBOARD_SET = 138;       // "Unable to set clipboard data !"
constexpr UINT IDS_FILTER_MENU = 152;         // "Filter"
constexpr UINT IDS_HISTORY_PASSED = 153;      // "Report No.%i Tests passed"
constexpr UINT IDS_HISTORY_FAILED = 154;      // "Report No.%i Tests failed"
constexpr UINT IDS_HISTORY_EMPTY = 155;       // "Report No.%i"
// A history entry that opens nothing: the file is not there (%s), or the
// entry holds none (its run's report was not saved).
constexpr UINT IDS_HISTORY_FILE_GONE = 9836;
constexpr UINT IDS_HISTORY_NO_FILE = 9837;
// The program's own texts for the end-of-run output.
constexpr UINT IDS_EXPORT_SKIPPED = 9910;     // the automatic export wrote nothing
constexpr UINT IDS_NAME_OUTSIDE = 9911;       // a generated name leaves the autosave folder
constexpr UINT IDS_REPORT_PATH_TOO_LONG = 9879;  // a report's path longer than the history keeps
constexpr UINT IDS_BITMAP_WRITE_ERROR = 9912; // the chart picture could not be written
// The titles of the file dialogs, by what they save (the XML and HTML
// exporters' dialogs share theirs).
constexpr UINT IDS_TITLE_EXPORT_TEXT = 9800;  // "Export Text File"
constexpr UINT IDS_TITLE_EXPORT_XML = 9801;   // "Export XML File"
constexpr UINT IDS_TITLE_EXPORT_HTML = 9802;  // "Export HTML File"
constexpr UINT IDS_TITLE_SAVE_REPORT = 9803;  // "Save Report"
constexpr UINT IDS_TITLE_SAVE_CHART = 9804;   // "Save Chart as Picture"
constexpr UINT IDS_TITLE_HEADER_PICTURE = 9807;  // the report header's picture, chosen
// A file of the output that was not written (%s the file; its reason
// follows), and how the report that stays open is kept.
constexpr UINT IDS_EXPORT_NOT_WRITTEN = 9913;
constexpr UINT IDS_REPORT_NOT_SAVED = 9914;
constexpr UINT IDS_REPORT_KEPT = 9915;
// Only the export was not written: the report file that was (%s).
constexpr UINT IDS_REPORT_SAVED_BESIDE = 9890;
// The question before a report left unwritten goes: how to keep it, then
// what would take its place.
constexpr UINT IDS_REPORT_UNWRITTEN = 9891;
constexpr UINT IDS_DROP_FOR_RUN = 9892;
constexpr UINT IDS_DROP_FOR_NEW_REPORT = 9893;
constexpr UINT IDS_DROP_FOR_OTHER_REPORT = 9894;
constexpr UINT IDS_DROP_FOR_CLOSE = 9895;

}  // namespace outputstr
