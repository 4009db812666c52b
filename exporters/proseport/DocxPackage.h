// The package of a word-processor document (.docx): a zip archive with the
// content types, the package's relationship to the main part and the main
// part itself.
#pragma once

#include <optional>
#include <string>

namespace proseport {

// The bytes of the .docx file holding documentXml as word/document.xml;
// nothing when the archive could not be made.
std::optional<std::string> DocxPackage(const std::string& documentXml);

}  // namespace proseport
