// The XML exporter's file: the header entries, then the test steps and the
// blocks that the test-set headers open, in report line order.
#include <string>

#include "exporters/tagport/ExportXML.h"
#include "exporters/tagport/TagportStringIds.h"
#include "exporters/tagport/XmlText.h"
#include "kitbase/ExportTargetFile.h"
#include "platform/filedialog.h"
#include "platform/strtable.h"

namespace {

// The file is a text file: every line ends with CR LF.
constexpr const char* kEnd = "\r\n";

CString Converted(const CString& text) {
    CString xml;
    tagport::ConvertISOStrings(xml, text);
    return xml;
}

CString ElementName(const CString& text) {
    CString name;
    tagport::ConvertToTag(name, Converted(text));
    return name;
}

CString Words(const CString& text) {
    CString words;
    tagport::ConvertToWords(words, Converted(text));
    return words;
}

void Element(std::string& out, const char* name, const CString& content) {
    out += std::string("<") + name + ">" + content.str() + "</" + name + ">" + kEnd;
}

}  // namespace

std::string ExportXML::Document() const {
    std::string xml;
    xml += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kEnd;
    xml += std::string("<root>") + kEnd + "<header>" + kEnd;
    const int lines = m_saDescription.GetSize();
    for (int n = 0; n < lines; ++n)
        if (m_waLineKind[n] == LINE_HEADER_ENTRY)
            Element(xml, ElementName(m_saDescription[n]), Converted(m_saLowLimit[n]));
    xml += std::string("</header>") + kEnd + "<Test_Results>" + kEnd;

    // A block gathers the test-set headers up to its first result; the next
    // header after a result closes it and opens the next block.
    bool blockOpen = false;
    bool blockHasSteps = false;
    int block = 0;
    int blockLine = 0;
    for (int n = 0; n < lines; ++n) {
        const WORD kind = m_waLineKind[n];
        if (kind == LINE_RESULT || kind == LINE_TEST_NAME) {
            xml += std::string("<test_step>") + kEnd;
            if (kind == LINE_RESULT) {
                Element(xml, "description", Words(m_saDescription[n]));
                const CString specifier = Converted(m_saSpecifier[n]);
                if (!specifier.IsEmpty()) Element(xml, "Additional_Specifier", specifier);
            } else {
                Element(xml, "description", Converted(m_saDescription[n]));
            }
            Element(xml, "Low_Limit", Converted(m_saLowLimit[n]));
            Element(xml, "High_Limit", Converted(m_saHighLimit[n]));
            Element(xml, "Measurement_Value", Converted(m_saValue[n]));
            Element(xml, "Unit", Converted(m_saUnit[n]));
            Element(xml, "Status", Converted(m_saStatus[n]));
            xml += std::string("</test_step>") + kEnd;
            if (kind == LINE_RESULT && blockOpen) {
                blockHasSteps = true;
                blockLine = 0;
            }
        } else if (kind == LINE_TEST_SET_HEADER) {
            if (blockOpen && blockHasSteps) {
                xml += std::string("</Block>") + kEnd;
                blockOpen = blockHasSteps = false;
            }
            if (!blockOpen) {
                ++block;
                xml += std::string("<Block>") + kEnd;
                Element(xml, "block_no", CString(std::to_string(block)));
                blockOpen = true;
            }
            ++blockLine;
            xml += std::string("<line>") + kEnd;
            Element(xml, "no", CString(std::to_string(blockLine)));
            Element(xml, "description", Converted(m_saDescription[n]) + Converted(m_saLowLimit[n]));
            xml += std::string("</line>") + kEnd;
        }
    }
    if (blockOpen) xml += std::string("</Block>") + kEnd;
    xml += std::string("</Test_Results>") + kEnd + "</root>" + kEnd;
    return xml;
}

// The file is replaced as a whole, so a failed write leaves the old one as
// it was. The file name belongs to this export only.
void ExportXML::ExportEnd() {
    platform::FileDialogRequest request;
    request.title = platform::LoadString(platform::AppInstance(), tagportstr::IDS_SAVE_TITLE).str();
    request.defaultExtension = "XML";
    request.fileName = "*.XML";
    request.filter = platform::LoadString(platform::AppInstance(), tagportstr::IDS_FILTER_XML).str();
    // The export replaces the file it names: the operator is asked first.
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST |
                    platform::OFN_FILEMUSTEXIST | platform::OFN_OVERWRITEPROMPT;
    std::string path;
    if (!kitbase::ChooseExportFile(m_strFileName, request, path)) return;
    kitbase::WriteExportFile(path, Document());
    m_strFileName.Empty();
}
