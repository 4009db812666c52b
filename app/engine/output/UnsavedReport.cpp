/*
 * Decides whether the caller may replace the report shown, asking the operator only when the
 * document is marked unwritten. The message joins a fixed text and a question chosen by what takes
 * the report's place. The document is only read.
 */
#include "app/engine/output/UnsavedReport.h"

#include <string>

#include "app/engine/output/OutputStrings.h"
#include "app/engine/document/TelvanoDoc.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

UINT QuestionOf(ReportGoesFor why) {
    switch (why) {
        case ReportGoesFor::NextRun: return outputstr::IDS_DROP_FOR_RUN;
        case ReportGoesFor::NewReport: return outputstr::IDS_DROP_FOR_NEW_REPORT;
        case ReportGoesFor::OtherReport: return outputstr::IDS_DROP_FOR_OTHER_REPORT;
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case ReportGoesFor::ProgramEnd: break;
    }
    return outputstr::IDS_DROP_FOR_CLOSE;
}

}  // namespace

bool MayDropShownReport(const CTelvanoDoc& doc, ReportGoesFor why) {
    if (!doc.IsUnwritten()) return true;
    const std::string text =
        platform::AppString(outputstr::IDS_REPORT_UNWRITTEN).str() + "\n\n" + platform::AppString(QuestionOf(why)).str();
    // Yes loses the report: a Return keeps it.
    return platform::MessageBox(text, "Telvano",
                                platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) == IDYES;
}
