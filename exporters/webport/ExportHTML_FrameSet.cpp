// The pages of a report split over a frame set: the frame page with a
// contents frame and a main frame, the heading page, the table of contents
// and the page that shows one annex picture named in its address.
#include <string>

#include "exporters/webport/ExportHTML.h"
#include "exporters/webport/HtmlText.h"
#include "exporters/webport/ReportHead.h"
#include "platform/atomicfile.h"
#include "platform/numbers.h"

using webport::HtmlText;

namespace {

// The pages are composed with bare "\n", and WithCrLf puts a "\r" before each one. Text passed
// here must not contain "\r\n" already, or the "\r" would be doubled.
bool WritePage(const CString& path, const std::string& page) {
    return platform::WriteFileAtomic(static_cast<const char*>(path), webport::WithCrLf(page));
}

// A fixed page that takes no text from the caller. Its picture sources are relative, so a browser
// looks for them from the page's own folder. The base target sends its links to the frame named
// "contents", the name that writeFrameFile gives the left frame; the two must stay the same.
const char kHeaderPage[] =
    "<html>\n"
    "<head>\n"
    "<meta http-equiv=\"Content-Language\" content=\"cs\">\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
    "<title>Head Messbericht</title>\n"
    "<base target=\"contents\">\n"
    "</head>\n"
    "<body bgproperties=\"fixed\" background=\"images/rough.gif\" leftmargin=\"20\">\n"
    "<div align=\"center\">\n"
    "  <center>\n"
    "  <table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
    "bordercolor=\"#111111\" width=\"100%\">\n"
    "    <tr>\n"
    "      <td width=\"35%\" align=\"left\" style=\"padding-left: 60\">\n"
    "      <img border=\"0\" align=\"middle\" src=\"Pondrano.ICO\" width=\"60\" height=\"60\"></td>\n"
    "      <td width=\"55%\" align=\"center\">\n"
    "      <img border=\"0\" align=\"middle\" src=\"HVTLOGO.BMP\" width=\"577\" height=\"58\" align=\"middle\" "
    "alt=\"HALVERTUSK HVT\"></td>\n"
    "    </tr>\n"
    "    </table>\n"
    "  </center>\n"
    "</div>\n"
    "<h1>Messbericht</h1>\n"
    "</body>\n"
    "</html>\n";

// The picture and its name come from the page's address, so they are put
// on the page as an element's attributes and as text, never as markup.
const char kAnnexScript[] =
    "function DecodeString (Url){\n"
    "  Args=new Array();\n"
    "  var DecodeUrl;\n"
    "  var PomUrl, PomArgs, PomArg;\n"
    "  Url = Url.toString();\n"
    "  DecodeUrl = Url.split ('?');\n"
    "  if (DecodeUrl.length>1 && DecodeUrl[1].length>0){\n"
    "      PomUrl = DecodeUrl[1];\n"
    "      PomArgs = PomUrl.split ('&');\n"
    "      for (var i=0; i<PomArgs.length; i++){\n"
    "         PomArg = PomArgs[i].split('=');\n"
    "          Args[i] = unescape(PomArg[1]);\n"
    "      }\n"
    "    }\n"
    "    return (Args);\n"
    " }\n\n"
    "  function rszTo()\n"
    "  {\n"
    "     var Arguments = DecodeString(document.location);\n"
    "    top.resizeTo(800,600);\n"
    "    top.focus();\n\n"
    "    var picture = document.createElement('img');\n"
    "    picture.setAttribute('src', String(Arguments[0]));\n"
    "    picture.setAttribute('alt', String(Arguments[1]));\n"
    "    picture.setAttribute('width', '800');\n"
    "    picture.setAttribute('height', '600');\n"
    "    document.body.appendChild(picture);\n"
    "    var heading = document.createElement('h3');\n"
    "    heading.appendChild(document.createTextNode(String(Arguments[1])));\n"
    "    heading.appendChild(document.createElement('br'));\n"
    "    heading.appendChild(document.createTextNode(String(Arguments[0])));\n"
    "    document.body.appendChild(heading);\n"
    "  }\n"
    "  </script>\n"
    "</head>\n"
    "<body onload=\"rszTo()\">\n"
    "</body>\n"
    "</html>\n";

}  // namespace

