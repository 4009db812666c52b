/*
 * Keeps the report page's head as one table of lines and joins the requested run of them into a
 * string.
 */
#include "exporters/webport/ReportHead.h"

#include <iterator>

namespace webport {

namespace {

const char* const kHead[] = {
    "<!DOCTYPE HTML PUBLIC>\n",
    "<html>\n",
    "<head>\n",
    "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n",
    "  <meta name=\"Messbericht\" content=\"pondrano\">\n",
    "  <meta name=\"Author\" content=\"pondrano\">\n",
    "  <title>\n",
    "    pondrano Messbericht\n",
    "  </title>\n",
    "  <style type=\"text/css\">\n",
    "  h1 {font:40px Arial,sans-serif; margin:20}\n",
    "    @page :header\n",
    "      { content: first(title) \": \" first(chapter),,decimal(pageno) \" / \" decimal(pages); }\n",
    "    @page :footer\n",
    "      { content: url,,date; }\n",
    "  </style>\n",
    "  <script language=\"JavaScript\">\n",
    "  function graphikEinAus(imgFile, winId){\n",
    "    window.open(imgFile, winId, 'resizable=yes,width=600,height=400');\n",
    "  }\n",
    "  </script>\n",
    "</head>\n",
};

}  // namespace

std::string ReportHeadLines(int first, int last) {
    std::string lines;
    for (int n = first; n <= last && n <= static_cast<int>(std::size(kHead)); ++n)
        if (n >= 1) lines += kHead[n - 1];
    return lines;
}

}  // namespace webport
