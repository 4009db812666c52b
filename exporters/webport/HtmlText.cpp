#include "exporters/webport/HtmlText.h"

#include <cstdint>

#include "kitbase/ReportText.h"

namespace webport {

namespace {

// The code point of the UTF-8 sequence at text[at] and its length; length 0
// when no valid sequence starts there.
uint32_t DecodeUtf8(std::string_view text, size_t at, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        length = 0;
        return 0;
    }
    uint32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 0;
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) length = 0;
    return code;
}

}  // namespace

std::string HtmlText(std::string_view text) {
    // Bytes are read as the other exporters read them, and a control
    // character becomes a blank, so the page parses without errors.
    const std::string utf8 = kitbase::XmlAllowedCharacters(kitbase::ReportTextUtf8(text));
    std::string html;
    html.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const char c = utf8[at];
        switch (c) {
            case '&': html += "&amp;"; ++at; continue;
            case '<': html += "&lt;"; ++at; continue;
            case '>': html += "&gt;"; ++at; continue;
            case '"': html += "&quot;"; ++at; continue;
            case '\'': html += "&#39;"; ++at; continue;
            default: break;
        }
        if (static_cast<unsigned char>(c) < 0x80) {
            html += c == 0x7F ? ' ' : c;  // DEL is a control character of HTML too
            ++at;
            continue;
        }
        size_t length = 0;
        const uint32_t code = DecodeUtf8(utf8, at, length);
        if (length == 0) {  // cannot happen after the conversion; kept safe
            html += ' ';
            ++at;
            continue;
        }
        // The C1 controls are no characters of an HTML page either.
        if (code >= 0x80 && code <= 0x9F)
            html += ' ';
        else
            html += "&#" + std::to_string(code) + ";";
        at += length;
    }
    return html;
}

std::string WithCrLf(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

}  // namespace webport
