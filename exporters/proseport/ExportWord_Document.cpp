// The word-processor exporter's document: one paragraph per report line,
// written into a .docx package by ExportEnd.
#include <string>
#include <string_view>

#include "exporters/proseport/DocxPackage.h"
#include "exporters/proseport/ExportWord.h"
#include "exporters/proseport/ProseportStringIds.h"
#include "kitbase/ExportTargetFile.h"
#include "kitbase/ReportText.h"
#include "platform/filedialog.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// Every paragraph has left tab stops at 141.5, 198.1, 254.7, 311.3 and
// 367.9 pt (in twentieths of a point), so the five texts behind the name
// stand in columns.
constexpr const char* kParagraphProperties =
    "<w:pPr><w:tabs>"
    "<w:tab w:val=\"left\" w:pos=\"2830\"/><w:tab w:val=\"left\" w:pos=\"3962\"/>"
    "<w:tab w:val=\"left\" w:pos=\"5094\"/><w:tab w:val=\"left\" w:pos=\"6226\"/>"
    "<w:tab w:val=\"left\" w:pos=\"7358\"/>"
    "</w:tabs></w:pPr>";

struct RunStyle {
    bool bold = false;
    bool italic = false;
    int halfPoints = 16;   // 8 pt
};
constexpr RunStyle kSmall{};
constexpr RunStyle kSmallItalic{false, true, 16};
constexpr RunStyle kTitle{true, false, 40};

// A report text as document text: Unicode, without the characters XML does
// not allow, with the markup characters escaped.
std::string Escaped(std::string_view text) {
    return kitbase::XmlEscaped(kitbase::XmlAllowedCharacters(kitbase::ReportTextUtf8(text)));
}

// One run of text in the style; a tab in the text is the document's tab.
void AppendRun(std::string& xml, std::string_view text, RunStyle style) {
    xml += "<w:r><w:rPr>";
    if (style.bold) xml += "<w:b/>";
    if (style.italic) xml += "<w:i/>";
    xml += "<w:sz w:val=\"" + std::to_string(style.halfPoints) + "\"/></w:rPr>";
    size_t from = 0;
    for (;;) {
        const size_t tab = text.find('\t', from);
        const std::string_view piece = text.substr(from, tab == std::string_view::npos ? tab : tab - from);
        if (!piece.empty()) xml += "<w:t xml:space=\"preserve\">" + Escaped(piece) + "</w:t>";
        if (tab == std::string_view::npos) break;
        xml += "<w:tab/>";
        from = tab + 1;
    }
    xml += "</w:r>";
}

}  // namespace

std::string ExportWord::DocumentXml() const {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>\n";
    const int lines = m_saDescription.GetSize();
    for (int n = 0; n < lines; ++n) {
        const std::string results = "\t" + m_saLowLimit[n].str() + "\t" + m_saHighLimit[n].str() + "\t" +
                                    m_saValue[n].str() + "\t" + m_saUnit[n].str() + "\t" + m_saStatus[n].str();
        xml += "<w:p>";
        xml += kParagraphProperties;
        switch (m_waLineKind[n]) {
            case DOC_LINE_HEADER_ENTRY:
                AppendRun(xml, m_saDescription[n].str() + "\t" + m_saLowLimit[n].str(), kSmall);
                break;
            case DOC_LINE_TEST_SET_HEADER: AppendRun(xml, m_saDescription[n].str(), kSmallItalic); break;
            case DOC_LINE_CONDITION_ROW:
                AppendRun(xml, m_saDescription[n].str() + " ", kSmall);
                AppendRun(xml, m_saSpecifier[n].str(), kSmallItalic);
                AppendRun(xml, results, kSmall);
                break;
            case DOC_LINE_TITLE: AppendRun(xml, m_saDescription[n].str(), kTitle); break;
            default: AppendRun(xml, m_saDescription[n].str() + results, kSmall); break;
        }
        xml += "</w:p>\n";
    }
    xml += "</w:body></w:document>\n";
    return xml;
}

// A cancelled dialog writes nothing and shows nothing. The file name
// belongs to this export only.
void ExportWord::ExportEnd() {
    platform::FileDialogRequest request;
    request.title = platform::LoadString(platform::AppInstance(), proseportstr::IDS_SAVE_TITLE).str();
    request.defaultExtension = "docx";
    request.fileName = "*.docx";
    request.filter = platform::LoadString(platform::AppInstance(), proseportstr::IDS_FILTER_DOCX).str();
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST |
                    platform::OFN_OVERWRITEPROMPT;
    std::string path;
    if (!kitbase::ChooseExportFile(m_strFileName, request, path)) return;
    m_strFileName.Empty();
    const std::optional<std::string> package = proseport::DocxPackage(DocumentXml());
    if (!package) {
        kitbase::ReportExportWriteError(path, {});
        return;
    }
    if (kitbase::WriteExportFile(path, *package)) platform::OpenWithDefaultApplication(path);
}
