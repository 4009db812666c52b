// The frame-set pages of the HTML exporter, byte for byte, and the anchor
// heading a report page carries for an item.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "exporters/webport/ExportHTML.h"
#include "tests/settings/TempDir.h"
#include "tests/exports/ExpectedPages.h"

namespace {

// Gives each test a fresh folder and an exporter that has been fed no report, so the pages come
// from the writer calls alone. A test passes a path inside the folder to one of the page writers,
// reads the file back and compares it. Besides the page, the tests watch the exporter's own file
// name, which the writers treat differently.
class FrameSetTest : public ::testing::Test {
protected:
    // The name marks the exporter's state: it differs from each path the tests write to, so a
    // writer that replaces or clears it shows up in a later check.
    FrameSetTest() { e.m_strFileName = "report.htm"; }
    TempDir dir;
    ExportHTML e;
};

}  // namespace

TEST_F(FrameSetTest, TheFramePageLoadsTheContentsAndTheReportOfTheName) {
    // The second argument is the folder and the third the base name. The page joins them with a
    // backslash and adds a suffix for each frame, so P_00000001 gives P_00000001_toc.htm for the
    // contents and P_00000001_rep.htm for the report.
    ASSERT_TRUE(e.writeFrameFile(dir.File("f.htm").c_str(), "C:\\Reports\\Line 3", "P_00000001"));
    const std::string expected =
            "<html>\n"
            " <head>\n"
            "  <meta name=\"description\" content=\"Pondrano Messbericht\">\n"
            "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
            "  <title>Pondrano Messbericht</title>\n</head>\n"
            "    <frameset cols=\"230,*\">\n"
            "        <frame name=\"contents\" target=\"main\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"auto\" "
            "src=\"C:\\Reports\\Line 3\\P_00000001_toc.htm\">\n"
            "        <frame name=\"main\" src=\"C:\\Reports\\Line 3\\P_00000001_rep.htm\" scrolling=\"auto\" "
            "marginwidth=\"10\" marginheight=\"0\">\n"
            "    </frameset>\n"
            "    <noframes>\n"
            "      <body topmargin=\"0\" leftmargin=\"0\">\n"
            "         <p>This HTML-page needs frames!</p>\n"
            "      </body>\n"
            "    </noframes>\n"
            "</html>";
    // The expected text is written with bare line feeds and CrLf turns it into the line ends of
    // the page. The whole file is compared, so a line break after the closing html tag would fail
    // here, while the heading and contents pages do end with one.
    EXPECT_EQ(dir.Read("f.htm"), CrLf(expected));

    // Any length, and a quotation mark in a name cannot end the attribute.
    const std::string longFolder(5000, 'd');
    ASSERT_TRUE(e.writeFrameFile(dir.File("g.htm").c_str(), longFolder.c_str(), "a\"b"));
    const std::string page = dir.Read("g.htm");
    // The search text runs on to the closing quotation mark and bracket, so a path cut short or an
    // attribute ended early by the name would not match.
    EXPECT_NE(page.find("src=\"" + longFolder + "\\a&quot;b_toc.htm\">"), std::string::npos);
    EXPECT_NE(page.find("src=\"" + longFolder + "\\a&quot;b_rep.htm\" "), std::string::npos);
    // Both frame pages went to paths given as arguments, and the exporter's own file name must
    // come through unchanged.
    EXPECT_EQ(e.m_strFileName, "report.htm");
}

TEST_F(FrameSetTest, TheHeadingAndContentsPages) {
    // The two texts must not reach the page: the comparison below is exact and the expected
    // heading has no "unused" in it.
    ASSERT_TRUE(e.writeHeaderFile(dir.File("h.htm").c_str(), "unused", "unused"));
    const std::string heading =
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
            "      <img border=\"0\" align=\"middle\" src=\"HVTLOGO.BMP\" width=\"577\" height=\"58\" "
            "align=\"middle\" alt=\"HALVERTUSK HVT\"></td>\n"
            "    </tr>\n"
            "    </table>\n"
            "  </center>\n"
            "</div>\n"
            "<h1>Messbericht</h1>\n"
            "</body>\n"
            "</html>\n";
    EXPECT_EQ(dir.Read("h.htm"), CrLf(heading));

    // The same exporter goes on to the next page, so this also shows that writing the heading
    // leaves nothing behind that changes the contents page. No report was fed, and the expected
    // list has no entries.
    ASSERT_TRUE(e.writeContentFile(dir.File("c.htm").c_str(), "unused", "unused"));
    const std::string contents =
            "<!DOCTYPE HTML PUBLIC>\n"
            "<html>\n"
            "  <script language=\"JavaScript\">\n"
            "  function setBGColor()\n"
            "  {\n"
            "       document.body.bgColor = \"lightgrey\";  // 0xF1F1F1\n"
            "  }\n"
            "  </script>\n"
            "<head>\n"
            "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
            "  <meta name=\"Messbericht\" content=\"pondrano\">\n"
            "  <meta name=\"Author\" content=\"pondrano\">\n"
            "  <title>\n"
            "    pondrano Messbericht\n"
            "  </title>\n"
            "  <style type=\"text/css\">\n"
            "  h1 {font:40px Arial,sans-serif; margin:20}\n"
            "    @page :header\n"
            "      { content: first(title) \": \" first(chapter),,decimal(pageno) \" / \" decimal(pages); }\n"
            "    @page :footer\n"
            "      { content: url,,date; }\n"
            "  </style>\n"
            "</head>\n"
            "<body onload=\"setBGColor()\" onclick=\"setBGColor()\">\n"
            "<br>\n"
            "<left><a name=\"#ReportItems\"></a><h3> TABLE OF CONTENTS</h3></left>\n"
            "<ol>\n"
            "</ol>\n"
            "</body>\n"
            "</html>\n";
    EXPECT_EQ(dir.Read("c.htm"), CrLf(contents));
    EXPECT_EQ(e.m_strFileName, "report.htm");
}