bool ExportHTML::writeFrameFile(CString path, CString folder, CString name) {
    // Both parts end up inside quoted src attributes, so a quote or "&" in them has to be escaped.
    // A name "a&b" is written as "a&amp;b", which the browser reads back as "a&b". Other than
    // ASCII characters become numeric references, so they do not depend on the charset the page
    // declares.
    const std::string source = HtmlText(folder) + "\\" + HtmlText(name);
    const std::string page =
            "<html>\n"
            " <head>\n"
            "  <meta name=\"description\" content=\"Pondrano Messbericht\">\n"
            "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
            "  <title>Pondrano Messbericht</title>\n</head>\n"
            "    <frameset cols=\"230,*\">\n"
            "        <frame name=\"contents\" target=\"main\" marginwidth=\"0\" marginheight=\"0\" "
            "scrolling=\"auto\" src=\"" + source + "_toc.htm\">\n"
            "        <frame name=\"main\" src=\"" + source +
            "_rep.htm\" scrolling=\"auto\" marginwidth=\"10\" marginheight=\"0\">\n"
            "    </frameset>\n"
            "    <noframes>\n"
            "      <body topmargin=\"0\" leftmargin=\"0\">\n"
            "         <p>This HTML-page needs frames!</p>\n"
            "      </body>\n"
            "    </noframes>\n"
            "</html>";
    return WritePage(path, page);
}

bool ExportHTML::writeHeaderFile(CString path, CString, CString) { return WritePage(path, kHeaderPage); }

// No text from the caller goes into this page, so nothing needs escaping. The script sets the
// background colour when the page loads and again on a click. The list is written without items.
bool ExportHTML::writeContentFile(CString path, CString, CString) {
    const std::string page = "<!DOCTYPE HTML PUBLIC>\n"
                             "<html>\n"
                             "  <script language=\"JavaScript\">\n"
                             "  function setBGColor()\n"
                             "  {\n"
                             "       document.body.bgColor = \"lightgrey\";  // 0xF1F1F1\n"
                             "  }\n"
                             "  </script>\n"
                             "<head>\n" +
                             webport::ReportHeadLines(4, 16) +
                             "</head>\n"
                             "<body onload=\"setBGColor()\" onclick=\"setBGColor()\">\n"
                             "<br>\n"
                             "<left><a name=\"#ReportItems\"></a><h3> TABLE OF CONTENTS</h3></left>\n"
                             "<ol>\n"
                             "</ol>\n"
                             "</body>\n"
                             "</html>\n";
    return WritePage(path, page);
}

// The script on the page takes its two texts from the address by position: first the picture's
// source, then its caption. The names before "=" are ignored. An address ending in
// "?p=a.bmp&t=Plan%201" shows a.bmp with the caption "Plan 1". A link to this page must keep that
// order and escape "&" and "=" inside the values, because the script splits at them before it
// decodes.
bool ExportHTML::writeShowAnnexFile(CString path, CString, CString) {
    // kAnnexScript starts with bare functions and closes a script element and the head that it
    // never opens. The head lines put before it must therefore end inside an open script element;
    // a different line range here would break the page.
    const bool written = WritePage(path, webport::ReportHeadLines(1, 17) + kAnnexScript);
    // The name is emptied whether or not the write succeeded, so a later ExportEnd asks for a file
    // unless a new name is set.
    m_strFileName.Empty();
    return written;
}

// The anchor counts from 0 and the visible number from 1, padded to three characters: n = 0 gives
// "RTI_0" and "  1. ", n = 11 gives "RTI_11" and " 12. ". Adding 1LL makes the sum 64 bits wide,
// so the largest int does not overflow. The line ends with "\r\n" because this text goes straight
// to the stream and does not pass through WithCrLf.
void ExportHTML::writeRTIAnker(std::ostream* stream, int n, CString text) {
    if (!stream) return;
    *stream << platform::FormatCString("<br><a name=\"RTI_%d\"></a><left><h3>%3lld. ", n, n + 1LL) << HtmlText(text)
            << "</h3></left>\r\n";
}
