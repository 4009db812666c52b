// The report page: the head with the title, then the report lines in order.
// Result rows that follow each other share one table; a header entry or a
// test-set heading between them closes it, and the next row opens a new one.
#include <string>

#include "exporters/webport/ExportHTML.h"
#include "exporters/webport/HtmlText.h"
#include "exporters/webport/ReportHead.h"
#include "platform/atomicfile.h"

using webport::HtmlText;

namespace {

// The six columns match the cells PageText writes for a row: the name, both limits, the value, the
// unit and the status. A change to the cells there needs the same change here.
const char kTableOpening[] =
    "\n<br>\n<table border=\"1\">\n"
    "  <colgroup>\n"
    "   <col align=\"left\" width=\"400\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"190\">\n"
    "  </colgroup>\n";

}  // namespace

std::string ExportHTML::PageText() const {
    // With no line stored the heading is empty and the loop below does not run, so a complete page
    // still results.
    const CString title = m_saDescription.GetSize() > 0 ? m_saDescription[0] : CString();
    std::string page = webport::ReportHeadLines(1, 22) + "<body>\n\n<h2>\n" + HtmlText(title) +
                       "</h2>\n<hr size=\"4\">\n<br>\n";

    bool tableOpen = false;
    for (int line = 1; line < m_saDescription.GetSize(); ++line) {
        if (m_saDescription[line].IsEmpty()) {
            if (m_saDescription[line - 1].IsEmpty()) page += "<br>\n";
            continue;
        }
        switch (m_waLineKind[line]) {
            case HTML_LINE_ROW:
            case HTML_LINE_CONDITION_ROW: {
                if (!tableOpen) {
                    page += kTableOpening;
                    tableOpen = true;
                }
                page += "\n<tr>\n  <td>" + HtmlText(m_saDescription[line]);
                if (m_waLineKind[line] == HTML_LINE_CONDITION_ROW)
                    page += " <i>" + HtmlText(m_saSpecifier[line]) + "</i>";
                page += "</td>\n  <td>";
                // The order is that of the table's columns. The status must stay last, because its
                // address is what ends the row in the loop; the other cells open the next one.
                const CStringArray* cells[] = {&m_saLowLimit, &m_saHighLimit, &m_saValue, &m_saUnit, &m_saStatus};
                for (const CStringArray* cell : cells) {
                    const CString& text = (*cell)[line];
                    page += text.IsEmpty() ? std::string("---") : HtmlText(text);
                    page += cell == &m_saStatus ? "</td>\n</tr>\n" : "</td>\n  <td>";
                }
                break;
            }
            case HTML_LINE_HEADER_ENTRY:
            case HTML_LINE_TEST_SET_HEADER:
                if (tableOpen) {
                    page += "\n</TABLE>\n<br>\n";
                    tableOpen = false;
                }
                if (m_waLineKind[line] == HTML_LINE_HEADER_ENTRY)
                    page += HtmlText(m_saDescription[line]) + "\t" + HtmlText(m_saLowLimit[line]);
                else
                    page += "<I>" + HtmlText(m_saDescription[line]) + "</I>";
                page += "<br>\n";
                break;
            default: break;
        }
    }
    // A report that ends with a result row leaves its table open after the loop.
    if (tableOpen) page += "\n</table>\n<br>\n";
    page += "\n</body>\n</html>\n";
    return page;
}

bool ExportHTML::writeReportFile(CString path, CString, CString) {
    // Cleared first, so that after a successful write no reason from an earlier failure remains.
    m_strWriteError.clear();
    const bool written = platform::WriteFileAtomic(static_cast<const char*>(path), webport::WithCrLf(PageText()),
                                                   &m_strWriteError);
    m_strFileName.Empty();
    return written;
}
