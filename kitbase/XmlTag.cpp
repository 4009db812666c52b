#include "kitbase/XmlTag.h"

#include "platform/cstring.h"

namespace kitbase {

namespace {

// Letters, digits, "_", "-" and "." are the ASCII characters of a name;
// ":" is too, but for namespaces only, which these files do not use.
bool NameCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

const char* Word(unsigned char c) {
    switch (c) {
        case ' ': return "_";
        case '!': return "_excl_";
        case '"': return "_quot_";
        case '#': return "_hash_";
        case '$': return "_dollar_";
        case '%': return "_percent_";
        case '&': return "_and_";
        case '\'': return "_apos_";
        case '(': return "_";
        case ')': return "_";
        case '*': return "_star_";
        case '+': return "_plus_";
        case ',': return "_comma_";
        case '/': return "_slash_";
        case ':': return "";
        case ';': return "_semicolon_";
        case '<': return "_lt_";
        case '=': return "_equals_";
        case '>': return "_gt_";
        case '?': return "_query_";
        case '@': return "_at_";
        case '[': return "_lbracket_";
        case '\\': return "_backslash_";
        case ']': return "_rbracket_";
        case '^': return "_caret_";
        case '`': return "_backtick_";
        case '{': return "_lbrace_";
        case '|': return "_bar_";
        case '}': return "_rbrace_";
        case '~': return "_tilde_";
        default: return nullptr;
    }
}

}  // namespace

std::string XmlKeyWords(std::string_view text) {
    // In this order, each over the whole text the ones before it left (a
    // colon dropped can join an entity reference that is dropped then), as
    // the files have always been written.
    static const char* const kReplacements[][2] = {
        {" ", "_"},       {":", ""},    {"(", "_"},     {")", "_"},     {"+", "_plus_"},  {"-", "_minus_"},
        {"@", "_at_"},    {"&amp;", ""}, {"&lt;", ""},  {"&gt;", ""},   {"&apos;", ""},   {"&quot;", ""},
    };
    CString words(text);
    for (const auto& r : kReplacements) words.Replace(r[0], r[1]);
    return words.str();
}

std::string XmlElementName(std::string_view tag, bool keepNonAscii) {
    std::string name;
    name.reserve(tag.size());
    for (const char ch : tag) {
        const auto c = static_cast<unsigned char>(ch);
        if (NameCharacter(c) || (keepNonAscii && c >= 0x80)) {
            name += ch;
        } else if (const char* word = Word(c)) {
            name += word;
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            name += "_x";
            name += kHex[c >> 4];
            name += kHex[c & 0xF];
            name += '_';
        }
    }
    if (name.empty() || name[0] == '.' || name[0] == '-' || (name[0] >= '0' && name[0] <= '9'))
        name.insert(name.begin(), '_');
    return name;
}

}  // namespace kitbase