// The picture and its name come from the page's address: the page puts them
// in as an element's attributes and as text, never through markup.
TEST_F(FrameSetTest, TheAnnexPageShowsThePictureOfItsAddressWithoutMarkup) {
    ASSERT_TRUE(e.writeShowAnnexFile(dir.File("a.htm").c_str(), "unused", "unused"));
    // Unlike the other three writers, this one leaves the exporter's file name empty, so a caller
    // that still needs the name has to set it again.
    EXPECT_TRUE(e.m_strFileName.IsEmpty());
    const std::string page = dir.Read("a.htm");
    const std::string start =
            "<!DOCTYPE HTML PUBLIC>\n"
            "<html>\n"
            "<head>\n"
            "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n";
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of how the page begins.
    EXPECT_EQ(page.rfind(CrLf(start), 0), 0u) << page;
    // Each part is looked for on its own, so their order is not checked, but the lines within one
    // part must follow each other directly.
    for (const char* part : {"  <script language=\"JavaScript\">\nfunction DecodeString (Url){\n",
                             "          Args[i] = unescape(PomArg[1]);\n", "    top.resizeTo(800,600);\n",
                             "picture.setAttribute('src', String(Arguments[0]));\n",
                             "picture.setAttribute('alt', String(Arguments[1]));\n",
                             "heading.appendChild(document.createTextNode(String(Arguments[1])));\n",
                             "heading.appendChild(document.createTextNode(String(Arguments[0])));\n",
                             "  </script>\n</head>\n<body onload=\"rszTo()\">\n</body>\n</html>\n"})
        EXPECT_NE(page.find(CrLf(part)), std::string::npos) << part;
    EXPECT_EQ(page.find("document.write"), std::string::npos);
    EXPECT_EQ(page.find("innerHTML"), std::string::npos);
}

TEST_F(FrameSetTest, TheAnchorHeadingOfAnItem) {
    struct Case {
        // Counts from zero: the anchor carries it as it is, the visible heading shows it plus one.
        int n;
        const char* text;
        const char* written;
    };
    // The shown number is padded with blanks to three places and grows beyond them when needed: 4
    // gives "  5" and 1233 gives "1234". The largest int must give 2147483648, so the one has to
    // be added in a wider type. An empty text still leaves the full stop and blank after the
    // number.
    const Case cases[] = {
        {4, "Output Power", "<br><a name=\"RTI_4\"></a><left><h3>  5. Output Power</h3></left>\r\n"},
        {0, "", "<br><a name=\"RTI_0\"></a><left><h3>  1. </h3></left>\r\n"},
        {1233, "a<b & c", "<br><a name=\"RTI_1233\"></a><left><h3>1234. a&lt;b &amp; c</h3></left>\r\n"},
        {2147483647, "x", "<br><a name=\"RTI_2147483647\"></a><left><h3>2147483648. x</h3></left>\r\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // Text already in the stream must stay in front, as the heading is appended to a page in
        // progress.
        out << "before|";
        e.writeRTIAnker(&out, c.n, c.text);
        EXPECT_EQ(out.str(), std::string("before|") + c.written);
    }
    // A null stream must be accepted and ignored; there is no result to check, so getting past the
    // call is the test.
    e.writeRTIAnker(nullptr, 1, "nothing to write to");
}

TEST_F(FrameSetTest, APageThatCannotBeWrittenIsRefused) {
    // The path lies in a folder that does not exist, so the file cannot be opened for writing.
    const std::string missing = dir.File("missing/p.htm");
    EXPECT_FALSE(e.writeFrameFile(missing.c_str(), "f", "n"));
    EXPECT_FALSE(e.writeHeaderFile(missing.c_str(), "", ""));
    EXPECT_FALSE(e.writeContentFile(missing.c_str(), "", ""));
    EXPECT_FALSE(e.writeShowAnnexFile(missing.c_str(), "", ""));
    // The refused calls must leave neither a partial file nor a newly made folder behind.
    EXPECT_EQ(dir.Listing(), "");
}
