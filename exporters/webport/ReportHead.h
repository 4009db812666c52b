// The head of the report page: its lines are shared by the table-of-contents
// and the annex picture pages of a frame set.
#pragma once

#include <string>

namespace webport {

// Lines first to last (1 to 22, counted from "<!DOCTYPE HTML PUBLIC>" to
// "</head>") of the report page's head, with "\n" line ends.
std::string ReportHeadLines(int first, int last);

}  // namespace webport
