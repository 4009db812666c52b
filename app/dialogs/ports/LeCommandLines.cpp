/*
 * Converts between a bare program path and the quoted command line with its placeholders, and
 * moves such a line to another folder. The functions work on text alone and do not look at the
 * disk.
 */
#include "app/dialogs/ports/LeCommandLines.h"

#include <string>
#include <string_view>

#include "platform/paths.h"

namespace lecmd {
namespace {

std::string WithoutQuotes(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text would be found at each position without end. The search goes on behind
    // the inserted text, so a replacement is not searched again.
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Drops what follows a quoted program path, the placeholders, and the quotes.
CString ProgramOf(const CString& line, const char* placeholders) {
    std::string text = line.str();
    const size_t lastQuote = text.rfind('"');
    // Cuts behind the closing quote: "/opt/a b/tx.sh" <ch> leaves the quoted path. A quote at
    // position 0 or 1 is a lone opening one or an empty pair, with no path to keep.
    if (lastQuote != std::string::npos && lastQuote > 1) text.erase(lastQuote + 1);
    ReplaceAll(text, placeholders, " ");
    return CString(TrimRight(WithoutQuotes(text)).c_str());
}

CString Quoted(const CString& program) { return CString("\"") + program + "\""; }

}  // namespace

CString QuoteProgram(const CString& line) {
    if (line.IsEmpty() || line[0] == '"') return line;
    const int args = line.Find(" <");
    if (args < 0) return Quoted(line);
    return Quoted(line.Left(args)) + line.Mid(args);
}

CString TxProgram(const CString& line) { return ProgramOf(line, kTxPlaceholders); }
CString RxProgram(const CString& line) { return ProgramOf(line, kRxPlaceholders); }
CString EndProgram(const CString& line) { return CString(WithoutQuotes(line.str()).c_str()); }

CString TxLine(const CString& program) { return Quoted(program) + kTxPlaceholders; }
CString RxLine(const CString& program) { return Quoted(program) + kRxPlaceholders; }
CString EndLine(const CString& program) { return Quoted(program); }

CString MoveToFolder(const CString& line, const CString& folder) {
    if (line.IsEmpty()) return Quoted(folder + "/*.sh");
    // The program path, within the quotes the line begins with.
    const std::string text = QuoteProgram(line).str();
    // The search starts at 1 to pass the opening quote. A line without a closing one is returned
    // unchanged.
    const size_t closing = text.find('"', 1);
    if (closing == std::string::npos) return line;
    const platform::FolderAndName program = platform::SplitPath(std::string_view(text).substr(1, closing - 1));
    if (program.folder.empty()) return line;
    // After the folder: its separator (which a root folder holds), the
    // program's name and the rest of the line.
    std::string rest = text.substr(1 + program.folder.size());
    // For "/a/tx.sh" <ch> and the folder /b, rest begins with /tx.sh, giving "/b/tx.sh" <ch>. For
    // "/tx.sh" the folder "/" has taken the separator with it, so it is put back.
    if (const char last = program.folder.back(); last == '/' || last == '\\') rest.insert(0, 1, last);
    return CString(("\"" + folder.str() + rest).c_str());
}

}  // namespace lecmd
