// Ids of the program's string-table texts that the report document shows.
#pragma once

#include "platform/wintypes.h"

namespace docstr {

constexpr UINT IDS_ALLOCATION_ERROR = 8;   // "Error while allocating memory!"
constexpr UINT IDS_REPORT_INCOMPLETE = 76;   // "Impossible to load the measurement report completly !"
// What follows it: where reading stopped (%s the file, %i the record, from
// 1, %s why), and the reasons: the file damaged or cut there, an item no
// plug-in gave (%s its name), no memory left to read it.
constexpr UINT IDS_REPORT_STOPPED_AT = 9874;
constexpr UINT IDS_REPORT_REASON_DAMAGED = 9875;
constexpr UINT IDS_REPORT_REASON_UNKNOWN_ITEM = 9876;
constexpr UINT IDS_REPORT_REASON_NO_MEMORY = 9877;
// A file opened as a report whose first record cannot be read: no report
// file at all, or one damaged from its start (%s the file).
constexpr UINT IDS_REPORT_NOT_LOADED = 9820;
// A report whose first record names an item no plug-in gave: nothing of it
// is loaded (%s the file, %s the item).
constexpr UINT IDS_REPORT_FIRST_ITEM_UNKNOWN = 9830;
// A path opened as a report that names a folder (%s).
constexpr UINT IDS_REPORT_IS_FOLDER = 9831;
// A report file that cannot be opened (%s the file, %s why: not there, no
// access, or the system's words), one that cannot be read (%s the file, %s
// why: the system's words, or the reader's), and why when the reader could
// not say; a save that failed (%s the file, %s why).
constexpr UINT IDS_REPORT_NOT_OPENED = 9832;
constexpr UINT IDS_REPORT_NOT_THERE = 9872;
constexpr UINT IDS_REPORT_NO_ACCESS = 9873;
constexpr UINT IDS_REPORT_NOT_READ = 9833;
constexpr UINT IDS_REPORT_READ_UNKNOWN_ERROR = 9834;
constexpr UINT IDS_REPORT_NOT_SAVED_AS = 9835;

}  // namespace docstr
