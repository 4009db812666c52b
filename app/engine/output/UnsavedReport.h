// The question before a report that was never written goes: the end of a
// run that could not save its report (nor the export that was to keep it)
// leaves the report shown as the only record of the DUT tested, and a new
// run, another report or the program's end would lose it.
#pragma once

class CTelvanoDoc;

// What would take the place of the report shown.
enum class ReportGoesFor { NextRun, NewReport, OtherReport, ProgramEnd };

// Whether the report shown may go: yes at once when it was written (or
// there is nothing of it to keep); else the operator is asked, told how to
// keep it (File > Save Report As...), and No, which a Return answers,
// keeps it. The report stays marked unwritten either way: what replaces it
// clears the mark.
bool MayDropShownReport(const CTelvanoDoc& doc, ReportGoesFor why);
