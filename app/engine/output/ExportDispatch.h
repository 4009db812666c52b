// The export dispatch: an export replays the report once more with an
// exporter attached to the link object, so every report line the test items
// write reaches the exporter instead of the screen. The report view runs it
// for the five export commands; the end-of-run output for automatic exports,
// with the target file in CTelvanoApp::m_strExportFile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kitbase/ExportData.h"
#include "platform/mfc.h"

class SubModuleLink;

// The targets, in the order the dispatch looks for the one that is set.
enum class ExportTarget { None, Excel, Word, Text, Html, Xml };

// What the export commands do first: exactly one target flag of the link set.
void SetExportTarget(SubModuleLink& link, ExportTarget target);
ExportTarget ChosenExportTarget(const SubModuleLink& link);

// Export flags for ExportStart: 1 when the report shows pass/fail only,
// 2 when it shows no limits (bits tested, so a spacing or filter bit beside
// them changes nothing).
uint32_t ExportFlags(DWORD reportOptions);

// Creates the exporter of a target; null when the program has none for it.
using ExporterFactory = std::function<std::unique_ptr<ExportData>(ExportTarget)>;
// Replays one section of a step's results (CTelvanoApp::DisplayItemResult);
// true when the step has no further section.
using SectionReplay = std::function<bool(int step, int section)>;

// Runs one export of a report of stepCount steps to the target set in the
// link. Nothing is exported before the view has drawn the report
// (reportDrawn false), for an empty report, or without an exporter for the
// target. On every path the target is cleared and exportFile emptied. True
// when an exporter was run.
bool ExportReport(SubModuleLink& link, CString& exportFile, bool reportDrawn, int stepCount,
                  const SectionReplay& replay, const ExporterFactory& make);
